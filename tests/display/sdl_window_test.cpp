// The SDL window backend on a real X display (Xvfb): the picture fills a window's height and
// keeps whole factors in full screen, and SDL's events reach Input translated to the game's codes
// and coordinates.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/keys.hpp"
#include "engine/platform/display_layout.hpp"
#include "engine/platform/sdl_platform.hpp"

namespace {

using engine::Image;
using engine::Pixel;
using engine::rgba;

constexpr Pixel red = rgba(255, 0, 0), green = rgba(0, 255, 0), blue = rgba(0, 0, 255),
                yellow = rgba(255, 255, 0), white = rgba(255, 255, 255), black = rgba(0, 0, 0);

// Four quadrants and a one-pixel white dot, so that any shift, flip or blur shows.
Image quadrants(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.at(x, y) = y < h / 2 ? (x < w / 2 ? red : green) : (x < w / 2 ? blue : yellow);
    img.at(w / 4 + 1, h / 4 + 1) = white;
    return img;
}

class SdlWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        owner_ = engine::make_sdl_platform();
        sdl_ = dynamic_cast<engine::SdlPlatform*>(owner_.get());
        ASSERT_NE(sdl_, nullptr);
        // A small view keeps twice its size inside the 1280×800 test screen.
        config_.view_height = 240;
        config_.max_view_width = 320;
        ASSERT_TRUE(sdl_->open(config_)) << "needs an X display (run under xvfb-run)";
    }

    // X applies a new size asynchronously: pump and redraw until the window has it.
    void resize(int w, int h) {
        sdl_->set_window_size(w, h);
        for (int i = 0; i < 200; ++i) {
            sdl_->pump(input_);
            sdl_->present(quadrants(sdl_->view_width(), 240));
            Image shot;
            if (sdl_->read_window(shot) && shot.width == w && shot.height == h) return;
            SDL_Delay(10);
        }
        FAIL() << "window never became " << w << "x" << h;
    }

    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static SDL_Event key_event(Uint32 type, SDL_Keycode sym, SDL_Scancode sc, Uint16 mod = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = sc;
        e.key.keysym.mod = mod;
        return e;
    }

    std::unique_ptr<engine::Platform> owner_;
    engine::SdlPlatform* sdl_ = nullptr;
    engine::WindowConfig config_;
    engine::Input input_;
};

TEST_F(SdlWindow, OpensAtTwiceTheViewAndShowsTheFrameScaledByTwo) {
    EXPECT_FALSE(sdl_->headless());
    EXPECT_FALSE(sdl_->quit_requested());
    ASSERT_EQ(sdl_->view_width(), 320);  // 1280×800 is wider than 320×240 allows
    const Image frame = quadrants(320, 240);
    sdl_->present(frame);

    Image window;
    ASSERT_TRUE(sdl_->read_window(window));
    ASSERT_EQ(window.width, 640);
    ASSERT_EQ(window.height, 480);
    int wrong = 0;
    for (int y = 0; y < window.height; ++y)
        for (int x = 0; x < window.width; ++x) wrong += window.at(x, y) != frame.at(x / 2, y / 2);
    EXPECT_EQ(wrong, 0);
    // The dot is exactly one view pixel: a 2×2 block.
    EXPECT_EQ(window.at(162, 122), white);
    EXPECT_EQ(window.at(163, 123), white);
    EXPECT_EQ(window.at(161, 122), red);
    EXPECT_EQ(window.at(164, 122), red);

    Image back;
    ASSERT_TRUE(sdl_->read_back(back));
    ASSERT_EQ(back.width, 320);
    EXPECT_EQ(back.pixels, frame.pixels);
}

