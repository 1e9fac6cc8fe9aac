// The puzzle controllers: the camera pass from a switch's event to the return of control, where
// the view looks, each member's condition, the gates fed from several rooms and the walls they
// bring down. The view glides at once (no camera in the room), so the frame counts are the
// controllers' own.
#include "puzzles/controllers.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "families/jugador.hpp"
#include "frame/effects.hpp"
#include "frame/txt.hpp"
#include "puzzles/switches.hpp"
#include "state/sounds.hpp"
#include "world/barriers.hpp"
#include "world/floor_change.hpp"
#include "world/placed_fixture.hpp"
#include "world/walls.hpp"

namespace {

using game::Bloqueo;
using game::global;
using game::HiddenController;

class Gates : public testing_support::PlacedTest {
  protected:
    Gates() {
        player_ = &rt().create<game::Jugador>(120, 120);
        global.ok = 1;
    }

    Bloqueo& barrier(double x, double y) { return rt().create<Bloqueo>(x, y); }
    // A controller as the level data places it, aimed at the barriers (object 161).
    template <class T>
    T& controller() {
        T& c = rt().create<T>(0, 0);
        if constexpr (requires(T & t) { t.target; }) c.target = 161;
        return c;
    }
    // The pass leaves the view's own follow speeds at 0 for the camera to move it; the rooms
    // here have no camera, so a test that runs a second pass lets the view follow again.
    void view_follows_at_once() { rt().view().hspeed = rt().view().vspeed = -1; }
    void wake(engine::Instance& c) { rt().perform_user(c, HiddenController::kSwitchChanged); }
    // Frames until global.ok is 1 again, at most `limit`.
    int frames_until_control(int limit = 1000) {
        for (int f = 1; f <= limit; ++f) {
            frames(1);
            if (global.ok == 1) return f;
        }
        return -1;
    }

