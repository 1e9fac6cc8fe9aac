// Registration of the talk template and of object 510, so that rooms and the bubble find them
// by name and by number before any talker exists.
#include "families/npc.hpp"

namespace game {

ENGINE_REGISTER(npc);
ENGINE_REGISTER(npcHabla);

}  // namespace game
