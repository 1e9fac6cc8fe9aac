// The spell table: names come from the item texts, costs are fixed here.
#include "state/bd_magias.hpp"

#include <array>
#include <cmath>
#include <string>

#include "state/texts.hpp"

namespace game {

namespace {

constexpr std::array<double, kSpellCount> kCost{1, 3, 15, 5, 5, 2, 5, 7, 30, 5};

// The table index of a spell number, or -1 (fractions and NaN are no spell).
int spell_index(double spell) {
    if (!(spell >= 0 && spell < kSpellCount) || spell != std::floor(spell)) return -1;
    return int(spell);
}

}  // namespace

bool bd_magias(MagiaFields& caller, double spell) {
    const int s = spell_index(spell);
    if (s < 0) return false;
    caller._nombre_ = itemtext_get("spell" + std::to_string(s + 1));
    caller._mp_ = kCost[std::size_t(s)];
    return true;
}

double magia_coste(double spell) {
    const int s = spell_index(spell);
    return s < 0 ? -1 : kCost[std::size_t(s)];
}

}  // namespace game
