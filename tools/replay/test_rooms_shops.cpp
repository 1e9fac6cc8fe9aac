// The room of the potion seller and the explorer: the seller behind his blue-potion, information
// and red-potion counters on the left, the explorer behind his counter on the right. She reaches
// a counter by standing on the row below it (y = 4 * kCell + 36) in its column.
#include "test_room_kit.hpp"

namespace replay {

engine::RoomDef shops_room(engine::Runtime& rt) {
    engine::RoomDef def = walled_room(rt, "test:shops", engine::rgba(60, 100, 50), "bg_hierba");
    auto centre = [](int cell) { return cell * kCell + 24; };
    const double figures = 3 * kCell + 28, counters = 4 * kCell + 24;
    def.placements.push_back(at("CTRL", 0, 0));
    def.placements.push_back(at("Vendedor1", centre(5), figures));
    def.placements.push_back(at("Ve_PAzul", centre(4), counters));
    def.placements.push_back(at("InfoVendedor", centre(5), counters));
    def.placements.push_back(at("Ve_PRoja", centre(6), counters));
    def.placements.push_back(at("Vendedor2", centre(14), figures));
    def.placements.push_back(at("Ve_Explo", centre(14), counters));
    def.placements.push_back(at("Chara0", 10 * kCell + 24, 8 * kCell + 36));
    return def;
}

}  // namespace replay
