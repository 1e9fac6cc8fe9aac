// The shield: its fades and its length, her immunity while it lasts, its turning and following
// her, and how it sends the boss's bullet back and turns the blade creature onto a diagonal.
#include <gtest/gtest.h>

#include "engine/core/mathx.hpp"
#include "player/at_escudo.hpp"
#include "player/bullet.hpp"
#include "player/shots_fixture.hpp"

using game::AT_Escudo;
using game::Bullet;
using game::Chara0;
using game::FilaDisparo;
using testing_support::CosaDeFila;

namespace {

// Casts a shield over her and follows it frame by frame: its fades, the immunity it lends her, and
// how it turns what touches it. The tests call escudo() first, which creates her and then the
// shield 9 below her, and sets p for the checks on her. The shield lasts 24 frames, so a test that
// needs it must finish its contact within that time.
class EscudoTest : public testing_support::ShotsTest {
  protected:
    // Her at (480, 480) with a shield cast as the spell casts it.
    AT_Escudo& escudo() {
        p = &player(480, 480);
        return rt().create<AT_Escudo>(480, 489);
    }
    Chara0* p = nullptr;
};

TEST_F(EscudoTest, LastsAboutTwentyFiveFramesAndHerImmunityWithIt) {
    AT_Escudo& e = escudo();
    const auto id = e.id();
    EXPECT_EQ(plays(game::S_Orbe), 1);
    EXPECT_EQ(p->imu, 1);
    // No alarm is set to end this immunity, so the shield has to end it when it goes.
    EXPECT_EQ(p->alarm[Chara0::kInvulnerableEnd], -1);
    EXPECT_DOUBLE_EQ(e.diffx, 0);
    EXPECT_DOUBLE_EQ(e.diffy, 9);
    EXPECT_EQ(e.image_alpha, 0);
    frames(5);
    EXPECT_NEAR(e.image_alpha, 0.5, 1e-9);
    frames(5);
    EXPECT_DOUBLE_EQ(e.image_alpha, 1);
    frames(5);
    // The alpha reaches 1 at frame 10 and has lost its first 0.1 by frame 15. The shield is still
    // there at frame 23 and gone at frame 24.
    EXPECT_NEAR(e.image_alpha, 0.9, 1e-9);
    frames(8);
    ASSERT_TRUE(rt().exists(id));
    EXPECT_EQ(p->imu, 1);
    frames(1);
    EXPECT_FALSE(rt().exists(id));
    EXPECT_EQ(p->imu, 0);
}

TEST_F(EscudoTest, EndsHerImmunityEvenWhenAHitGaveHerSomeMeanwhile) {
    escudo();
    frames(20);
    p->imu = 1;
    p->alarm[Chara0::kInvulnerableEnd] = 40;
    // Frame 24 ends the shield, and her immunity with it, although the hit's alarm of 40 has not
    // run out yet.
    frames(4);
    EXPECT_EQ(p->imu, 0);
}

TEST_F(EscudoTest, TurnsTwoDegreesAFrameAndFollowsHer) {
    AT_Escudo& e = escudo();
    frames(3);
    EXPECT_DOUBLE_EQ(e.image_angle, 6);
    p->x = 600;
    p->y = 300;
    frames(1);
    EXPECT_DOUBLE_EQ(e.x, 600);
    // The offset of 9 taken at creation is kept, so moving her to y 300 puts the shield at 309.
    EXPECT_DOUBLE_EQ(e.y, 309);
    EXPECT_DOUBLE_EQ(e.image_angle, 8);
}

TEST_F(EscudoTest, BulletLeavesTheShieldStraightFromItsCentre) {
    AT_Escudo& e = escudo();
    // Launched toward her from above and to the right; it grazes the shield off its centre line.
    Bullet& b = game::crear_bullet(530, 400, 270);
    game::lanzar_bullet(b);
    // Set after the launch, so the bullet comes in on a slant that does not point at the centre; a
    // plain reversal of its flight would then give a different angle from the one expected.
    b.direction = 250;
    const auto id = b.id();
    for (int i = 0; i < 20 && b.devuelto == 0; ++i) frames(1);
    ASSERT_EQ(b.devuelto, 1);
    // The centre is copied because the shield may have ended by the time the last distances are
    // measured.
    const double cx = e.x, cy = e.y;
    const double d = engine::point_direction(cx, cy, b.x, b.y);
    EXPECT_NEAR(b.direction, d, 1e-9);
    frames(5);
    ASSERT_TRUE(rt().exists(id));
    EXPECT_NEAR(engine::point_direction(cx, cy, b.x, b.y), d, 1e-6);
    EXPECT_GT(engine::point_distance(cx, cy, b.x, b.y), 40);
}

TEST_F(EscudoTest, LeavesAWaitingOrReturnedBulletAlone) {
    escudo();
    Bullet& waiting = game::crear_bullet(460, 470, 0);
    Bullet& returned = game::crear_bullet(500, 489, 180);
    game::lanzar_bullet(returned);
    returned.devolver(90);
    frames(1);
    EXPECT_EQ(waiting.devuelto, 0);
    EXPECT_DOUBLE_EQ(waiting.direction, 0);
    EXPECT_DOUBLE_EQ(returned.direction, 90);
}

TEST_F(EscudoTest, TurnsTheBladeCreatureOntoTheNearestDiagonal) {
    struct Case {
        // dx and dy run from the shield's centre to the creature's corner, with y growing
        // downwards: (-50, 5) is seen at about 186 degrees and gives 225, and (20, -5) at about 14
        // gives 45.
        double dx, dy, want;
    };
    // The creature's cell, from its top-left corner, seen from the shield's centre (480, 489).
    for (const Case& c : {Case{10, -30, 45}, Case{-40, -40, 135}, Case{-50, 5, 225},
                          Case{5, 10, 315}, Case{20, -5, 45}}) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        AT_Escudo& e = escudo();
        CosaDeFila& g = cosa(FilaDisparo::Girofa, 480 + c.dx, 489 + c.dy);
        g.direction = 10;
        const double d = engine::point_direction(e.x, e.y, g.x, g.y);
        frames(1);
        EXPECT_DOUBLE_EQ(g.direction, c.want) << "seen at " << d;
        // All three are removed and a frame is run to free them, so the next case starts with one
        // player and one shield.
        rt().destroy(g);
        rt().destroy(e);
        rt().destroy(*p);
        frames(1);
    }
}

// Each quarter of the circle gives its middle: 1 and 89 both become 45, and 359 becomes 315, which
// is 44 away, not 45, which is 46 away. The values keep off the axes, where two diagonals are
// equally near.
TEST(EscudoDiagonal, NearestDiagonalOfADirection) {
    for (auto [d, want] : {std::pair{1.0, 45.0},
                           {89.0, 45.0},
                           {91.0, 135.0},
                           {200.0, 225.0},
                           {300.0, 315.0},
                           {359.0, 315.0}})
        EXPECT_DOUBLE_EQ(game::diagonal_de(d), want) << d;
}

}  // namespace
