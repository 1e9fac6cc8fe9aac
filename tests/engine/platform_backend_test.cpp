// The headless backend, the SDL key table and device slot assignment: the platform code that
// needs no window.
#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/input/keys.hpp"
#include "engine/platform/id_slots.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/sdl_keymap.hpp"

namespace {

namespace key = engine::key;

// With no window to limit it, the view takes the configured maximum width of 854. One frame is due
// as soon as the platform opens, so callers need not wait for a display's timing.
TEST(HeadlessPlatform, OpensWithoutADisplayAndRunsOneFrameAtATime) {
    auto platform = engine::make_headless_platform();
    engine::WindowConfig config;
    config.max_view_width = 854;
    ASSERT_TRUE(platform->open(config));
    EXPECT_TRUE(platform->headless());
    EXPECT_EQ(platform->view_width(), 854);
    EXPECT_EQ(platform->frames_due(), 1);
    engine::Input input;
    platform->pump(input);
    EXPECT_TRUE(input.key_events().empty());
    EXPECT_FALSE(platform->quit_requested());
    platform->set_fullscreen(true);
    EXPECT_TRUE(platform->fullscreen());
}

TEST(HeadlessPlatform, ReadBackGivesTheLastPresentedFrame) {
    auto platform = engine::make_headless_platform();
    ASSERT_TRUE(platform->open({}));
    engine::Image out;
    // Reading back before the first present must fail instead of giving a blank image.
    EXPECT_FALSE(platform->read_back(out));  // nothing shown yet
    engine::Image frame(960, 480, engine::rgba(1, 2, 3));
    frame.set(5, 7, engine::rgba(255, 255, 255));
    platform->present(frame);
    // Blanks the pixel in the caller's image after it was presented. Had the platform kept only a
    // reference, the white expected at (5, 7) below would read 0.
    frame.set(5, 7, 0);  // the platform kept its own copy
    ASSERT_TRUE(platform->read_back(out));
    EXPECT_EQ(out.width, 960);
    EXPECT_EQ(out.at(5, 7), engine::rgba(255, 255, 255));
    EXPECT_EQ(out.at(0, 0), engine::rgba(1, 2, 3));
}

// The sym is what the key means in the user's layout, and the scancode is where it sits on the
// keyboard. A code of -1 marks a key the game has no code for.
struct SdlKey {
    SDL_Keycode sym;
    SDL_Scancode scancode;
    int code;
};

TEST(SdlKeymap, SdlKeysGiveTheGameKeyCodes) {
    const SdlKey table[] = {
        {SDLK_a, SDL_SCANCODE_A, key::a},
        {SDLK_z, SDL_SCANCODE_Z, key::z},
        {SDLK_0, SDL_SCANCODE_0, key::digit(0)},
        {SDLK_9, SDL_SCANCODE_9, key::digit(9)},
        {SDLK_F1, SDL_SCANCODE_F1, key::f1},
        {SDLK_F12, SDL_SCANCODE_F12, key::f12},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, key::left},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, key::down},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, key::enter},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, key::enter},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, key::escape},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, key::space},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, key::backspace},
        {SDLK_TAB, SDL_SCANCODE_TAB, key::tab},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, key::shift},
        {SDLK_LCTRL, SDL_SCANCODE_LCTRL, key::control},
        {SDLK_RALT, SDL_SCANCODE_RALT, key::alt},
        {SDLK_HOME, SDL_SCANCODE_HOME, key::home},
        {SDLK_END, SDL_SCANCODE_END, key::end},
        {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, key::page_up},
        {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, key::page_down},
        {SDLK_INSERT, SDL_SCANCODE_INSERT, key::insert},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, key::del},
        // Layout-aware: an AZERTY 'a' sits where QWERTY has 'q'.
        {SDLK_a, SDL_SCANCODE_Q, key::a},
        // Non-Latin symbols fall back to the key's position.
        {0x0444 /* Cyrillic ef */, SDL_SCANCODE_A, key::a},
        {SDLK_AMPERSAND, SDL_SCANCODE_1, key::digit(1)},  // AZERTY digit row
        {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, -1},
        {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, -1},
    };
    // The sym is tried first, and the position decides only when the sym has no code. SDLK_a at
    // the Q position gives a, while an ampersand at the 1 position gives digit 1. The semicolon
    // has no code either way, so it gives -1.
    for (const auto& [sym, scancode, code] : table)
        EXPECT_EQ(engine::key_from_sdl(sym, scancode), code) << SDL_GetKeyName(sym);
}

// The key and the modifier must both match, with either Alt and either Enter key accepted. The
// struct starts zeroed, so the first check is Enter with no modifier.
TEST(SdlKeymap, OnlyAltWithEnterTogglesFullScreen) {
    SDL_Keysym k{};
    k.sym = SDLK_RETURN;
    EXPECT_FALSE(engine::is_fullscreen_toggle(k));
    k.mod = KMOD_LALT;
    EXPECT_TRUE(engine::is_fullscreen_toggle(k));
    k.sym = SDLK_KP_ENTER;
    k.mod = KMOD_RALT;
    EXPECT_TRUE(engine::is_fullscreen_toggle(k));
    k.sym = SDLK_F11;
    // Right Alt is still set from the step before, so F11 is refused even together with Alt.
    EXPECT_FALSE(engine::is_fullscreen_toggle(k));  // the game may use F11
}

// An id keeps its slot until released, so a device's slot never shifts when another one leaves.
// With three slots, the lowest free one is handed out first.
TEST(DeviceSlots, FirstFreeSlotIsTakenAndFreedSlotsAreReused) {
    engine::IdSlots<int, 3> slots;
    EXPECT_EQ(slots.acquire(100), 0);
    EXPECT_EQ(slots.acquire(200), 1);
    EXPECT_EQ(slots.acquire(100), 0);  // already known
    EXPECT_EQ(slots.acquire(300), 2);
    EXPECT_EQ(slots.acquire(400), -1);  // full
    // Release gives back the slot it freed, so the caller knows which one to clear; an id that
    // holds no slot gives -1.
    EXPECT_EQ(slots.release(100), 0);
    EXPECT_EQ(slots.release(100), -1);
    EXPECT_EQ(slots.find(100), -1);
    // The id refused while all were taken now gets slot 0, and 300 stays in slot 2 rather than
    // moving down.
    EXPECT_EQ(slots.acquire(400), 0);
    EXPECT_EQ(slots.find(300), 2);
}

}  // namespace

namespace {

TEST(SdlPlatform, OpenFailsCleanlyWhenNoVideoDriverWorks) {
    const char* old = std::getenv("SDL_VIDEODRIVER");
    // Copied before setenv runs, because the pointer from getenv may no longer be valid once the
    // variable changes. After that, old is only tested for null.
    const std::string saved = old ? old : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    auto platform = engine::make_sdl_platform();
    // The checks in this test are non-fatal on purpose of order: a fatal one would return before
    // the variable is put back and leave later tests with the driver that does not exist.
    EXPECT_FALSE(platform->open({}));
    EXPECT_FALSE(platform->headless());
    // Still safe to use: nothing is shown, nothing crashes.
    engine::Input input;
    platform->pump(input);
    platform->present(engine::Image(960, 480));
    engine::Image out;
    EXPECT_FALSE(platform->read_back(out));
    // A platform that failed to open still gives a usable width, here 960.
    EXPECT_EQ(platform->view_width(), 960);
    // A variable that was not set before must be removed, since an empty value is not the same as
    // none.
    if (old)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
