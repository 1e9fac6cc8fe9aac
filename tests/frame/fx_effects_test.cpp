// Effects and scenery on the headless runtime: bursts that sound once and go, the hit spark's
// drawing order, flames and walls, the chest prize's rise and fade, the hole filler, the emptied
// buried spot and the scenery that removes itself.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/data/random.hpp"
#include "frame/aviso_fixture.hpp"
#include "frame/effects.hpp"
#include "world/barriers.hpp"
#include "world/stub_kinds.hpp"

namespace {

using namespace game;

// The tests give effects a stock sprite by number instead of loading art: number 1 is a centred
// 32-pixel box and number 2 has four frames. The frame counts and overlap spots below rest on
// those shapes, so changing a stock sprite shifts the expected numbers.
class Effects : public testing_support::NoticeTest {
  protected:
    // A plain picture under a catalogue name, for effects that pick their sprite by name.
    void add_named(const char* name, int w, int h) {
        // The number is taken from the table's next free one so the stock sprites keep theirs. The
        // single filled frame matches the declared size, which gives the effect a solid shape to
        // collide with.
        engine::Sprite s;
        s.number = rt().sprites().next_free_number();
        s.name = name;
        s.width = w;
        s.height = h;
        s.frames.emplace_back(w, h, engine::rgba(200, 120, 0));
        rt().sprites().add(s);
    }
};

TEST_F(Effects, ThreePuffsInOneFrameSoundOnceAndEachPlaysItsAnimation) {
    // All three puffs are made before any frame runs, so the sound may play for the first one
    // only.
    for (int i = 0; i < 3; ++i) rt().create<FX_Boom>(100 + 50 * i, 200).sprite_index = 2;
    EXPECT_EQ(plays(game::S_Boom), 1);
    // At 0.2 a frame, six frames advance the animation by about 1.2: past image 1, yet far from
    // the end at 4, so all three puffs still stand.
    frames(6);
    rt().with<FX_Boom>([](FX_Boom& b) { EXPECT_GE(b.image_index, 1); });
    EXPECT_EQ(rt().count<FX_Boom>(), 3);
}

TEST_F(Effects, BurstsRemoveThemselvesAtTheEndOfTheirAnimation) {
    // The casts give the four unrelated types one common pointer type, without which the braced
    // list could not be looped over.
    for (auto* i : {static_cast<engine::Instance*>(&rt().create<FX_Boom>(100, 200)),
                    static_cast<engine::Instance*>(&rt().create<FX_BoomLight>(100, 200)),
                    static_cast<engine::Instance*>(&rt().create<FX_Explosion>(100, 200)),
                    static_cast<engine::Instance*>(&rt().create<FX_Golpe>(100, 200))})
        i->sprite_index = 2;  // four frames
    frames(3);
    EXPECT_EQ(rt().count<FX_Boom>(), 1);
    // With the three frames before it this makes 23, just over the 4 / 0.2 = 20 that the animation
    // needs.
    frames(20);  // 4 frames at 0.2 a frame
    EXPECT_EQ(rt().count<FX_Boom>(), 0);
    EXPECT_EQ(rt().count<FX_BoomLight>(), 0);
    EXPECT_EQ(rt().count<FX_Explosion>(), 0);
    EXPECT_EQ(rt().count<FX_Golpe>(), 0);
    // The puff without sound adds none; the explosion is gated with it.
    EXPECT_EQ(plays(game::S_Boom), 1);
}

TEST_F(Effects, AHitGoingUpIsDrawnInFrontOfWhatStandsJustBelowItsDepth) {
    struct Case {
        double angle;
        bool in_front;
    };
    // A smaller depth is drawn in front. At y 200 the target sits at -208, so the spark must go
    // below that at 90 degrees and stay at or above it at 0 and 270. The 270 case shows that only
    // upward counts, not any vertical hit.
    for (const Case k : {Case{90, true}, Case{0, false}, Case{270, false}}) {
        FX_Golpe& g = rt().create<FX_Golpe>(100, 200);
        g.image_angle = k.angle;
        engine::Instance& target = make("Enemigo", 100, 200);
        target.depth = -(200 + 8);  // between -y and -(y + 15)
        frames(1);
        EXPECT_EQ(g.depth < target.depth, k.in_front) << k.angle;
        rt().destroy(g);
        rt().destroy(target);
    }
}

TEST_F(Effects, AFlameAgainstAWallGoesOutAtOnce) {
    // The flame looks its sprite up by name while it is being created, and the wall check happens
    // there too, so the picture must exist before the flame does.
    add_named("sp_fx_llama", 16, 24);
    engine::Instance& wall = make("Colision", 96, 192, 0);
    FX_Llama& f = rt().create<FX_Llama>(100, 200);
    // No frame has run yet: the flame ends inside its own creation.
    EXPECT_FALSE(f.alive());
    EXPECT_EQ(rt().count<FX_Llama>(), 0);
    rt().destroy(wall);
}

TEST_F(Effects, AFlameGrowsBurnsAWhileAndDiesDown) {
    FX_Llama& f = rt().create<FX_Llama>(300, 300);
    f.sprite_index = 0;
    // The depth is that of something standing 12 pixels higher, here -288 instead of -300.
    EXPECT_EQ(f.depth, -(300 - 12));
    EXPECT_EQ(f.image_alpha, 0);
    frames(10);
    EXPECT_DOUBLE_EQ(f.image_alpha, 1);
    EXPECT_DOUBLE_EQ(f.image_yscale, 1);
    frames(45);
    EXPECT_EQ(rt().count<FX_Llama>(), 1);  // burns 45 frames at least
    // That is frame 101 in all, one past the longest life of 10 to grow, 80 to burn and 10 to die
    // down.
    frames(35 + 11);
    EXPECT_EQ(rt().count<FX_Llama>(), 0);  // at most 80, then 10 to die down
}

// The burn is 45 frames and a whole number from 0 to 35 more, drawn when the flame is fully lit;
// it is lit for exactly that many frames, then takes 10 to go out.
TEST_F(Effects, AFlameStaysFullyLitForItsBurnAndNotAFrameLonger) {
    for (std::uint64_t seed : {1u, 7u, 42u}) {
        rt().random().seed(seed);
        FX_Llama& f = rt().create<FX_Llama>(300, 300);
        f.sprite_index = 0;
        const engine::InstanceId id = f.id();
        frames(9);
        // The flame draws its burn in its tenth frame. Copying the generator after nine and
        // drawing from the copy foretells that number without using it up. Any other random draw
        // in between would break the match.
        engine::Random same = rt().random();
        const int burn = 45 + int(same.whole(35));
        frames(1);
        ASSERT_DOUBLE_EQ(f.image_alpha, 1);
        int lit = 0;
        // The id is checked first because the reference must not be read once the flame is gone.
        while (rt().exists(id) && f.image_alpha == 1) {
            ++lit;
            frames(1);
        }
        EXPECT_EQ(lit, burn) << "seed " << seed;
        EXPECT_NEAR(f.image_alpha, 0.9, 1e-9);
        frames(9);
        EXPECT_FALSE(rt().exists(id)) << "seed " << seed;
    }
}

TEST_F(Effects, AChestPrizeRises30PixelsIn20FramesHolds60ThenFadesGrowingToTwiceItsSize) {
    FX_Cofre& p = rt().create<FX_Cofre>(200, 300);
    p.sprite_index = 0;
    const engine::InstanceId id = p.id();
    // The rise is 1.5 pixels a frame, from 300 to 270.
    frames(20);
    EXPECT_DOUBLE_EQ(p.y, 270);
    EXPECT_DOUBLE_EQ(p.a, 1);
    frames(59);
    EXPECT_DOUBLE_EQ(p.a, 1);
    EXPECT_DOUBLE_EQ(p.xs, 1);
    // The first fade step falls in frame 80 and each one is 0.05, so after frame 98 there have
    // been 19: scale 1 + 0.95 and alpha 1 - 0.95. The twentieth, in frame 99, removes the prize.
    frames(19);
    EXPECT_NEAR(p.xs, 1.95, 1e-9);
    EXPECT_NEAR(p.a, 0.05, 1e-9);
    EXPECT_DOUBLE_EQ(p.y, 270);
    frames(1);
    EXPECT_FALSE(rt().exists(id));
}

TEST_F(Effects, TheHealingRingSitsOnTheHeroGrowsHoldsAndFades) {
    Chara0& hero = rt().create<Chara0>(240, 240);
    // It is created at the origin on purpose, so matching the hero's x shows that it places itself
    // on her.
    FX_Cura& c = rt().create<FX_Cura>(0, 0);
    c.sprite_index = 2;
    frames(10);
    EXPECT_DOUBLE_EQ(c.a, 1);
    EXPECT_NEAR(c.s, 1, 1e-9);
    EXPECT_EQ(c.x, hero.x);
    EXPECT_LT(c.depth, hero.depth);
    frames(60 + 18);  // held 60, then 19 fade steps
    EXPECT_NEAR(c.s, 1 + 19 * 0.025, 1e-9);
    frames(1);
    EXPECT_EQ(rt().count<FX_Cura>(), 0);
}

TEST_F(Effects, FillingAHoleLeavesAFilledHoleAndGivesControlBack) {
    Agujero& hole = rt().create<Agujero>(120, 120);
    hole.sprite_index = 1;  // centred box
    // The second hole lies 180 pixels away and must survive, which shows that only the hole under
    // the filler is replaced.
    Agujero& other = rt().create<Agujero>(300, 120);
    other.sprite_index = 1;
    Tapar& t = rt().create<Tapar>(120, 120);
    t.sprite_index = 2;
    EXPECT_EQ(plays(game::S_Tapar), 1);
    frames(39);
    EXPECT_EQ(rt().count<Agujero>(), 2);
    frames(1);
    EXPECT_EQ(rt().count<Agujero>(), 1);
    EXPECT_TRUE(other.alive());
    const AgujeroTapado* filled = rt().find<AgujeroTapado>();
    ASSERT_NE(filled, nullptr);
    EXPECT_EQ(filled->x, 120);
    EXPECT_EQ(global().ok, 1);
    EXPECT_EQ(rt().count<Tapar>(), 0);
}

TEST_F(Effects, AnEmptiedSpotClearsObjects66To69AtItsCentreOnly) {
    engine::Instance& a = rt().create<Enterrado66>(96, 96);
    engine::Instance& b = rt().create<Enterrado69>(96, 96);
    engine::Instance& away = rt().create<Enterrado67>(300, 96);
    // The sprites must be set before the emptied spot is created, since it does its clearing in
    // creation and needs their shapes for the overlap. Its probe point is 24 pixels right of and
    // below its own position.
    for (engine::Instance* i : {&a, &b, &away}) i->sprite_index = 1;  // 32 pixels, centred
    rt().create<O_Cogido>(72, 72);                                    // centre (96, 96)
    EXPECT_FALSE(a.alive());
    EXPECT_FALSE(b.alive());
    EXPECT_TRUE(away.alive());
    EXPECT_EQ(rt().count<O_Cogido>(), 1);
}

TEST_F(Effects, DugGroundStaysUntilItsAlarmIsSetThenFades) {
    Excavado& e = rt().create<Excavado>(0, 0);
    const engine::InstanceId id = e.id();
    frames(300);
    EXPECT_TRUE(rt().exists(id));
    // An alarm of 1 rings in the next frame, and the fade is over in the tenth.
    e.alarm[Excavado::kFadeOut] = 1;
    frames(9);
    EXPECT_TRUE(rt().exists(id));
    frames(1);
    EXPECT_FALSE(rt().exists(id));
}

TEST_F(Effects, ALeafFliesTenFramesThenDriftsAndFadesFromFrameTwenty) {
    FX_Hoja& l = rt().create<FX_Hoja>(200, 200);
    l.direction = 0;
    frames(10);
    EXPECT_DOUBLE_EQ(l.speed, 0);
    EXPECT_TRUE(l.drifting);
    EXPECT_NEAR(l.x, 200 + 4 * 9, 0.01 + 6);  // moved on, within one sway
    frames(10);
    EXPECT_DOUBLE_EQ(l.a, 1 - 0.02);
    const engine::InstanceId id = l.id();
    // After 68 frames there have been 49 steps, in frames 20 to 68, leaving alpha at 0.02. Frame
    // 69 takes the last one.
    frames(48);  // 50 steps of 0.02, the first in frame 20
    EXPECT_TRUE(rt().exists(id));
    frames(1);
    EXPECT_FALSE(rt().exists(id));
}

TEST_F(Effects, TheDesertLeafIsUsedInPlace12) {
    for (const char* name : {"sp_fx_hoja", "sp_hoja_des"}) add_named(name, 8, 8);
    EXPECT_EQ(rt().create<FX_Hoja>(0, 0).sprite_index, rt().sprites().number_of("sp_fx_hoja"));
    // The leaf picks its sprite at creation, so the place must be set before the second one is
    // made.
    global().lugar = 12;
    EXPECT_EQ(rt().create<FX_Hoja>(0, 0).sprite_index, rt().sprites().number_of("sp_hoja_des"));
}

TEST_F(Effects, ABarrelShardSpinsAndFadesOutIn40FramesAfterFive) {
    TrozoBarril& t = rt().create<TrozoBarril>(100, 100);
    EXPECT_GT(t.speed, 0);
    const engine::InstanceId id = t.id();
    frames(43);  // 40 steps, the first in frame 5
    EXPECT_TRUE(rt().exists(id));
    // Frame 44 takes the fortieth step, 5 + 39, and the shard goes with it.
    frames(1);
    EXPECT_FALSE(rt().exists(id));
}

TEST_F(Effects, RetiredSceneryGoesAtOnceAndTheMoteMakerMakesThirty) {
    EXPECT_FALSE(rt().create<FloresMoradas>(0, 0).alive());
    EXPECT_FALSE(rt().create<OBEScena>(0, 0).alive());
    rt().create<PartOdioCreator>(0, 0);
    EXPECT_EQ(rt().count<PartOdio>(), 30);
}

TEST_F(Effects, AWaterGlintHidesThenShowsAnimatesAndHidesAgain) {
    BrilloAgua& g = rt().create<BrilloAgua>(0, 0);
    g.sprite_index = 2;
    EXPECT_FALSE(g.visible);
    const int wait = g.alarm[BrilloAgua::kGlint];
    EXPECT_GE(wait, 10);
    EXPECT_LE(wait, 80);
    // The wait is random, so the test reads it from the alarm and runs exactly that many frames.
    frames(wait);
    EXPECT_TRUE(g.visible);
    frames(40);  // four frames at 0.1
    EXPECT_FALSE(g.visible);
    // A new wait is at least 10; 9 leaves room for one tick already counted in the same frame.
    EXPECT_GE(g.alarm[BrilloAgua::kGlint], 9);
}

TEST_F(Effects, YellowFlowersStartStillAndLaterSway) {
    FloresAmarillas& f = rt().create<FloresAmarillas>(0, 0);
    EXPECT_EQ(f.image_speed, 0);
    EXPECT_GE(f.alarm[FloresAmarillas::kAnimate], 1);
    EXPECT_LE(f.alarm[FloresAmarillas::kAnimate], 30);
    // Thirty frames cover the longest possible delay.
    frames(30);
    EXPECT_DOUBLE_EQ(f.image_speed, 0.025);
}

TEST_F(Effects, ThePointerTurnsTowardItsTouchOnTheOverlayWhereverTheViewStands) {
    // The view is moved far off so that adding its offset to the touch would show: (150, 400)
    // would become (630, 640) and the angle about 338 degrees instead of 0.
    rt().view().x = 480;
    rt().view().y = 240;
    Puntero& p = rt().create<Puntero>(50, 400);
    rt().input().touch(0, true, 150, 400);
    EXPECT_NEAR(p.facing(), 0, 1e-9);
    rt().input().touch(0, true, 50, 300);
    EXPECT_NEAR(p.facing(), 90, 1e-9);
}

TEST_F(Effects, ThePointerGoesWhenItsTouchIsReleased) {
    Puntero& p = rt().create<Puntero>(50, 400);
    // The second finger's release must be ignored; the pointer belongs to finger 0.
    p.on_touch(engine::PointerEvent::Release, 1);
    EXPECT_TRUE(p.alive());
    p.on_touch(engine::PointerEvent::Release, 0);
    EXPECT_FALSE(p.alive());
}

}  // namespace
