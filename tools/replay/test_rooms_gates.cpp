// The room of barriers, their switches and gates: a wide room whose far corner is shut off by a
// wall with a gap, two barriers across the gap, and a switch a few cells above her that wakes the
// barriers' controller (object 46). Struck by wind or lightning, the switch opens the gap with
// the camera pass: the view flies to the barriers, they fade, and it flies back to her.
#include "engine/core/runtime.hpp"
#include "puzzles/controllers.hpp"
#include "puzzles/switches.hpp"
#include "test_room_kit.hpp"
#include "world/barriers.hpp"

namespace replay {

namespace {

constexpr int kCols = 30, kRows = 20;
constexpr int kSwitchFlag = 88;
constexpr int kController = 46;  // EliminarBloqueo
constexpr int kBarrier = 161;    // Bloqueo

}  // namespace

engine::RoomDef gates_room(engine::Runtime& rt) {
    engine::RoomDef def;
    def.name = "test:gates";
    def.width = kCols * kCell;
    def.height = kRows * kCell;
    def.background_colour = engine::rgba(60, 100, 50);
    def.backgrounds = {engine::BackgroundLayer{rt.backgrounds().number_of("bg_hierba")}};
    def.tile_layers = {engine::TileLayer{}};
    def.tile_layers.front().depth = 10;
    def.view.follow = "Chara0";
    const int tiles = rt.backgrounds().number_of("ts_castillo");
    wall(def, tiles, 0, 0, kCols, 1);
    wall(def, tiles, 0, kRows - 1, kCols, 1);
    wall(def, tiles, 0, 1, 1, kRows - 2);
    wall(def, tiles, kCols - 1, 1, 1, kRows - 2);
    // The far corner: a wall from the right edge with a two-cell gap, the barriers in the gap.
    wall(def, tiles, 19, 6, 5, 1);
    wall(def, tiles, 26, 6, 3, 1);
    wall(def, tiles, 19, 1, 1, 5);

    def.placements.push_back(at("CTRL", 0, 0));
    for (int cx : {24, 25})
        def.placements.push_back(at("Bloqueo", cx * kCell, 6 * kCell, [](engine::Instance& i) {
            static_cast<game::Bloqueo&>(i).pid = kSwitchFlag;
        }));
    def.placements.push_back(
        at("InterruptorPuzzle", 5 * kCell, 12 * kCell, [](engine::Instance& i) {
            auto& s = static_cast<game::Interruptor&>(i);
            s.idp = kSwitchFlag;
            s.ctrl = kController;
        }));
    def.placements.push_back(at("EliminarBloqueo", 0, 0, [](engine::Instance& i) {
        static_cast<game::EliminarBloqueo&>(i).target = kBarrier;
    }));
    def.placements.push_back(at("Chara0", 5 * kCell + 24, 16 * kCell + 36));
    return def;
}

}  // namespace replay
