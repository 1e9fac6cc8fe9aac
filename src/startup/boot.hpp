// What the game adds to a fresh runtime before the first frame: its art, its sounds and its
// rooms. The game executable and the replay tool both start through here, so a replay runs the
// game exactly as a player starts it.
#pragma once

#include "engine/core/runtime.hpp"

namespace game {

// Loads the assets and the rooms; returns the number of the first room (or -1 on failure).
int boot(engine::Runtime& rt);

}  // namespace game
