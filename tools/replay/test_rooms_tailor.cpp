// The room of the tailor's shop. The tailor stands behind her counter (Info_Flor, cell (12, 4)),
// with the mannequins in a row on each side of it; Dadad talks to her from just below the counter
// (x = 600, y = 228). The spots of suits 7, 2, 4 and 5 are where her first talk puts them, in
// front of their mannequins, and suit 6's in front of its own; each is set up as the shop's are,
// so with the flags of a new game none stands yet. She reaches a spot from the cell below it
// (y = 6 * kCell + 36) and a dressed mannequin from just below its stand (y = 252), where its
// spot stood.
#include "items/tailor.hpp"
#include "test_room_kit.hpp"

namespace replay {

namespace {

constexpr double kManiquiY = 4 * kCell + 24;  // their bases meet the spots' tops

struct Lugar {
    int suit;
    int cell;  // the mannequin's column; its spot is centred below it
};
// Suit 7, 2, 4 and 5's columns are where the first talk's spots stand.
constexpr Lugar kLugares[] = {{0, 2}, {1, 3}, {3, 4}, {6, 7}, {7, 10}, {2, 11}, {4, 13}, {5, 14}};

bool on_sale(int suit) { return suit != 0 && suit != 1 && suit != 3; }

}  // namespace

engine::RoomDef tailor_room(engine::Runtime& rt) {
    engine::RoomDef def = walled_room(rt, "test:tailor", engine::rgba(60, 100, 50), "bg_hierba");
    def.placements.push_back(at("CTRL", 0, 0));
    def.placements.push_back(at("Sastre", 12 * kCell + 24, 3 * kCell + 28));
    def.placements.push_back(at("Info_Flor", 12 * kCell, 4 * kCell));
    for (const Lugar& l : kLugares) {
        const int suit = l.suit;
        def.placements.push_back(
            at("Maniquies", l.cell * kCell, kManiquiY, [suit](engine::Instance& i) {
                game::check_maniqui(static_cast<game::Maniquies&>(i), suit);
            }));
    }
    for (const Lugar& l : kLugares) {
        if (!on_sale(l.suit)) continue;
        const int suit = l.suit;
        def.placements.push_back(
            at("TrajeVenta", l.cell * kCell + 24, 6 * kCell,
               [suit](engine::Instance& i) { game::check_traje_venta(i, suit); }));
    }
    def.placements.push_back(at("Chara0", 10 * kCell + 24, 8 * kCell + 36));
    return def;
}

}  // namespace replay
