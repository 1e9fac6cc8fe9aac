// The hazard returns: what each scene costs, when its steps come, where she ends and in what
// pose, and that a killing hit plays the whole scene before the death.
#include "world/hazard_returns.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "player/chara0_fixture.hpp"

using game::Chara0;
using game::global;

namespace {

// Starts each hazard scene by its entry function and then steps frames, noting when its visible
// steps come and what state it leaves. The player waits at (720, 720) while her safe spot is (240,
// 336), so a return shows as a change of position. A scene takes control at once and gives it back
// in the frame that applies the damage and ends it. References to a scene are read only while it
// is still running.
class HazardTest : public testing_support::CharaTest {
  protected:
    // The comma operator enters the room before the player is made in it; both must happen here
    // because a reference member has to be bound in the initialiser list.
    HazardTest() : p((enter("hazards", 1440, 1440), player(720, 720))) {
        p.wx = 240;
        p.wy = 336;
        global.HP = global.maxHP = 15;
    }
    template <class Scene>
    bool running() {
        return rt().count<Scene>() > 0;
    }
    // Frames from now until `seen` first holds (at most ten seconds), -1 when it never does.
    int frame_when(const std::function<bool()>& seen) {
        // A frame runs before each check, so the smallest result is 1, even for a condition that
        // already holds. Successive calls count from the previous event, which is why the tests
        // expect differences such as 55 - 30.
        for (int n = 1; n <= 600; ++n) {
            frames(1);
            if (seen()) return n;
        }
        return -1;
    }
    Chara0& p;
};

// One hit: the kind name of the scene, the modopain setting it is played under, and the HP it must
// take from 15.
struct Cost {
    const char* scene;
    double modopain;
    double lost;
};

class HazardCost : public HazardTest, public ::testing::WithParamInterface<Cost> {};

TEST_P(HazardCost, DamageComesLastWithControlBack) {
    const Cost c = GetParam();
    global.modopain = c.modopain;
    const std::string scene = c.scene;
    if (scene == "FX_Pillado")
        game::pillado_vigia();
    else if (scene == "FX_NoPantalla")
        game::fallo_pantallas();
    else
        game::corte_cuchilla(4);
    const engine::KindId kind = engine::kinds().find(scene);
    EXPECT_EQ(global.ok, 0);
    // Stops at whichever comes first, the scene's end or the loss of HP. Damage dealt a frame
    // early would stop it with the scene still there and fail the next check.
    const int end = frame_when([&] { return rt().count(kind) == 0 || global.HP < 15; });
    ASSERT_GT(end, 0);
    EXPECT_EQ(rt().count(kind), 0) << "the damage and the end come together";
    EXPECT_EQ(global.HP, 15 - c.lost);
    EXPECT_EQ(global.ok, 1);
}

// modopain 1 doubles the catch from 3 to 6, leaving 9 HP, but the wrong screens cost 5 either way.
// The blade's 4 is the amount passed to corte_cuchilla.
INSTANTIATE_TEST_SUITE_P(Scenes, HazardCost,
                         ::testing::Values(Cost{"FX_Pillado", 0, 3}, Cost{"FX_Pillado", 1, 6},
                                           Cost{"FX_NoPantalla", 0, 5}, Cost{"FX_NoPantalla", 1, 5},
                                           Cost{"FX_Cortado", 0, 4}));

TEST_F(HazardTest, CatchDropsTheBombShowsTheCaughtPoseThenTheCurtainAndEndsOnTheSafeSpot) {
    auto& s = game::pillado_vigia();
    EXPECT_EQ(plays(game::S_Error), 1);
    EXPECT_EQ(frame_when([&] { return rt().count<game::FX_Bomba>() > 0; }), 30);
    const auto* bomb = rt().find<game::FX_Bomba>();
    EXPECT_EQ(bomb->x, 720);
    // 13 pixels below her own y of 720.
    EXPECT_EQ(bomb->y, 733) << "at her feet";
    EXPECT_EQ(frame_when([&] { return p.sprite_index == p.spdo_pillado; }), 55 - 30);
    // x2 is -1 until the curtain starts, so the first larger value marks its start.
    EXPECT_EQ(frame_when([&] { return s.curtain.x2 > -1; }), 90 - 55);
    EXPECT_EQ(p.x, 720) << "moved only once the screen is covered";
    frame_when([&] { return p.x != 720; });
    // Read in the frame in which she moved: the curtain already spans the view, so the jump is
    // hidden.
    EXPECT_GE(s.curtain.x2, rt().view().width);
    EXPECT_EQ(p.sprite_index, p.spdo_muerto);
    frame_when([&] { return !running<game::FX_Pillado>(); });
    EXPECT_EQ(p.x, 240);
    EXPECT_EQ(p.y, 336);
    // Her depth must follow the new position as minus y; the old value would sort her as if she
    // still stood at 720.
    EXPECT_EQ(p.depth, -336);
    EXPECT_EQ(p.sprite_index, p.spdo_abajo);
    EXPECT_EQ(p.xs, 1);
}

TEST_F(HazardTest, CatchCalmsTheWatchers) {
    engine::Instance* w = rt().create_kind(testing_support::kind_or_plain("VijiojoH"), 0, 0);
    w->sprite_index = rt().sprites().number_of("sp_vijiojo_alerta");
    game::pillado_vigia();
    frame_when([&] { return !running<game::FX_Pillado>(); });
    EXPECT_EQ(w->sprite_index, rt().sprites().number_of("sp_vijiojo"));
}

TEST_F(HazardTest, WrongScreensPlayTheSceneWhereSheStandsAndEndAt151) {
    // Mirrored beforehand, so the 1 at the end shows that the scene reset it.
    p.xs = -1;
    auto& s = game::fallo_pantallas();
    EXPECT_EQ(frame_when([&] { return rt().count<game::FX_Bomba>() > 0; }), 60);
    EXPECT_EQ(frame_when([&] { return p.sprite_index == p.spdo_pillado; }), 85 - 60);
    EXPECT_EQ(frame_when([&] { return p.sprite_index == p.spdo_muerto; }), 120 - 85);
    frames(30);
    EXPECT_EQ(s.curtain.x2, -1) << "no curtain";
    EXPECT_EQ(frame_when([&] { return !running<game::FX_NoPantalla>(); }), 1) << "gone at 151";
    // The safe spot is set here too, but this scene leaves her where she was.
    EXPECT_EQ(p.x, 720);
    EXPECT_EQ(p.y, 720);
    EXPECT_EQ(p.sprite_index, p.spdo_abajo);
    EXPECT_EQ(p.xs, 1);
    EXPECT_EQ(global.HP, 10);
}

// The pose she had when the blade cut her comes back on the safe spot; a casting pose comes back
// as the walking pose of its facing, except the casting down pose, which is the down pose.
struct Pose {
    // Pointers to members, because the sprite numbers belong to a Chara0 and no player exists yet
    // when the parameter list is built.
    int Chara0::*before;
    double xs;
    int Chara0::*after;
    double after_xs;
};

class CutPose : public HazardTest, public ::testing::WithParamInterface<Pose> {};

TEST_P(CutPose, SheStandsOnTheSafeSpotInThePoseSheHad) {
    const Pose c = GetParam();
    p.sprite_index = p.*c.before;
    p.xs = c.xs;
    auto& s = game::corte_cuchilla(2);
    // Checked before any frame has run: the entry function itself lays her down, so it must have
    // noted the old pose and xs first.
    EXPECT_EQ(p.sprite_index, p.spdo_muerto) << "lying while the scene waits";
    EXPECT_EQ(p.xs, 1);
    EXPECT_EQ(frame_when([&] { return s.curtain.x2 > -1; }), 60);
    frame_when([&] { return !running<game::FX_Cortado>(); });
    EXPECT_EQ(p.x, 240);
    EXPECT_EQ(p.y, 336);
    EXPECT_EQ(p.sprite_index, p.*c.after);
    EXPECT_EQ(p.xs, c.after_xs);
}

using C = Chara0;
// The mirroring comes back only with the side poses. The casting down pose starts with xs -1 and
// ends with 1, and climbing has no standing pose of its own here, so it ends facing down.
INSTANTIATE_TEST_SUITE_P(Poses, CutPose,
                         ::testing::Values(Pose{&C::spdo_lado, -1, &C::spdo_lado, -1},
                                           Pose{&C::spdo_arriba, 1, &C::spdo_arriba, 1},
                                           Pose{&C::spdo_abajo, 1, &C::spdo_abajo, 1},
                                           Pose{&C::spdo_e_lado, -1, &C::spdo_lado, -1},
                                           Pose{&C::spdo_e_arriba, 1, &C::spdo_arriba, 1},
                                           Pose{&C::spdo_e_abajo, -1, &C::spdo_abajo, 1},
                                           Pose{&C::spdo_escalando, 1, &C::spdo_abajo, 1}));

TEST_F(HazardTest, KillingCatchPlaysTheWholeSceneBeforeTheDeath) {
    // Less than the 3 a catch costs, so the hit kills; HP must stop at 0 rather than reach -1.
    global.HP = 2;
    game::pillado_vigia();
    bool died_early = false;
    int n = 0;
    while (running<game::FX_Pillado>() && n++ < 600) {
        // Sampled before each frame while the scene is still running, so a death in the scene's
        // last frame is not counted as early.
        died_early = died_early || global.muerto != 0;
        frames(1);
    }
    EXPECT_FALSE(died_early);
    EXPECT_EQ(p.x, 240) << "back on the safe spot first";
    EXPECT_EQ(global.HP, 0);
    EXPECT_EQ(global.muerto, 1);
    EXPECT_EQ(global.ok, 0) << "the death takes control again";
}

TEST_F(HazardTest, BombBangsAfterAQuarterSecondAndGoesWithItsAnimation) {
    auto& b = rt().create<game::FX_Bomba>(100, 100);
    frames(14);
    EXPECT_EQ(plays(game::S_Boom), 0);
    frames(1);
    EXPECT_EQ(plays(game::S_Boom), 1);
    const int frames_shown = int(rt().sprites().get(b.sprite_index)->frames.size());
    // The animation advances 0.215 images a frame. A sprite of 8 images would last about 37
    // frames; adding 2 to spare and taking off the 15 already run leaves 24.
    frames(int(frames_shown / 0.215) + 2 - 15);
    EXPECT_EQ(rt().count<game::FX_Bomba>(), 0);
}

}  // namespace
