#include "state/global.hpp"

namespace game {

Global global;

}  // namespace game
