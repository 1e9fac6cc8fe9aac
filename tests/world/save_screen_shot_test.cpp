// A screenshot of the save screen's stand-in in the game's 960-pixel view: the word for "save"
// in the middle of the dimmed room. Set ORVANE_SHOT_DIR to keep the picture.
#include <gtest/gtest.h>

#include <filesystem>

#include "frame/screenshot_support.hpp"
#include "menus/menu_guardado_stand_in.hpp"
#include "state/global.hpp"
#include "state/texts.hpp"

namespace {

using game::global;

class SaveScreenShot : public testing_support::ScreenshotTest {
  protected:
    SaveScreenShot() : ScreenshotTest("orvane-save-shot", "SaveRoom", {}) {
        global = game::Global{};
        global.st_lang = "en";
        game::systext_load(std::filesystem::path(ORVANE_SOURCE_DIR) / "Lang");
        rt_->start(0);
    }
    ~SaveScreenShot() override {
        rt_.reset();
        global = game::Global{};
    }
    bool white_in(int x1, int y1, int x2, int y2) const {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if ((rt_->screen().get(x, y) & 0xFFFFFF) == 0xFFFFFF) return true;
        return false;
    }
};

TEST_F(SaveScreenShot, TheStandInShowsTheWordSaveInTheMiddle) {
    rt_->create<game::MenuGuardado>(0, 0);
    rt_->frame();
    shot("save_stand_in.png");
    EXPECT_TRUE(white_in(440, 225, 520, 255)) << "the word in the middle";
    EXPECT_FALSE(white_in(0, 0, 959, 200)) << "and nothing else";
    EXPECT_EQ(rt_->screen().get(10, 10) & 0xFFFFFF, rt_->screen().get(950, 470) & 0xFFFFFF)
        << "the dimming covers the view evenly";
    EXPECT_NE(rt_->screen().get(10, 10) & 0xFFFFFF, 0u);
}

}  // namespace
