// The room of the museum's exhibits and signs, in one row: kind exhibits 1 and 2, race exhibit 5
// (race 4, known from a new game on), boss exhibit 1 (two cells wide), the counts' sign and the
// races' sign. Each exhibit reads the collection as the museum's own set-up does, so a `set`
// file decides which are on show. Dadad starts just below kind exhibit 1.
#include "items/museum.hpp"
#include "test_room_kit.hpp"

namespace replay {

namespace {

engine::Placement exhibit(const char* kind, double x, void (*check)(engine::Instance&, int),
                          int n) {
    return at(kind, x, 5 * kCell, [check, n](engine::Instance& i) { check(i, n); });
}

}  // namespace

engine::RoomDef museum_room(engine::Runtime& rt) {
    engine::RoomDef def = walled_room(rt, "test:museum", engine::rgba(60, 100, 50), "bg_hierba");
    def.placements.push_back(at("CTRL", 0, 0));
    def.placements.push_back(exhibit("MuseoMons", 3 * kCell, game::check_museo_minimons, 1));
    def.placements.push_back(exhibit("MuseoMons", 5 * kCell, game::check_museo_minimons, 2));
    def.placements.push_back(exhibit("MuseoKinds", 7 * kCell, game::check_museo_raza, 5));
    def.placements.push_back(exhibit("MuseoBosses", 9 * kCell, game::check_museo_bosses, 1));
    def.placements.push_back(at("MuseoMonsIn", 13 * kCell, 5 * kCell));
    def.placements.push_back(at("MuseoHistory", 15 * kCell, 5 * kCell));
    def.placements.push_back(at("Chara0", 3 * kCell + 24, 6 * kCell - 6));
    return def;
}

}  // namespace replay
