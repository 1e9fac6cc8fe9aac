// The stand-in spider ambush: gone the frame after it is made.
#include "items/e_lucha1_standin.hpp"

#include "engine/core/runtime.hpp"

namespace game {

ENGINE_REGISTER(E_Lucha1);

void E_Lucha1::on_create() {
    visible = false;
    alarm[kEnd] = 1;
}

void E_Lucha1::on_alarm(int n) {
    if (n == kEnd) rt().destroy(*this);
}

}  // namespace game
