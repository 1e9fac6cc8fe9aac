// The Resizer's display set-up and its platform events: sizes from the display, the window in
// RINIT and other rooms, the shared full-screen toggle and its marker, screenshots that keep
// earlier files, the web-page keys of a build with no pages, and the room's monster report.
#include "state/resizer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/files.hpp"
#include "engine/input/keys.hpp"
#include "engine/platform/headless_platform.hpp"
#include "engine/runtime_fixture.hpp"
#include "state/global.hpp"
#include "state/settings.hpp"

namespace {

using game::SurfaceRow;

// One display and the widths expected from it. The view is 480 high and the desktop surface 960,
// so 1920 x 1080 gives 480 * 16 / 9 = 853.333 and 960 * 16 / 9 = 1706.667. The low phone surface
// is 320 high, which gives 568.889.
struct SizeCase {
    int w, h;
    double view_w, desktop_w, compat_w, phone_w, phone_low_w;
    int window_w;
};

// The worked sizes of the display table.
TEST(DisplaySizes, FollowTheDisplaysAspectWithTheirCaps) {
    // The last row is the one that reaches the caps. At 2560 x 1080 the plain view width would be
    // 1137.8 and stops at 960, the desktop surface stops at 1800, and the compatibility surface at
    // 2025, the same 1.875 shape at height 1080. The window has no such cap: 720 * 2560 / 1080
    // rounds to 1707.
    const SizeCase cases[] = {
        {1920, 1080, 853.333, 1706.667, 1920, 853.333, 568.889, 1280},
        {1920, 1200, 768, 1536, 1920, 768, 512, 1152},
        {1024, 768, 640, 1280, 1024, 640, 426.667, 960},
        {2560, 1080, 960, 1800, 2025, 960, 640, 1707},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const engine::DisplayInfo d{c.w, c.h, 2 * c.h};  // room to spare: no shrinking
        const auto desk = game::display_sizes(d, SurfaceRow::Desktop);
        EXPECT_NEAR(desk.view_w, c.view_w, 0.001);
        EXPECT_NEAR(desk.surface_w, c.desktop_w, 0.001);
        EXPECT_EQ(desk.surface_h, 960);
        EXPECT_EQ(desk.window_w, c.window_w);
        EXPECT_EQ(desk.window_h, 720);
        const auto compat = game::display_sizes(d, SurfaceRow::Compatibility);
        EXPECT_NEAR(compat.surface_w, c.compat_w, 0.001);
        EXPECT_EQ(compat.surface_h, c.h);
        EXPECT_NEAR(game::display_sizes(d, SurfaceRow::Phone).surface_w, c.phone_w, 0.001);
        const auto low = game::display_sizes(d, SurfaceRow::PhoneLow);
        EXPECT_NEAR(low.surface_w, c.phone_low_w, 0.001);
        EXPECT_EQ(low.surface_h, 320);
    }
}

TEST(DisplaySizes, WindowShrinksKeepingTheShapeWhenTheDesktopIsShort) {
    // The third number is the height left for windows, and the window may take 90 % of it. 655.2
    // becomes 655, and the width follows the display's shape: 655 * 1366 / 768 is 1165. With 800
    // left, 90 % is exactly 720, so the last check sits on the edge where shrinking begins.
    const auto s = game::display_sizes({1366, 768, 728}, SurfaceRow::Desktop);
    EXPECT_EQ(s.window_h, 655);  // 90 % of 728
    EXPECT_EQ(s.window_w, 1165);
    EXPECT_EQ(game::display_sizes({1920, 1080, 800}, SurfaceRow::Desktop).window_h, 720);
}

TEST(WebPages, OnlyPlainHttpsAddressesAreOpened) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.org/game", true},
        {"", false},
        {"https://", false},
        {"http://example.org", false},
        {"file:///etc/passwd", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--x", false},
        {"-https://example.org", false},
    };
    for (const auto& [address, ok] : cases)
        EXPECT_EQ(game::is_safe_web_page(address), ok) << address;
}

engine::Placement resizer_placement() {
    engine::Placement p;
    p.kind = "Resizer";
    return p;
}

class ResizerTest : public testing_support::RuntimeTest {
  protected:
    // The cast is to a reference, so a runtime on some other platform throws std::bad_cast here
    // instead of handing back a null pointer.
    engine::HeadlessPlatform& screen() {
        return dynamic_cast<engine::HeadlessPlatform&>(rt().platform());
    }
    // Starts the runtime in room 7, whatever the name, with a Resizer as its one placement. A test
    // that needs a certain display must pretend it before this call, since the sizes are set as
    // the room starts.
    void enter(const std::string& name) {
        engine::RoomDef r;
        r.number = 7;
        r.name = name;
        r.placements.push_back(resizer_placement());
        rt().add_room(std::move(r));
        rt().start(7);
    }
};

