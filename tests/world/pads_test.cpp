// The teleport pads: the whole teleport step by step, what sends her back onto her own pad,
// re-arming, and the hub's wing pads and return pad with the dungeon map.
#include "world/pads.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "frame/camera.hpp"
#include "frame/ctrl.hpp"
#include "player/chara0_fixture.hpp"
#include "state/dungeon_map.hpp"
#include "world/exits.hpp"
#include "world/teleport.hpp"

using game::Chara0;
using game::global;
using game::PortalP;

namespace {

// Room, pads and player for the pad tests. A teleport starts on a frame in which she stands in the
// trigger box of an armed pad (its ok is 1) with control on (global.ok is 1). An FX_Transportar
// instance then exists until the teleport ends, which is what teleporting() goes by. The tests
// place the pads and the player, run one frame to start, and wait with until_done().
class PadsTest : public testing_support::CharaTest {
  protected:
    // The room has to hold pads at 96 and at 960. It is entered before a derived fixture's
    // constructor runs, so HubTest can create its own instances in it.
    PadsTest() { enter("pads", 1440, 1440); }

    // origen is the pad's own number and destino is the origen of its partner, so pad(0, 1, ...)
    // and pad(1, 0, ...) lead to each other. The runtime owns the pad that is returned.
    template <class Kind = PortalP>
    Kind& pad(int origen, int destino, double x, double y) {
        Kind& p = rt().create<Kind>(x, y);
        p.origen = origen;
        p.destino = destino;
        return p;
    }
    // She stands in the middle of a pad's trigger box.
    Chara0& on(const engine::Instance& pad) { return player(pad.x + 24, pad.y + 6); }
    // Moves the player already in the room, where on() makes one. The offsets are the same as in
    // on().
    static void move_onto(Chara0& p, const engine::Instance& pad) {
        p.x = pad.x + 24;
        p.y = pad.y + 6;
    }
    bool teleporting() { return rt().count<game::FX_Transportar>() > 0; }
    // Frames until the teleport has ended (at most ten seconds).
    int until_done() {
        int n = 0;
        // The cap keeps a teleport that does not end from hanging the run, so a result of 600 can
        // mean it is still going.
        while (teleporting() && n < 600) {
            frames(1);
            ++n;
        }
        return n;
    }
};

// One frame of the teleport as the player and the effect show it.
struct Shot {
    // x1 and x2 are the curtain's edges, ok is global.ok and not a pad's, and arrivals counts the
    // plays of the arrival sound so far. running is false in the last shot alone, taken when the
    // effect is gone.
    double xs, a, x, y, x1, x2, ok;
    int arrivals;
    bool running;
};

TEST_F(PadsTest, TeleportShrinksCoversMovesUncoversWaitsAndGrows) {
    PortalP& from = pad(0, 1, 96, 96);
    PortalP& to = pad(1, 0, 960, 960);
    Chara0& p = on(from);
    rt().create<game::Camera>(0, 0);
    std::vector<Shot> shots;
    frames(1);
    ASSERT_TRUE(teleporting()) << "her contact starts the pad";
    EXPECT_EQ(plays(game::S_Transporte), 1);
    EXPECT_EQ(from.ok, 0);
    // This refers into the effect, so it may be read only while the teleport runs. The loop tests
    // that before each shot, and the last shot puts -1 for the curtain instead.
    const auto& fx = *rt().find<game::FX_Transportar>();
    while (teleporting() && shots.size() < 600) {
        // Shot 0 is the state after the frame that started the teleport, and each further index is
        // one frame later.
        shots.push_back({p.xs, p.a, p.x, p.y, fx.curtain.x1, fx.curtain.x2, global.ok,
                         plays(game::S_Llegada), true});
        frames(1);
    }
    shots.push_back({p.xs, p.a, p.x, p.y, -1, -1, global.ok, plays(game::S_Llegada), false});

    // The frames on which each thing changed, in the order the teleport does them.
    std::vector<std::size_t> shrink, cover, moved, uncover, grow;
    std::size_t arrival = 0;
    for (std::size_t i = 1; i < shots.size(); ++i) {
        const Shot &b = shots[i - 1], &n = shots[i];
        // Control is back on in the last shot, so the check of ok below must not reach it.
        if (!n.running) break;
        // Each list keeps the index of the later shot of a pair between which the value changed. A
        // phase then runs from front() to back(), and comparing those ends gives the order of the
        // phases.
        if (n.xs < b.xs) shrink.push_back(i);
        if (n.x2 > b.x2) cover.push_back(i);
        if (n.x != b.x || n.y != b.y) moved.push_back(i);
        if (n.x1 > b.x1) uncover.push_back(i);
        if (n.xs > b.xs) grow.push_back(i);
        if (n.arrivals > b.arrivals) arrival = i;
        EXPECT_EQ(n.ok, 0) << "control stays off, frame " << i;
    }
    // The sizes are asserted first because front(), back() and moved[0] are undefined on an empty
    // list.
    ASSERT_EQ(shrink.size(), 19u);
    ASSERT_EQ(cover.size(), 16u);
    ASSERT_EQ(moved.size(), 1u);
    ASSERT_EQ(uncover.size(), 16u);
    ASSERT_EQ(grow.size(), 19u);
    EXPECT_LT(shrink.back(), cover.front());
    EXPECT_LT(cover.back(), moved[0]) << "set down only once the screen is covered";
    EXPECT_GE(shots[moved[0]].x2, rt().view().width);
    EXPECT_LT(moved[0], uncover.front());
    // The curtain is out one frame after its last step; the pause runs 30 frames from there.
    EXPECT_EQ(arrival, uncover.back() + 1 + 30);
    EXPECT_LT(arrival, grow.front());
    // Nineteen drops ending here fit steps of 0.05 from full size: 1 - 19 * 0.05 = 0.05.
    EXPECT_NEAR(shots[shrink.back()].xs, 0.05, 1e-9);
    EXPECT_NEAR(shots[shrink.back()].a, 0.05, 1e-9);

    EXPECT_EQ(p.x, to.x + 24);
    // She is set down 12 below the pad's y, not the 6 that on() uses: the pad at 960, 960 puts her
    // at 984, 972.
    EXPECT_EQ(p.y, to.y + 12);
    // The depth has to follow the move; at y 972 it must be -972.
    EXPECT_EQ(p.depth, -p.y);
    EXPECT_EQ(p.xs, 1);
    EXPECT_EQ(p.ys, 1);
    EXPECT_EQ(p.a, 1);
    EXPECT_EQ(global.ok, 1);
    EXPECT_EQ(from.ok, 1) << "the pad she left is armed at once";
    EXPECT_EQ(to.ok, 0) << "the pad she stands on waits for her to step off";
    EXPECT_TRUE(rt().find<game::Camera>()->active());
}

TEST_F(PadsTest, SheKeepsFacingLeftThroughTheTeleport) {
    PortalP& from = pad(0, 1, 96, 96);
    pad(1, 0, 960, 960);
    Chara0& p = on(from);
    p.xs = -1;
    frames(1);
    frames(10);
    // The sign of xs is the way she faces and its size is the shrink. These ten frames fall within
    // the nineteen of shrinking, so xs is smaller in size but must still be negative.
    EXPECT_LT(p.xs, 0);
    until_done();
    EXPECT_EQ(p.xs, -1);
}

TEST_F(PadsTest, CameraStandsAsideWhileTheScreenIsCovered) {
    PortalP& from = pad(0, 1, 96, 96);
    pad(1, 0, 960, 960);
    on(from);
    auto& cam = rt().create<game::Camera>(0, 0);
    frames(1);
    const auto& fx = *rt().find<game::FX_Transportar>();
    while (fx.curtain.x1 < 0) frames(1);
    EXPECT_FALSE(cam.active());
    EXPECT_EQ(rt().view().hspeed, -1) << "the view jumps to her";
    until_done();
    EXPECT_TRUE(cam.active());
    // Left at -1, the view would go on jumping once the camera is active again.
    EXPECT_EQ(rt().view().hspeed, 0);
}

TEST_F(PadsTest, CurtainSweepsInDarkGreyFromTheLeftAndOutToTheRight) {
    PortalP& from = pad(0, 1, 96, 96);
    pad(1, 0, 960, 960);
    on(from);
    frames(1);
    const auto& fx = *rt().find<game::FX_Transportar>();
    const int w = rt().view().width;
    // One probe column a tenth of the width in from either side: 48 and 432 for a view 480 wide.
    // Each picture is taken just after an edge of the curtain reaches the middle, when it has
    // passed the left probe but not the right one.
    const int left = w / 10, right = w - w / 10;
    auto shows_grey = [&](int px) { return rt().screen().at(px, 240) == engine::rgba(64, 64, 64); };
    auto picture = [&] {
        // Asked for before the frame, so that this frame is drawn for shows_grey to read. Each
        // call also moves the teleport on by one frame.
        rt().want_picture();
        frames(1);
    };
    while (fx.curtain.x2 < w / 2) frames(1);
    picture();
    EXPECT_TRUE(shows_grey(left));
    EXPECT_FALSE(shows_grey(right)) << "the right side is still uncovered";
    while (fx.curtain.x1 < w / 2) frames(1);
    picture();
    EXPECT_FALSE(shows_grey(left)) << "uncovered from the left";
    EXPECT_TRUE(shows_grey(right));
    until_done();
    picture();
    EXPECT_FALSE(shows_grey(right));
}

// What stands on the destination pad's centre: she goes through the whole teleport and comes
// back onto the pad she stood on.
class BlockedPad : public PadsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BlockedPad, SendsHerBackOntoHerOwnPad) {
    PortalP& from = pad(0, 1, 96, 96);
    PortalP& to = pad(1, 0, 960, 960);
    engine::Instance* thing =
        rt().create_kind(testing_support::kind_or_plain(GetParam()), to.x, to.y);
    // Both parameters get the same picture, so the two cases differ in their kind and not in how
    // they look.
    thing->sprite_index = rt().sprites().number_of("sp_roca");
    Chara0& p = on(from);
    frames(1);
    // The phases counted in the step-by-step test add up to 19 + 16 + 16 + 30 + 19 = 100 frames,
    // so a teleport cut short would not get past this.
    EXPECT_GT(until_done(), 100) << "the whole teleport plays";
    EXPECT_EQ(p.x, from.x + 24);
    EXPECT_EQ(p.y, from.y + 12);
    EXPECT_EQ(from.ok, 0) << "she stands on it";
    // She never stays on the blocked pad, so it is left armed, the reverse of a teleport that
    // succeeds.
    EXPECT_EQ(to.ok, 1);
    frames(60);
    EXPECT_FALSE(teleporting()) << "standing on it does not send her again";
}

