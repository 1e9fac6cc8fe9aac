// The replay tool's state dump: the room, the view's rectangle, every game-state global, every
// instance, and two views of them that committed replays compare against: the player alone and
// how many instances of each kind there are.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/runtime.hpp"

namespace replay {

nlohmann::json state_dump(engine::Runtime& rt, long frame);

}  // namespace replay
