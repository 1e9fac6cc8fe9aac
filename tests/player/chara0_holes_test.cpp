// Dadad at a hole: the pull to its centre, the fall and the return to her safe spot, which of two
// holes acts, and the immunity the fall leaves her.
#include <gtest/gtest.h>

#include "player/contacts_fixture.hpp"

using game::Chara0;
using game::global;
namespace key = engine::key;

namespace {

// The hole's centre is (504, 552); she stands with her feet point (x, y + 13) 14 pixels to its
// left, her feet box over its edge. Her safe spot is well away from it.
class HoleTest : public testing_support::ContactsTest {
  protected:
    HoleTest() { enter(); }
    Chara0& at_the_edge() {
        Chara0& p = player(490, 539);
        p.wx = 300;
        p.wy = 300;
        return p;
    }
};

TEST_F(HoleTest, TheEdgePullsHerToTheCentreWhereSheFallsAndComesBackHurtOnHerSafeSpot) {
    hole(504, 552);
    Chara0& p = at_the_edge();
    frames(1);
    EXPECT_EQ(p.x, 491);
    EXPECT_EQ(p.agujero, 1);
    EXPECT_EQ(p.dir_escape, 180) << "the way off a hole to her right is left";
    EXPECT_EQ(int(p.sprite_index), p.spdo_lado);
    EXPECT_EQ(p.xs, -1);
    EXPECT_DOUBLE_EQ(p.image_speed, 0.3);
    frames(12);
    EXPECT_EQ(p.x, 503);
    EXPECT_EQ(p.cayendo, 0) << "two pixels off is not yet within two";

    frames(1);
    EXPECT_EQ(p.cayendo, 1);
    EXPECT_EQ(global.ok, 0);
    EXPECT_EQ(p.imu, 1);
    EXPECT_EQ(p.x, 504);
    EXPECT_EQ(p.y, 546);
    EXPECT_EQ(int(p.sprite_index), p.spdo_pillado);
    EXPECT_EQ(plays(game::S_Caida), 1);

    frames(24);
    EXPECT_DOUBLE_EQ(p.r, -60);
    EXPECT_NEAR(p.xs, 0.28, 1e-9);
    EXPECT_NEAR(p.y, 555.6, 1e-9);
    EXPECT_EQ(global.HP, 15) << "the damage comes at the end";

    frames(1);
    EXPECT_EQ(global.HP, 14);
    EXPECT_EQ(global.ok, 1);
    EXPECT_EQ(p.x, 300);
    EXPECT_EQ(p.y, 300);
    EXPECT_EQ(p.cayendo, 0);
    EXPECT_EQ(p.agujero, 0);
    EXPECT_EQ(p.dir_escape, -1);
    EXPECT_EQ(p.r, 0);
    EXPECT_EQ(p.ys, 1);
    EXPECT_EQ(p.xs, -1) << "her scale from before the fall";
    EXPECT_EQ(int(p.sprite_index), p.spdo_lado);
    EXPECT_DOUBLE_EQ(p.a, 0.6);

    frames(39);
    EXPECT_EQ(p.imu, 1);
    frames(1);
    EXPECT_EQ(p.imu, 0) << "40 frames of invulnerability";
}

TEST_F(HoleTest, ANearerSecondHoleIsTheOneThatPulls) {
    hole(504, 552);
    hole(481, 552);  // 9 pixels from her feet, the first 14
    Chara0& p = at_the_edge();
    frames(1);
    EXPECT_EQ(p.x, 489) << "pulled left once, toward the nearer hole only";
    EXPECT_EQ(p.dir_escape, 0);
}

TEST_F(HoleTest, WithoutControlAHoleDoesNothing) {
    hole(504, 552);
    Chara0& p = at_the_edge();
    global.ok = 0;
    frames(5);
    EXPECT_EQ(p.x, 490);
    EXPECT_EQ(p.agujero, 0);
}

TEST_F(HoleTest, HoldingTheWayOffGetsHerAwayAPixelAFrame) {
    hole(504, 552);
    Chara0& p = at_the_edge();
    frames(1);
    ASSERT_EQ(p.x, 491);
    hold(key::left);
    frames(3);
    EXPECT_EQ(p.x, 488) << "two pixels away, one back toward the centre";
    frames(20);
    EXPECT_EQ(p.agujero, 0);
    EXPECT_EQ(p.cayendo, 0);
    EXPECT_EQ(global.HP, 15);
}

TEST_F(HoleTest, TheHoleFillersFloatDropsHerAtOnceAnywhereOnTheHole) {
    hole(504, 552);
    Chara0& p = at_the_edge();
    // The spell raises it within a frame, for that frame's contacts and the next frame's alarm.
    p.flota = 1;
    frames(1);
    EXPECT_EQ(p.cayendo, 1);
    EXPECT_EQ(p.x, 504);
    p.alarm[Chara0::kFloatEnd] = 1;
    frames(1);
    EXPECT_EQ(p.flota, 0);
}

// A shield running out in the middle of the fall clears her immunity as it ends; the fall's own
// immunity still holds once she is back, so a monster on the safe spot does not hit her too.
TEST_F(HoleTest, AShieldEndingDuringTheFallLeavesHerTheFallsImmunity) {
    hole(504, 552);
    Chara0& p = at_the_edge();
    monster(280, 290);
    frames(14);
    ASSERT_EQ(p.cayendo, 1);
    frames(10);
    p.imu = 0;  // what the shield's end does
    frames(15);
    ASSERT_EQ(p.x, 300);
    frames(20);
    EXPECT_EQ(global.HP, 14) << "only the fall's point";
    EXPECT_EQ(p.imu, 1);
}

TEST_F(HoleTest, InSuitSevenTheHoleDropsHerOnTheFirstTouchOfItsCentre) {
    global.currentSuit = 7;
    game::Agujero& h = hole(504, 552);
    EXPECT_EQ(int(h.mask_index), sprite("sp_col_centrado"));
    Chara0& p = player(498, 539);  // her feet box over the small centre
    p.wx = 300;
    p.wy = 300;
    frames(1);
    EXPECT_EQ(p.cayendo, 1);
    EXPECT_EQ(p.x, 504);
}

}  // namespace
