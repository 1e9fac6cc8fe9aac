// The Resizer service object: its alarms reopen the sound-effect gates that play_FX closes.
#include "state/resizer.hpp"

namespace game {

ENGINE_REGISTER(Resizer);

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