TEST_F(ResizerTest, RoomStartSetsViewAndWindowAndCentresOnlyInTheFirstRooms) {
    // At 16:10 the window is 720 * 1.6 = 1152 wide. 90 % of 1160 is 1044, so the 720 fits and
    // nothing shrinks. The borders below are half the 768 x 480 view.
    screen().pretend_display({1920, 1200, 1160});
    enter("RINIT");
    EXPECT_EQ(screen().window_w(), 1152);
    EXPECT_EQ(screen().window_h(), 720);
    EXPECT_EQ(screen().surface_w(), 1536);
    EXPECT_EQ(screen().surface_h(), 960);
    EXPECT_EQ(screen().times_centred(), 1);
    EXPECT_EQ(rt().view().hborder, 384);
    EXPECT_EQ(rt().view().vborder, 240);
    auto* r = rt().find<game::Resizer>();
    ASSERT_NE(r, nullptr);
    // Not persistent, so the object does not follow the player into another room. That is why room
    // 8 below gets a placement of its own.
    EXPECT_FALSE(r->persistent);
    EXPECT_EQ(r->_gui_w, 768);
    EXPECT_EQ(r->_gui_h, 480);

    // The odd size proves that the second room sets the window again: without that it would stay
    // at 500. The centring count staying at 1 shows that the window is not moved again outside the
    // first rooms.
    screen().set_window_size(500, 400);  // the player resized it
    engine::RoomDef other;
    other.number = 8;
    other.name = "room8";
    other.placements.push_back(resizer_placement());
    rt().add_room(std::move(other));
    rt().goto_room(8);
    frames(1);
    EXPECT_EQ(screen().window_w(), 1152);
    EXPECT_EQ(screen().times_centred(), 1);
}

TEST_F(ResizerTest, F4AndAltEnterShareOneToggleAndItsMarker) {
    enter("room7");
    auto& r = *rt().find<game::Resizer>();
    auto& files = rt().files();
    ASSERT_FALSE(screen().fullscreen());
    // F4 arrives as a key event on the object, while Alt+Enter is noticed by the platform and
    // picked up in the next frame, hence the frames(1) after each pretend below. Both must end in
    // the same state: the marker exists only while the game is in a window.
    rt().perform_key(r, engine::key::f4, true);
    EXPECT_TRUE(screen().fullscreen());
    EXPECT_FALSE(files.exists(game::kWindowMarker));
    // Read before any frame runs, because a frame would already count the alarm down.
    EXPECT_EQ(r.alarm[game::Resizer::kReapply], game::Resizer::kReapplyAfterToggle);

    screen().pretend_alt_enter();
    frames(1);
    EXPECT_FALSE(screen().fullscreen());
    EXPECT_EQ(files.read_file(game::kWindowMarker).value_or(""), "256");
    screen().pretend_alt_enter();
    frames(1);
    EXPECT_TRUE(screen().fullscreen());
    EXPECT_FALSE(files.exists(game::kWindowMarker));
}

TEST_F(ResizerTest, ScreenshotsSkipNumbersAlreadyTaken) {
    enter("room7");
    auto& r = *rt().find<game::Resizer>();
    auto& files = rt().files();
    ASSERT_TRUE(files.make_dir("Screenshots"));
    // Number 0 is taken on disk although the counter also says 0. The shot must go to 1 and leave
    // the counter at 2, one past the number used, with the earlier file's text untouched.
    ASSERT_TRUE(files.write_file("Screenshots/TARNO_0.png", "earlier run"));
    game::global.scrn_numSB = 0;
    frames(1);
    rt().perform_key(r, engine::key::f12, true);
    frames(2);
    EXPECT_EQ(files.read_file("Screenshots/TARNO_0.png").value_or(""), "earlier run");
    EXPECT_TRUE(files.exists("Screenshots/TARNO_1.png"));
    EXPECT_EQ(game::global.scrn_numSB, 2);
}

TEST_F(ResizerTest, WebKeysOpenNothingInABuildWithoutPages) {
    // Static, so that the lambda below can reach it without a capture. It outlives the test, so it
    // is cleared first in case the test is repeated in one process.
    static std::vector<std::string> opened;
    opened.clear();
    const auto keep = game::Resizer::open_page;
    game::Resizer::open_page = [](const std::string& a) { opened.push_back(a); };
    enter("room7");
    auto& r = *rt().find<game::Resizer>();
    // F4 is left out on purpose, as it is the full-screen key.
    for (int k :
         {engine::key::f1, engine::key::f2, engine::key::f3, engine::key::f5, engine::key::f6})
        rt().perform_key(r, k, true);
    // The hook is shared by all Resizers and must be put back, or later tests would write into
    // this list.
    game::Resizer::open_page = keep;
    EXPECT_TRUE(opened.empty());
}

TEST_F(ResizerTest, RoomEndReportsTheMonsterCountOnce) {
    static std::vector<std::pair<int, double>> sent;
    sent.clear();
    const auto keep = game::Resizer::report_stat;
    game::Resizer::report_stat = [](int kind, double v) { sent.emplace_back(kind, v); };
    enter("room7");
    // Leaving room 7 sends the pair (13, 3). The return to room 7 makes a second Resizer but does
    // not end its room, so one report is all that may arrive.
    rt().find<game::Resizer>()->monsters_defeat = 3;
    add_room(8);
    rt().goto_room(8);
    frames(1);
    rt().goto_room(7);
    frames(1);
    // Put back before the ASSERT, which returns from the test at once when it fails and would
    // leave the hook in place.
    game::Resizer::report_stat = keep;
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::pair<int, double>{13, 3}));
}

}  // namespace
