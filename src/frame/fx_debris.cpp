// Debris that flies off and fades: a leaf that drifts and sways, a barrel shard that spins.
#include <cmath>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "engine/gfx/canvas.hpp"
#include "frame/effects.hpp"
#include "frame/fx_common.hpp"
#include "state/global.hpp"

namespace game {

// Moves two kinds of debris and fades them out through alarms that set themselves again until the
// alpha is spent and the instance destroys itself. The leaf flies first and then sways down, while
// the shard keeps its speed and turns with each fade step.
ENGINE_REGISTER(FX_Hoja);
ENGINE_REGISTER(TrozoBarril);

namespace {
constexpr double kDesertPlace = 12;
}

// --- FX_Hoja -------------------------------------------------------------------------------

void FX_Hoja::on_create() {
    fx::default_sprite(*this, global.lugar == kDesertPlace ? "sp_hoja_des" : "sp_fx_hoja");
    speed = 4;
    r = rt().random().real(359);
    alarm[kDrift] = 10;
    alarm[kStartFading] = 20;
}

// Once it has stopped, r (taken as radians) sways it sideways while it sinks.
void FX_Hoja::on_step() {
    // Until kDrift fires, the leaf is moved by its speed alone.
    if (!drifting) return;
    x += 6 * std::cos(r);
    y += 0.5;
    r += 0.2;
}

void FX_Hoja::on_alarm(int n) {
    if (n == kDrift) {
        speed = 0;
        // Drifting starts at alarm 10 and fading at 20, so the leaf sways for a while at full
        // strength.
        drifting = true;
    } else if (n == kStartFading || n == kFade) {
        a -= 0.02;
        // Repeated subtraction of 0.02 may end a hair above zero, hence the small tolerance. An
        // alpha of 1 lasts 50 such steps.
        if (a <= engine::kEpsilon)
            rt().destroy(*this);
        else
            alarm[kFade] = 1;
    }
}

void FX_Hoja::on_draw() {
    rt().canvas().draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale,
                                  direction + r, engine::rgba(255, 255, 255), a);
}

// --- TrozoBarril ---------------------------------------------------------------------------

void TrozoBarril::on_create() {
    fx::default_sprite(*this, "sp_trozo_barril");
    // 4.0 is entered three times among six, which weights the choice towards it.
    speed = rt().random().choose({3.0, 4.0, 6.0, 4.0, 1.0, 4.0});
    spin = rt().random().choose({5.0, 10.0, 20.0, 15.0});
    image_angle = rt().random().real(359);
    alarm[kStartFading] = 5;
}

void TrozoBarril::on_alarm(int n) {
    if (n != kStartFading && n != kFade) return;
    image_alpha -= 0.025;
    // The turn belongs to the fade: from alpha 1 there are 40 steps, so a spin of 5 adds up to 200
    // degrees.
    image_angle += spin;
    if (image_alpha <= engine::kEpsilon)
        rt().destroy(*this);
    else
        alarm[kFade] = 1;
}

}  // namespace game
