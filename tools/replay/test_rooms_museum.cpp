// The room of the museum's exhibits and signs.
#include "test_room_kit.hpp"

namespace replay {

engine::RoomDef museum_room(engine::Runtime& rt) {
    engine::RoomDef def = walled_room(rt, "test:museum", engine::rgba(60, 100, 50), "bg_hierba");
    def.placements.push_back(at("CTRL", 0, 0));
    def.placements.push_back(at("Chara0", 10 * kCell + 24, 8 * kCell + 36));
    return def;
}

}  // namespace replay
