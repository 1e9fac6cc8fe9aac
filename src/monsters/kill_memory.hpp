// The memory of killed monsters (global.monsterTree): a killed placed monster stays away until
// the player passes a checkpoint, which forgets every kill. Dying and continuing keep it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/instance.hpp"

namespace game {

// "room-Object-id", the key a kill is remembered by.
std::string monsterTree_key(int room, std::string_view object, engine::InstanceId id);
// Remembers a kill unless the suit (1 or 3), glory mode, an enemy-puzzle watcher in the room
// (Puz_Enemigos, PUZ_M1_1) or a monster that came after the room started (`guardable` 0) says
// otherwise.
void monsterTree_save(int room, std::string_view object, engine::InstanceId id, double guardable);
bool monsterTree_has(int room, std::string_view object, engine::InstanceId id);
void monsterTree_reset();

}  // namespace game
