// A screenshot of the display drawn with the game's own art in a 960-pixel view: each piece
// stands where the desktop layout puts it. Set ORVANE_SHOT_DIR to keep the picture.
#include <gtest/gtest.h>

#include "frame/ctrl.hpp"
#include "frame/screenshot_support.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"

namespace {

using game::global;

// Draws the controller's display in a headless room and checks that something was drawn in each
// expected rectangle. The fixture sets up fresh global state and starts the room. The test then
// fills in health, magic, keys and a countdown, lets the display settle and probes fixed pixel
// boxes of the 960-wide view.
class CtrlScreenshot : public testing_support::ScreenshotTest {
  protected:
    CtrlScreenshot()
        : ScreenshotTest("orvane-ctrl-shot", "HudRoom",
                         {"sp_hud_barra_hp", "sp_hud_barra_mp", "sp_hud_relleno", "sp_hud_corazon",
                          "sp_hud_orbe", "sp_hud_gema", "sp_hud_llave", "sp_hud_puzzle",
                          "sp_hud_reloj", "sp_hud_ranura", "sp_hud_orbes"}) {
        global = game::Global{};
        game::carga();
        testing_support::use_game_names(*rt_);
        rt_->start(0);
    }
    // The runtime goes first, so whatever its instances do on their way out still meets this
    // test's state; the reset then keeps that state from the next test.
    ~CtrlScreenshot() override {
        rt_.reset();
        global = game::Global{};
    }
};

TEST_F(CtrlScreenshot, DesktopDisplayStandsWhereTheLayoutPutsIt) {
    global.ataque_s[0] = 2;
    global.ataque_s[1] = 0;
    global.maxMP = 20;
    global.MP = 10;
    global.HP = 9;
    global.lugar = -6;
    global.llaves[1] = 2;
    game::CTRL& c = rt_->create<game::CTRL>(0, 0);
    // The fixture started the room before this controller existed, so its room start is called by
    // hand.
    c.on_room_start();
    c.tiempo_restante = 75;
    // The new time is set after the room start and has to be announced through this event.
    c.on_user(game::CTRL::kRefreshCountdown);
    c.r_tim = 1;
    for (int i = 0; i < 30; ++i) rt_->frame();
    // The shot is taken with this field at 0, so the 30 frames must have been enough for it to get
    // there.
    ASSERT_EQ(c.a, 0);
    shot("hud_desktop.png");
    const int w = 960;
    // Boxes run left, top, right, bottom, and the right-hand pieces are measured from the view's
    // edge: this one spans x 960 - 242 = 718 to 960 - 60 = 900.
    EXPECT_TRUE(drawn_in(w - 242, 39, w - 60, 60)) << "HP bar";
    EXPECT_TRUE(drawn_in(w - 36, 9, w - 10, 35)) << "heart";
    EXPECT_TRUE(drawn_in(w - 242, 96, w - 60, 118)) << "MP bar";
    EXPECT_TRUE(drawn_in(w - 35, 66, w - 10, 92)) << "magic orb";
    EXPECT_TRUE(drawn_in(w - 40, 441, w - 18, 463)) << "gem";
    EXPECT_TRUE(drawn_in(w - 38, 403, w - 12, 429)) << "key";
    EXPECT_TRUE(drawn_in(w - 35, 120, w - 10, 146)) << "countdown";
    EXPECT_TRUE(drawn_in(3, 3, 62, 56)) << "first slot";
    EXPECT_TRUE(drawn_in(13, 70, 53, 110)) << "second slot's orb";
    EXPECT_FALSE(drawn_in(300, 200, 660, 300)) << "the middle of the view stays clear";
}

}  // namespace
