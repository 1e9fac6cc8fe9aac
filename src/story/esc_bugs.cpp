/*
 * Sets its story flag as soon as it is created, then destroys itself.
 */
#include "story/esc_bugs.hpp"

#include "engine/core/runtime.hpp"
#include "state/global.hpp"

namespace game {

ENGINE_REGISTER(ESC_Bugs);

void ESC_Bugs::on_create() {
    global.puzzle[kFlag] = 1;
    rt().destroy(*this);
}

}  // namespace game
