// Animated scenery placed in rooms: flowers out of step with each other, torches, the coast,
// water glints that come and go, and two retired kinds that remove themselves.
#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "frame/effects.hpp"
#include "frame/fx_common.hpp"

namespace game {

ENGINE_REGISTER(FloresAmarillas);
ENGINE_REGISTER(Antorcha);
ENGINE_REGISTER(Costa);
ENGINE_REGISTER(BrilloAgua);
ENGINE_REGISTER(FloresMoradas);
ENGINE_REGISTER(OBEScena);

void FloresAmarillas::on_create() {
    fx::default_sprite(*this, "sp_flores_amarillas");
    image_index = double(rt().random().whole(1));
    image_speed = 0;
    alarm[kAnimate] = int(rt().random().range(1, 30));
}

void FloresAmarillas::on_alarm(int n) {
    if (n == kAnimate) image_speed = 0.025;
}

void Antorcha::on_create() {
    fx::default_sprite(*this, "sp_antorcha");
    image_speed = 0.1;
}

void Costa::on_create() {
    fx::default_sprite(*this, "sp_costa");
    image_speed = 0.03;
}

void BrilloAgua::on_create() {
    fx::default_sprite(*this, "sp_brillo_agua");
    visible = false;
    image_speed = 0;
    alarm[kGlint] = 10 + int(rt().random().whole(70));
}

void BrilloAgua::on_alarm(int n) {
    if (n != kGlint) return;
    visible = true;
    image_index = 0;
    image_speed = 0.1;
}

void BrilloAgua::on_animation_end() {
    visible = false;
    image_speed = 0;
    alarm[kGlint] = 10 + int(rt().random().whole(70));
}

void FloresMoradas::on_create() { rt().destroy(*this); }
void OBEScena::on_create() { rt().destroy(*this); }

}  // namespace game
