// The hopping slimes and the eye: the three hoppers within a few hops of her, so that they chase
// her, one of them at first behind a wall block, and the eye off in a corner, farther than it sees,
// wandering until she comes near.
#include "test_room_kit.hpp"

namespace replay {

engine::RoomDef hoppers_room(engine::Runtime& rt) {
    engine::RoomDef def = walled_room(rt, "test:hoppers", engine::rgba(60, 100, 50), "bg_hierba");
    const int tiles = rt.backgrounds().number_of("ts_castillo");
    wall(def, tiles, 12, 7, 1, 3);
    def.placements.push_back(at("CTRL", 0, 0));
    def.placements.push_back(at("Mocus2", 8 * kCell, 7 * kCell + 24));
    def.placements.push_back(at("Mocus3", 14 * kCell, 8 * kCell + 24));
    def.placements.push_back(at("Mocus4", 8 * kCell, 11 * kCell));
    def.placements.push_back(at("Minoculo", 16 * kCell, 3 * kCell));
    def.placements.push_back(at("Chara0", 10 * kCell + 24, 8 * kCell + 36));
    return def;
}

}  // namespace replay
