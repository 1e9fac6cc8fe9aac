// The drawing routines by look kind. A routine draws one frame of one record; the families
// (witch, fixtures, effects, heads-up display, maps, screens, grounds, skies) each add their own.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "assets/art/catalogue.hpp"
#include "assets/art/paint.hpp"

namespace art {

struct Frame {
    Image& img;
    const Look& look;
    int number;  // seeds the texture noise, so each record has its own grain
    int index;   // frame being drawn, from 0
    int count;   // frames in the strip
    int xorigin = 0, yorigin = 0;
};

using Routine = void (*)(Frame&);
using RoutineTable = std::map<std::string, Routine, std::less<>>;

// nullptr for a kind nobody draws.
Routine find_routine(std::string_view kind);

void add_witch_routines(RoutineTable& table);
void add_fixture_routines(RoutineTable& table);
void add_prop_routines(RoutineTable& table);
void add_effect_routines(RoutineTable& table);
void add_hud_routines(RoutineTable& table);
void add_map_routines(RoutineTable& table);
void add_screen_routines(RoutineTable& table);
void add_ground_routines(RoutineTable& table);
void add_sky_routines(RoutineTable& table);

}  // namespace art
