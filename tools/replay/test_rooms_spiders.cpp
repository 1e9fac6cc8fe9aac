// The spiders' room: the four kinds spread over the room's upper half, a wall block in the
// middle that stops their walks and their shots, and her below them.
#include "test_room_kit.hpp"

namespace replay {

engine::RoomDef spiders_room(engine::Runtime& rt) {
    engine::RoomDef def = walled_room(rt, "test:spiders", engine::rgba(60, 100, 50), "bg_hierba");
    wall(def, rt.backgrounds().number_of("ts_castillo"), 9, 4, 2, 1);
    def.placements.push_back(at("CTRL", 0, 0));
    const char* kinds[] = {"Arana", "Arana2", "Arana3", "Arana4"};
    for (int i = 0; i < 4; ++i)
        def.placements.push_back(at(kinds[i], (3 + 4 * i) * kCell + 24, 2 * kCell + 24));
    def.placements.push_back(at("Chara0", 10 * kCell + 24, 8 * kCell + 36));
    return def;
}

}  // namespace replay
