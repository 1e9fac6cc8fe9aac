// The opening room R_Intro1 as a small walled floor to walk in.
#pragma once

#include "engine/core/runtime.hpp"

namespace game {

// Replaces R_Intro1 (by its catalogue number) with that layout; call after the
// catalogue's rooms are installed.
void install_intro_standin(engine::Runtime& rt);

// Where the layout places the player (her feet in the sixth row of cells, fourth column), for
// the tests that walk it.
inline constexpr double kIntroStartX = 168, kIntroStartY = 260;

}  // namespace game
