// Small numeric helpers shared by the engine and the game. Angles are in degrees,
// counter-clockwise, with y pointing down (so 90 is up on the screen).
#pragma once

#include <cmath>

namespace engine {

constexpr double kPi = 3.14159265358979323846;
// Accumulated fades (0.05 added twenty times) are compared with this much slack.
constexpr double kEpsilon = 1e-5;

// "Rounded to the nearest whole number": ties go to the even neighbour, everywhere.
inline double round_even(double v) { return std::nearbyint(v); }
inline int round_int(double v) { return int(std::nearbyint(v)); }

inline double degtorad(double d) { return d * kPi / 180.0; }
inline double radtodeg(double r) { return r * 180.0 / kPi; }
inline double dsin(double deg) { return std::sin(degtorad(deg)); }
inline double dcos(double deg) { return std::cos(degtorad(deg)); }

inline double lengthdir_x(double len, double dir) { return len * dcos(dir); }
inline double lengthdir_y(double len, double dir) { return -len * dsin(dir); }

inline double point_distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}
// Direction from the first point to the second, 0 <= result < 360.
inline double point_direction(double x1, double y1, double x2, double y2) {
    if (x1 == x2 && y1 == y2) return 0;
    double d = radtodeg(std::atan2(-(y2 - y1), x2 - x1));
    return d < 0 ? d + 360 : d;
}

inline bool approx_equal(double a, double b) { return std::fabs(a - b) < kEpsilon; }
inline bool approx_ge(double a, double b) { return a > b - kEpsilon; }
inline bool approx_le(double a, double b) { return a < b + kEpsilon; }

inline double sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
inline double clampd(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace engine
