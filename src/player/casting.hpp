// Casting the spell of slot 0 or 1: the call the player makes. It casts nothing, as there is
// no spell table and no casting pose.
#pragma once

namespace game {

// Casts the spell in slot `slot` (0: the X key, 1: the C key) when it may be cast.
void dadad_attack(int slot);

}  // namespace game
