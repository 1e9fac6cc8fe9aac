// The room of the two oracles: the medallion oracle on the left and the truffle oracle on the
// right, each behind her invisible counter, with a table drawn where the counter stands (the
// game's own room draws its furniture in its tiles). She reaches a counter by standing on the
// row below it (y = 4 * kCell + 36) in its column.
#include "test_room_kit.hpp"

namespace replay {

engine::RoomDef oracles_room(engine::Runtime& rt) {
    engine::RoomDef def = walled_room(rt, "test:oracles", engine::rgba(70, 60, 90), "bg_hierba");
    auto centre = [](int cell) { return cell * kCell + 24; };
    const double figures = 3 * kCell + 38, counters = 4 * kCell + 24;
    auto table = [&rt](engine::Instance& i) {
        i.sprite_index =
            rt.sprites().has("sp_mesa_oraculo") ? rt.sprites().number_of("sp_mesa_oraculo") : -1;
    };
    def.placements.push_back(at("CTRL", 0, 0));
    def.placements.push_back(at("OraMedallones", centre(5), figures));
    def.placements.push_back(at("Decorado", centre(5), counters, table));
    def.placements.push_back(at("Ora_Medal", centre(5), counters));
    def.placements.push_back(at("OraTrufas", centre(14), figures));
    def.placements.push_back(at("Decorado", centre(14), counters, table));
    def.placements.push_back(at("Ora_Trufas", centre(14), counters));
    def.placements.push_back(at("Chara0", 10 * kCell + 24, 8 * kCell + 36));
    return def;
}

}  // namespace replay
