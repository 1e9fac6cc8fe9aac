// The notices Aviso and Aviso2 on the headless runtime: their timeline, the accept key, the
// hand-back through the room controller, the jingle's hold and the hero's fanfare pose.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/gfx/canvas.hpp"
#include "engine/gfx/image.hpp"
#include "frame/aviso.hpp"
#include "frame/aviso_fixture.hpp"
#include "frame/screenshot_support.hpp"
#include "state/sound.hpp"

namespace {

using game::Aviso;
using game::Aviso2;
using game::Chara0;

class Notice : public testing_support::NoticeTest {};

TEST_F(Notice, AvisoMeasuresFadesInWaitsThenZHandsControlBackThroughTheController) {
    game::CTRL& c = ctrl();
    global().ok = 1;
    Aviso& n = rt().create<Aviso>(0, 0);
    n.str = "Has encontrado#una llave";
    const engine::InstanceId id = n.id();
    EXPECT_EQ(global().ok, 0);
    EXPECT_EQ(c.alarm[game::CTRL::kDisplayOut], 1);  // the display goes
    frames(1);
    EXPECT_GT(n.w, 0);
    EXPECT_EQ(n.h, 52);  // two lines 26 apart
    EXPECT_EQ(n.mitad, 240);
    EXPECT_EQ(n.wi, 360);
    frames(1);
    EXPECT_EQ(plays(game::S_Aviso), 1);
    frames(18);
    EXPECT_EQ(n.ok, 0);
    frames(1);
    EXPECT_EQ(n.ok, 1);
    EXPECT_DOUBLE_EQ(n.a, 1);
    c.alarm[game::CTRL::kDisplayIn] = -1;
    press_z();
    EXPECT_EQ(plays(game::S_Aceptar), 1);
    EXPECT_EQ(n.ok, 0);
    EXPECT_EQ(c.alarm[game::CTRL::kDisplayIn], 1);
    EXPECT_EQ(c.dok, 1);
    EXPECT_EQ(c.alarm[game::CTRL::kRollGems], 1);  // the gem counter rolls
    frames(18);
    EXPECT_TRUE(rt().exists(id));
    frames(2);
    EXPECT_FALSE(rt().exists(id));
}

TEST_F(Notice, AZBeforeTheFadeInEndsIsIgnored) {
    Aviso& n = rt().create<Aviso>(0, 0);
    n.str = "x";
    frames(5);
    press_z();
    EXPECT_EQ(plays(game::S_Aceptar), 0);
    frames(20);
    EXPECT_EQ(n.ok, 1);
}

TEST_F(Notice, AvisoWithDokZeroLeavesControlOffAndTheWorldFrozen) {
    game::CTRL& c = ctrl();
    engine::Instance& monster = make("Enemigo", 300, 300);
    global().ok = 1;
    Aviso& n = rt().create<Aviso>(0, 0);
    n.str = "restoring";
    n.dok = 0;
    EXPECT_FALSE(monster.active());
    frames(21);
    c.alarm[game::CTRL::kDisplayIn] = -1;
    press_z();
    frames(25);
    EXPECT_EQ(rt().count<Aviso>(), 0);
    EXPECT_EQ(c.alarm[game::CTRL::kDisplayIn], -1);
    EXPECT_EQ(global().ok, 0);
    EXPECT_FALSE(monster.active());
}

TEST_F(Notice, TheJinglePausesTheMusicHidesThePromptAndTheMusicResumesOnClosing) {
    game::play_music(40);
    Aviso& n = rt().create<Aviso>(0, 0);
    n.str = "x";
    n.mmusic = 1;
    frames(2);
    EXPECT_EQ(plays(game::M_Discover), 1);
    EXPECT_EQ(plays(game::S_Aviso), 0);
    frames(30);
    EXPECT_EQ(n.ok, 1);
    EXPECT_FALSE(n.may_close());
    press_z();
    EXPECT_EQ(plays(game::S_Aceptar), 0);
    frames(kJingleFrames);
    EXPECT_FALSE(rt().audio().is_playing(game::M_Discover));
    EXPECT_TRUE(n.may_close());
    rt().audio().clear_log();
    press_z();
    EXPECT_EQ(plays(game::S_Aceptar), 1);
    const auto& log = rt().audio().log();
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const std::string& l) { return l.rfind("resume 40", 0) == 0; }),
              log.end());
}

TEST_F(Notice, TheJingleHoldEndsAfter300FramesEvenWhileItStillPlays) {
    Aviso& n = rt().create<Aviso>(0, 0);
    n.str = "x";
    n.mmusic = 1;
    frames(2);
    rt().audio().stop(game::M_Discover);
    rt().audio().play(game::M_Discover, 2, true);  // a jingle that never ends
    frames(200);
    EXPECT_FALSE(n.may_close());
    frames(101);
    EXPECT_TRUE(n.may_close());
}

TEST_F(Notice, Aviso2PosesTheHeroByDefaultAndGivesBackTheLookSheHadAtFrameTen) {
    Chara0& hero = rt().create<Chara0>(240, 300);
    hero.spdo_fanfare = 1;
    hero.sprite_index = 0;
    hero.xs = 1;
    Aviso2& n = rt().create<Aviso2>(0, 0);
    n.str = "Una poción";
    n.sp = 0;
    frames(5);
    hero.sprite_index = 2;  // what she shows when the pose comes
    hero.xs = -1;
    frames(5);
    EXPECT_EQ(hero.sprite_index, 1);
    EXPECT_EQ(hero.xs, 1);
    frames(15);
    press_z();
    EXPECT_EQ(hero.sprite_index, 2);
    EXPECT_EQ(hero.xs, -1);
}

