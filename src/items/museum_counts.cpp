// Counts over the museum's tables.
#include "items/museum_counts.hpp"

#include <algorithm>

#include "state/global.hpp"

namespace game {

int get_n_mus_monsters() {
    const auto& kinds = global.mus_monster.cells();
    return int(std::count_if(kinds.begin(), kinds.end(), [](double won) { return won != 0; }));
}

}  // namespace game
