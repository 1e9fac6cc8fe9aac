// The whole game state, reached as `game::global` (global.HP, global.cofre[n]), as the game's
// code has always named it. Its fields are the lines of state/globals_list.hpp, where each
// global's type, value and moment are written once: start-up values are given by inic_globals(),
// new-game values by carga(), which sizes the tables. Numbers are doubles, as the game's
// arithmetic expects (gains, halves, timers); texts are strings.
#pragma once

#include "state/globals_fields.hpp"
#include "state/globals_list.hpp"

namespace game {

struct Global {
    // Every global at its declared value: the list's values as a fresh desktop state holds them,
    // tables without cells.
    Global();

    ORVANE_GLOBAL_FIELDS(ORVANE_GLOBALS)
};

extern Global global;

}  // namespace game
