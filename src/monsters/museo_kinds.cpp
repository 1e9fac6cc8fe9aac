/*
 * Looks a monster kind's exact name up in kMoidKinds; the position found is its museum number.
 */
#include "monsters/museo_kinds.hpp"

namespace game {

int moid_de(std::string_view kind) {
    // Murci2 has no row of its own, so the scan below would answer -1.
    if (kind == "Murci2") return 21;
    for (int i = 0; i < kMoidCount; ++i)
        if (kMoidKinds[std::size_t(i)] == kind) return i;
    return -1;
}

}  // namespace game
