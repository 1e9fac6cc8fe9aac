// Registration of the scene objects' family base.
#include "families/escena.hpp"

namespace game {

ENGINE_REGISTER(Escena);

}  // namespace game
