// The chargers on open grass on her left, one near enough to run at her at once, and on her
// right two hole ghosts among four holes, one of them on her line so that a sideways shot meets
// it while two holes stand free.
#include <utility>

#include "test_room_kit.hpp"

namespace replay {

engine::RoomDef chargers_room(engine::Runtime& rt) {
    engine::RoomDef def = walled_room(rt, "test:chargers", engine::rgba(60, 100, 50), "bg_hierba");
    def.placements.push_back(at("CTRL", 0, 0));
    def.placements.push_back(at("Braro", 8 * kCell, 7 * kCell + 24));
    def.placements.push_back(at("Braro2", 4 * kCell + 24, 9 * kCell));
    def.placements.push_back(at("Braro3", 6 * kCell + 24, 11 * kCell));
    for (auto [cx, cy] : {std::pair{14, 8}, {16, 5}, {16, 11}, {12, 12}})
        def.placements.push_back(at("Agujero", cx * kCell, cy * kCell));
    def.placements.push_back(at("Gholest", 14 * kCell + 24, 8 * kCell + 24));
    def.placements.push_back(at("Gholest", 16 * kCell + 24, 11 * kCell + 24));
    def.placements.push_back(at("Chara0", 10 * kCell + 24, 8 * kCell + 36));
    return def;
}

}  // namespace replay
