// Casting the spell of a slot: nothing is cast until the spells are built.
#include "player/casting.hpp"

namespace game {

void dadad_attack(int /*slot*/) {}

}  // namespace game
