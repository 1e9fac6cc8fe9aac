// The exit zones: where their arrows point, what touching one hands over (once), and the room
// changers' curtains and timing up to the arrival in the next room.
#include "world/exits.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "frame/effects.hpp"
#include "world/roomer.hpp"
#include "world/travel_fixture.hpp"

namespace {

using game::Chara0;
using game::CustomR;
using game::global;
using game::Roomer;

// Puts exit zones, walls and room changers into small rooms, steps frames and reads what reaches
// the next room. A touched zone turns her, writes the arrival point and facing into global, takes
// control by setting ok to 0 and creates a Roomer; the Roomer closes its curtain and then changes
// the room. Because global outlives a room, tests that loop over cases start each one from a fresh
// room with control given back. Walls have to stand before a zone is created, unless the room
// start aims its arrow again.
class Exits : public testing_support::TravelTest {
  protected:
    static constexpr double kZoneX = 240, kZoneY = 240;

    // The zone aims its arrow while it is being created, before these fields are filled in. The
    // default -1 for a coordinate means that the exit names no arrival point.
    CustomR& exit_to(int room, double xx = -1, double yy = -1) {
        CustomR& e = rt().create<CustomR>(kZoneX, kZoneY);
        e.rom = room;
        e.xx = xx;
        e.yy = yy;
        return e;
    }
    double arrow_of(const CustomR& e) {
        // myIno holds the arrow's instance id, which is looked up anew here. A missing arrow fails
        // the test and yields -1, an angle no case expects, instead of a null dereference.
        const engine::Instance* arrow = rt().get(e.myIno);
        EXPECT_NE(arrow, nullptr);
        return arrow ? arrow->image_angle : -1;
    }
    // This room, entered afresh (nothing in it), with control.
    void fresh_room() {
        if (rt().room() == -1) {
            enter();
        } else {
            rt().goto_room(kHere);
            rt().frame();
        }
        // An earlier case ended with a touch that took control; without this reset the next touch
        // would find ok at 0.
        global.ok = 1;
    }
    // Standing inside the zone: the touch comes in the next frame's collisions.
    Chara0& inside() { return player(kZoneX + 24, kZoneY + 20); }
};

TEST_F(Exits, TheArrowPointsAwayFromTheFirstOpenSideOfLeftAboveBelowRight) {
    struct Case {
        std::string open;  // of L, U, D, R
        double angle;
    };
    // An angle of 0 points right and 90 up, so an opening on the left gives 0 and one above gives
    // 270. In "DR" the left and upper sides are walled, the lower side is the first open one, and
    // the arrow points up. With all four walled the answer is 90 as well.
    const std::vector<Case> cases = {
        {"LURD", 0}, {"L", 0},  {"LR", 0},  {"URD", 270}, {"U", 270},
        {"UD", 270}, {"D", 90}, {"DR", 90}, {"R", 180},   {"", 90},
    };
    enter();
    for (const Case& c : cases) {
        std::vector<engine::Instance*> walls;
        auto shut = [&](char side, double x, double y) {
            if (c.open.find(side) == std::string::npos) walls.push_back(&wall_cell(x, y));
        };
        shut('L', kZoneX - 48, kZoneY);
        shut('U', kZoneX, kZoneY - 48);
        shut('D', kZoneX, kZoneY + 48);
        shut('R', kZoneX + 48, kZoneY);
        // Created after its walls, since creation is when the arrow is aimed.
        CustomR& e = exit_to(kThere);
        EXPECT_EQ(arrow_of(e), c.angle) << "open: " << c.open;
        rt().destroy(e);
        // Walls left standing would close sides that the next case wants open.
        for (engine::Instance* w : walls) rt().destroy(*w);
    }
}

TEST_F(Exits, PastTheRoomsEdgeCountsAsWall) {
    enter("edge", 480, 480);
    // On the left edge, walled above and below: the way out is to the left.
    wall_cell(0, 192);
    wall_cell(0, 288);
    // If the outside counted as open, the left side would come first and give 0 instead of 180.
    CustomR& left = rt().create<CustomR>(0, 240);
    EXPECT_EQ(arrow_of(left), 180);
    // In the top-right corner, walled on the left and below: nothing is open.
    wall_cell(384, 0);
    wall_cell(432, 48);
    // Here the upper and right sides lie outside the room. Counted as open, the upper one would
    // give 270 instead of the 90 for a fully closed zone.
    CustomR& corner = rt().create<CustomR>(432, 0);
    EXPECT_EQ(arrow_of(corner), 90);
}

TEST_F(Exits, APlacedExitAimsItsArrowAtTheWallsPlacedAfterIt) {
    engine::RoomDef r;
    r.number = 2;
    r.name = "placed";
    r.width = 960;
    r.height = 480;
    auto place = [&](const char* kind, double x, double y) {
        engine::Placement p;
        p.kind = kind;
        p.x = x;
        p.y = y;
        r.placements.push_back(p);
    };
    // The exit comes first in the list, so neither wall exists when it is created. Aimed only
    // then, it would find its left side open and point to 0; the expected 90 needs a second aim
    // once the left and upper walls are there.
    place("CustomR", kZoneX, kZoneY);
    place("Colision", kZoneX - 48, kZoneY);
    place("Colision", kZoneX, kZoneY - 48);
    rt().add_room(std::move(r));
    rt().start(2);
    const auto* e = rt().find<CustomR>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(arrow_of(*e), 90);
    const engine::Instance* arrow = rt().get(e->myIno);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->x, kZoneX + 24);
    EXPECT_EQ(arrow->y, kZoneY + 24);
}