// In a window the picture fills the height at any factor, sampled nearest: 1.5 here, and every
// window pixel is one of the frame's colours or the bars' black.
TEST_F(SdlWindow, WindowIsFilledToItsHeightWithNearestSampling) {
    resize(600, 360);
    ASSERT_EQ(sdl_->view_width(), 320);  // 240 × 600/360 = 400, beyond the 320 limit
    const Image frame = quadrants(320, 240);
    sdl_->present(frame);
    Image window;
    ASSERT_TRUE(sdl_->read_window(window));
    EXPECT_EQ(sdl_->picture_box(), (engine::ScreenBox{60, 0, 480, 360}));
    EXPECT_EQ(window.at(59, 200), black);
    EXPECT_EQ(window.at(60, 200), blue);
    EXPECT_EQ(window.at(539, 0), green);
    EXPECT_EQ(window.at(540, 0), black);
    EXPECT_EQ(window.at(300, 359), yellow);
    EXPECT_EQ(window.at(60 + 122, 92), white);  // view pixel (81, 61)
    int smoothed = 0;
    for (const Pixel p : window.pixels)
        smoothed += p != red && p != green && p != blue && p != yellow && p != white && p != black;
    EXPECT_EQ(smoothed, 0);
    Image back;
    ASSERT_TRUE(sdl_->read_back(back));
    EXPECT_EQ(back.pixels, frame.pixels);
}

TEST_F(SdlWindow, ViewWidthFollowsTheWindowShape) {
    resize(600, 600);
    EXPECT_EQ(sdl_->view_width(), 240);  // square: the view is as wide as it is high
    resize(560, 480);
    EXPECT_EQ(sdl_->view_width(), 280);
    sdl_->present(quadrants(280, 240));
    EXPECT_EQ(sdl_->picture_box(), (engine::ScreenBox{0, 0, 560, 480}));
}

TEST_F(SdlWindow, KeysArriveAsGameCodesWithoutRepeats) {
    push(key_event(SDL_KEYDOWN, SDLK_LEFT, SDL_SCANCODE_LEFT));
    SDL_Event repeat = key_event(SDL_KEYDOWN, SDLK_LEFT, SDL_SCANCODE_LEFT);
    repeat.key.repeat = 1;
    push(repeat);
    push(key_event(SDL_KEYDOWN, SDLK_z, SDL_SCANCODE_Z));
    push(key_event(SDL_KEYUP, SDLK_z, SDL_SCANCODE_Z));
    input_.end_frame();
    sdl_->pump(input_);
    EXPECT_TRUE(input_.key_held(engine::key::left));
    EXPECT_TRUE(input_.key_pressed(engine::key::z));
    EXPECT_TRUE(input_.key_released(engine::key::z));
    EXPECT_EQ(input_.key_events().size(), 3u);
}

TEST_F(SdlWindow, AltEnterAsksForFullScreenOnceAndNeverReachesTheGame) {
    ASSERT_FALSE(sdl_->fullscreen());
    input_.end_frame();
    push(key_event(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT));
    push(key_event(SDL_KEYUP, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT));
    sdl_->pump(input_);
    EXPECT_TRUE(sdl_->take_fullscreen_request());
    EXPECT_FALSE(sdl_->take_fullscreen_request());
    EXPECT_FALSE(sdl_->fullscreen());  // the game's toggle acts, not the backend
    EXPECT_TRUE(input_.key_events().empty());
}

// Xvfb has no window manager, so nobody acts on the full-screen request: SDL draws for the
// whole display while X keeps the window small, and only a corner of the picture would show.
TEST_F(SdlWindow, FullScreenWithoutAWindowManagerShowsTheWholePicture) {
    sdl_->set_fullscreen(true);
    int w = 0, h = 0;
    Image window;
    for (int i = 0; i < 200; ++i) {
        sdl_->pump(input_);
        sdl_->present(quadrants(sdl_->view_width(), 240));
        if (sdl_->size_on_screen(w, h) && w == 1280 && h == 800) break;
        SDL_Delay(10);
    }
    ASSERT_TRUE(sdl_->size_on_screen(w, h));
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 800);
    ASSERT_TRUE(sdl_->read_window(window));
    EXPECT_EQ(window.width, w);
    EXPECT_EQ(window.height, h);
    EXPECT_EQ(sdl_->picture_box(), (engine::ScreenBox{160, 40, 960, 720}));
    Image back;
    ASSERT_TRUE(sdl_->read_back(back));
    EXPECT_EQ(back.pixels, quadrants(320, 240).pixels);

    // Back in a window, what SDL draws for is again what X shows.
    sdl_->set_fullscreen(false);
    for (int i = 0; i < 30; ++i) {
        sdl_->pump(input_);
        sdl_->present(quadrants(sdl_->view_width(), 240));
        SDL_Delay(10);
    }
    ASSERT_TRUE(sdl_->size_on_screen(w, h));
    ASSERT_TRUE(sdl_->read_window(window));
    EXPECT_EQ(window.width, w);
    EXPECT_EQ(window.height, h);
}