INSTANTIATE_TEST_SUITE_P(RockOrBarrel, BlockedPad, ::testing::Values("Roca", "Barril"));

TEST_F(PadsTest, StandingStillOnTheDestinationDoesNotFireButSteppingBackOnDoes) {
    PortalP& from = pad(0, 1, 96, 96);
    PortalP& to = pad(1, 0, 960, 960);
    Chara0& p = on(from);
    frames(1);
    until_done();
    frames(120);
    EXPECT_FALSE(teleporting());
    EXPECT_EQ(to.ok, 0);
    // At 40 pixels from the centre she is well outside; the test below finds 16 pixels already too
    // far to fire a pad.
    p.x = to.x + 24 + 40;  // off the trigger box
    frames(10);
    EXPECT_EQ(to.ok, 1);
    move_onto(p, to);
    frames(1);
    ASSERT_TRUE(teleporting());
    until_done();
    EXPECT_EQ(p.x, from.x + 24);
}

// One condition is broken at a time and then restored, so each refusal has a single cause. The
// last step restores them all and must fire within one frame, which shows that nothing else was
// holding the pad back.
TEST_F(PadsTest, PadActsOnlyWithControlArmedAndHerInTheTriggerBox) {
    PortalP& from = pad(0, 1, 96, 96);
    pad(1, 0, 960, 960);
    Chara0& p = player(from.x + 24 + 16, from.y + 6);  // touching, but 16 pixels off the centre
    frames(2);
    EXPECT_FALSE(teleporting()) << "outside the trigger box";
    move_onto(p, from);
    global.ok = 0;
    frames(2);
    EXPECT_FALSE(teleporting()) << "without control";
    global.ok = 1;
    from.ok = 0;
    frames(2);
    EXPECT_FALSE(teleporting()) << "disarmed";
    from.ok = 1;
    frames(1);
    EXPECT_TRUE(teleporting());
}

