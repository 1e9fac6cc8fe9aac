// Registration of the player's family base, so that the shared services find her by it, and
// her feet box.
#include "families/jugador.hpp"

#include "engine/core/runtime.hpp"

namespace game {

ENGINE_REGISTER(Jugador);

bool Jugador::feet_meet(const engine::Instance& other, double bottom) const {
    for (engine::Instance* i :
         engine::rt().instances_in_rectangle(x - 9, y + 12, x + 9, y + bottom, other.kind(), this))
        if (i == &other) return true;
    return false;
}

}  // namespace game
