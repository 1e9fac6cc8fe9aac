// The walker over the first rooms of the world, as the shipped level data and maps make them,
// and over a room whose exit a wall shuts in, which it must report.
#include "rooms/walker.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/runtime.hpp"
#include "engine/runtime_fixture.hpp"
#include "player/suits.hpp"
#include "rooms/level_data.hpp"
#include "rooms/level_rooms.hpp"
#include "rooms/room_catalogue.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/state_fixture.hpp"

namespace {

using game::global;

const std::filesystem::path kData = std::filesystem::path(ORVANE_SOURCE_DIR) / "data";

const game::levels::LevelData& shipped() {
    static const game::levels::LevelData d = game::levels::load_folder(kData / "levels");
    return d;
}

class Walker : public testing_support::RuntimeTest {
  protected:
    Walker() {
        global = game::Global{};
        game::carga();
        game::init_trajes();
        testing_support::use_game_names(rt());
        game::install_rooms(rt());
        game::install_level_rooms(rt(), shipped(), kData / "rooms");
        rt().set_draw_on_request(true);  // as the replay tool runs: only pictures asked for
        rt().start(0);
    }
    ~Walker() override { global = game::Global{}; }
};

// The way a new player goes: the opening rooms, then from the first world room up the hill to
// the storehouse and back, every way in to every way out.
TEST_F(Walker, CrossesEveryWayOfTheFirstRooms) {
    game::walk::Report report;
    for (const char* room :
         {"R_Intro1", "R_Intro2", "EntradaColina", "R_Colina1", "R_Colina2", "Almacen1"})
        game::walk::walk_room(rt(), shipped(), game::catalogue_number(room), report);
    for (const std::string& p : report.problems) ADD_FAILURE() << p;
    EXPECT_GE(report.walks, 20);
}

TEST_F(Walker, ReportsAnExitThatAWallShutsIn) {
    const int room = game::catalogue_number("R_Intro1");
    engine::RoomDef def = *rt().room_def(room);
    const engine::Placement* exit = nullptr;
    for (const engine::Placement& p : def.placements)
        if (p.kind == "CustomR") exit = &p;
    ASSERT_NE(exit, nullptr);
    const double ex = exit->x, ey = exit->y;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            engine::Placement w;
            w.kind = "Colision";
            w.x = ex + dx * 48;
            w.y = ey + dy * 48;
            def.placements.push_back(w);
        }
    rt().add_room(std::move(def));
    game::walk::Report report;
    game::walk::walk_room(rt(), shipped(), room, report, 1);
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_NE(report.problems[0].find("R_Intro1 from the placed position, way out 0 to R_Intro2"),
              std::string::npos)
        << report.problems[0];
    EXPECT_NE(report.problems[0].find("no path on foot"), std::string::npos) << report.problems[0];
}

}  // namespace
