// The hop: the target rises 4 pixels a frame to 32 and comes down again, shown on frame 0 in
// the air and frame 1 once landed; the hop object then goes.
#include "player/saltador.hpp"

#include "engine/core/runtime.hpp"
#include "player/chara0.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"

namespace game {

ENGINE_REGISTER(Saltador);

namespace {
constexpr double kHopStep = 4, kHopTop = 32;
}  // namespace

void Saltador::on_create() {
    visible = false;
    play_FX(S_Salto);
}

void Saltador::on_step() {
    auto& rt = engine::rt();
    // Only the player carries a hop height; a target gone or of another kind ends the hop.
    Chara0* t = rt.get<Chara0>(target);
    if (!t) {
        rt.destroy(*this);
        return;
    }
    if (subiendo != 0) {
        t->sub = 0;
        t->ysal += kHopStep;
        if (t->ysal >= kHopTop) subiendo = 0;
        return;
    }
    t->ysal -= kHopStep;
    if (t->ysal > 0) return;
    t->ysal = 0;
    t->sub = 1;
    rt.destroy(*this);
}

}  // namespace game
