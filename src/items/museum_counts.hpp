// How much of the museum's collection the player holds, as the signs, the keeper and the
// achievements count it.
#pragma once

namespace game {

// The monster kinds won through their auras (global.mus_monster), 0 to 28.
int get_n_mus_monsters();

}  // namespace game
