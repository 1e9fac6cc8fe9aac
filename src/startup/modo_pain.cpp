// CTRL_MODOPAINC, the glory-mode question of a new game. It is asked only once glory mode has
// been unlocked on this machine; otherwise the game goes straight on to the opening.
#include "engine/audio/audio.hpp"
#include "engine/core/runtime.hpp"
#include "rooms/room_catalogue.hpp"
#include "startup/startup.hpp"
#include "state/global.hpp"

namespace game {

ENGINE_REGISTER(CTRL_MODOPAINC);

namespace {
void on_to_the_opening() {
    if (const int room = room_of("R_Intro1"); room >= 0) engine::rt().goto_room(room);
}
}  // namespace

void CTRL_MODOPAINC::on_create() {
    rt().audio().stop_all();
    if (global.enablepain == 0) {
        on_to_the_opening();
        return;
    }
    alarm[kAsk] = kPauseFrames;
}

void CTRL_MODOPAINC::on_alarm(int n) {
    switch (n) {
        case kAsk: {
            dialog_init(dialog, kQuestionFile, kQuestionLine);
            auto& q = rt().create<Elegir>(x, y);
            q.txt = dialog_get(dialog);
            q.op1 = dialog_get(dialog);
            q.op2 = dialog_get(dialog);
            q.ctrl = id();
            dialog_close(dialog);
            break;
        }
        case kAnswer:  // in sel
            global.modopain = sel == 0 ? 0 : 1;
            alarm[kHandOn] = kPauseFrames;
            break;
        case kHandOn:
            on_to_the_opening();
            break;
        default:
            break;
    }
}

}  // namespace game
