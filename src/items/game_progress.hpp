// The completion estimate of the running game that slot headers and the save screen show.
#pragma once

namespace game {

// 0..100: 100 when every counted part is complete, else the estimate rounded down and held to
// 0..99. The story counts `global.hacer` - 2 steps of 40 (`full` 0) or 41 (`full` 1).
double get_gameprogress_session(double full);

}  // namespace game
