// The place table. Every place off the overworld stands on the world map at the point of the
// overworld place it lies in, so its row names that place rather than repeating the numbers.
#include "world/places.hpp"

#include <array>
#include <cmath>

#include "state/global.hpp"
#include "state/texts.hpp"

namespace game {

namespace {

struct Overworld {
    int l_x, l_y;    // piece offset
    int p_px, p_py;  // marker point
};

// clang-format off
constexpr std::array<Overworld, kOverworldPlaces> kOverworld{{
    {111, 168, 159, 219},  //  0 hills
    {  0, 198,  57, 229},  //  1 cape
    {  0,  69,  57, 149},  //  2 city
    {111,  69, 159, 134},  //  3 lake Modoke
    {204,   0, 269,  60},  //  4 volcano
    {333,  69, 379, 124},  //  5 abyssal bridge
    {333, 150, 379, 212},  //  6 Otedo
    { 69,   0, 138,  50},  //  7 snowfields
    {204, 108, 236, 153},  //  8 meadow
    {204, 168, 236, 220},  //  9 delta
    {333,   0, 379,  50},  // 10 celestial peak
    {267, 168, 301, 220},  // 11 island
    {267,  90, 301, 144},  // 12 Eriol
    {  0,   0,  36,  50},  // 13 indigo lands
}};

constexpr int kNowhere = -1;

// Places -2 to -33 in order (row k = |n| - 2): the overworld place whose point each one shows.
constexpr std::array<int, 32> kPointOf{
     0,  0,  1,  2,  2,  3,  4,  6,        // -2 .. -9
     6,  1, kNowhere,  3,  7,  4, 10,  2,  // -10 .. -17
    kNowhere, kNowhere, kNowhere, 3, 9, 11, 3, 11,  // -18 .. -25
    13, 13,  2, 12, 13,  2, 10,  1,        // -26 .. -33
};
// clang-format on

// The row of an overworld place (0..13) or of another place (k = 0..31), if n has one.
bool whole(double n) { return std::isfinite(n) && n == std::floor(n); }
bool overworld(double n) { return whole(n) && n >= 0 && n < kOverworldPlaces; }
bool elsewhere(double n) { return whole(n) && n <= -2 && n >= kLastPlace; }
int row_of_elsewhere(double n) { return int(-n) - 2; }

}  // namespace

std::string lugar_key(double n) {
    if (overworld(n)) return "lug" + std::to_string(int(n));
    if (elsewhere(n)) return "lugex" + std::to_string(row_of_elsewhere(n));
    return {};
}

void get_lugar(LugarFields& caller, double n) {
    int point_of = kNowhere;
    if (overworld(n)) {
        const Overworld& o = kOverworld[std::size_t(n)];
        caller.l_x = o.l_x;
        caller.l_y = o.l_y;
        caller.l_sp = kPlacePieceSprite + int(n);
        point_of = int(n);
    } else if (elsewhere(n)) {
        point_of = kPointOf[std::size_t(row_of_elsewhere(n))];
    }
    caller.p_px = point_of == kNowhere ? -1 : kOverworld[std::size_t(point_of)].p_px;
    caller.p_py = point_of == kNowhere ? -1 : kOverworld[std::size_t(point_of)].p_py;
    const std::string key = lugar_key(n);
    caller.l_nombre = key.empty() ? std::string() : systext_get(key);
}

void set_objetivo(double n) { global.mapa_objetivo = n; }

}  // namespace game
