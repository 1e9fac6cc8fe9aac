// The persistent service object Resizer: the four rate gates of noisy sound effects (explosion
// puff, bush, spell hit, damage) and the alarms that reopen them.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class Resizer : public engine::Instance {
    ENGINE_KIND(Resizer, engine::Instance)
  public:
    Resizer() { persistent = true; }

    // Every room gets its own input translator (GamePadMaper, a layer above: made by name).
    void on_room_start() override;

    // Alarms: each reopens one gate, named after its sound.
    enum : int {
        kReopenDano = 8,
        kReopenGolpe = 9,
        kReopenArbusto = 10,
        kReopenBoom = 11,
    };

    // 1: the effect may sound; 0: it sounded (or was asked for) too recently.
    double boom = 1, bushes_fx = 1, atks = 1, dano_fx = 1;

    void on_alarm(int n) override;
};

}  // namespace game
