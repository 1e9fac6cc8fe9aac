#include "frame/global.hpp"

namespace game {

Global global;

}  // namespace game
