// What scenes and menus do to Dadad: the pause key and what blocks it, the way back from the
// pause screen, the hop, turning toward an angle, the menu key, the fade-out and the end of the
// casting pose.
#include <gtest/gtest.h>

#include <algorithm>

#include "families/escena.hpp"
#include "frame/border_text.hpp"
#include "frame/elegir.hpp"
#include "menus/menu_pausa.hpp"
#include "player/chara0_fixture.hpp"
#include "player/saltador.hpp"
#include "state/texts.hpp"

using game::Chara0;
using game::global;
using testing_support::kind_or_plain;
namespace key = engine::key;

namespace {

class ScenesTest : public testing_support::CharaTest {
  protected:
    ScenesTest() { enter(); }
    // Runs two frames, one with the key down and one after its release, so that a second press of
    // the same key counts as a new one.
    void press(int k) {
        hold(k);
        frames(1);
        let_go(k);
        frames(1);
    }
    // Exactly one pause screen counts as paused, so a second one opened by mistake would fail the
    // tests.
    bool paused() { return rt().count<game::MenuPausa>() == 1; }
    // The pause screen fades for 20 frames before it takes a key, and after it.
    void fade() { frames(20); }
};

// Control is already off when the pause opens and must still be off afterwards. A pause that
// simply set ok to 1 on leaving would hand her control in the middle of the dialogue.
TEST_F(ScenesTest, EscDuringADialogueOpensThePauseAndEscThawsIt) {
    Chara0& p = player();
    global.ok = 0;  // a dialogue holds control
    press(key::escape);
    ASSERT_TRUE(paused());
    EXPECT_FALSE(p.active()) << "the pause freeze takes her out of the frame";
    fade();
    press(key::escape);
    fade();
    EXPECT_FALSE(paused());
    EXPECT_TRUE(p.active());
    EXPECT_EQ(global.ok, 0) << "the dialogue keeps control";
}

TEST_F(ScenesTest, ZAlsoLeavesThePause) {
    Chara0& p = player();
    press(key::escape);
    ASSERT_TRUE(paused());
    fade();
    press(key::z);
    fade();
    EXPECT_FALSE(paused());
    EXPECT_TRUE(p.active());
}

TEST_F(ScenesTest, PauseShowsItsWord) {
    player();
    press(key::escape);
    ASSERT_TRUE(paused());
    std::vector<std::string> drawn;
    // The watcher receives views of the text, so each is copied into a string of its own that
    // stays valid after the frame.
    game::watch_border_text([&](double, double, std::string_view t) { drawn.emplace_back(t); });
    frames(1);
    // The watcher holds a reference to the local vector, so it must be removed before this test
    // returns.
    game::watch_border_text(nullptr);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), game::systext_get("pause")), drawn.end());
}

class PauseBlockTest : public ScenesTest, public testing::WithParamInterface<const char*> {};

// The blocker is created after the player and before the key press. Elegir is created by its type;
// the others go by kind name, and kind_or_plain registers an empty kind when the game has none of
// that name.
TEST_P(PauseBlockTest, PauseKeyDoesNothingWhileItExists) {
    player();
    const std::string name = GetParam();
    if (name == "Elegir")
        rt().create<game::Elegir>(0, 0);
    else
        rt().create_kind(kind_or_plain(name), 0, 0);
    press(key::escape);
    EXPECT_FALSE(paused());
}

INSTANTIATE_TEST_SUITE_P(Blockers, PauseBlockTest,
                         testing::Values("Menu", "MenuGuardado", "Elegir", "AuraChallenge"));

TEST_F(ScenesTest, NoPauseAtZeroHitPoints) {
    player();
    global.HP = 0;
    press(key::escape);
    EXPECT_FALSE(paused());
}

// A scene that blocks the pause once its logo is half shown, as the opening's last one does.
class EscenaLogo : public game::Escena {
    // The kind is registered with Escena as its parent, so that a search for scenes finds it too.
    ENGINE_KIND(EscenaLogo, game::Escena)
  public:
    double logo = 0;
    bool blocks_pause() const override { return logo >= 0.5; }
};

// The same scene first blocks and then allows the pause, so the answer is asked for at each key
// press and not remembered. Exactly 0.5 still blocks, and the blocked press is not carried over.
TEST_F(ScenesTest, ASceneBlocksThePauseOnlyWhileItSaysSo) {
    player();
    auto& scene = rt().create<EscenaLogo>(0, 0);
    scene.logo = 0.5;
    press(key::escape);
    EXPECT_FALSE(paused());
    scene.logo = 0.4;
    press(key::escape);
    EXPECT_TRUE(paused());
}

// Two scenes exist at once and neither blocks: the plain one by default, the other because its
// logo is at 0.
TEST_F(ScenesTest, ASceneThatSaysNothingLeavesThePauseOpen) {
    player();
    rt().create<game::Escena>(0, 0);
    rt().create<EscenaLogo>(0, 0);
    press(key::escape);
    EXPECT_TRUE(paused());
}

struct AngleCase {
    double angle;
    const char* pose;
    double xs;
};
class FaceAngleTest : public ScenesTest, public testing::WithParamInterface<AngleCase> {};

// The angle is handed over in dif_ant, which the event reads, so it has to be set before
// perform_user.
TEST_P(FaceAngleTest, TheFaceAngleEventFacesTheAngle) {
    const AngleCase& c = GetParam();
    Chara0& p = player();
    p.dif_ant = c.angle;
    rt().perform_user(p, Chara0::kFaceAngle);
    const std::string pose = c.pose;
    const int want = pose == "lado" ? p.spdo_lado : pose == "arriba" ? p.spdo_arriba : p.spdo_abajo;
    EXPECT_EQ(int(p.sprite_index), want);
    EXPECT_EQ(p.xs, c.xs);
}

