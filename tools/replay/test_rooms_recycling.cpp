// The room of the four recycling bins, side by side along the top wall. Dadad starts just below
// the bone bin, in its column, close enough for Z to open its sale.
#include "test_room_kit.hpp"

namespace replay {

engine::RoomDef recycling_room(engine::Runtime& rt) {
    engine::RoomDef def = walled_room(rt, "test:recycling", engine::rgba(60, 100, 50), "bg_hierba");
    def.placements.push_back(at("CTRL", 0, 0));
    def.placements.push_back(at("ContenedorHueso", 10 * kCell, 6 * kCell));
    def.placements.push_back(at("ContenedorVital", 12 * kCell, 6 * kCell));
    def.placements.push_back(at("ContendorKohel", 14 * kCell, 6 * kCell));
    def.placements.push_back(at("ContenedorOtedo", 16 * kCell, 6 * kCell));
    def.placements.push_back(at("Chara0", 10 * kCell + 24, 7 * kCell - 6));
    return def;
}

}  // namespace replay
