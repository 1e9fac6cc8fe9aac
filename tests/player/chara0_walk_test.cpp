// Dadad's walking: straight and diagonal speeds, which of two opposite keys wins, the fixtures a
// straight step into a wall asks, sliding past wall corners into gaps, the stop in a corner, and
// the standing frame when she lets go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/obstaculo.hpp"
#include "platform/gamepad_maper.hpp"
#include "player/chara0_fixture.hpp"

using game::Chara0;
using game::global;
namespace key = engine::key;

namespace {

// The constructor runs enter() before a test body begins, so a body only has to make the player
// and hold keys. The derived fixtures rely on this base constructor running before theirs.
class WalkTest : public testing_support::CharaTest {
  protected:
    WalkTest() { enter(); }
};

TEST_F(WalkTest, StraightStepIsFourPixelsAFrame) {
    Chara0& p = player(480, 480);
    hold(key::right);
    frames(5);
    // Five frames at 4 pixels each: 480 + 20 = 500. While she walks, sub is -1 and the picture
    // runs at 0.15; standing shows as sub 1 with image_speed 0.
    EXPECT_EQ(p.x, 500);
    EXPECT_EQ(p.y, 480);
    EXPECT_EQ(int(p.sprite_index), p.spdo_lado);
    EXPECT_EQ(p.xs, 1);
    EXPECT_EQ(p.sub, -1);
    EXPECT_DOUBLE_EQ(p.image_speed, 0.15);
}

TEST_F(WalkTest, AddingASecondAxisWalksBothAtThreeUntilOneIsReleased) {
    Chara0& p = player(480, 480);
    hold(key::right);
    frames(1);
    ASSERT_EQ(p.x, 484);
    // Right is already walking when down is pressed, so both axes step 3 in this very frame: 484 +
    // 3 = 487 and 480 + 3 = 483.
    hold(key::down);
    frames(1);
    EXPECT_EQ(p.x, 487) << "the sideways step slows as soon as down walks";
    EXPECT_EQ(p.y, 483) << "the first down step is already diagonal";
    frames(2);
    EXPECT_EQ(p.x, 493);
    EXPECT_EQ(p.y, 489);
    // The frame in which the release lands still steps 3 on both axes, to (496, 492). Only the
    // next one is straight again, 496 + 4 = 500, with y left at 492.
    let_go(key::down);
    frames(1);  // the release comes in the key phase, after this frame's steps
    frames(1);
    EXPECT_EQ(p.y, 492);
    EXPECT_EQ(p.x, 500) << "straight again once down is let go";
}

TEST_F(WalkTest, UpWinsOverDownAndLeftOverRight) {
    Chara0& p = player(480, 480);
    hold(key::up);
    hold(key::down);
    frames(2);
    // Two whole up steps, 480 - 8 = 472. The losing key neither cancels the winner nor slows it to
    // the diagonal 3.
    EXPECT_EQ(p.y, 472);
    EXPECT_EQ(int(p.sprite_index), p.spdo_arriba);
    let_go(key::up);
    let_go(key::down);
    // This frame uses up the releases, which land only after its steps. Without it up would still
    // be walking when left starts, and the first sideways step would be 3 instead of 4.
    frames(1);
    hold(key::left);
    hold(key::right);
    frames(2);
    EXPECT_EQ(p.x, 472);
    EXPECT_EQ(p.xs, -1);
}

TEST_F(WalkTest, LettingGoStandsOnFrameOneTwoFramesLater) {
    Chara0& p = player(480, 480);
    hold(key::left);
    frames(3);
    // The release clears gpd_left and last_ketpr within one frame, but the walking pose stays
    // until the idle check two frames later. Checking sub right after the release therefore has to
    // expect -1.
    let_go(key::left);
    frames(1);
    EXPECT_EQ(p.gpd_left, 0);
    EXPECT_EQ(p.last_ketpr, -1);
    EXPECT_EQ(p.sub, -1) << "the idle check waits two frames";
    frames(2);
    EXPECT_EQ(p.sub, 1);
    EXPECT_EQ(p.image_speed, 0);
    EXPECT_EQ(int(p.sprite_index), p.spdo_lado) << "she keeps her facing";
    EXPECT_EQ(p.xs, -1);
}

TEST_F(WalkTest, NothingMovesWithoutControl) {
    Chara0& p = player(480, 480);
    global.ok = 0;
    hold(key::right);
    // Reading keys and stepping are separate: without control gpd_right is still kept up to date,
    // but x stays put. The key is held once and never pressed again, so both values of ok are
    // tried against the same press.
    frames(3);
    EXPECT_EQ(p.x, 480);
    global.ok = 2;  // only exactly 1 gives control
    frames(1);
    EXPECT_EQ(p.x, 480);
    EXPECT_EQ(p.gpd_right, 1) << "the held key is still read";
}

TEST_F(WalkTest, DepthFollowsHerFeet) {
    Chara0& p = player(480, 480);
    EXPECT_EQ(p.depth, -480);
    hold(key::down);
    frames(2);
    // Her depth is minus her y, so two steps down give -(480 + 8) = -488. It has to follow each
    // step for things lower on the screen to be drawn in front of her.
    EXPECT_EQ(p.depth, -488);
}

TEST_F(WalkTest, LatestPressedDirectionIsRemembered) {
    Chara0& p = player(480, 480);
    hold(key::up);
    frames(1);
    EXPECT_EQ(p.last_ketpr, game::kDirUp);
    // Up is still held here, so last_ketpr follows the newest press and not the order in which
    // opposite keys win. Letting the key go sets it back to -1.
    hold(key::left);
    frames(1);
    EXPECT_EQ(p.last_ketpr, game::kDirLeft);
}

// Corner sliding. The player's feet box is x - 9 .. x + 9 by y + 12 .. y + 27; a wall touches
// her side she walks toward, with gaps 30 pixels wide that she would reach after moving `near`
// pixels one way or `far` pixels the other (0: no gap on that side).
struct SlideCase {
    const char* name;
    int walk_key;
    // A gap's number is how far she must move for her whole feet box to fit, measured from the box
    // edge that clears last. A left gap at 21 ends at 490 - 21 = 469, and moving 21 left puts her
    // right edge exactly there.
    int first_gap;     // left of her (walking up or down) or above her (walking sideways)
    int second_gap;    // right of her, or below her
    double dx, dy;     // her motion in one frame
    const char* pose;  // "lado" with xs, "arriba", "abajo"
    double xs;
    // When set, she must already be in the standing pose, sub 1, after the single blocked frame;
    // the two-frame wait of the idle check does not apply.
    bool stands;
};

class SlideTest : public WalkTest, public testing::WithParamInterface<SlideCase> {
  protected:
    static constexpr double kX = 480, kY = 480, kFar = 2000;
    // Feet box edges, exclusive on the right and bottom.
    static constexpr double kLeft = kX - 9, kRight = kX + 10, kTop = kY + 12, kBottom = kY + 28;