TEST_F(Exits, AScaledZoneProbesBesideItsWholeSpanAndCentresItsArrow) {
    enter();
    // Two cells wide and three high; its left side walled only at the probe's height.
    wall_cell(kZoneX - 48, kZoneY + 48);
    // The zone spans x 240 to 336 and y 240 to 384. The two walls sit at the middle of its left
    // and upper sides, at y 288 to 336 and x 264 to 312, so a probe beside the first cell alone
    // would miss the left one.
    wall_cell(kZoneX + 24, kZoneY - 48);
    CustomR& e = rt().create<CustomR>(kZoneX, kZoneY);
    e.image_xscale = 2;
    e.image_yscale = 3;
    // The arrow was aimed as a one-cell zone at creation; the room start aims it again.
    e.on_room_start();
    EXPECT_EQ(arrow_of(e), 90);
}

TEST_F(Exits, ATouchFiresOnceAndPutsHerBackWhereTheFrameFoundHer) {
    enter();
    Chara0& p = player(kZoneX - 40, kZoneY + 20);
    exit_to(kThere, 480, 264);
    hold(engine::key::right);
    int frame = 0;
    // The frame limit keeps an exit that does not react from hanging the test; the ASSERT after
    // the loop tells the two endings apart.
    while (global.ok == 1 && frame < 30) {
        rt().frame();
        ++frame;
    }
    ASSERT_EQ(global.ok, 0) << "she never reached the exit";
    // Undoing the step keeps her outside the zone while the curtain closes.
    EXPECT_EQ(p.x, p.xprevious) << "the step that touched is undone";
    EXPECT_LT(p.x + 9, kZoneX);
    EXPECT_EQ(global.X, 480);
    EXPECT_EQ(global.Y, 264);
    EXPECT_EQ(p.sub, 1) << "standing";
    // The contact goes on while the curtain closes; one changer only.
    p.x = kZoneX + 24;
    for (int f = 0; f < 5; ++f) {
        rt().frame();
        EXPECT_EQ(rt().count<Roomer>(), 1);
    }
}

TEST_F(Exits, TheExitTurnsHerTowardItsArrowAndTheChangerHandsThatFacingOver) {
    struct Case {
        const char* what;
        bool warp;
        double arrow;
        int start;  // 0 right, 1 up, 2 left, 3 down, 4 climbing
        double chara_dir;
    };
    // In the four arrow cases she starts with a facing other than the arrow's, so a missing turn
    // would show. Climbing is the exception to the turn: the sprite stays and 180 is handed over
    // although the arrow says 90.
    const std::vector<Case> cases = {
        {"arrow 0", false, 0, 3, 0},
        {"arrow 90", false, 90, 3, 90},
        {"arrow 180", false, 180, 0, 180},
        {"arrow 270", false, 270, 1, 270},
        {"climbing keeps her pose", false, 90, 4, 180},
        {"a warp keeps her facing up", true, 0, 1, 90},
        {"a warp keeps her facing right", true, 0, 0, 0},
        {"a warp keeps her facing down", true, 0, 3, 270},
    };
    // Static, so the kind is registered once even if the test body is run again in the same
    // process.
    static const engine::KindId warp = engine::kinds().add(
        "WarpDeViaje", game::Warp::static_kind(), -1, [] { return game::Warp::make(1, -1, -1); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_room();
        global.chara_dir = -1;
        Chara0& p = inside();
        switch (c.start) {
            case 0:
                p.face_right();
                break;
            case 1:
                p.face_up();
                break;
            case 2:
                p.face_left();
                break;
            case 3:
                p.face_down();
                break;
            default:
                p.sprite_index = p.spdo_escalando;
                break;
        }
        if (c.warp) {
            engine::Instance* w = rt().create_kind(warp, kZoneX, kZoneY);
            // A warp has no arrow, which is why her own facing is the one handed over.
            EXPECT_EQ(static_cast<CustomR*>(w)->myIno, engine::kNoone);
        } else {
            // Overwrites the angle chosen at creation, so no walls are needed. The touch reads the
            // arrow as it stands in that frame.
            rt().get(exit_to(kThere).myIno)->image_angle = c.arrow;
        }
        rt().frame();
        EXPECT_EQ(global.ok, 0);
        EXPECT_EQ(global.chara_dir, c.chara_dir);
        if (c.start == 4) {
            EXPECT_EQ(int(p.sprite_index), p.spdo_escalando);
        }
    }
}

TEST_F(Exits, SheArrivesAtTheExitsPointOrWhereTheNextRoomPlacesHer) {
    struct Case {
        double xx, yy, x, y;
    };
    // Both coordinates are needed: with -1 in either one, the other is ignored and the next room's
    // own placement counts.
    const std::vector<Case> cases = {
        {-1, -1, kPlacedX, kPlacedY},
        {480, -1, kPlacedX, kPlacedY},
        {-1, 264, kPlacedX, kPlacedY},
        {480, 264, 480, 264},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.xx) + ", " + std::to_string(c.yy));
        fresh_room();
        global.X = global.Y = -1;
        inside();
        exit_to(kThere, c.xx, c.yy);
        ASSERT_EQ(frames_until_room(kThere), 14) << "the touch, then the default curtain's 13";
        ASSERT_NE(her(), nullptr);
        EXPECT_EQ(her()->x, c.x);
        EXPECT_EQ(her()->y, c.y);
    }
}

