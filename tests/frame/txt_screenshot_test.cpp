// Screenshots of the dialogue bubble and the information box drawn with the game's own art in
// the game's 960-pixel view: the bubble, its tail and the prompt stand where the layout puts
// them. Set ORVANE_SHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "families/npc.hpp"
#include "frame/screenshot_support.hpp"
#include "frame/txt.hpp"
#include "frame/txt_ayuda.hpp"
#include "state/global.hpp"
#include "state/texts.hpp"

namespace {

using game::global;

// Each test creates one box in the started room, runs to its first prompt and tests single pixels
// at places computed from the box's own layout fields, so no reference picture is needed.
class BubbleScreenshot : public testing_support::ScreenshotTest {
  protected:
    BubbleScreenshot()
        : ScreenshotTest("orvane-txt-shot", "BubbleRoom",
                         {"sp_c0_abajo", "sp_guia", "sp_guia_habla"}) {
        // Globals and texts are set before the room starts, so nothing carries over from an
        // earlier test.
        global = game::Global{};
        game::systext_load(std::filesystem::path(ORVANE_SOURCE_DIR) / "Lang");
        rt_->start(0);
    }
    ~BubbleScreenshot() override {
        // Freed here because the base class would free it only after the reset below, with
        // instances still alive while global changes.
        rt_.reset();
        global = game::Global{};
    }
    void run_until_prompt(const game::Bocadillo& b) {
        // The longest page has 64 characters: one every three frames from frame 22 puts its prompt
        // near frame 214, well under 400.
        for (int i = 0; i < 400 && b.ok == 0; ++i) rt_->frame();
        ASSERT_EQ(b.ok, 1);
    }
    bool white(double x, double y) const {
        // The mask drops the alpha byte, so only the colour counts.
        return (rt_->screen().get(int(x), int(y)) & 0xFFFFFF) == 0xFFFFFF;
    }
};

TEST_F(BubbleScreenshot, BubbleAboveTheSpeakerWithItsTailPointingDownAtHer) {
    auto& talker = rt_->create<game::npc>(620, 380);
    talker.sprite_index = rt_->sprites().number_of("sp_c0_abajo");
    auto& t = rt_->create<game::TXT>(0, 0);
    t.n = 3;
    t.txt = {"Hola, viajera. Hace mucho que nadie cruzaba el puente del norte.", "Segunda pagina.",
             "Tercera."};
    t.per = {talker.id(), talker.id(), talker.id()};
    run_until_prompt(t);
    shot("bubble.png");
    EXPECT_TRUE(white(t.mitad, t.yp + 4)) << "the bubble's body";
    EXPECT_TRUE(t.tail);
    // base is the lower edge of the bubble, 24 below the text; the tip ends 29 above the speaker's
    // y, shifted sideways by factormov2.
    const double base = t.yp + t.h + 24, tip_x = talker.x - t.factormov2, tip_y = talker.y - 29;
    // Halfway between base and tip, a point that is white only if the tail joins the two.
    EXPECT_TRUE(white((t.xtri + tip_x) / 2, (base + tip_y) / 2)) << "the tail";
    EXPECT_FALSE(white(t.mitad - t.w / 2 - 20, t.yp + 4)) << "left of the bubble";
    EXPECT_TRUE(drawn_in(10, 450, 150, 475)) << "the prompt";
}

TEST_F(BubbleScreenshot, NarratorBubbleHasNoTail) {
    auto& t = rt_->create<game::TXT>(0, 0);
    t.n = 1;
    t.txt[0] = "El viento sopla entre las ruinas.";
    run_until_prompt(t);
    shot("bubble_narrator.png");
    EXPECT_TRUE(white(t.mitad, t.yp + 4));
    // A strip starting 3 pixels under the bubble's edge, where a tail would have to pass.
    EXPECT_FALSE(
        drawn_in(int(t.mitad) - 20, int(t.yp + t.h + 27), int(t.mitad) + 20, int(t.yp + t.h + 60)));
}

TEST_F(BubbleScreenshot, InformationBoxSpokenByTheGuideOverADarkenedScreen) {
    auto& t = rt_->create<game::TXTAyuda>(0, 0);
    t.n = 1;
    t.txt[0] = "Llave del norte:#Abre la puerta sellada de la torre.";
    run_until_prompt(t);
    shot("info_box.png");
    EXPECT_TRUE(white(t.mitad, t.yp + 4));
    EXPECT_TRUE(drawn_in(int(t.px) - 20, int(t.py) - 20, int(t.px) + 20, int(t.py) + 20))
        << "the guide";
    // Halfway from the bubble's bottom middle to a point 32 left of and above the guide's
    // position.
    EXPECT_TRUE(white((t.mitad + t.px - 32) / 2, (t.yp + t.h + 24 + t.py - 32) / 2)) << "tail";
    EXPECT_FALSE(white(5, 5)) << "the screen is darkened, not cleared to white";
}

}  // namespace
