// The looks of the hopping slimes and the eye.
#include "assets/art/routines.hpp"

namespace art {

void add_hopper_routines(RoutineTable& /*table*/) {}

}  // namespace art
