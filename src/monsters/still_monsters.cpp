// The stationary monsters' life: creation from their row, the quick fade-in, the late start of
// the sway, recovery, drawing, Rocky's solidity and the flower's death by the dig.
#include "monsters/still_monsters.hpp"

#include <string>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "engine/gfx/canvas.hpp"
#include "monsters/museo_kinds.hpp"
#include "player/spell_effects.hpp"
#include "state/global.hpp"

namespace game {

ENGINE_REGISTER(MonstruoQuieto);
ENGINE_REGISTER(FlorVeneno);
ENGINE_REGISTER(Bobus);
ENGINE_REGISTER(Rocky);

namespace {
// The case numbers are positions in kQuietos, so reordering that table means changing this switch
// too; row 0 takes the default.
int sprite_de(engine::Runtime& r, std::size_t fila) {
    switch (fila) {
        case 1:
            return r.sprites().number_of("sp_bobus");
        case 2:
            return r.sprites().number_of("sp_rocky");
        default:
            return r.sprites().number_of("sp_florveneno");
    }
}
}  // namespace

void MonstruoQuieto::on_create() {
    Parent::on_create();
    auto& r = rt();
    const FilaQuieto& f = fila();
    // The row's index comes from its address, so fila() must return a reference into kQuietos
    // itself, not a copy. Rocky's &kQuietos[2] gives 2, hence sp_rocky.
    sprite_index = sprite_de(r, std::size_t(&f - kQuietos.data()));
    if (f.sombra > 0) sp_sombra = r.sprites().number_of("sp_sombra");
    solid = f.solido;
    maxHP = HP = 1;
    ataque = global.modopain != 0 ? f.contacto_gloria : f.contacto;
    debil = "todo";
    fuerte = "nada";
    moid_ = moid_de(kind_name());
    // muerte_enemigo() compares its 0 to 100 roll with this, so where the aura rule allows one,
    // the aura comes at any roll below 100.
    moid_prob = 100;
    if (f.diff_depth != 0) diff_depth = f.diff_depth;
    sub = -1;
    image_index = 0;
    image_speed = 0;
    // It starts fully transparent with imu 1 and ok 0, and the kAppear alarm one frame later
    // begins the fade that ends this state.
    a = 0;
    imu = 1;
    ok = 0;
    lastatk = engine::kNoone;
    natural = 0;
    alarm[kAppear] = 1;
    // rnd(30): random(30) rounded.
    alarm[kAnimar] = 2 + engine::round_int(r.random().real(30));
}

void MonstruoQuieto::on_alarm(int n) {
    switch (n) {
        case kAppear:
            // ok and imu change only on the pass where fundido() answers true.
            if (!fundido(kFadeIn)) break;
            ok = 1;
            imu = 0;
            break;
        // This alarm was set 2 to 32 frames ahead at creation; until it rings, the picture holds
        // frame 0.
        case kAnimar:
            image_speed = kSway;
            break;
        case kRecover:
            Parent::on_alarm(n);
            // Set after the parent's recovery so that this speed is the one that stands, twice the
            // ordinary sway.
            image_speed = kSwayTrasGolpe;
            break;
        default:
            Parent::on_alarm(n);
            break;
    }
}

void MonstruoQuieto::on_draw() {
    auto& canvas = rt().canvas();
    const double sombra = fila().sombra;
    // The shadow is drawn first so that it lies under the body, and both use the alpha a, so they
    // fade in together.
    if (sombra > 0)
        canvas.draw_sprite_ext(sp_sombra, 0, x, y - sombra, 1, 1, 0, engine::from_bgr(0xFFFFFF), a);
    // With sub at -1 the running animation shows; any other value picks a fixed frame.
    const double frame = sub == -1 ? image_index : sub;
    canvas.draw_sprite_ext(sprite_index, frame, x, y, xs, ys, r, engine::from_bgr(c), a);
}

void MonstruoQuieto::on_destroy() {
    // Solidity is dropped first, so nothing the parent's on_destroy does finds this monster
    // blocking the spot.
    solid = false;
    Parent::on_destroy();
}

void FlorVeneno::declare(engine::KindDecl& d) { d.collides_with<AT_Excavarr>(); }

void FlorVeneno::on_create() {
    Parent::on_create();
    // Has to follow the parent's creation, or an alarm armed there would remain; -1 turns it off.
    alarm[kFirstFrame] = -1;
}

void FlorVeneno::on_collision(engine::KindId with, engine::Instance& other) {
    if (other.is<AT_Excavarr>()) {
        rt().destroy(*this);
        // Returning here keeps the parent's contact handling from running on a flower already
        // destroyed.
        return;
    }
    Parent::on_collision(with, other);
}

}  // namespace game