    game::Jugador* player_ = nullptr;
};

// --- the camera pass ----------------------------------------------------------------------------

// 1 frame to aim, 60 out, 60 looking, 120 after the barrier goes, 1 frame to set off home and 30
// looking at her.
TEST_F(Gates, ThePassTakesItsFourWaitsAndTwoFramesOfLagFromTheSwitchToControl) {
    barrier(600, 300);
    auto& c = controller<game::EliminarBloqueo>();
    const engine::InstanceId id = c.id();
    rt().audio().clear_log();
    wake(c);
    EXPECT_EQ(global.ok, 0);
    EXPECT_EQ(player_->sub, 1);
    EXPECT_EQ(frames_until_control(), 60 + 60 + 120 + 30 + 2);
    EXPECT_FALSE(rt().exists(id));
    EXPECT_EQ(plays(game::S_Barrera), 1);
    EXPECT_EQ(rt().count<Bloqueo>(), 0);
    EXPECT_EQ(rt().view().follow, player_->id());
}

TEST_F(Gates, TheBarrierFadesWhileTheViewIsOnItAndTheViewComesBackAfter) {
    Bloqueo& b = barrier(600, 300);
    const engine::InstanceId id = b.id();
    auto& c = controller<game::EliminarBloqueo>();
    wake(c);
    frames(1 + 60 + 60);  // paso 3: the fade starts
    ASSERT_TRUE(rt().exists(id));
    const engine::Instance* mark = rt().find<game::objTargetView>();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(rt().view().follow, mark->id());
    frames(10);
    EXPECT_NEAR(b.a, 0.5, 0.051);
    frames(10);
    EXPECT_FALSE(rt().exists(id));
    EXPECT_NE(rt().view().follow, player_->id());  // still on the spot where it stood
}

TEST_F(Gates, AnOpenBubbleHoldsThePassBackInStepsOfTwentyFrames) {
    barrier(600, 300);
    game::TXT& t = rt().create<game::TXT>(0, 0);
    t.txt[0] = "...";
    t.dok = 0;
    auto& c = controller<game::EliminarBloqueo>();
    wake(c);
    frames(30);
    rt().destroy(t);
    // Asked at frames 1, 21 and 41: the bubble went at 30, so the view sets off at 41.
    frames(10);
    EXPECT_EQ(rt().count<game::objTargetView>(), 0);
    frames(1);
    EXPECT_EQ(rt().count<game::objTargetView>(), 1);
    EXPECT_EQ(frames_until_control(), 60 + 60 + 120 + 30 + 1);
}

// The pass still closes when there is nothing to look at, or it can never come into view; a
// target outside the room costs the in-view wait's limit.
TEST_F(Gates, ControlComesBackWithoutATargetOrWithOneOutsideTheRoom) {
    struct Case {
        const char* what;
        bool place_barrier;
        double x, y;
        int frames;
    };
    const int pass = 60 + 60 + 120 + 30 + 2;
    for (const Case& k :
         {Case{"no barrier", false, 0, 0, pass},
          Case{"beyond the room", true, 5000, 5000, pass + game::EsperaEnVista::kLimit - 1}}) {
        SCOPED_TRACE(k.what);
        global.ok = 1;
        view_follows_at_once();
        if (k.place_barrier) barrier(k.x, k.y);
        auto& c = controller<game::EliminarBloqueo>();
        wake(c);
        EXPECT_EQ(frames_until_control(), k.frames);
        rt().with<Bloqueo>([&](Bloqueo& b) { rt().destroy(b); });
        frames(1);
    }
}

TEST_F(Gates, AViewFocusInTheRoomIsLookedAtInsteadOfTheBarriers) {
    barrier(600, 300);
    engine::Instance& focus = make("viewer", 800, 400);
    auto& c = controller<game::EliminarBloqueo>();
    c.targetView = int(engine::kinds().info(focus.kind()).object_number);
    if (c.targetView < 0) c.targetView = int(focus.id());  // a marker without a number
    wake(c);
    frames(2);
    EXPECT_EQ(rt().view().follow, focus.id());
    EXPECT_EQ(rt().count<game::objTargetView>(), 0);
}

TEST_F(Gates, ASecondSwitchEventDuringThePassChangesNothing) {
    barrier(600, 300);
    auto& c = controller<game::EliminarBloqueo>();
    wake(c);
    frames(100);
    wake(c);
    EXPECT_EQ(frames_until_control(), 60 + 60 + 120 + 30 + 2 - 100);
}

// A solved room's set-up has removed the barriers, and its controller goes a frame after the
// room starts; an unsolved one stays.
TEST_F(Gates, ASolvedRoomsControllerGoesAFrameAfterTheRoomStarts) {
    for (bool solved : {false, true}) {
        SCOPED_TRACE(solved ? "solved" : "unsolved");
        engine::RoomDef room;
        room.number = solved ? 7 : 6;
        room.name = "gate" + std::to_string(room.number);
        engine::Placement barrier;
        barrier.kind = "Bloqueo";
        barrier.x = 300;
        barrier.y = 200;
        if (!solved) room.placements.push_back(barrier);
        engine::Placement reveal;
        reveal.kind = "EliminarBloqueo";
        reveal.creation_step = [](engine::Instance& i) {
            static_cast<game::EliminarBloqueo&>(i).target = 161;
        };
        room.placements.push_back(reveal);
        rt().add_room(room);
        rt().goto_room(room.number);
        frames(1);
        EXPECT_EQ(rt().count<game::EliminarBloqueo>(), 1);
        frames(1);
        EXPECT_EQ(rt().count<game::EliminarBloqueo>(), solved ? 0 : 1);
    }
}

// --- where the view looks -----------------------------------------------------------------------

TEST_F(Gates, TheFocusIsTheBarriersCentreMovedHalfABlockTowardItsNeighbours) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> barriers;  // the first is the one looked from
        double x, y;
    };
    const std::vector<Case> cases = {
        {"one", {{96, 96}}, 120, 120},
        {"a pair side by side", {{96, 96}, {144, 96}}, 144, 120},
        {"the same pair from its right half", {{144, 96}, {96, 96}}, 144, 120},
        {"a pair one above the other", {{96, 96}, {96, 144}}, 120, 144},
        {"the same pair from below", {{96, 144}, {96, 96}}, 120, 144},
        {"a block of four", {{96, 96}, {144, 96}, {96, 144}, {144, 144}}, 144, 144},
        {"a row of three, from its middle", {{144, 96}, {96, 96}, {192, 96}}, 168, 120},
        {"two apart", {{96, 96}, {240, 96}}, 120, 120},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (auto [x, y] : k.barriers) barrier(x, y);
        frames(1);
        const auto p = game::punto_foco(Bloqueo::static_kind());
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->x, k.x);
        EXPECT_EQ(p->y, k.y);
        rt().with<Bloqueo>([&](Bloqueo& b) { rt().destroy(b); });
        frames(1);
    }
    EXPECT_FALSE(game::punto_foco(Bloqueo::static_kind()).has_value());
}

