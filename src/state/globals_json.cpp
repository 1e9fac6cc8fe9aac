// The game-state globals by name for the replay tool's dumps: numbers and texts as they are,
// tables and lists as arrays, maps as objects, so two runs compare member by member.
#include "state/globals_json.hpp"

#include "state/global.hpp"
#include "state/globals_game.hpp"

namespace game {

nlohmann::json globals_json() { return globals::dump<GlobalsList>(global); }

bool set_global_number(std::string_view name, std::optional<double> index, double value) {
    return globals::set_number<GlobalsList>(global, name, index, value);
}

}  // namespace game
