// Registration of the bed, so that Dadad's house can place it by name.
#include "story/cama.hpp"

namespace game {

ENGINE_REGISTER(Cama);

}  // namespace game
