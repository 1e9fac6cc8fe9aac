// The table from SDL keycodes to the game's key codes; ranges for letters, digits and F-keys,
// one line per other key.
#include "engine/platform/sdl_keymap.hpp"

#include <array>
#include <utility>

#include "engine/input/keys.hpp"

namespace engine {
namespace {

// Translates an SDL key into the game's code in two tries: the layout's keycode first, then the
// physical position, for letters and digits only. Several SDL symbols may share one code here, so
// left and right Shift read as the same key. A try that finds nothing gives -1, which no game code
// uses.
constexpr std::array<std::pair<SDL_Keycode, int>, 24> named_keys{{
    {SDLK_BACKSPACE, key::backspace},
    {SDLK_TAB, key::tab},
    {SDLK_RETURN, key::enter},
    {SDLK_KP_ENTER, key::enter},
    {SDLK_RETURN2, key::enter},
    {SDLK_LSHIFT, key::shift},
    {SDLK_RSHIFT, key::shift},
    {SDLK_LCTRL, key::control},
    {SDLK_RCTRL, key::control},
    {SDLK_LALT, key::alt},
    {SDLK_RALT, key::alt},
    {SDLK_ESCAPE, key::escape},
    {SDLK_SPACE, key::space},
    {SDLK_PAGEUP, key::page_up},
    {SDLK_PAGEDOWN, key::page_down},
    {SDLK_END, key::end},
    {SDLK_HOME, key::home},
    {SDLK_LEFT, key::left},
    {SDLK_UP, key::up},
    {SDLK_RIGHT, key::right},
    {SDLK_DOWN, key::down},
    {SDLK_INSERT, key::insert},
    {SDLK_DELETE, key::del},
    {SDLK_MODE, key::alt},  // AltGr on some layouts
}};

int from_keycode(SDL_Keycode sym) {
    // SDL's letter symbols are lower-case character codes, the game's upper-case: SDLK_c, 99,
    // becomes 65 + 2 = 67.
    if (sym >= SDLK_a && sym <= SDLK_z) return key::a + (sym - SDLK_a);
    if (sym >= SDLK_0 && sym <= SDLK_9) return key::digit(sym - SDLK_0);
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return key::f1 + (sym - SDLK_F1);
    for (const auto& [code, ours] : named_keys)
        if (code == sym) return ours;
    return -1;
}

int from_scancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return key::a + (sc - SDL_SCANCODE_A);
    // SDL orders the digit row 1..9, 0.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return key::digit(1 + sc - SDL_SCANCODE_1);
    if (sc == SDL_SCANCODE_0) return key::digit(0);
    return -1;
}

}  // namespace

int key_from_sdl(SDL_Keycode sym, SDL_Scancode scancode) {
    const int ours = from_keycode(sym);
    // On a French layout the unshifted 1 key gives an ampersand, which has no entry above, so its
    // position yields digit 1, code 49.
    return ours >= 0 ? ours : from_scancode(scancode);
}

// Either Alt counts, as KMOD_ALT holds both bits. SdlPlatform::on_key asks this before translating
// a press; releases go straight to key_from_sdl.
bool is_fullscreen_toggle(const SDL_Keysym& keysym) {
    return (keysym.sym == SDLK_RETURN || keysym.sym == SDLK_KP_ENTER) && (keysym.mod & KMOD_ALT);
}

}  // namespace engine
