// Bursts that play their animation once and go: the puff (with and without its sound), the
// explosion and the hit spark.
#include "engine/core/runtime.hpp"
#include "frame/effects.hpp"
#include "frame/fx_common.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"

namespace game {

ENGINE_REGISTER(FX_Boom);
ENGINE_REGISTER(FX_BoomLight);
ENGINE_REGISTER(FX_Explosion);
ENGINE_REGISTER(FX_Golpe);

namespace {
void puff(engine::Instance& i) {
    fx::default_sprite(i, "sp_fx_boom");
    i.image_speed = 0.2;
    i.depth = -i.y;
}
}  // namespace

void FX_Boom::on_create() {
    puff(*this);
    // The puff's sound is rate-limited by play_FX, so many puffs at once sound as one.
    play_FX(S_Boom);
}
void FX_Boom::on_animation_end() { rt().destroy(*this); }

void FX_BoomLight::on_create() { puff(*this); }
void FX_BoomLight::on_animation_end() { rt().destroy(*this); }

void FX_Explosion::on_create() {
    fx::default_sprite(*this, "sp_fx_explosion");
    image_speed = 0.2;
    play_FX(S_Boom);
}
void FX_Explosion::on_animation_end() { rt().destroy(*this); }

// The angle is set by the creator after creation, so it is read a frame later.
void FX_Golpe::on_create() {
    fx::default_sprite(*this, "sp_fx_golpe");
    image_speed = 0.25;
    depth = -y;
    alarm[kReadAngle] = 1;
}

void FX_Golpe::on_alarm(int n) {
    if (n == kReadAngle && image_angle == 90) depth = -(y + 15);
}

void FX_Golpe::on_animation_end() { rt().destroy(*this); }

}  // namespace game