TEST_F(Gates, ThePassMarksTheFocusForTheView) {
    barrier(96, 96);
    barrier(144, 96);
    auto& c = controller<game::EliminarBloqueo>();
    wake(c);
    frames(1);
    const engine::Instance* mark = rt().find<game::objTargetView>();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->x, 144);
    EXPECT_EQ(mark->y, 120);
    EXPECT_FALSE(mark->visible);
}

// --- conditions
// -----------------------------------------------------------------------------------

TEST_F(Gates, TheLibraryGateOpensOnlyWithBothOfItsSwitches) {
    struct Case {
        std::vector<int> flags;
        bool opens;
    };
    for (const Case& k :
         {Case{{}, false}, Case{{29}, false}, Case{{30}, false}, Case{{29, 30}, true}}) {
        SCOPED_TRACE(::testing::PrintToString(k.flags));
        global.puzzle[29] = global.puzzle[30] = global.puzzle[31] = 0;
        global.ok = 1;
        for (int f : k.flags) global.puzzle[f] = 1;
        auto& c = controller<game::EliminarBloqueoB1>();
        wake(c);
        EXPECT_EQ(global.puzzle[31], k.opens ? 1 : 0);
        EXPECT_EQ(c.started(), k.opens);
        EXPECT_EQ(global.ok, k.opens ? 0 : 1);
        rt().destroy(c);
        game::activar(*player_);
        frames(1);
    }
}

TEST_F(Gates, TheLibraryGateFadesItsShelfAndIsGoneOnceSolved) {
    auto& shelf = rt().create<game::EstanteriaBloqueo>(400, 200);
    const engine::InstanceId id = shelf.id();
    global.puzzle[29] = global.puzzle[30] = 1;
    wake(controller<game::EliminarBloqueoB1>());
    frames(1);
    EXPECT_EQ(rt().view().follow, id);
    frames(60 + 60 + 10);
    EXPECT_NEAR(shelf.image_alpha, 0.5, 0.051);
    frames(10);
    EXPECT_FALSE(rt().exists(id));
    EXPECT_EQ(frames_until_control(), 120 - 20 + 1 + 30);

    auto& again = rt().create<game::EliminarBloqueoB1>(0, 0);
    EXPECT_FALSE(rt().exists(again.id()));
}

TEST_F(Gates, TheMultiSwitchGateWaitsForEveryMultiSwitch) {
    std::vector<game::InterruptorMultiple*> switches;
    for (int i = 0; i < 4; ++i)
        switches.push_back(&rt().create<game::InterruptorMultiple>(48.0 * i, 400));
    auto& c = controller<game::EliminarBloqueoMultiple>();
    c.pid = 39;
    for (int i = 0; i < 3; ++i) {
        switches[std::size_t(i)]->image_index = 1;
        wake(c);
        EXPECT_FALSE(c.started()) << i;
        EXPECT_EQ(global.puzzle[39], 0);
    }
    switches[3]->image_index = 1;
    wake(c);
    EXPECT_TRUE(c.started());
    EXPECT_EQ(global.puzzle[39], 1);
}