// Each quarter includes its lower bound: 45 is already up, 135 left, 225 down and 315 right.
// Angles outside one turn wrap first, so -90 acts as 270 and 405 as 45.
INSTANTIATE_TEST_SUITE_P(Angles, FaceAngleTest,
                         testing::Values(AngleCase{44.99, "lado", 1}, AngleCase{45, "arriba", 1},
                                         AngleCase{134.99, "arriba", 1}, AngleCase{135, "lado", -1},
                                         AngleCase{225, "abajo", 1}, AngleCase{315, "lado", 1},
                                         AngleCase{-90, "abajo", 1}, AngleCase{405, "arriba", 1}));

// The height changes by 4 a frame: 8 frames up to 32, then 8 down, landing on frame 16. The
// Saltador lasts one frame longer, and while it exists another hop is ignored. sub is 0 in the air
// and 1 again on landing.
TEST_F(ScenesTest, HopRisesToThirtyTwoAndLandsOnFrameOne) {
    Chara0& p = player();
    rt().perform_user(p, Chara0::kHop);
    ASSERT_EQ(rt().count<game::Saltador>(), 1);
    EXPECT_EQ(plays(game::S_Salto), 1);
    rt().perform_user(p, Chara0::kHop);
    EXPECT_EQ(rt().count<game::Saltador>(), 1) << "one hop at a time";
    frames(1);
    EXPECT_EQ(p.ysal, 4);
    EXPECT_EQ(p.sub, 0);
    frames(7);
    EXPECT_EQ(p.ysal, 32);
    frames(7);
    EXPECT_EQ(p.ysal, 4);
    EXPECT_EQ(rt().count<game::Saltador>(), 1);
    frames(1);
    EXPECT_EQ(p.ysal, 0);
    EXPECT_EQ(p.sub, 1);
    frames(1);
    EXPECT_EQ(rt().count<game::Saltador>(), 0);
    rt().perform_user(p, Chara0::kHop);
    EXPECT_EQ(rt().count<game::Saltador>(), 1) << "a new hop once the last has gone";
}

// Each refusal is tried alone: first no magic, then magic but a hole pulling at her. A refused
// call leaves control with her, while opening the menu takes it and resets sub from -1 to 1.
TEST_F(ScenesTest, MenuKeyOpensTheMenuOnlyWhenAllowed) {
    const engine::KindId menu = kind_or_plain("Menu");
    Chara0& p = player();
    global.maxMP = 0;
    rt().perform_user(p, Chara0::kOpenMenu);
    EXPECT_EQ(rt().count(menu), 0) << "no menu before the first spell";
    EXPECT_EQ(global.ok, 1);
    global.maxMP = 5;
    p.agujero = 1;
    rt().perform_user(p, Chara0::kOpenMenu);
    EXPECT_EQ(rt().count(menu), 0);
    p.agujero = 0;
    p.sub = -1;
    rt().perform_user(p, Chara0::kOpenMenu);
    EXPECT_EQ(rt().count(menu), 1);
    EXPECT_EQ(global.ok, 0);
    EXPECT_EQ(p.sub, 1);
}

TEST_F(ScenesTest, TheFadeOutAlarmFadesHerOut) {
    Chara0& p = player();
    p.alarm[Chara0::kFadeOut] = 1;
    frames(1);
    EXPECT_DOUBLE_EQ(p.a, 0.9);
    frames(20);
    // Repeated steps of 0.1 need not reach exactly 0 in floating point, so the value is compared
    // with a small tolerance and then with itself five frames later.
    const double gone = p.a;
    EXPECT_LE(gone, 1e-9);
    frames(5);
    EXPECT_EQ(p.a, gone) << "it stops once she is gone";
}

// Only the pose changes, from casting to walking. xs stays -1, so a player who cast to the left
// does not turn round.
TEST_F(ScenesTest, EndOfCastingPoseWalksAgainFacingTheSameWay) {
    Chara0& p = player();
    p.conspr = 1;
    p.sprite_index = p.spdo_e_lado;
    p.xs = -1;
    p.sub = -1;
    rt().perform_alarm(p, Chara0::kCastPoseEnd);
    EXPECT_EQ(p.conspr, 0);
    EXPECT_EQ(int(p.sprite_index), p.spdo_lado);
    EXPECT_EQ(p.xs, -1);
    EXPECT_EQ(p.sub, 1);
}

TEST_F(ScenesTest, DrawingLiftsHerByTheHopHeight) {
    Chara0& p = player(200, 200);
    rt().view().x = 0;
    rt().view().y = 0;
    frames(1);
    const engine::Image& before = rt().screen();
    // The pixel is copied because the screen is returned by reference and the next frame draws
    // over it.
    const engine::Pixel at_feet = before.at(200, 220);
    // At y 200 her sprite covers rows 172 to 227. Lifted by 32 it covers 140 to 195, so row 220 is
    // uncovered and its old pixel appears at row 188.
    p.ysal = 32;
    frames(1);
    const engine::Image& after = rt().screen();
    EXPECT_NE(after.at(200, 220), at_feet) << "her body left the spot it covered";
    EXPECT_EQ(after.at(200, 220 - 32), at_feet);
}

}  // namespace
