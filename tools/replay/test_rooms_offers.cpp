// The room of the other offers' talkers: the guard of portal 2 stands two cells above Dadad, in
// her column, so that a walk up and Z reach him; the bracelet witch stands on her row to the left,
// the princess on it to the right.
#include "offer_talker.hpp"
#include "test_room_kit.hpp"

namespace replay {

namespace {

engine::Placement talker(double x, double y, const char* scene, double pid = 0) {
    return at("OfferTalker", x, y, [scene, pid](engine::Instance& i) {
        auto& t = static_cast<OfferTalker&>(i);
        t.scene = scene;
        t.pid = pid;
    });
}

}  // namespace

engine::RoomDef offers_room(engine::Runtime& rt) {
    engine::RoomDef def = walled_room(rt, "test:offers", engine::rgba(60, 100, 50), "bg_hierba");
    def.placements.push_back(at("CTRL", 0, 0));
    def.placements.push_back(talker(10 * kCell + 24, 6 * kCell + 36, "CAM_Portal", 2));
    def.placements.push_back(talker(6 * kCell + 24, 8 * kCell + 36, "CAM_Medallon"));
    def.placements.push_back(talker(14 * kCell + 24, 8 * kCell + 36, "CAM_Lagrimas"));
    def.placements.push_back(at("Chara0", 10 * kCell + 24, 8 * kCell + 36));
    return def;
}

}  // namespace replay
