// The place table: what the game shows of each named place of the world (its name, its piece of
// the world map, the point where the player's icon or the target marker stands there) and the
// world map's target marker that story scenes move from place to place.
#pragma once

#include <string>

namespace game {

// Places 0 to 13 are the overworld, -2 to -33 the houses, towns, dungeons and the rest; -1 is no
// place known (a new game, a continue after dying).
inline constexpr int kOverworldPlaces = 14;
inline constexpr int kLastPlace = -33;
// The world map's pieces are one sprite per overworld place, from this number on.
inline constexpr int kPlacePieceSprite = 308;

// What get_lugar hands back, kept by the instance that asks.
struct LugarFields {
    double l_x = 0, l_y = 0;      // where the place's piece of the world map is drawn
    double p_px = -1, p_py = -1;  // its point on the world map; (-1, -1) none
    double l_sp = -1;             // the piece's sprite
    std::string l_nombre;         // the name, in the current language
};

// The name key of place n ("lug4", "lugex12"), "" for a number the table has no row for.
std::string lugar_key(double n);

// Overworld places set every field; the others only the point and the name, keeping the piece
// the caller held. A number without a row (-1 above all) gives the point (-1, -1) and an empty
// name, so the callers draw nothing for it.
void get_lugar(LugarFields& caller, double n);

// The world map's target: an overworld place, or -1 for none.
void set_objetivo(double n);

}  // namespace game