// All pressed together: the flag, and the switches' springs are stopped so that they stay on.
// One still off at the controller's look: nothing, and the others' springs run on.
TEST_F(Gates, TheTimedGateOpensOnlyWithEveryTimedSwitchOnAtOnce) {
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "all on" : "one off");
        global.puzzle[60] = 0;
        std::vector<game::InterruptorTiempo*> switches;
        for (int i = 0; i < 3; ++i) {
            auto& s = rt().create<game::InterruptorTiempo>(48.0 * i, 400);
            s.image_index = (all || i > 0) ? 1 : 0;
            s.alarm[0] = 25;
            switches.push_back(&s);
        }
        auto& c = controller<game::EliminarBloqueoTime>();
        c.pid = 60;
        c.alarm[game::EliminarBloqueoTime::kTold] = 1;
        frames(1);
        EXPECT_EQ(c.started(), all);
        EXPECT_EQ(global.puzzle[60], all ? 1 : 0);
        for (auto* s : switches) EXPECT_EQ(s->alarm[0] < 0, all);
        for (auto* s : switches) rt().destroy(*s);
        rt().destroy(c);
        game::activar(*player_);
        global.ok = 1;
        frames(1);
    }
}

TEST_F(Gates, ATimedGateWithoutAFlagOpensAndRecordsNothing) {
    auto& s = rt().create<game::InterruptorTiempo>(0, 400);
    s.image_index = 1;
    auto& c = controller<game::EliminarBloqueoTime>();
    wake(c);
    EXPECT_TRUE(c.started());
    for (int i = 0; i < 298; ++i) EXPECT_EQ(global.puzzle[i], 0) << i;
}

