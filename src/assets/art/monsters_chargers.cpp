// The looks of the chargers and the hole ghost.
#include "assets/art/routines.hpp"

namespace art {

void add_charger_routines(RoutineTable& /*table*/) {}

}  // namespace art
