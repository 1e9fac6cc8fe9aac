// Casting the spell of a slot: there is no spell table, so nothing is cast.
#include "player/casting.hpp"

namespace game {

void dadad_attack(int /*slot*/) {}

}  // namespace game
