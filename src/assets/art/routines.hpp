// The drawing routines by look kind. A routine draws one frame of one record; the families
// (witch, fixtures, effects, heads-up display, maps, screens, grounds, skies) each add their own.
// A routine that cannot draw every look its kind allows names a check, which the catalogue runs
// on each record so that such a record is skipped with a message instead of drawn.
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
// What is wrong with a look at a size, or "" when the routine can draw it.
using Check = std::string (*)(const Look& look, int width, int height);

struct Drawer {
    Routine draw = nullptr;
    Check check = nullptr;
    Drawer(Routine d = nullptr, Check c = nullptr) : draw(d), check(c) {}
};
using RoutineTable = std::map<std::string, Drawer, std::less<>>;

// nullptr for a kind nobody draws.
Routine find_routine(std::string_view kind);
// Why the look's routine cannot draw it at this size: "" when it can, a reason when its kind is
// unknown or its check refuses it.
std::string check_look(const Look& look, int width, int height);

void add_witch_routines(RoutineTable& table);
void add_fixture_routines(RoutineTable& table);
void add_prop_routines(RoutineTable& table);
void add_effect_routines(RoutineTable& table);
void add_hud_routines(RoutineTable& table);
void add_map_routines(RoutineTable& table);
void add_screen_routines(RoutineTable& table);
void add_ground_routines(RoutineTable& table);
void add_sky_routines(RoutineTable& table);
void add_ingredient_routines(RoutineTable& table);
void add_item_icon_routines(RoutineTable& table);
void add_shop_routines(RoutineTable& table);
void add_oracle_routines(RoutineTable& table);
void add_gate_routines(RoutineTable& table);  // puzzles_gates.cpp
void add_puzzle_switch_routines(RoutineTable& table);
void add_puzzle_arena_routines(RoutineTable& table);
// The monsters, one file a family group (monsters_*.cpp).
void add_slime_routines(RoutineTable& table);
void add_still_and_spider_routines(RoutineTable& table);
void add_flyer_routines(RoutineTable& table);
void add_hopper_routines(RoutineTable& table);
void add_charger_routines(RoutineTable& table);
// The dark rooms: candles, glows and lava.
void add_light_routines(RoutineTable& table);
// The monster auras, their warning, the tapping challenge's bar and the caught-monster icon.
void add_aura_routines(RoutineTable& table);
// The treasure hunter's service icon.
void add_hunter_routines(RoutineTable& table);
// The offers' figures: the portal guards.
void add_offer_routines(RoutineTable& table);
// The exchange chain's items.
void add_exchange_routines(RoutineTable& table);
// The recycling bins (recycling.cpp) and the museum's exhibits and signs (museum.cpp).
void add_recycling_routines(RoutineTable& table);
void add_museum_routines(RoutineTable& table);

}  // namespace art
