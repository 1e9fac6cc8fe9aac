// The chests that hold a dungeon key. The key counts toward the dungeon the room shows, so the
// lint holds each of these to a room that shows one.
#include <algorithm>
#include <iterator>

#include "items/chest_contents.hpp"

namespace game {

namespace {

// Sorted, for the search.
constexpr int kKeyChests[] = {6,   10,  12,  60,  61,  63,  141, 153, 156, 157, 209, 217, 227, 229,
                              234, 244, 245, 246, 247, 248, 271, 275, 297, 436, 447, 450, 451, 452,
                              453, 455, 456, 457, 458, 459, 460, 461, 462, 464, 608, 616};

}  // namespace

bool is_key_chest(int n) {
    return std::binary_search(std::begin(kKeyChests), std::end(kKeyChests), n);
}

}  // namespace game
