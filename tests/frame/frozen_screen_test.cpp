// The console's frozen screen: its texts and window sound at creation, the nearly opaque cover
// over the whole view, and the session line that shows only with a gamer picture.
#include "frame/frozen_screen.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/gfx/image.hpp"
#include "frame/freeze_fixture.hpp"
#include "frame/screenshot_support.hpp"
#include "state/global.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"

namespace {

using game::FrozenScreen;
using game::global;

class FrozenScreenTest : public testing_support::FreezeTest {
  protected:
    // Pixels of the top-left corner, where the session line goes, that are not dark.
    int lit_in_corner() {
        int lit = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 240; ++x) lit += engine::pixel_r(rt().screen().at(x, y)) > 128;
        return lit;
    }
};

TEST_F(FrozenScreenTest, ReadsItsThreeTextsAndOpensWithTheWindowSound) {
    rt().audio().clear_log();
    const FrozenScreen& s = rt().create<FrozenScreen>(0, 0);
    EXPECT_EQ(s.txt_disc, game::systext_get("ctrll_disc"));
    EXPECT_EQ(s.txt_disc_p, game::systext_get("ctrll_disc_p"));
    EXPECT_EQ(s.txt_session, game::systext_get("session_of"));
    EXPECT_NE(s.txt_session, "session_of") << "the text is in the language files";
    EXPECT_EQ(plays(game::S_Ventana), 1);
}

TEST_F(FrozenScreenTest, CoversTheWholeViewAlmostOpaquely) {
    make("FrozenTestBox", 0, 0);  // box16: red
    rt().frame();
    ASSERT_EQ(rt().screen().at(8, 8), engine::rgba(255, 0, 0));
    rt().create<FrozenScreen>(0, 0);
    rt().frame();
    const int r = engine::pixel_r(rt().screen().at(8, 8));
    EXPECT_NEAR(r, 255 * (1 - FrozenScreen::kCoverAlpha), 3) << "the room shows faintly through";
}

TEST_F(FrozenScreenTest, NamesWhoseSessionItIsOnlyWithAGamerPicture) {
    global.display_name = "Ana";
    rt().create<FrozenScreen>(0, 0);
    rt().frame();
    EXPECT_EQ(lit_in_corner(), 0);
    global.spr_gamerpicture = 0;
    rt().frame();
    EXPECT_GT(lit_in_corner(), 0);
}

// With the game's art in the 960-pixel view: the controller stands in the middle, lit against
// the cover.
class FrozenScreenShot : public testing_support::ScreenshotTest {
  protected:
    FrozenScreenShot()
        : ScreenshotTest("orvane-frozen-shot", "FrozenRoom", {"sp_menusel", "sp_xboxcontroller"}) {
        global = game::Global{};
        game::systext_load(std::filesystem::path(ORVANE_SOURCE_DIR) / "Lang");
        rt_->start(0);
    }
    ~FrozenScreenShot() override {
        rt_.reset();
        global = game::Global{};
    }
};

TEST_F(FrozenScreenShot, TheControllerStandsInTheMiddleOfTheCover) {
    rt_->create<FrozenScreen>(0, 0);
    rt_->frame();
    testing_support::keep_shot(rt_->screen(), "frozen_screen.png");
    const double mid = rt_->view().width / 2.0;
    int bright = 0;
    for (int y = 200; y < 280; ++y)
        for (int x = int(mid) - 60; x < int(mid) + 60; ++x)
            bright += engine::pixel_g(rt_->screen().at(x, y)) > 50;
    EXPECT_GT(bright, 2000) << "the pad's body fills the middle";
    EXPECT_LT(engine::pixel_g(rt_->screen().at(20, 240)), 30) << "dark beside it";
}

}  // namespace
