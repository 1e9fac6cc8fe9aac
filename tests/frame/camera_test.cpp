// The camera's glide after the view's target, its dead zone and room edges, whole-pixel views,
// and the small view routines and objects around it.
#include "frame/camera.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/runtime_fixture.hpp"
#include "freeze_fixture.hpp"

namespace {

using engine::Instance;
using testing_support::kind_named;

// View 480 x 480 (the fixture's headless width) in a 3000 x 2000 room.
class CameraTest : public testing_support::RuntimeTest {
  protected:
    // The room is much larger than the view, so targets can lie far away without the edges coming
    // into play.
    CameraTest() {
        add_room(0, 3000, 2000);
        rt().start(0);
    }
    // Creates the target and makes the view follow it. The runtime owns the instance; a test that
    // needs another target calls this again, which replaces the one followed.
    Instance& target(double x, double y) {
        Instance& t = *rt().create_kind(kind_named("CameraTestTarget"), x, y);
        game::set_view(t.id());
        return t;
    }
    game::Camera& camera() { return rt().create<game::Camera>(0, 0); }
    engine::View& view() { return rt().view(); }
};

TEST_F(CameraTest, AFarTargetIsApproachedAtFifteenOnTheMajorAxisAndInProportionOnTheOther) {
    // The first target is (1000, 500) from the centre. Eight percent would be 80 and 40, so x is
    // held to 15 and y becomes 15 * 500 / 1000 = 7.5. The second is (250, 1000) away, which gives
    // 15 * 250 / 1000 = 3.75 for x.
    struct Case {
        double tx, ty, step_x, step_y;
    };
    // The view's centre starts at (240, 240).
    for (const Case& c : std::vector<Case>{{1240, 740, 15, 7.5},     // x major
                                           {490, 1240, 3.75, 15},    // y major
                                           {1240, 1240, 80, 80}}) {  // equal: unlimited 8 %
        SCOPED_TRACE(c.tx);
        // The case before has moved the view, and the expected steps hold only from the origin.
        view().x = view().y = 0;
        Instance& t = target(c.tx, c.ty);
        game::Camera& cam = camera();
        frames(1);
        EXPECT_DOUBLE_EQ(cam.true_x_, c.step_x);
        EXPECT_DOUBLE_EQ(cam.true_y_, c.step_y);
        frames(1);
        // The equal case needs the wide tolerance: its second step is 8 % of 920, or 73.6, so it
        // reaches 153.6 and not 160.
        EXPECT_NEAR(cam.true_x_, 2 * c.step_x, 8);  // the offset shrank a little
        EXPECT_EQ(view().x, std::nearbyint(cam.true_x_));
        EXPECT_EQ(view().y, std::nearbyint(cam.true_y_));
        // A camera left alive would make the one of the next case remove itself.
        rt().destroy(cam);
        rt().destroy(t);
    }
}

// Eight percent of 6.2 is 0.496, which rounds to no movement; the limit is 6.25, where the step is
// half a pixel.
TEST_F(CameraTest, AnOffsetUnderSixAndAQuarterPixelsLeavesTheViewStill) {
    target(240 + 6.2, 240 - 6.2);
    game::Camera& cam = camera();
    // Thirty frames show that the small steps are dropped and not saved up: two of them added
    // together would already move the view.
    frames(30);
    EXPECT_EQ(cam.true_x_, 0);
    EXPECT_EQ(view().x, 0);
    EXPECT_EQ(view().y, 0);
    rt().destroy(cam);
    view().follow = engine::kNoone;
    target(240 + 6.3, 240);  // a step of 0.504 rounds to 1: it moves
    game::Camera& moving = camera();
    frames(1);
    EXPECT_NEAR(moving.true_x_, 0.08 * 6.3, 1e-9);
    EXPECT_EQ(view().x, 1);
}

TEST_F(CameraTest, TheCameraDrivesTheViewAlone) {
    target(2000, 240);
    camera();
    frames(1);
    // With both speeds at zero the engine's own following adds nothing, so the 15 pixels below
    // come from the camera.
    EXPECT_EQ(view().hspeed, 0);
    EXPECT_EQ(view().vspeed, 0);
    EXPECT_EQ(view().x, 15);  // not the engine's jump to the target
}

TEST_F(CameraTest, AtARoomEdgeTheViewStopsAndDoesNotCreep) {
    Instance& t = target(2990, 1990);
    game::Camera& cam = camera();
    // The view has up to 2520 pixels to go, 168 frames at 15 each; the remaining frames cover the
    // slower approach at the end.
    frames(400);
    const double vx = view().x, vy = view().y, tx = cam.true_x_;
    EXPECT_LE(vx, 3000 - 480);
    // The view may stop short of the edge, because a remaining distance under 6.25 pixels no
    // longer moves it.
    EXPECT_GT(vx, 3000 - 480 - 7);
    EXPECT_LE(vy, 2000 - 480);
    t.x = 5000;  // beyond the edge changes nothing
    frames(100);
    EXPECT_EQ(view().x, vx);
    EXPECT_EQ(view().y, vy);
    // The unrounded position must hold still too, or hidden movement could add up to a visible
    // step later.
    EXPECT_EQ(cam.true_x_, tx);
}

TEST_F(CameraTest, TheViewStaysOnWholePixelsWhileGliding) {
    // Fractional positions and speeds make the unrounded camera position fractional as well, so
    // whole view coordinates can only come from rounding.
    Instance& t = target(1000.3, 777.7);
    camera();
    for (int i = 0; i < 120; ++i) {
        t.x += 3.3;
        t.y -= 1.7;
        frames(1);
        ASSERT_EQ(view().x, std::floor(view().x)) << "frame " << i;
        ASSERT_EQ(view().y, std::floor(view().y)) << "frame " << i;
    }
}

TEST_F(CameraTest, ASecondCameraRemovesItselfSoTheViewMovesOnce) {
    target(2000, 240);
    camera();
    camera();
    // Checked before a frame has run: the second camera is already gone when its creation ends.
    EXPECT_EQ(rt().count<game::Camera>(), 1);
    frames(1);
    EXPECT_EQ(view().x, 15);
}

TEST_F(CameraTest, WithoutATargetTheCameraLeavesTheViewAlone) {
    view().hspeed = 4;
    view().x = 100;
    camera();
    frames(5);
    // The camera zeroes the view's speeds when there is a target; here the 4 must survive.
    EXPECT_EQ(view().hspeed, 4);
    EXPECT_EQ(view().x, 100);
}

TEST_F(CameraTest, TheSnapEventTakesTheViewWhereItIsAndSnapsIt) {
    game::Camera& cam = camera();
    // The view moves after the camera was created, so the camera can know these values only
    // through the event. It keeps the fraction for itself and gives the view the rounded value.
    view().x = 100.4;
    view().y = 50.6;
    rt().perform_user(cam, game::Camera::kSnapView);
    EXPECT_DOUBLE_EQ(cam.true_x_, 100.4);
    EXPECT_EQ(view().x, 100);
    EXPECT_EQ(view().y, 51);
}

TEST_F(CameraTest, FixViewSnapsTwoFramesLaterAndGoes) {
    view().follow = engine::kNoone;
    view().x = 10.6;
    rt().create<game::objFixView>(0, 0);
    frames(1);
    EXPECT_EQ(rt().count<game::objFixView>(), 1);
    frames(1);
    EXPECT_EQ(rt().count<game::objFixView>(), 0);
    EXPECT_EQ(view().x, 11);
}

TEST_F(CameraTest, InViewIsStrictlyInsideTheViewRectangle) {
    view().x = 100;
    view().y = 100;
    struct Case {
        double x, y;
        bool inside;
    };
    // The view covers 100 to 580 on both axes, and a position exactly on an edge counts as
    // outside.
    for (const Case& c : std::vector<Case>{{101, 101, true},
                                           {100, 200, false},
                                           {580, 200, false},
                                           {579, 579, true},
                                           {200, 580, false}}) {
        Instance& t = *rt().create_kind(kind_named("CameraTestTarget"), c.x, c.y);
        EXPECT_EQ(game::in_view(t.id()), c.inside) << c.x << "," << c.y;
        rt().destroy(t);
    }
    EXPECT_FALSE(game::in_view(engine::InstanceId(123456)));
}

TEST_F(CameraTest, SetViewTakesAnInstanceOrTheFirstOfAKind) {
    Instance& a = *rt().create_kind(kind_named("CameraTestTarget"), 1, 1);
    rt().create_kind(kind_named("CameraTestTarget"), 2, 2);
    game::set_view_kind(kind_named("CameraTestTarget"));
    EXPECT_EQ(view().follow, a.id());
    // Looking up an unregistered name counts as one miss, so it is announced before the lookup.
    testing_support::expect_misses(engine::Miss::Kind, 1);
    game::set_view_kind(engine::kinds().find("NoSuchKindAnywhere"));
    EXPECT_EQ(view().follow, engine::kNoone);
    view().hspeed = view().vspeed = -1;
    game::res_view();
    EXPECT_EQ(view().hspeed, 0);
    EXPECT_EQ(view().vspeed, 0);
}

TEST_F(CameraTest, ViewerLookWalksToItsTargetInWholeStepsThenHandsItTheView) {
    Instance& goal = *rt().create_kind(kind_named("CameraTestTarget"), 100, 50);
    auto& look = rt().create<game::ViewerLook>(0, 0);
    look.target = goal.id();
    look.spd = 30;  // 111.8 pixels: 3 steps
    // The id is kept because the object destroys itself on the third step and must not be read
    // after that.
    const engine::InstanceId id = look.id();
    frames(1);
    // Each step is a third of the way, 33.33 and 16.67, and the fraction is cut off: y is 16, not
    // 17.
    EXPECT_EQ(look.x, 33);
    EXPECT_EQ(look.y, 16);
    frames(1);
    EXPECT_EQ(look.x, 66);
    frames(1);
    EXPECT_FALSE(rt().exists(id));
    EXPECT_EQ(view().follow, goal.id());
}

}  // namespace
