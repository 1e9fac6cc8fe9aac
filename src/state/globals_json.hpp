// Every game-state global by its name, for the replay tool's dumps and the tests.
#pragma once

#include <nlohmann/json.hpp>

namespace game {

nlohmann::json globals_json();

}  // namespace game
