// The stand-in of the punishment cave's fight.
#include "puzzles/e_lucha_castigo_standin.hpp"

#include "engine/core/runtime.hpp"
#include "puzzles/scene_steps.hpp"

namespace game {

ENGINE_REGISTER(E_LuchaCastigo);

void E_LuchaCastigo::on_create() {
    visible = false;
    alarm[kEnd] = 1;
}

void E_LuchaCastigo::on_alarm(int n) {
    if (n != kEnd) return;
    devolver_control_ctrl(*this);
    rt().destroy(*this);
}

}  // namespace game
