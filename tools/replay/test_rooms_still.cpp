// The still monsters' room: two poison flowers, two Bobus and two Rocky in a row above her, on
// ground that may be dug, so that she can shoot at each and dig at a flower.
#include "test_room_kit.hpp"

namespace replay {

engine::RoomDef still_room(engine::Runtime& rt) {
    engine::RoomDef def = walled_room(rt, "test:still", engine::rgba(60, 100, 50), "bg_hierba");
    def.placements.push_back(at("CTRL", 0, 0));
    constexpr double kRow = 5 * kCell + 24;
    const char* kinds[] = {"FlorVeneno", "FlorVeneno", "Bobus", "Bobus", "Rocky", "Rocky"};
    for (int i = 0; i < 6; ++i)
        def.placements.push_back(at(kinds[i], (4 + 2 * i) * kCell + 24, kRow));
    def.placements.push_back(at("Chara0", 10 * kCell + 24, 8 * kCell + 36));
    return def;
}

}  // namespace replay
