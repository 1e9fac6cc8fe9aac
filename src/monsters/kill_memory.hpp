// The memory of killed monsters (global.monsterTree): a killed placed monster stays away until
// the player passes a checkpoint, which forgets every kill.
#pragma once

namespace game {

void monsterTree_reset();

}  // namespace game
