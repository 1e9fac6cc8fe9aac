// The hopping slimes and the eye: Mocus2 on her row and Mocus4 below her, near enough to chase
// her, Mocus3 on her row behind a wall block, which hides her from it, and the eye up on the
// right, farther than it sees, wandering until she comes near.
#include "test_room_kit.hpp"

namespace replay {

engine::RoomDef hoppers_room(engine::Runtime& rt) {
    engine::RoomDef def = walled_room(rt, "test:hoppers", engine::rgba(60, 100, 50), "bg_hierba");
    const int tiles = rt.backgrounds().number_of("ts_castillo");
    wall(def, tiles, 12, 7, 1, 3);
    def.placements.push_back(at("CTRL", 0, 0));
    constexpr double kRow = 8 * kCell + 36;  // her row
    def.placements.push_back(at("Mocus2", 8 * kCell, kRow));
    def.placements.push_back(at("Mocus3", 14 * kCell, kRow));
    def.placements.push_back(at("Mocus4", 9 * kCell, 11 * kCell));
    def.placements.push_back(at("Minoculo", 15 * kCell + 24, 5 * kCell));
    def.placements.push_back(at("Chara0", 10 * kCell + 24, kRow));
    return def;
}

}  // namespace replay
