// The countdown. The clock runs on while a bubble is open (the world's freeze leaves TIMER be),
// but the drain waits for her to have control, so that a bubble at 0 cannot kill her unseen.
#include "puzzles/countdown.hpp"

#include "engine/core/runtime.hpp"
#include "frame/ctrl.hpp"
#include "player/damage.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"

namespace game {

ENGINE_REGISTER(TIMER);
ENGINE_REGISTER(RESET_TIMER);

void TIMER::on_create() {
    Parent::on_create();
    alarm[kShow] = 1;
}

void TIMER::on_alarm(int n) {
    CTRL* ctrl = rt().find<CTRL>();
    if (n == kShow) {
        if (ctrl) {
            ctrl->tiempo_restante = global.tiempo_restante;
            ctrl->r_tim = 1;
            rt().perform_user(*ctrl, CTRL::kRefreshCountdown);
        }
        alarm[kSecond] = kFirstSecond;
        return;
    }
    if (n != kSecond) return;
    alarm[kSecond] = kSecondFrames;
    if (global.tiempo_restante > 0) {
        global.tiempo_restante -= 1;
        if (ctrl) {
            ctrl->tiempo_restante -= 1;
            rt().perform_user(*ctrl, CTRL::kRefreshCountdown);
        }
    } else if (global.tiempo_restante == 0 && global.HP > 0 && global.ok == 1) {
        quitar_vida(kDrain);
        play_FX(S_Error);
    }
}

void RESET_TIMER::on_create() {
    Parent::on_create();
    reset_countdown();
}

void reset_countdown() { global.tiempo_restante = -1; }

}  // namespace game
