// The room of a dark room with its candles: four candles at the corners of her view, two of them
// lit, so the darkness stands at three quarters; a barrier with its glow; a green light.
#include "test_room_kit.hpp"

namespace replay {

engine::RoomDef darkness_room(engine::Runtime& rt) {
    engine::RoomDef def =
        walled_room(rt, "test:darkness", engine::rgba(60, 50, 40), "bg_suelo_cueva");
    def.placements.push_back(at("CTRL", 0, 0));
    def.placements.push_back(at("Oscuridad", 0, 0));
    def.placements.push_back(at("CandelaEncendida", 3 * kCell, 5 * kCell));
    def.placements.push_back(at("CandelaEncendida", 16 * kCell, 5 * kCell));
    def.placements.push_back(at("Candela", 3 * kCell, 11 * kCell));
    def.placements.push_back(at("Candela", 16 * kCell, 11 * kCell));
    def.placements.push_back(at("Bloqueo", 13 * kCell, 7 * kCell));
    def.placements.push_back(at("LuzVerde", 6 * kCell + 24, 8 * kCell + 24));
    def.placements.push_back(at("Chara0", 10 * kCell + 24, 8 * kCell + 36));
    return def;
}

}  // namespace replay
