// Casting the spell of slot 0 or 1. Only the call sits here for now: the spell table and
// the casting pose come with the spells, which fill this routine in.
#pragma once

namespace game {

// Casts the spell in slot `slot` (0: the X key, 1: the C key) when it may be cast.
void dadad_attack(int slot);

}  // namespace game
