// The Resizer service object: its alarms reopen the sound-effect gates that play_FX closes.
#include "state/resizer.hpp"

#include "engine/core/runtime.hpp"

namespace game {

ENGINE_REGISTER(Resizer);

void Resizer::on_room_start() {
    static engine::KindByName translator("GamePadMaper");
    const engine::KindId k = translator.get();
    if (k >= 0 && !rt().exists_kind(k)) rt().create_kind(k, 0, 0);
}

void Resizer::on_alarm(int n) {
    switch (n) {
        case kReopenDano:
            dano_fx = 1;
            break;
        case kReopenGolpe:
            atks = 1;
            break;
        case kReopenArbusto:
            bushes_fx = 1;
            break;
        case kReopenBoom:
            boom = 1;
            break;
        default:
            break;
    }
}

}  // namespace game
