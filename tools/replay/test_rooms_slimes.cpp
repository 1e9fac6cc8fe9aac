// The slimes' room: a slime on her row to the left and the fairy slime on it to the right, both
// just out of her sight, two more wandering above; a row of barrels below her with the surprise
// barrel right under her, and a row of bushes along the bottom, the trap bush among them.
#include "test_room_kit.hpp"

namespace replay {

engine::RoomDef slimes_room(engine::Runtime& rt) {
    engine::RoomDef def = walled_room(rt, "test:slimes", engine::rgba(60, 100, 50), "bg_hierba");
    constexpr double kLine = 8 * kCell + 36;
    def.placements.push_back(at("CTRL", 0, 0));
    def.placements.push_back(at("Mocus", 7 * kCell + 24, kLine));
    def.placements.push_back(at("Mocus", 4 * kCell + 24, 6 * kCell + 24));
    def.placements.push_back(at("Mocus", 14 * kCell + 24, 6 * kCell + 24));
    def.placements.push_back(at("HadaMocus", 16 * kCell + 24, kLine));
    const char* barrels[] = {"Barril", "BarrilNada", "BarrilMagia", "BarrilSorpresa",
                             "Barril", "Sorpresa2",  "Barril"};
    for (int i = 0; i < 7; ++i)
        def.placements.push_back(at(barrels[i], (7 + i) * kCell, 11 * kCell));
    const char* bushes[] = {"FlorGorda", "FlorHeart", "FlorTrampa", "FlorGorda", "FlorGholest"};
    for (int i = 0; i < 5; ++i)
        def.placements.push_back(at(bushes[i], (2 + i) * kCell, 13 * kCell));
    def.placements.push_back(at("Chara0", 10 * kCell + 24, kLine));
    return def;
}

}  // namespace replay
