// The looks of the slimes, the fairy slime.
#include "assets/art/routines.hpp"

namespace art {

void add_slime_routines(RoutineTable& /*table*/) {}

}  // namespace art
