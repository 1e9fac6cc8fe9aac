// The room of the exchange chain's talkers: one stand-in talker two cells left of Dadad, who
// offers the step after the exchange item held when the room starts (a replay's `set` picks the
// step with `cambios`), and a barrier for the last step to open. The red flowers of step 6 grow
// in view, at their place of the desert room.
#include <algorithm>
#include <string>

#include "items/exchange.hpp"
#include "offer_talker.hpp"
#include "state/global.hpp"
#include "test_room_kit.hpp"
#include "world/barriers.hpp"

namespace replay {

engine::RoomDef trades_room(engine::Runtime& rt) {
    engine::RoomDef def = walled_room(rt, "test:trades", engine::rgba(60, 100, 50), "bg_hierba");
    def.placements.push_back(at("CTRL", 0, 0));
    def.placements.push_back(
        at("OfferTalker", 7 * kCell + 24, 8 * kCell + 36, [](engine::Instance& i) {
            const int step = std::clamp(int(game::global.cambios) + 1, 1, 10);
            static_cast<OfferTalker&>(i).scene = "CAM_" + std::to_string(step);
        }));
    def.placements.push_back(at("Bloqueo", 12 * kCell, 4 * kCell, [](engine::Instance& i) {
        static_cast<game::Bloqueo&>(i).pid = game::kFlagCuevaCambio;
    }));
    def.placements.push_back(at("Chara0", 10 * kCell + 24, 8 * kCell + 36));
    return def;
}

}  // namespace replay