// No partner to go to: a pad whose destination is missing, and the return pad before any hub pad
// was used in this run (global.portaldestino -1).
TEST_F(PadsTest, PadWithoutADestinationSendsHerBackOntoItself) {
    // No pad here has the number 7.
    PortalP& lone = pad(0, 7, 96, 96);
    pad(1, 0, 960, 960);
    // Its destino of 0 is the number of the lone pad, which does exist. Coming back onto itself
    // shows that the return pad goes by global.portaldestino and not by its own destino.
    auto& back = pad<game::PortalLoader>(4, 0, 480, 96);
    ASSERT_EQ(global.portaldestino, -1);
    for (PortalP* start : {&lone, static_cast<PortalP*>(&back)}) {
        // The second pass would otherwise add a second player, and the one left on the lone pad
        // could set it off again. On the first pass there is none to remove.
        engine::Instance* old = rt().find<Chara0>();
        if (old) rt().destroy(*old);
        Chara0& p = on(*start);
        frames(1);
        ASSERT_TRUE(teleporting()) << start->kind_name();
        until_done();
        EXPECT_EQ(p.x, start->x + 24) << start->kind_name();
        EXPECT_EQ(p.y, start->y + 12) << start->kind_name();
    }
}

// --- the hub of dungeon 9 ----------------------------------------------------------------------