    // A row of wall across her path (below or above), with the gaps given.
    void row_with_gaps(double y1, double y2, int left_gap, int right_gap) {
        // Wall is laid from left to right, and from marks where the next piece starts. With a left
        // gap at 21 the first piece ends at 439, the gap is 439 to 469, and the rest starts at
        // 469. Given two gaps, the left one must be laid first.
        double from = 0;
        if (left_gap > 0) {
            const double gr = kRight - left_gap;
            wall(from, y1, gr - 30, y2);
            from = gr;
        }
        if (right_gap > 0) {
            const double gl = kLeft + right_gap;
            wall(from, y1, gl, y2);
            from = gl + 30;
        }
        wall(from, y1, kFar, y2);
    }
    // The same layout turned on its side, but the gaps here are 20 pixels tall, not 30. Her feet
    // box is 16 tall, which leaves 4 to spare; a row's gap leaves 11 beside her 19-pixel width.
    void column_with_gaps(double x1, double x2, int up_gap, int down_gap) {
        double from = 0;
        if (up_gap > 0) {
            const double gb = kBottom - up_gap;
            wall(x1, from, x2, gb - 20);
            from = gb;
        }
        if (down_gap > 0) {
            const double gt = kTop + down_gap;
            wall(x1, from, x2, gt);
            from = gt + 20;
        }
        wall(x1, from, x2, kFar);
    }
};

TEST_P(SlideTest, SlidesTowardTheNearestGapOrStands) {
    const SlideCase& c = GetParam();
    // The wall touches the side she walks toward, so the very first step is blocked and one frame
    // is enough to see the slide. The walls are laid before the player is made.
    if (c.walk_key == key::down) row_with_gaps(kBottom, kBottom + 48, c.first_gap, c.second_gap);
    if (c.walk_key == key::up) row_with_gaps(kTop - 48, kTop, c.first_gap, c.second_gap);
    if (c.walk_key == key::right) column_with_gaps(kRight, kRight + 48, c.first_gap, c.second_gap);
    if (c.walk_key == key::left) column_with_gaps(kLeft - 48, kLeft, c.first_gap, c.second_gap);
    Chara0& p = player(kX, kY);
    hold(c.walk_key);
    frames(1);
    EXPECT_EQ(p.x - kX, c.dx);
    EXPECT_EQ(p.y - kY, c.dy);
    const int want = std::string(c.pose) == "lado"     ? p.spdo_lado
                     : std::string(c.pose) == "arriba" ? p.spdo_arriba
                                                       : p.spdo_abajo;
    EXPECT_EQ(int(p.sprite_index), want);
    EXPECT_EQ(p.xs, c.xs);
    EXPECT_EQ(p.sub, c.stands ? 1 : -1);
}

// The cases come in pairs around the limits of her reach: 21 pixels to the left or right but not
// 22, 18 above but not 19, and 15 below but not 16. If both sides are in reach, left or above wins
// even when the other is nearer: 20 left beats 3 right. A slide is a full 4 pixels even for a gap
// 3 away, and she faces the way she slides.
INSTANTIATE_TEST_SUITE_P(
    Corners, SlideTest,
    testing::Values(
        SlideCase{"DownGapLeftAt21", key::down, 21, 0, -4, 0, "lado", -1, false},
        SlideCase{"DownGapLeftAt3", key::down, 3, 0, -4, 0, "lado", -1, false},
        SlideCase{"DownGapLeftAt22GoesRight", key::down, 22, 21, 4, 0, "lado", 1, false},
        SlideCase{"DownBothInReachPrefersLeft", key::down, 20, 3, -4, 0, "lado", -1, false},
        SlideCase{"DownNoGapInReachStands", key::down, 22, 22, 0, 0, "abajo", 1, true},
        SlideCase{"UpGapRightAt21", key::up, 0, 21, 4, 0, "lado", 1, false},
        SlideCase{"UpNoGapStands", key::up, 0, 0, 0, 0, "arriba", 1, true},
        SlideCase{"RightGapAboveAt18", key::right, 18, 0, 0, -4, "arriba", 1, false},
        SlideCase{"RightGapAboveAt19GoesBelow", key::right, 19, 15, 0, 4, "abajo", 1, false},
        SlideCase{"RightGapBelowAt16Stands", key::right, 19, 16, 0, 0, "lado", 1, true},
        SlideCase{"LeftBothInReachPrefersAbove", key::left, 3, 15, 0, -4, "arriba", 1, false},
        SlideCase{"LeftNoGapStandsFacingLeft", key::left, 0, 0, 0, 0, "lado", -1, true}),
    [](const testing::TestParamInfo<SlideCase>& i) { return std::string(i.param.name); });

TEST_F(SlideTest, HoldingDownSlidesIntoTheGapAndThroughIt) {
    row_with_gaps(kBottom, kBottom + 48, 12, 0);
    Chara0& p = player(kX, kY);
    hold(key::down);
    // Three slides of 4 cover exactly the 12 pixels to the gap, with no step down yet. The 13
    // frames after that can add 52, to 532, which clears the 528 asked for below.
    frames(3);
    EXPECT_EQ(p.x, kX - 12);
    EXPECT_EQ(p.y, kY);
    frames(13);
    EXPECT_EQ(p.x, kX - 12) << "in the gap she walks straight down";
    EXPECT_GT(p.y, kBottom + 20);
}

TEST_F(SlideTest, DiagonalIntoACornerStopsOnTheSecondBlockedTest) {
    // Two diagonal frames reach both walls: 4 + 3 down (the first down step is straight), 3 + 3
    // to the right.
    wall(kRight + 6, 0, kFar, kFar);
    wall(0, kBottom + 7, kFar, kFar);
    Chara0& p = player(kX, kY);
    hold(key::right);
    hold(key::down);
    // Down steps before the sideways axis. In the first frame it goes 4, as right is not walking
    // yet, and right then goes 3; the second frame adds 3 and 3. She ends at (486, 487), with her
    // feet box touching the walls at 496 and 515.
    frames(2);
    ASSERT_EQ(p.x, kX + 6);
    ASSERT_EQ(p.y, kY + 7);
    EXPECT_EQ(p.sub, -1) << "still walking when the last step went";
    frames(1);
    // npl_check counts the axes blocked in a frame. With 2 she stands at once, though both keys
    // are held; with 1, as when she walks along a single wall, she keeps her walking pose.
    EXPECT_EQ(p.npl_check, 2);
    EXPECT_EQ(p.sub, 1);
    EXPECT_EQ(p.image_speed, 0);
}

TEST_F(SlideTest, DiagonalAlongOneWallKeepsWalking) {
    wall(0, kBottom, kFar, kFar);
    Chara0& p = player(kX, kY);
    hold(key::right);
    frames(1);
    hold(key::down);
    frames(3);
    EXPECT_EQ(p.y, kY);
    // One straight step of 4, then three of 3. The blocked down key moves nothing, yet it still
    // counts as walking and keeps the sideways step at the diagonal speed.
    EXPECT_EQ(p.x, kX + 4 + 9);
    EXPECT_EQ(p.npl_check, 1);
    EXPECT_EQ(p.sub, -1);
}

TEST_F(WalkTest, SuitSevenTreatsHolesAsWalls) {
    const engine::KindId hole = testing_support::kind_or_plain("Agujero");
    global.currentSuit = 7;
    Chara0& p = player(480, 480);
    engine::Instance* h = rt().create_kind(hole, 491, 470);  // just clear of her mask
    h->mask_index = -1;  // this hole's box is its picture, not suit 7's small centre
    h->sprite_index = testing_support::kMuroSprite;
    h->image_xscale = 48;
    h->image_yscale = 48;
    hold(key::right);
    frames(3);
    // Her feet box ends at 490 and the hole starts at 491, so a step of 4 would overlap it. Suit 7
    // refuses the step as a whole: she does not creep the one free pixel closer.
    EXPECT_EQ(p.x, 480);
    global.currentSuit = 0;
    p.myCurrentSuit = 0;
    frames(1);
    EXPECT_EQ(p.x, 484) << "other suits walk over holes (the hole itself catches her)";
}

TEST_F(WalkTest, OnAHolesEdgeOnlyTheWayOffMoves) {
    const engine::KindId hole = testing_support::kind_or_plain("Agujero");
    Chara0& p = player(480, 480);
    engine::Instance* h = rt().create_kind(hole, 470, 470);
    h->sprite_index = testing_support::kMuroSprite;
    h->image_xscale = 20;
    h->image_yscale = 30;  // her feet box (to y + 24) meets it down to y + 12 < 500
    p.agujero = 1;
    // She is put on the edge by hand: agujero marks her as caught, and dir_escape 270 makes down
    // the only direction that moves her. Right is therefore refused while the pull takes y from
    // 480 to 478.
    p.dir_escape = 270;
    // The hole draws her a pixel a frame toward its position, up here, all along.
    hold(key::right);
    frames(2);
    EXPECT_EQ(p.x, 480);
    EXPECT_EQ(p.y, 478);
    let_go(key::right);
    hold(key::down);
    frames(3);
    EXPECT_EQ(p.y, 481) << "two pixels a step off, one back";
    EXPECT_EQ(p.depth, -481) << "stepping off the edge is walking: her depth follows";
    EXPECT_EQ(p.agujero, 1);
    // Each frame nets one pixel, so five of these bring her from 481 to 486. The sixth step
    // reaches 488, where her feet box starts at 500 and is clear of the hole, so she is released
    // before the pull can take a pixel back.
    frames(6);
    EXPECT_EQ(p.y, 488);
    EXPECT_EQ(p.agujero, 0) << "her feet box starts at y + 12 = 500, past the hole";
    EXPECT_EQ(p.dir_escape, -1);
    frames(1);
    EXPECT_EQ(p.y, 492) << "off the edge she walks at her own speed";
}

TEST_F(WalkTest, ClimbingRefusesSidewaysSteps) {
    Chara0& p = player(480, 480);
    p.escalar = 1;
    hold(key::right);
    frames(2);
    EXPECT_EQ(p.x, 480);
    // The sideways press is refused as a step, yet hor is 1 and she shows the standing pose.
    EXPECT_EQ(p.hor, 1);
    EXPECT_EQ(p.sub, 1);
}

TEST_F(WalkTest, CastingPoseRefusesWalking) {
    Chara0& p = player(480, 480);
    p.conspr = 1;
    hold(key::up);
    frames(2);
    EXPECT_EQ(p.y, 480);
}

class PadTest : public WalkTest {
  protected:
    PadTest() {
        auto& pad = rt().create<game::GamePadMaper>(0, 0);
        // The pad connected below, gpagn and the axes fed by stick all use index 0. Change them
        // together, or the stick's values will not belong to the pad that was connected.
        pad._gamepad = 1;
        pad.gpagn = 0;
        rt().input().gamepad_connect(0, "test pad");
    }
    // Axis 0 is sideways and axis 1 is up and down, with negative values up. So (0.5, -0.5) reads
    // as 45 degrees, counted counterclockwise from right.
    void stick(double h, double v) {
        rt().input().gamepad_axis(0, 0, h);
        rt().input().gamepad_axis(0, 1, v);
    }
};

TEST_F(PadTest, StickGivesDirectionsAndAngle) {
    Chara0& p = player(480, 480);
    stick(0.5, -0.5);
    frames(1);
    EXPECT_DOUBLE_EQ(p.gp_angle, 45);
    EXPECT_EQ(p.gpd_up, 1);
    EXPECT_EQ(p.gpd_right, 1);
    EXPECT_EQ(p.y, 476);
    EXPECT_EQ(p.x, 483) << "up went first, so the sideways step is already diagonal";
    // A tilt of about 0.22 counts as resting, while the earlier one of about 0.71 gave a
    // direction. The two values only bracket the limit and do not fix it.
    stick(0.2, 0.1);
    frames(1);
    EXPECT_EQ(p.gp_angle, -1) << "a resting stick gives no angle";
}

TEST_F(PadTest, PadStepIsRefusedWhileTheSameArrowIsHeld) {
    Chara0& p = player(480, 480);
    stick(1, 0);
    hold(key::right);
    frames(2);
    EXPECT_EQ(p.x, 480);
    EXPECT_EQ(p.gpd_right, 1);
}

}  // namespace

