// The monster kinds of the museum, `moid_` 0 to 27: one numbering for the monsters, their auras
// and global.mus_monster[]. Each family sets its `moid_` from this table by its kind's name.
#pragma once

#include <array>
#include <string_view>

namespace game {

inline constexpr int kMoidCount = 28;

// By `moid_`; 21 holds both bats (Murci, Murci2), 23 the walking hazard Girofa.
inline constexpr std::array<std::string_view, kMoidCount> kMoidKinds{
    "Arana",  "Arana2",   "Arana3",    "Arana4",     "PolloViento", "Braro",   "Braro2",
    "Braro3", "Cangrejo", "Cangrejo2", "Deadfa",     "Deadfa2",     "Foghost", "Gholest",
    "Meko",   "Meko2",    "Minoculo",  "Mocus",      "Mocus2",      "Mocus3",  "Mocus4",
    "Murci",  "Gusa",     "Girofa",    "FlorVeneno", "Sweetomb",    "Bobus",   "Rocky"};

// The `moid_` of a kind's name; -1 for every kind outside the museum (HadaMocus, the bosses).
int moid_de(std::string_view kind);

}  // namespace game
