// The floors that a save point and the continue after a death top the hero's points up to. Both
// read them from here, so that the two never disagree about what "part of her magic" is.
#pragma once

namespace game {

// Hit points: at least half the maximum, rounded up, and at least 10; never lowered.
double hp_floor(double hp, double max_hp);
// Magic points: at least 0.6 of the maximum, rounded up, and at least 15; never lowered. The
// floor itself never passes the maximum, so a hero who has no magic yet (maximum 0) keeps 0
// rather than showing magic she cannot hold.
double mp_floor(double mp, double max_mp);

}  // namespace game
