// Effects that fade in, hold and fade out: a chest's prize rising on the overlay, the healing
// ring on the hero and the flame that burns a while (and goes out at once on a wall).
#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "engine/gfx/canvas.hpp"
#include "families/jugador.hpp"
#include "frame/effects.hpp"
#include "frame/fx_common.hpp"

namespace game {

ENGINE_REGISTER(FX_Cofre);
ENGINE_REGISTER(FX_Cura);
ENGINE_REGISTER(FX_Llama);

namespace {
using engine::kEpsilon;
constexpr int kHold = 60;
const engine::Pixel kWhite = engine::rgba(255, 255, 255);

// Alarm kFadeIn of a fade-hold-fade effect: the alpha rises by `step` until whole, then holds.
template <class Fx>
void rise_then_hold(Fx& fx, double& a, double step) {
    a += step;
    if (a >= 1 - kEpsilon) {
        a = 1;
        fx.alarm[Fx::kFadeOut] = kHold;
    } else {
        fx.alarm[Fx::kFadeIn] = 1;
    }
}

// Alarm kFadeOut: the alpha falls by `step` and the effect goes when it is gone.
template <class Fx>
void fall_then_go(Fx& fx, double& a, double step) {
    a -= step;
    if (a <= kEpsilon)
        engine::rt().destroy(fx);
    else
        fx.alarm[Fx::kFadeOut] = 1;
}
}  // namespace

// --- FX_Cofre ------------------------------------------------------------------------------

void FX_Cofre::on_create() { alarm[kFadeIn] = 1; }

void FX_Cofre::on_alarm(int n) {
    if (n == kFadeIn) {
        y -= 1.5;
        rise_then_hold(*this, a, 0.05);
    } else if (n == kFadeOut) {
        xs += 0.05;
        fall_then_go(*this, a, 0.05);
    }
}

void FX_Cofre::on_draw_overlay() {
    const engine::View& v = rt().view();
    rt().canvas().draw_sprite_ext(sprite_index, sub, x - v.x, y - v.y, xs, xs, 0, kWhite, a);
}

// --- FX_Cura -------------------------------------------------------------------------------

void FX_Cura::on_create() {
    image_speed = 0.15;
    alarm[kFadeIn] = 1;
}

// The ring sits on the hero and is drawn just in front of her.
void FX_Cura::on_step() {
    if (const Jugador* hero = rt().find<Jugador>()) {
        x = hero->x;
        y = hero->y;
        depth = hero->depth - 1;
    }
}

void FX_Cura::on_alarm(int n) {
    if (n == kFadeIn) {
        s += 0.1;
        rise_then_hold(*this, a, 0.1);
    } else if (n == kFadeOut) {
        s += 0.025;
        fall_then_go(*this, a, 0.05);
    }
}

void FX_Cura::on_draw() {
    rt().canvas().draw_sprite_ext(sprite_index, image_index, x, y, s, s, 0, kWhite, a);
}

// --- FX_Llama ------------------------------------------------------------------------------

void FX_Llama::on_create() {
    fx::default_sprite(*this, "sp_fx_llama");
    if (rt().place_meeting(*this, x, y, fx::wall_kind())) {
        rt().destroy(*this);
        return;
    }
    image_speed = 0.1;
    depth = -(y - 12);
    image_alpha = 0;
    image_yscale = 0;
    alarm[kGrow] = 1;
}

// A wall that appears under it later puts it out too.
void FX_Llama::on_step() {
    if (rt().place_meeting(*this, x, y, fx::wall_kind())) rt().destroy(*this);
}

void FX_Llama::on_alarm(int n) {
    if (n == kGrow) {
        image_alpha += 0.1;
        image_yscale += 0.1;
        if (image_alpha >= 1 - kEpsilon) {
            image_alpha = 1;
            image_yscale = 1;
            // The first step down comes as the burn ends: fully lit for exactly the burn.
            alarm[kDieDown] = 45 + int(rt().random().whole(35));
        } else {
            alarm[kGrow] = 1;
        }
    } else if (n == kDieDown) {
        image_alpha -= 0.1;
        if (image_alpha <= kEpsilon)
            rt().destroy(*this);
        else
            alarm[kDieDown] = 1;
    }
}

}  // namespace game
