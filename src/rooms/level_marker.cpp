#include "rooms/level_marker.hpp"

namespace game {

ENGINE_REGISTER(MarcaNivel);

}  // namespace game
