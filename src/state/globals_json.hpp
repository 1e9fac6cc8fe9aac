// The game-state globals by name (all of state/globals_list.hpp but the lines marked UNDUMPED),
// for the replay tool's dumps, its settings of the state and the tests.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace game {

nlohmann::json globals_json();

// A number global, or one cell of a table of numbers, set by name (the replay tool's "set");
// false when there is no such number or cell.
bool set_global_number(std::string_view name, std::optional<double> index, double value);

}  // namespace game