class HubTest : public PadsTest {
  protected:
    // The map is set up here, before a test calls dungeon_map_set. The two wing exits let the
    // tests tell aiming every exit from aiming just the first one found.
    HubTest() : ctrl(rt().create<game::CTRL>(0, 0)) {
        game::dungeon_map_init();
        ctrl.mostrar_llaves = 9;
        global.ok = 1;
        exits = {&rt().create<game::CustomR10>(0, 480), &rt().create<game::CustomR10>(0, 960)};
    }
    // The number also sets the place, so wing pads do not overlap: pad 2 stands at x = 96 + 192 *
    // 2 = 480. They all lead to 4, the number the tests give the pad at the other end.
    game::PortalD10& wing_pad(int origen, int rom, double xx, double yy, int flo) {
        auto& w = pad<game::PortalD10>(origen, 4, 96 + 192 * origen, 96);
        w.myrom = rom;
        w.xx = xx;
        w.yy = yy;
        w.flo = flo;
        return w;
    }
    game::CTRL& ctrl;
    std::vector<game::CustomR10*> exits;
};

TEST_F(HubTest, WingPadAimsEveryWingExitAndMovesTheMapToTheWingsFloor) {
    game::dungeon_map_set(9, 0, 1);
    auto& w = wing_pad(2, 457, 672, 1752, 2);
    pad(4, 0, 960, 960);
    on(w);
    // A single frame is enough, because the exits, the globals and the map all change as the
    // teleport starts and not when she arrives.
    frames(1);
    ASSERT_TRUE(teleporting());
    for (const game::CustomR10* e : exits) {
        EXPECT_EQ(e->rom, 457);
        EXPECT_EQ(e->xx, 672);
        EXPECT_EQ(e->yy, 1752);
    }
    EXPECT_EQ(global.rportal_, 457);
    EXPECT_EQ(global.portaldestino, 2);
    // The map stood at floor 0, room 1, and it is the room that is kept.
    EXPECT_EQ(global.prefoload, 1) << "the hub's cell to come back to";
    EXPECT_EQ(global.foload, 2);
    EXPECT_EQ(game::dungeon_map_current_floor(), 2);
    EXPECT_EQ(game::dungeon_map_current_room(), 0);
    EXPECT_EQ(game::check_dungeon_map(9, 2, 0), 1);
}

TEST_F(HubTest, WingPadOnTheCurrentFloorStillAimsTheExitsButLeavesTheMap) {
    game::dungeon_map_set(9, 3, 2);
    // A copy of the whole table, so that a mark made on any floor or room shows up in the
    // comparison at the end.
    const auto visited = global.dungeon_map;
    auto& w = wing_pad(0, 468, -1, -1, 3);
    pad(4, 0, 960, 960);
    on(w);
    frames(1);
    ASSERT_TRUE(teleporting());
    for (const game::CustomR10* e : exits) {
        EXPECT_EQ(e->rom, 468);
        EXPECT_EQ(e->xx, -1);
    }
    EXPECT_EQ(global.rportal_, 468);
    // Still -1, since no move of the map took place that would have to be undone later.
    EXPECT_EQ(global.prefoload, -1);
    EXPECT_EQ(global.foload, -1);
    EXPECT_EQ(game::dungeon_map_current_room(), 2);
    EXPECT_EQ(global.dungeon_map, visited);
}

TEST_F(HubTest, ReturnPadGoesToTheHubPadLastUsedAndBringsTheMapBack) {
    // These two values stand for an earlier trip through wing pad 3 from room 1 of the hub.
    global.portaldestino = 3;
    global.prefoload = 1;
    game::dungeon_map_set(9, 0, 2);  // floor 0 already: the map is set all the same
    // A second hub pad that also leads to 4, so finding a pad by its partner's number would not be
    // enough to pick the right one.
    pad(2, 4, 96, 960);
    PortalP& hub = pad(3, 4, 480, 960);
    auto& back = pad<game::PortalLoader>(4, 0, 960, 96);
    Chara0& p = on(back);
    frames(1);
    ASSERT_TRUE(teleporting());
    EXPECT_EQ(game::dungeon_map_current_floor(), 0);
    EXPECT_EQ(game::dungeon_map_current_room(), 1);
    until_done();
    EXPECT_EQ(p.x, hub.x + 24);
}

TEST_F(HubTest, ReturnPadBeforeAnyWingPadLeavesTheMapAlone) {
    game::dungeon_map_set(9, 0, 2);
    const auto visited = global.dungeon_map;
    ASSERT_EQ(global.prefoload, -1);
    // The destination is known here, so prefoload at -1 is what keeps the map as it was.
    global.portaldestino = 3;
    pad(3, 4, 480, 960);
    on(pad<game::PortalLoader>(4, 0, 960, 96));
    frames(1);
    ASSERT_TRUE(teleporting());
    EXPECT_EQ(game::dungeon_map_current_room(), 2);
    EXPECT_EQ(global.dungeon_map, visited);
}

}  // namespace