TEST_F(Exits, ACheckpointExitRaisesThePendingCheckpointOnly) {
    for (int mark : {0, 1}) {
        SCOPED_TRACE(mark);
        fresh_room();
        global.checkpoint = 0;
        inside();
        // Read before the touch, to show that the exit raises the flag but leaves the saved room
        // and position alone.
        const double room = global.savedroom, sx = global.savedX, sy = global.savedY;
        exit_to(kThere)._checkpoint = mark;
        rt().frame();
        EXPECT_EQ(global.checkpoint, mark);
        EXPECT_EQ(global.savedroom, room);
        EXPECT_EQ(global.savedX, sx);
        EXPECT_EQ(global.savedY, sy);
    }
}

TEST_F(Exits, TheCurtainTakesAsManyStepsAsItsFactorAsks) {
    struct Case {
        double fac;
        int frames;
    };
    // The count is 1 / fac steps plus 3 frames: 10 + 3, 40 + 3 and 200 + 3.
    for (const Case& c : std::vector<Case>{{0.1, 13}, {0.025, 43}, {0.005, 203}}) {
        SCOPED_TRACE(c.fac);
        fresh_room();
        Roomer& r = rt().create<Roomer>(0, 0);
        r.rom = kThere;
        r.fac = c.fac;
        EXPECT_EQ(frames_until_room(kThere, 400), c.frames);
    }
}

TEST_F(Exits, TheChangerFreezesTheWorldAndDrawsItsCurtainOverTheView) {
    enter();
    player().face_left();
    Roomer& r = rt().create<Roomer>(0, 0);
    r.rom = kThere;
    EXPECT_EQ(global.chara_dir, 180);
    EXPECT_EQ(r.a, 0);
    // Asked for before the frames run, so that the screen read below has been drawn.
    rt().want_picture();
    frames(5);
    // Five steps of the default 0.1.
    EXPECT_NEAR(r.a, 0.5, 1e-9);
    // Her picture stands in front of the room's black; the curtain is grey over all of it.
    const engine::Image& screen = rt().screen();
    const engine::Pixel corner = screen.at(2, 2);
    // Half-strength grey over black: a curtain colour of 64 at alpha 0.5 gives 32.
    EXPECT_NEAR(engine::pixel_r(corner), 32, 2);
    EXPECT_EQ(engine::pixel_r(corner), engine::pixel_b(corner));
}

TEST_F(Exits, MissingTargetsDoNothingHarmful) {
    enter();
    global.rportal_ = -1;
    player(kZoneX - 40, kZoneY + 20);
    rt().create<game::CustomR10>(kZoneX, kZoneY);
    hold(engine::key::right);
    frames(20);
    EXPECT_EQ(global.ok, 1) << "the wing's exit before any wing pad aimed it";
    EXPECT_EQ(rt().count<Roomer>(), 0);
    let_go(engine::key::right);

    // Taken away by hand, so that the 1 at the end can only come from the changer giving control
    // back.
    global.ok = 0;
    rt().create<Roomer>(0, 0).rom = 77;
    // Longer than the default curtain's 13 frames, so the changer has reached its end and found no
    // room 77.
    frames(20);
    EXPECT_EQ(rt().room(), kHere);
    EXPECT_EQ(rt().count<Roomer>(), 0);
    EXPECT_EQ(global.ok, 1) << "a changer to no room gives control back";
}

TEST_F(Exits, ThePlacedChangersGoOnInTheRoomOrderWithoutFreezing) {
    enter();
    player().face_up();
    rt().create<game::RoomNext>(0, 0);
    // The facing is recorded as soon as the changer is created, before a frame has run.
    EXPECT_EQ(global.chara_dir, 90);
    EXPECT_EQ(global.ok, 1);
    EXPECT_EQ(frames_until_room(kThere), 11);
    // Turned to another facing, so the 0 below cannot be left over from the first change.
    her()->face_right();
    rt().create<game::RoomPrevious>(0, 0);
    EXPECT_EQ(global.chara_dir, 0);
    EXPECT_EQ(frames_until_room(kHere), 11);
}

}  // namespace
