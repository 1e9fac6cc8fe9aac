// Registration of the talk template and of object 510, so that rooms and the bubble find them
// by name and by number before any talker exists; the template's standing still.
#include "families/npc.hpp"

namespace game {

ENGINE_REGISTER(npc);
ENGINE_REGISTER(npcHabla);

void npc::stand_still() {
    speed = 0;
    image_index = 0;
    image_speed = 0;
}

}  // namespace game
