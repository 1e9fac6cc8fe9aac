// Registration of the world fixtures' family base.
#include "families/obstaculo.hpp"

namespace game {

ENGINE_REGISTER(Obstaculo);

}  // namespace game
