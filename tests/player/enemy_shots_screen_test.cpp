// The enemy shots, the boss's bullet and the shield as they show: each drawn where it stands,
// the shots turned to their flight, the waiting bullet faded in.
#include <gtest/gtest.h>

#include "frame/screenshot_support.hpp"
#include "player/at_escudo.hpp"
#include "player/ataque_enemigo.hpp"
#include "player/bullet.hpp"

namespace {

class EnemyShotsScreenTest : public testing_support::ScreenshotTest {
  protected:
    EnemyShotsScreenTest()
        : ScreenshotTest(
              "orvane-enemy-shots-shot", "ShotsRoom",
              {"sp_at_fuego", "sp_at_rayo", "sp_bullet", "sp_bullet_jefe", "sp_at_escudo"}) {
        rt_->start(0);
    }
    int sprite(const char* name) { return rt_->sprites().number_of(name); }
};

TEST_F(EnemyShotsScreenTest, ShotsBulletAndShieldShowWhereTheyStand) {
    game::disparo_enemigo(120, 240, 90, 0, sprite("sp_at_fuego"), 60, 2);
    game::disparo_enemigo(240, 240, 0, 0, sprite("sp_at_rayo"), 60, 2);
    game::disparo_enemigo(360, 240, 0, 0, sprite("sp_bullet"), 60, 2);
    game::explosion_enemiga(840, 240, 2);
    game::crear_bullet(480, 192, 270);
    rt_->create<game::AT_Escudo>(720, 240);
    for (int i = 0; i < 12; ++i) rt_->frame();
    shot("enemy_shots.png");
    // The fire shot flies up: it stands taller than wide.
    EXPECT_TRUE(drawn_in(116, 226, 124, 254));
    EXPECT_FALSE(drawn_in(100, 236, 108, 244));
    EXPECT_TRUE(drawn_in(228, 236, 252, 244));
    EXPECT_TRUE(drawn_in(354, 234, 366, 246));
    EXPECT_TRUE(drawn_in(474, 234, 486, 246));
    EXPECT_TRUE(drawn_in(690, 210, 750, 270));
    // The blast is never seen.
    EXPECT_FALSE(drawn_in(780, 180, 900, 300));
}

}  // namespace
