// SDL's key symbols to the game's key codes, for the window backend. Layout-aware keycodes
// come first, as on the game's original systems; a letter or digit key whose symbol is not
// Latin (a Cyrillic layout, say) falls back to its physical position.
#pragma once

#include <SDL_keyboard.h>

namespace engine {

// The game's key code, or -1 for a key the game has no code for.
int key_from_sdl(SDL_Keycode sym, SDL_Scancode scancode);

// Alt+Enter belongs to the window (full screen on and off) and never reaches the game.
bool is_fullscreen_toggle(const SDL_Keysym& keysym);

}  // namespace engine
