// The place banner: its timing from unseen to gone, the watch that sends it away when a bubble
// or a notice comes up, its place at the top in touch mode with the display's flag, and a picture
// of it over a room.
#include "world/intro_lugar.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "frame/aviso.hpp"
#include "frame/freeze.hpp"
#include "frame/freeze_fixture.hpp"
#include "frame/screenshot_support.hpp"
#include "frame/txt.hpp"
#include "state/global.hpp"
#include "state/system.hpp"

namespace {

using game::global;
using game::IntroLugar;

class Banner : public testing_support::FreezeTest {
  protected:
    IntroLugar& banner(const std::string& text = "Nivel 6#Dunas Blancas") {
        IntroLugar& b = rt().create<IntroLugar>(0, 0);
        b.lugar = text;
        id_ = b.id();
        return b;
    }
    bool alive() { return rt().exists(id_); }
    IntroLugar& the_banner() { return static_cast<IntroLugar&>(*rt().get(id_)); }
    // Frames until the banner is gone, at most `limit`.
    int frames_until_gone(int limit) {
        int n = 0;
        while (alive() && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }

    engine::InstanceId id_ = engine::kNoone;
};

TEST_F(Banner, WaitsUnseenThenFadesInFortyPixelsDownHoldsFiveSecondsAndFadesOut) {
    IntroLugar& b = banner();
    EXPECT_EQ(b.x, 0);
    EXPECT_EQ(b.y, 370);
    frames(59);
    EXPECT_EQ(b.opacity, 0) << "unseen for its first 59 frames";
    EXPECT_EQ(b.y, 370);
    frames(1);
    EXPECT_NEAR(b.opacity, 0.05, 1e-9) << "the 60th frame starts the fade-in";
    frames(19);
    EXPECT_EQ(b.opacity, 1) << "twenty frames of fade-in";
    EXPECT_EQ(b.y, 410);
    frames(299);
    EXPECT_EQ(b.opacity, 1) << "held 300 frames";
    EXPECT_EQ(b.y, 410) << "it stands still while held";
    frames(1);
    EXPECT_NEAR(b.opacity, 0.95, 1e-9);
    EXPECT_EQ(frames_until_gone(100), 19) << "twenty frames of fade-out in all";
    EXPECT_EQ(global.ctX_showing_intro, 0);
}

// The watch first looks at frame 20 and then every 10 frames, for the banner's whole life; once
// it sees a message the banner loses 0.2 of its opacity a frame.
TEST_F(Banner, ABubbleOrANoticeSendsItAwayBeforeItIsSeenOrInAFewFramesOnceSeen) {
    struct Case {
        const char* message;
        int up_at;    // frames after the banner when the message comes up
        int gone_at;  // the frame, counted from the banner's creation, when it is gone
        bool seen;    // it showed before going
    };
    const Case cases[] = {
        {"TXT", 0, 20, false},      {"Aviso", 5, 20, false}, {"Aviso2", 19, 20, false},
        {"TXT", 21, 30, false},     {"TXT", 100, 114, true}, {"Aviso", 200, 214, true},
        {"Aviso2", 381, 392, true},  // in the fade-out: from 0.85, sent away at 0.45
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.message) + " at " + std::to_string(c.up_at));
        banner();
        frames(c.up_at);
        bool seen = the_banner().opacity > 0;
        engine::Instance& message = make(c.message, 0, 0);
        int n = c.up_at;
        while (alive() && n < 500) {
            seen = seen || the_banner().opacity > 0;
            frames(1);
            ++n;
        }
        EXPECT_EQ(n, c.gone_at);
        EXPECT_EQ(seen, c.seen);
        game::activar(message);
        rt().destroy(message);
        frames(1);
    }
}

TEST_F(Banner, InTouchModeItStandsAtTheTopAndTellsTheDisplayUntilItGoes) {
    game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
    global.bt_gamepad = -1;  // no pad: touch mode
    IntroLugar& b = banner();
    EXPECT_EQ(b.y, -50);
    EXPECT_EQ(global.ctX_showing_intro, 1);
    frames(79);
    EXPECT_EQ(b.y, -10);
    frames_until_gone(500);
    EXPECT_EQ(global.ctX_showing_intro, 0);

    banner();
    EXPECT_EQ(global.ctX_showing_intro, 1);
    rt().goto_room(0);
    frames(1);
    EXPECT_EQ(global.ctX_showing_intro, 0) << "the room's end takes it down";

    global.bt_gamepad = 0;  // a pad in hand: the banner stands at the bottom
    EXPECT_EQ(banner().y, 370);
    EXPECT_EQ(global.ctX_showing_intro, 0);
}

class BannerPicture : public testing_support::ScreenshotTest {
  protected:
    BannerPicture() : ScreenshotTest("orvane-banner-shot", "Dunas1", {"sp_introlugar"}) {}
    ~BannerPicture() override {
        rt_.reset();
        global = game::Global{};
    }
};

TEST_F(BannerPicture, ThePlateAndItsTwoLinesShowAtTheBottomOnceFadedIn) {
    rt_->start(0);
    auto& b = rt_->create<IntroLugar>(0, 0);
    b.lugar = "Level 6#White Dunes";
    for (int i = 0; i < 90; ++i) rt_->frame();
    shot("place_banner.png");
    EXPECT_TRUE(drawn_in(10, 415, 400, 470)) << "the plate";
    EXPECT_FALSE(drawn_in(0, 0, 479, 400)) << "nothing above it";
    // Outlined white text on the plate, in two lines around y + 40.
    int white = 0;
    for (int y = 425; y < 475; ++y)
        for (int x = 52; x < 300; ++x)
            if ((rt_->screen().get(x, y) & 0xFFFFFF) == 0xFFFFFF) ++white;
    EXPECT_GT(white, 50) << "the text";
}

}  // namespace
