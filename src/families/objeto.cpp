// Registration of the item pick-up, so that the freezes and the rooms find it before the drops
// that make it exist.
#include "families/objeto.hpp"

namespace game {

ENGINE_REGISTER(Objeto);

}  // namespace game
