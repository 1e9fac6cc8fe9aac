// A stand-in first room until the start-up chain exists: walls, a few wandering sprites and a
// box the arrow keys move, so that a window and a replay have something to show.
#pragma once

#include "engine/core/runtime.hpp"

namespace testroom {

// Adds the room; returns its number.
int install(engine::Runtime& rt);

}  // namespace testroom
