// Registration of the player's family base, so that the shared services find her by it.
#include "families/jugador.hpp"

namespace game {

ENGINE_REGISTER(Jugador);

}  // namespace game
