// What the game gives its runtime: its names, when the runtime is made, and its art, its sounds
// and its rooms before the first frame. The game executable and the replay tool both start
// through here, so a replay runs the game exactly as a player starts it.
#pragma once

#include "engine/core/runtime.hpp"

namespace game {

// The game's names, the one place they are written: the window title, the desktop id, the save
// area's folder ($XDG_DATA_HOME/orvane-embers/) and the installed data's (share/orvane-embers/).
engine::AppIdentity runtime_identity();

// Loads the assets and the rooms; returns the number of the first room (or -1 on failure).
int boot(engine::Runtime& rt);

}  // namespace game
