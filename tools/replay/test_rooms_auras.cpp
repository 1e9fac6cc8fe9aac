// The room of monsters that leave their auras: the museum's auras are open (flag 233), a Bobus
// stands three cells above her (its kill always leaves its aura while one is possible), and the
// aura of a Mocus already lies three cells to her left.
#include "items/auras.hpp"
#include "state/global.hpp"
#include "test_room_kit.hpp"

namespace replay {

engine::RoomDef auras_room(engine::Runtime& rt) {
    engine::RoomDef def = walled_room(rt, "test:auras", engine::rgba(60, 100, 50), "bg_hierba");
    def.placements.push_back(at("CTRL", 0, 0));
    def.placements.push_back(at("Bobus", 10 * kCell + 24, 5 * kCell + 24));
    def.placements.push_back(
        at("AuraMons", 7 * kCell + 24, 8 * kCell + 36,
           [](engine::Instance& i) { static_cast<game::AuraMons&>(i).mid = 17; }));
    def.placements.push_back(at("Chara0", 10 * kCell + 24, 8 * kCell + 36));
    def.creation_code = [] { game::global.puzzle[233] = 1; };
    return def;
}

}  // namespace replay
