// The room of the brewing witch's stand-in: she stands two cells above Dadad, in her column, so
// that a walk up and Z reach her.
#include "offer_talker.hpp"
#include "test_room_kit.hpp"

namespace replay {

engine::RoomDef brewing_room(engine::Runtime& rt) {
    engine::RoomDef def = walled_room(rt, "test:brewing", engine::rgba(60, 100, 50), "bg_hierba");
    def.placements.push_back(at("CTRL", 0, 0));
    def.placements.push_back(
        at("OfferTalker", 7 * kCell + 24, 8 * kCell + 36,
           [](engine::Instance& i) { static_cast<OfferTalker&>(i).scene = "CAM_Pocima"; }));
    def.placements.push_back(at("Chara0", 10 * kCell + 24, 8 * kCell + 36));
    return def;
}

}  // namespace replay
