// The spell table: each of the ten spells' name and MP cost, read by the display's spell slots
// and by casting. Spell numbers are what the slots hold, not the orbs' item numbers.
#pragma once

#include <string>

namespace game {

inline constexpr int kSpellCount = 10;

// The caller's fields that bd_magias fills.
struct MagiaFields {
    std::string _nombre_;
    double _mp_ = 0;
};

// Fills the name (item text "spell" + (spell + 1)) and cost of spell 0..9; returns false and
// leaves the fields alone for any other number.
bool bd_magias(MagiaFields& caller, double spell);
// The cost alone, or -1 for a number that is no spell.
double magia_coste(double spell);

}  // namespace game
