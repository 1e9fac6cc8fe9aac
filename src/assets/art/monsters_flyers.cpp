// The looks of the flying monsters.
#include "assets/art/routines.hpp"

namespace art {

void add_flyer_routines(RoutineTable& /*table*/) {}

}  // namespace art
