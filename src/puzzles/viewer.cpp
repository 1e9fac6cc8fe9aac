#include "puzzles/viewer.hpp"

namespace game {

ENGINE_REGISTER(viewer);

}  // namespace game