namespace {

// A fixture of the world that tells which of its hooks were asked, and takes the step as told.
class FijoPrueba : public game::Obstaculo {
    ENGINE_KIND(FijoPrueba, game::Obstaculo)
  public:
    // Both answers start as false, so an untouched fixture is asked and recorded but leaves the
    // step to the slide.
    bool takes_push = false, opens = false;
    std::vector<int> pushed, opened;  // the directions asked
    bool push(Chara0&, int dir) override {
        // The direction is noted before answering, so refusals are recorded too. The lists
        // therefore show how often a hook was asked as well as with which direction.
        pushed.push_back(dir);
        return takes_push;
    }
    bool open(Chara0&, int dir) override {
        opened.push_back(dir);
        return opens;
    }
};

class FixtureTest : public WalkTest {
  protected:
    // A wall below her with a gap she would slide into (left, 20 pixels away) but for a fixture.
    FixtureTest() {
        // The gap runs from 440 to 470. Her feet box ends at 490, so it lies 20 to the left,
        // within the reach of 21; a slide shows as x 476 after one frame, and x 480 means that a
        // fixture took the step.
        wall(0, 508, 440, 556);
        wall(470, 508, 2000, 556);
    }
    // A one-pixel fixture at (x, y); (480, 517) is her probe point walking down from (480, 480).
    template <class T = FijoPrueba>
    T& fixture(double x = 480, double y = 517) {
        T& f = rt().create<T>(x, y);
        f.sprite_index = testing_support::kMuroSprite;
        return f;
    }
    // The step is taken inside this call, so fixtures must be placed and told their answers before
    // it.
    Chara0& walk_down() {
        Chara0& p = player(480, 480);
        hold(key::down);
        frames(1);
        return p;
    }
};

TEST_F(FixtureTest, AFixtureAtTheWallTakesTheStepBeforeAnySlide) {
    FijoPrueba& f = fixture();
    f.takes_push = true;
    Chara0& p = walk_down();
    EXPECT_EQ(f.pushed, std::vector<int>{game::kDirDown});
    EXPECT_TRUE(f.opened.empty());
    EXPECT_EQ(p.x, 480) << "no slide once the fixture took the step";
}

TEST_F(FixtureTest, OpeningsAreAskedOnlyWhenNoFixtureTookThePush) {
    FijoPrueba& lock = fixture();
    lock.opens = true;
    // The rock is made after the lock at the same point. If each fixture were asked to push and
    // then to open in turn, the lock could open before the rock was reached; its empty list shows
    // that pushes are settled first.
    FijoPrueba& rock = fixture();
    rock.takes_push = true;
    Chara0& p = walk_down();
    EXPECT_TRUE(lock.opened.empty()) << "the rock took the push";
    rock.takes_push = false;
    frames(1);
    EXPECT_EQ(lock.opened.size(), 1u) << "no push taken: the lock opens";
    EXPECT_EQ(p.x, 480);
}

TEST_F(FixtureTest, AFixtureThatTakesNothingLetsHerSlide) {
    // A plain Obstaculo takes neither a push nor an opening. It also does not end the search,
    // since the fixture made after it is still asked once for each.
    fixture<game::Obstaculo>();
    FijoPrueba& f = fixture();
    Chara0& p = walk_down();
    EXPECT_EQ(f.pushed.size(), 1u);
    EXPECT_EQ(f.opened.size(), 1u);
    EXPECT_EQ(p.x, 476) << "she slides toward the gap";
}

TEST_F(FixtureTest, AFixtureAwayFromTheProbePointIsNotAsked) {
    FijoPrueba& f = fixture(490, 517);
    f.takes_push = true;
    Chara0& p = walk_down();
    EXPECT_TRUE(f.pushed.empty());
    EXPECT_EQ(p.x, 476);
}

struct ProbeCase {
    const char* name;
    int key, dir;
    double wall_x1, wall_y1, wall_x2, wall_y2;  // a wall across her way
    double probe_x, probe_y;                    // from (480, 480)
};
class ProbeTest : public WalkTest, public testing::WithParamInterface<ProbeCase> {};

TEST_P(ProbeTest, AStraightStepIntoAWallAsksAtItsDirectionsProbePoint) {
    const ProbeCase& c = GetParam();
    wall(c.wall_x1, c.wall_y1, c.wall_x2, c.wall_y2);
    auto& f = rt().create<FijoPrueba>(c.probe_x, c.probe_y);
    f.sprite_index = testing_support::kMuroSprite;
    // The second fixture sits one pixel off on both axes. As each box is a single pixel, it would
    // be asked if the probe were an area or slightly displaced.
    auto& beside = rt().create<FijoPrueba>(c.probe_x + 1, c.probe_y + 1);
    beside.sprite_index = testing_support::kMuroSprite;
    player(480, 480);
    hold(c.key);
    frames(1);
    // Comparing the whole list checks the direction and also that one blocked step asks just once.
    EXPECT_EQ(f.pushed, std::vector<int>{c.dir});
    EXPECT_TRUE(beside.pushed.empty());
}

// From her position the probes lie 24 pixels out and 13 down for left and right, 24 up for up, and
// 37 down for down. Each wall is close enough to block the first step of 4, because the probe is
// only asked when a step is blocked.
INSTANTIATE_TEST_SUITE_P(
    Directions, ProbeTest,
    testing::Values(ProbeCase{"Left", key::left, game::kDirLeft, 0, 0, 470, 960, 456, 493},
                    ProbeCase{"Up", key::up, game::kDirUp, 0, 0, 1440, 491, 480, 456},
                    ProbeCase{"Right", key::right, game::kDirRight, 490, 0, 1440, 960, 504, 493},
                    ProbeCase{"Down", key::down, game::kDirDown, 0, 508, 1440, 960, 480, 517}),
    [](const testing::TestParamInfo<ProbeCase>& info) { return std::string(info.param.name); });

}  // namespace
