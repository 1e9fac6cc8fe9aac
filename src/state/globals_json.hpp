// The game-state globals by name (all of state/globals_list.hpp but the lines marked UNDUMPED),
// for the replay tool's dumps and the tests.
#pragma once

#include <nlohmann/json.hpp>

namespace game {

nlohmann::json globals_json();

}  // namespace game