TEST_F(SdlWindow, MouseIsReadInViewCoordinatesThroughThePicturesRectangle) {
    resize(600, 360);  // picture at (60, 0), scaled by 1.5
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 60 + 150;
    e.motion.y = 75;
    push(e);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 60 + 15;
    click.button.y = 30;
    push(click);
    sdl_->pump(input_);
    EXPECT_DOUBLE_EQ(input_.mouse_x(), 10);
    EXPECT_DOUBLE_EQ(input_.mouse_y(), 20);
    EXPECT_TRUE(input_.mouse_pressed(engine::mouse_button_id::left));
}

TEST_F(SdlWindow, FingersTakePointsInOrderAndReportViewCoordinates) {
    // The window is 640×480 showing 320×240: normalised (0.5, 0.25) is view (160, 60).
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.touchId = 7;
    down.tfinger.fingerId = 42;
    down.tfinger.x = 0.5f;
    down.tfinger.y = 0.25f;
    push(down);
    down.tfinger.fingerId = 43;
    push(down);
    SDL_Event up = down;
    up.type = SDL_FINGERUP;
    up.tfinger.fingerId = 42;
    push(up);
    sdl_->pump(input_);
    EXPECT_TRUE(input_.touch_pressed(0));
    EXPECT_TRUE(input_.touch_released(0));
    EXPECT_TRUE(input_.touch_held(1));
    EXPECT_DOUBLE_EQ(input_.touch_x(1), 160);
    EXPECT_DOUBLE_EQ(input_.touch_y(1), 60);
}

TEST_F(SdlWindow, QuitEventIsReported) {
    sdl_->pump(input_);
    EXPECT_FALSE(sdl_->quit_requested());
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
    sdl_->pump(input_);
    EXPECT_TRUE(sdl_->quit_requested());
}

TEST(SdlWindowDefaults, StartsAtTheLargestWholeFactorTheDesktopAllows) {
    // 1280×800 gives a 768-wide view; twice that does not fit, so the window is 768×480.
    auto platform = engine::make_sdl_platform();
    ASSERT_TRUE(platform->open({}));
    EXPECT_EQ(platform->view_width(), 768);
    auto& sdl = dynamic_cast<engine::SdlPlatform&>(*platform);
    sdl.present(quadrants(768, 480));
    EXPECT_EQ(sdl.picture_box(), (engine::ScreenBox{0, 0, 768, 480}));
    Image back;
    ASSERT_TRUE(sdl.read_back(back));
    EXPECT_EQ(back.pixels, quadrants(768, 480).pixels);
}

TEST_F(SdlWindow, FramesComeAtSixtyAHertzAtMost) {
    ASSERT_GE(sdl_->frames_due(), 1);
    const Uint64 start = SDL_GetPerformanceCounter();
    int frames = 0;
    for (int calls = 0; calls < 6; ++calls) {
        const int n = sdl_->frames_due();
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 3);
        frames += n;
    }
    const double seconds =
        double(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency();
    // Frames handed out never run ahead of the clock; 6 calls wait for at least 6 ticks.
    EXPECT_LE(frames, int(seconds * 60) + 1);
    EXPECT_GE(seconds, 5.0 / 60);
}

}  // namespace
