#include "monsters/kill_memory.hpp"

#include "state/global.hpp"

namespace game {

void monsterTree_reset() { global.monsterTree.clear(); }

}  // namespace game
