// Dadad steered by the touch pad of a pretended phone: she reads the stick's directions as the
// held arrows, walks diagonals the stick sends no press for, and stops when the finger lifts.
#include <gtest/gtest.h>

#include "engine/core/mathx.hpp"
#include "frame/obj_screen_pad.hpp"
#include "player/chara0_fixture.hpp"
#include "state/system.hpp"

namespace {

using game::global;

class TouchWalk : public testing_support::CharaTest {
  protected:
    TouchWalk() {
        game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
        global.bt_gamepad = -1;
        global.gps_size_config = 3;
    }
    ~TouchWalk() override { game::stop_pretending_system(); }
    void stick(double degrees) {
        const game::objScreenPad& p = *rt().find<game::objScreenPad>();
        rt().input().touch(0, true, p.x_center + engine::lengthdir_x(80, degrees),
                           p.y_center + engine::lengthdir_y(80, degrees));
    }
    void lift() { rt().input().touch(0, false, 0, 0); }
};

TEST_F(TouchWalk, TheStickWalksHerStraightAndDiagonallyAndLiftingStopsHer) {
    enter();
    game::Chara0& p = player(480, 480);
    rt().create<game::objScreenPad>(0, 0);
    stick(180);
    frames(6);
    EXPECT_LT(p.x, 470) << "left";
    EXPECT_EQ(p.y, 480);
    lift();
    frames(2);
    const double x = p.x, y = p.y;
    frames(5);
    EXPECT_EQ(p.x, x) << "stopped after the finger lifted";
    EXPECT_EQ(p.gpd_left, 0);
    stick(45);
    frames(6);
    EXPECT_GT(p.x, x) << "up-right";
    EXPECT_LT(p.y, y);
    stick(270);
    frames(4);
    const double x2 = p.x, y2 = p.y;
    frames(3);
    EXPECT_EQ(p.x, x2) << "straight down: the right of the diagonal ended";
    EXPECT_GT(p.y, y2);
}

}  // namespace
