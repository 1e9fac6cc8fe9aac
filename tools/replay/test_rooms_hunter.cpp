// The room of treasure-hunter statues. Three cells above her start stands the statue of the
// central city, asleep, in her column; further right the meadow's statue, awake once its wake
// flag is set (a `set` file does it), with a thin wall along its lower edge, so that it can be
// spoken to only from its sides, and a hole on its right.
#include <algorithm>

#include "items/treasure_statue.hpp"
#include "test_room_kit.hpp"

namespace replay {

namespace {

const game::EstatuaTHunter& row_of(std::string_view room) {
    const auto& t = game::kEstatuasTHunter;
    return *std::find_if(t.begin(), t.end(),
                         [&](const game::EstatuaTHunter& e) { return e.room == room; });
}

engine::Placement statue(int cx, int cy, const game::EstatuaTHunter& e) {
    return at("THunter", cx * kCell, cy * kCell, [&e](engine::Instance& i) {
        game::set_artifact(static_cast<game::THunter&>(i), e.place, e.needs, -1, e.flag);
    });
}

}  // namespace

engine::RoomDef hunter_room(engine::Runtime& rt) {
    engine::RoomDef def = walled_room(rt, "test:hunter", engine::rgba(60, 100, 50), "bg_hierba");
    def.placements.push_back(at("CTRL", 0, 0));
    constexpr int kRow = 4;
    def.placements.push_back(statue(10, kRow, row_of("CiudadCentral10")));
    def.placements.push_back(statue(15, kRow, row_of("Prado6")));
    engine::Placement thin = at("Colision", 15 * kCell, (kRow + 1) * kCell);
    thin.yscale = 1.0 / 16;
    def.placements.push_back(std::move(thin));
    def.placements.push_back(at("Agujero", 16 * kCell, kRow * kCell));
    def.placements.push_back(at("Chara0", 10 * kCell + 24, 8 * kCell + 36));
    return def;
}

}  // namespace replay
