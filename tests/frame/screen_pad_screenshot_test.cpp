// The touch pad of a pretended phone drawn with the game's own art in a 960-pixel view, with
// the touch hint beside it. Set ORVANE_SHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include "engine/gfx/image.hpp"
#include "engine/input/input.hpp"
#include "frame/obj_interact_adv.hpp"
#include "frame/obj_screen_pad.hpp"
#include "frame/screenshot_support.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/system.hpp"
#include "state/texts.hpp"

namespace {

using game::global;
using game::objScreenPad;

// Each test starts in a room on a pretended Android phone with no gamepad, which is what touch
// mode needs. The pad or hint under test is created by the test itself.
class PadScreenshot : public testing_support::ScreenshotTest {
  protected:
    PadScreenshot()
        : ScreenshotTest("orvane-pad-shot", "PadRoom",
                         {"sp_gpad_stick", "sp_gpad_buttons", "sp_gpad_menu", "sp_gpad_size"}) {
        global = game::Global{};
        game::carga();
        game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
        global.bt_gamepad = -1;
        testing_support::use_game_names(*rt_);
        rt_->start(0);
    }
    ~PadScreenshot() override {
        // The runtime goes first, while the pretended phone and the globals still stand. The
        // globals are reset last, so nothing the instances write on their way out reaches the next
        // test.
        rt_.reset();
        game::stop_pretending_system();
        global = game::Global{};
    }
    // Samples a button halfway across and a quarter of the way down, so the idle and held readings
    // compare the same spot.
    engine::Pixel at(const objScreenPad::Region& r) const {
        return rt_->screen().get(int(r.x + r.width / 2), int(r.y + r.height / 4));
    }
};

TEST_F(PadScreenshot, EveryPieceStandsOverItsRegionAndAHeldButtonTurnsOrange) {
    for (int size : {1, 2, 3}) {
        // The size is set before the pad is created, and a new pad is made for each size.
        global.gps_size_config = size;
        objScreenPad& pad = rt_->create<objScreenPad>(0, 0);
        const objScreenPad::Region a = pad.button(1);
        rt_->frame();
        const engine::Pixel idle = at(a);
        rt_->input().touch(1, true, a.x + a.width / 2, a.y + a.height / 2);
        rt_->frame();
        shot("touch_pad_size" + std::to_string(size) + ".png");
        const engine::Pixel held = at(a);
        // Red minus blue measures the lean to orange. Brightening all channels equally would leave
        // the difference unchanged, so only a shift in hue passes.
        EXPECT_GT(engine::pixel_r(held) - engine::pixel_b(held),
                  engine::pixel_r(idle) - engine::pixel_b(idle) + 8)
            << "size " << size << ": the held A leans to orange";
        EXPECT_TRUE(drawn_in(int(pad.x_center) - 10, int(pad.y_center) - 10, int(pad.x_center) + 10,
                             int(pad.y_center) + 10))
            << "size " << size << ": the stick's middle";
        for (int b = 0; b < objScreenPad::kButtons; ++b) {
            const objScreenPad::Region r = pad.button(b);
            EXPECT_TRUE(drawn_in(int(r.x + r.width / 2) - 3, int(r.y + r.height / 2) - 3,
                                 int(r.x + r.width / 2) + 3, int(r.y + r.height / 2) + 3))
                << "size " << size << " button " << b;
        }
        EXPECT_FALSE(drawn_in(300, 60, 660, 200)) << "the middle of the view stays clear";
        // The finger is lifted before the next round; otherwise the key would still be held and
        // the next idle picture could show a lit button.
        rt_->input().touch(1, false, 0, 0);
        rt_->destroy(pad);
    }
}

TEST_F(PadScreenshot, TheHintStaysInTouchModeWithBothSlotsEmptyUntilABubbleOpens) {
    rt_->create<game::objInteractAdv>(0, 0);
    EXPECT_EQ(rt_->count<game::objInteractAdv>(), 1);
    rt_->frame();
    shot("touch_hint.png");
    const int w = 960;
    EXPECT_EQ(rt_->find<game::objInteractAdv>()->texto, game::systext_get("a_interact"));
    // A missing text comes back as its own key, so the equality above would hold even without the
    // language files. This line rules that out.
    EXPECT_NE(game::systext_get("a_interact"), "a_interact");
    EXPECT_TRUE(drawn_in(w - 60, 440, w - 10, 470)) << "right-aligned at the overlay's edge";
    EXPECT_FALSE(drawn_in(0, 440, w / 2, 470));
    // A bubble of kind TXT is opened, and the hint is gone within one frame.
    rt_->create_kind(engine::kinds().find("TXT"), 0, 0);
    rt_->frame();
    EXPECT_EQ(rt_->count<game::objInteractAdv>(), 0);
}

TEST_F(PadScreenshot, TheHintGoesAtOnceWithAnOrbOrOutsideTouchMode) {
    const struct {
        double slot0, slot1, bt_gamepad;
        bool phone;
    } cases[] = {
        {2, -1, -1, true},
        {-1, 0, -1, true},
        {-1, -1, 0, true},
        {-1, -1, -1, false},
    };
    // Each row breaks one condition and keeps the others: an orb in either slot, a connected
    // gamepad, or no phone. Orb 0 and gamepad 0 count as present, because only -1 means none. The
    // row without the phone must stay last, since nothing pretends the phone again. No frame runs,
    // so the hint goes during creation.
    for (const auto& c : cases) {
        global.ataque_s[0] = c.slot0;
        global.ataque_s[1] = c.slot1;
        global.bt_gamepad = c.bt_gamepad;
        if (!c.phone) game::stop_pretending_system();
        rt_->create<game::objInteractAdv>(0, 0);
        EXPECT_EQ(rt_->count<game::objInteractAdv>(), 0)
            << c.slot0 << " " << c.slot1 << " " << c.bt_gamepad << " " << c.phone;
    }
}

}  // namespace
