// The spiders' room: the four kinds in a row above her, and between her and the row a wall
// block that stops their walks and their shots.
#include "test_room_kit.hpp"

namespace replay {

engine::RoomDef spiders_room(engine::Runtime& rt) {
    engine::RoomDef def = walled_room(rt, "test:spiders", engine::rgba(60, 100, 50), "bg_hierba");
    wall(def, rt.backgrounds().number_of("ts_castillo"), 9, 6, 2, 1);
    def.placements.push_back(at("CTRL", 0, 0));
    const char* kinds[] = {"Arana", "Arana2", "Arana3", "Arana4"};
    for (int i = 0; i < 4; ++i)
        def.placements.push_back(at(kinds[i], (3 + 4 * i + (i > 1)) * kCell + 24, 5 * kCell + 24));
    def.placements.push_back(at("Chara0", 10 * kCell + 24, 8 * kCell + 36));
    return def;
}

}  // namespace replay
