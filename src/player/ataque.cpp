// The spell shot's own life: its sound, flight, fade and drawing.
#include "player/ataque.hpp"

#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"

namespace game {

ENGINE_REGISTER(Ataque);

namespace {
constexpr engine::Pixel kUntinted = engine::rgba(255, 255, 255);
}  // namespace

void Ataque::on_create() {
    image_speed = 0.125;
    a = 1;
    play_FX(S_Golpe);
    arriba = 0;
    alarm[kNightLight] = 2;
    init = 0;
    elim_ = 0;
}

// Drawn over what stands above its line and under what stands below, as the hero is.
void Ataque::on_step() { depth = -(y - 9); }

void Ataque::on_alarm(int n) {
    switch (n) {
        case kFullFlight:
            // The shot keeps flying and hitting while it fades.
            if (a > 0) {
                a -= kFadeStep;
                alarm[kFullFlight] = 1;
            } else {
                rt().destroy(*this);
            }
            break;
        case kEnd:
        case kGone:
            rt().destroy(*this);
            break;
        default:
            break;
    }
}

void Ataque::on_outside_room() { rt().destroy(*this); }

void Ataque::on_draw() {
    rt().canvas().draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, direction, kUntinted, a);
}

void Ataque::schedule_end() {
    if (elim_ != 0) return;
    elim_ = 1;
    alarm[kEnd] = 1;
}

}  // namespace game
