/*
 * Raises hit or magic points to a floor worked out from their maximum, keeping higher values.
 */
#include "state/refill.hpp"

#include <algorithm>
#include <cmath>

namespace game {

double hp_floor(double hp, double max_hp) { return std::max({hp, std::ceil(max_hp * 0.5), 10.0}); }

double mp_floor(double mp, double max_mp) {
    // With a maximum of 10, max(6, 15) is 15, cut to 10.
    const double floor = std::min(std::max(std::ceil(max_mp * 0.6), 15.0), max_mp);
    return std::max(mp, floor);
}

}  // namespace game
