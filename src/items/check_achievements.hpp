// The achievements a loaded game has earned, granted again after a load: a grant dropped while
// the store was unreachable, or made on another computer, comes back with the saved game.
#pragma once

namespace game {

// Grants, in a fixed order, every achievement whose condition the current game state meets and
// the store does not hold yet. Desktop only, and only while the store runs with its statistics
// ready; achievements with no condition after a load (the talks, the endings ...) are not
// granted here. The load screen calls it once a game has loaded.
void check_achievements();

}  // namespace game