// Each gate's rooms fed in every order: the gate of each room tests every flag, so the last
// switch, wherever it is, says the line and records the gate's flag.
TEST_F(Gates, AGateOfSeveralRoomsSpeaksOnlyAtItsLastSwitchInEveryOrder) {
    struct Row {
        const char* kind;
        std::vector<int> feeding;
        int sets;
    };
    // clang-format off
    const std::vector<Row> rows = {
        {"CTRL_BloqueoTorre",     {64, 65, 66}, 63},
        {"CTRL_BloqueoCuevaAnil", {188, 189},   190},
        {"CTRL_BloqueoOdioL",     {204, 205},   206},
        {"CTRL_BloqueoOdioL2",    {210, 212},   213},
        {"CTRL_BloqueoOdioL3",    {218, 219},   217},
        {"CTRL_BloqueoCastillo",  {97, 98},     99},
        {"CTRL_BloqueoValor",     {153, 154},   155},
    };
    // clang-format on
    for (const Row& row : rows) {
        std::vector<int> order = row.feeding;
        std::sort(order.begin(), order.end());
        do {
            SCOPED_TRACE(std::string(row.kind) + " " + ::testing::PrintToString(order));
            for (int f : row.feeding) global.puzzle[f] = 0;
            global.puzzle[row.sets] = 0;
            for (std::size_t i = 0; i < order.size(); ++i) {
                global.puzzle[order[i]] = 1;
                engine::Instance& gate = place(row.kind);  // the gate of that switch's room
                wake(gate);
                const bool last = i + 1 == order.size();
                EXPECT_EQ(rt().count<game::TXT>(), last ? 1 : 0) << i;
                EXPECT_EQ(global.puzzle[row.sets], last ? 1 : 0) << i;
                EXPECT_EQ(rt().exists(gate.id()), !last) << i;
                rt().with<game::TXT>([&](game::TXT& t) { rt().destroy(t); });
                rt().destroy(gate);
                frames(1);
            }
            // The gate's flag set, a gate made in any of its rooms goes at once.
            EXPECT_FALSE(rt().exists(place(row.kind).id()));
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

// The distant barrier: the line at once, the flag, and control back 60 frames after the bubble.
TEST_F(Gates, ADistantBarriersSwitchSaysTheLineAndGivesControlBackAfterIt) {
    auto& c = controller<game::CTRL_BloqueoDist>();
    const engine::InstanceId id = c.id();
    c.pid = 128;
    wake(c);
    EXPECT_EQ(global.puzzle[128], 1);
    ASSERT_EQ(rt().count<game::TXT>(), 1);
    const game::TXT* t = rt().find<game::TXT>();
    EXPECT_EQ(t->per[0], game::kHablaChara);
    EXPECT_EQ(t->n, 1);
    frames(15);
    rt().with<game::TXT>([&](game::TXT& b) {
        b.dok = 0;  // the bubble's own hand-back is the bubble's test
        rt().destroy(b);
    });
    global.ok = 0;
    // Asked at frames 1 and 21; then 60 frames and one to act.
    EXPECT_EQ(frames_until_control(), 21 - 15 + 60);
    EXPECT_FALSE(rt().exists(id));
}

// --- the mountain entrance
// ------------------------------------------------------------------------

TEST_F(Gates, TheEntranceBlowsUpTheCrackedWallAndTheLadderFadesIn) {
    auto& wall = rt().create<game::Derribado>(840, 168);
    const engine::InstanceId wall_id = wall.id();
    auto& c = controller<game::CTRLEntradaBug>();
    wake(c);
    frames(1);
    EXPECT_EQ(rt().view().follow, wall_id);
    frames(120);  // paso 3 acts; the wall's alarm is for the next frame
    EXPECT_EQ(rt().count<game::FX_Explosion>(), 0);
    frames(1);
    ASSERT_EQ(rt().count<game::FX_Explosion>(), 1);
    const engine::Instance* boom = rt().find<game::FX_Explosion>();
    EXPECT_EQ(boom->x, 864);
    EXPECT_EQ(boom->y, 192);
    frames(7);
    EXPECT_TRUE(rt().exists(wall_id));
    frames(1);
    EXPECT_FALSE(rt().exists(wall_id));

    const game::objEscalera* ladder = rt().find<game::objEscalera>();
    ASSERT_NE(ladder, nullptr);
    EXPECT_EQ(ladder->x, 864);
    EXPECT_EQ(ladder->y, 192);
    EXPECT_EQ(ladder->image_alpha, 0);  // 9 frames in: it shows from 15 on
    frames(6);
    EXPECT_NEAR(ladder->image_alpha, 0.05, 1e-9);
}

TEST_F(Gates, TheEntranceLaysItsRoomOutForTheMansionsState) {
    struct Case {
        bool opened, mansion_wrong;
        int walls, ladders, climbs;
    };
    for (const Case& k :
         {Case{false, false, 1, 1, 1}, Case{true, false, 0, 1, 1}, Case{true, true, 0, 0, 0}}) {
        SCOPED_TRACE(::testing::Message() << k.opened << k.mansion_wrong);
        global.puzzle[290] = k.opened;
        global.puzzle[291] = k.mansion_wrong;
        rt().create<game::Derribado>(840, 168);
        make("Escalar", 864, 288);
        const int walls_before = rt().count<game::Colision>();
        auto& c = controller<game::CTRLEntradaBug>();
        c.on_room_start();
        EXPECT_EQ(rt().count<game::Derribado>(), k.walls);
        EXPECT_EQ(rt().count<game::objEscalera>(), k.ladders);
        EXPECT_EQ(count(engine::kinds().find("Escalar")), k.climbs);
        EXPECT_EQ(rt().count<game::Colision>() - walls_before, k.mansion_wrong ? 2 : 0);
        for (engine::KindId kind :
             {game::Derribado::static_kind(), game::objEscalera::static_kind(),
              engine::kinds().find("Escalar")})
            rt().destroy_kind(kind);
        rt().destroy(c);
        frames(1);
    }
}

}  // namespace
