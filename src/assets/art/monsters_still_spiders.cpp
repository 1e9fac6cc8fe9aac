// The looks of the still monsters and the spiders.
#include "assets/art/routines.hpp"

namespace art {

void add_still_and_spider_routines(RoutineTable& /*table*/) {}

}  // namespace art