TEST_F(Notice, AvisoWithoutFanfareLeavesTheHeroAlone) {
    Chara0& hero = rt().create<Chara0>(240, 300);
    hero.spdo_fanfare = 1;
    hero.sprite_index = 0;
    rt().create<Aviso>(0, 0).str = "x";
    frames(12);
    EXPECT_EQ(hero.sprite_index, 0);
}

TEST_F(Notice, Aviso2IsWiderForItsIconAndDoesNotRollTheGems) {
    game::CTRL& c = ctrl();
    Aviso2& n = rt().create<Aviso2>(0, 0);
    n.str = "x";
    n.fanfare = 0;
    EXPECT_EQ(plays(game::S_Aviso), 1);  // at creation
    EXPECT_EQ(n.wi, 360 - 56);
    frames(1);
    rt().canvas().set_font(int(n.f));
    EXPECT_EQ(n.w, rt().canvas().string_width_ext("x", 26, n.wi) + 56);
    EXPECT_EQ(n.h, 26 + 6);
    frames(20);
    c.alarm[game::CTRL::kRollGems] = -1;
    press_z();
    EXPECT_EQ(c.alarm[game::CTRL::kDisplayIn], 1);
    EXPECT_EQ(c.alarm[game::CTRL::kRollGems], -1);
}

// The icon goes over the box and under the text: an icon wider than its place hides no word.
TEST_F(Notice, Aviso2DrawsItsIconUnderItsText) {
    engine::Sprite wide;
    wide.number = rt().sprites().next_free_number();
    wide.name = "icono_ancho";
    wide.width = 480;
    wide.height = 120;
    wide.yorigin = 60;
    wide.frames.emplace_back(480, 120, engine::rgba(255, 0, 0));
    rt().sprites().add(wide);
    Aviso2& n = rt().create<Aviso2>(0, 0);
    n.str = "Has conseguido una llave";
    n.sp = wide.number;
    n.fanfare = 0;
    frames(21);
    ASSERT_DOUBLE_EQ(n.a, 1);
    const engine::Image& screen = rt().screen();
    // Between the icon's left edge and the box's right corners, the box's height through.
    const int left = int(n.mitad - std::floor(n.w / 2) + 20), right = int(n.mitad + n.w / 2);
    int dark = 0;
    for (int y = int(n.yp); y < int(n.yp + n.h + 24); ++y)
        for (int x = left; x < right; ++x) {
            const engine::Pixel p = screen.get(x, y);
            if (engine::pixel_r(p) < 64 && engine::pixel_g(p) < 64 && engine::pixel_b(p) < 64)
                ++dark;
        }
    EXPECT_GT(dark, 20) << "the black letters show over the icon";
}

// The box sits halfway between the view's top and the hero when there is room, else at 80.
TEST_F(Notice, TheBoxTopFollowsTheHeroWhenThereIsRoom) {
    struct Case {
        double hero_y;
        bool hero;
        double yp;
    };
    // A one-line text is 26 pixels high.
    for (const Case k :
         {Case{400, true, 400 / 2.0 - 13 - 12}, Case{100, true, 80}, Case{0, false, 80}}) {
        if (k.hero) rt().create<Chara0>(240, k.hero_y);
        Aviso& n = rt().create<Aviso>(0, 0);
        n.str = "x";
        frames(1);
        EXPECT_DOUBLE_EQ(n.yp, k.yp) << k.hero_y;
        rt().destroy_kind(Aviso::static_kind());
        rt().destroy_kind(Chara0::static_kind());
        frames(1);
    }
}

TEST_F(Notice, OnAPhoneReleasingTheTouchPointThatPressedFirstCloses) {
    game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
    Aviso& n = rt().create<Aviso>(0, 0);
    n.str = "x";
    frames(21);
    n.on_touch(engine::PointerEvent::Press, 2);
    n.on_touch(engine::PointerEvent::Press, 0);
    n.on_touch(engine::PointerEvent::Release, 0);
    EXPECT_EQ(n.ok, 1);
    n.on_touch(engine::PointerEvent::Release, 2);
    EXPECT_EQ(n.ok, 0);
    EXPECT_EQ(plays(game::S_Aceptar), 1);
}

TEST_F(Notice, TheBoxIsWhiteWithBlackTextAndThePromptShowsOnceItMayClose) {
    Aviso& n = rt().create<Aviso>(0, 0);
    n.str = "HOLA";
    frames(21);
    const engine::Image& s = rt().screen();
    const int cx = int(n.mitad), top = int(n.yp);
    EXPECT_EQ(s.at(cx - int(n.w / 2) - 8, top + 4), engine::rgba(255, 255, 255));
    bool black_inside = false;
    for (int x = cx - int(n.w / 2); x < cx + int(n.w / 2); ++x)
        for (int y = top + 12; y < top + 12 + int(n.h); ++y)
            black_inside |= s.at(x, y) == engine::rgba(0, 0, 0);
    EXPECT_TRUE(black_inside);
    bool prompt = false;
    for (int x = 10; x < 100; ++x)
        for (int y = 450; y < 470; ++y) prompt |= s.at(x, y) == engine::rgba(255, 255, 255);
    EXPECT_TRUE(prompt);
    testing_support::keep_shot(s, "aviso.png");
}

}  // namespace
