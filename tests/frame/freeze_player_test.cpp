// The player across the freezes: her invulnerability timer, her standing pose, her picture in
// the pause, the directions let go, and the timers a menu keeps around itself.
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "frame/freeze.hpp"
#include "freeze_fixture.hpp"
#include "player/chara0.hpp"
#include "player/suits.hpp"

namespace {

using engine::Instance;
using game::Chara0;
using game::global;

// Puts the player through the message freeze, the pause and the menu routines, and checks what
// each gives back. In the message freeze she stays active and keeps counting, so her timer has to
// be written back at the thaw; in the pause she is taken out and a picture stands in for her. The
// menu routines work with a record owned by the caller, which must be the same one on the way in
// and out.
class PlayerFreeze : public testing_support::FreezeTest {
  protected:
    PlayerFreeze() { game::init_trajes(); }
    Chara0& player(double x = 240, double y = 240) { return rt().create<Chara0>(x, y); }
    Instance& caller() { return make("FreezeTestCaller", 0, 0, -1); }
};

TEST_F(PlayerFreeze, HerInvulnerabilityIsTheSameAfterTheThawAsAtTheFreeze) {
    Chara0& p = player();
    p.alarm[Chara0::kInvulnerableEnd] = 40;
    Instance& txt = caller();
    game::desactivar(txt);
    EXPECT_TRUE(p.active());
    frames(10);
    // The timer ran from 40 to 30 during the message, so the 40 after the thaw must come from a
    // kept copy.
    EXPECT_EQ(p.alarm[Chara0::kInvulnerableEnd], 30);  // she kept running
    game::activar(txt);
    EXPECT_EQ(p.alarm[Chara0::kInvulnerableEnd], 40);
}

TEST_F(PlayerFreeze, SheStandsStillAndPutsAwayACastingPose) {
    Chara0& p = player();
    p.sprite_index = p.spdo_e_lado;
    p.sub = -1;
    p.image_speed = 0.15;
    p.image_index = 2;
    p.alarm[Chara0::kIdleCheck] = 5;
    p.hor = 1;
    game::desactivar(caller());
    // The casting sprite is swapped for the standing one of the same side.
    EXPECT_EQ(p.sprite_index, p.spdo_lado);
    EXPECT_EQ(p.sub, 1);
    EXPECT_EQ(p.image_index, 0);
    EXPECT_EQ(p.image_speed, 0);
    EXPECT_EQ(p.alarm[Chara0::kIdleCheck], -1);
    // The freeze leaves her direction alone; it is the thaw that clears it.
    EXPECT_EQ(p.hor, 1);
    game::activar(caller());
    EXPECT_EQ(p.hor, 0);
}

TEST_F(PlayerFreeze, APauseHeldDirectionIsLetGoSoSheDoesNotWalkOn) {
    global.ok = 1;
    Chara0& p = player();
    const double start = p.x;
    rt().input().key_down(engine::key::right);
    frames(3);
    ASSERT_EQ(p.gpd_right, 1);
    ASSERT_GT(p.x, start);  // she walks while the key is held
    game::freeze_standard();
    // The freeze itself lets the direction go although the key is still down. She is inactive when
    // the real release comes, so without this she would still think it held after the thaw and
    // walk on.
    EXPECT_EQ(p.gpd_right, 0);
    EXPECT_EQ(p.last_ketpr, -1);
    EXPECT_EQ(p.hor, 0);
    rt().input().key_up(engine::key::right);  // let go while she was out of the loop
    frames(20);
    game::unfreeze_standard();
    const double at = p.x;
    frames(20);
    EXPECT_EQ(p.x, at);
}

TEST_F(PlayerFreeze, HerPausePictureShowsHerPoseRaisedByTheHop) {
    Chara0& p = player(240, 240);
    p.sprite_index = p.spdo_abajo;
    p.sub = 2;
    p.xs = -1;
    p.ys = 1.5;
    p.a = 0.6;
    p.ysal = 12;
    p.depth = -240;
    game::freeze_standard();
    const auto pics = rt().all_of(game::FrozenStuff::static_kind());
    ASSERT_EQ(pics.size(), 1u);
    const Instance& pic = *pics[0];
    EXPECT_EQ(pic.sprite_index, p.spdo_abajo);
    EXPECT_EQ(pic.x, 240);
    // The hop lifts the picture: 240 - 12 = 228. Her own y stays on the ground.
    EXPECT_EQ(pic.y, 228);
    EXPECT_EQ(pic.image_index, 2);
    EXPECT_EQ(pic.image_xscale, -1);
    EXPECT_EQ(pic.image_yscale, 1.5);
    EXPECT_DOUBLE_EQ(pic.image_alpha, 0.6);
    EXPECT_EQ(pic.depth, -240);
    EXPECT_FALSE(p.active());
    game::unfreeze_standard();
    EXPECT_TRUE(p.active());
}

TEST_F(PlayerFreeze, AMenuKeepsAndRestoresHerTimersAndLook) {
    Chara0& p = player();
    p.alarm[Chara0::kInvulnerableEnd] = 25;
    p.alarm[Chara0::kHurtLookEnd] = 15;
    p.a = 0.6;
    p.imu = 1;
    game::CharaKept kept;
    game::desactiva_chara(kept);
    // Wipes everything the record holds, so that the values checked below can come only from it.
    p.alarm[Chara0::kInvulnerableEnd] = p.alarm[Chara0::kHurtLookEnd] = -1;
    p.a = 1;
    p.imu = 0;
    p.hor = p.vert = 1;
    game::activa_chara(kept);
    EXPECT_EQ(p.alarm[Chara0::kInvulnerableEnd], 25);
    EXPECT_EQ(p.alarm[Chara0::kHurtLookEnd], 15);
    EXPECT_DOUBLE_EQ(p.a, 0.6);
    EXPECT_EQ(p.imu, 1);
    EXPECT_EQ(p.hor, 0);
    EXPECT_EQ(p.vert, 0);
}

TEST_F(PlayerFreeze, WithoutAPlayerTheMenuRoutinesDoNothing) {
    game::CharaKept kept;
    kept.alarm1 = 99;
    game::desactiva_chara(kept);
    // 99 is a marker: with no player to read from, the record must stay untouched.
    EXPECT_EQ(kept.alarm1, 99);
    game::activa_chara(kept);
    SUCCEED();
}

}  // namespace
