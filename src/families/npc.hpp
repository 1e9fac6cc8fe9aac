// The talk template `npc`, which every character the hero can talk to derives from, and object
// 510 `npcHabla`, the talkers that show their talking frame (sub-image 1) while a dialogue
// bubble names them, by object number, as the speaker.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

// The bubble reads only its x, to put the tail on the side of the nearest talker when the hero
// speaks. Talkers add their own behaviour.
class npc : public engine::Instance {
    ENGINE_KIND(npc, engine::Instance)
};

// Object 510. A talker opts into the talking frame by deriving from this rather than from npc:
// many talkers animate through their frames, and for them frame 1 would mean nothing.
class npcHabla : public npc {
    ENGINE_KIND_N(npcHabla, npc, 510)
};

}  // namespace game
