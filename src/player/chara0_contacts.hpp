// What touching the floor's fixtures does to Chara0: a hole pulls her to its centre and she falls
// in, back to her safe spot; climbing zones start and end a climb; a safe-spot marker moves her
// safe spot; the pick-ups are collected. The fixtures belong to the world, a layer above hers,
// so she knows them by name; the pick-up by its family base.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class Chara0;

// Names the contacts' kinds as targets of Chara0's collision handler.
void declare_contacts(engine::KindId self);
// One contact of her collision handler; true when `with` was one of these kinds.
bool touch_contact(Chara0& p, engine::KindId with, engine::Instance& other);
// Alarm Chara0::kFall: one frame of the fall, and at its end the return to the safe spot.
void fall_step(Chara0& p);

}  // namespace game
