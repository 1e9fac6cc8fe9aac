// The Resizer service object: alarms 8 to 11 reopen the sound-effect gates that play_FX closes.
#include "state/resizer.hpp"

namespace game {

ENGINE_REGISTER(Resizer);

void Resizer::on_alarm(int n) {
    switch (n) {
        case 8:
            dano_fx = 1;
            break;
        case 9:
            atks = 1;
            break;
        case 10:
            bushes_fx = 1;
            break;
        case 11:
            boom = 1;
            break;
        default:
            break;
    }
}

}  // namespace game
