// The shield's fades, its following her, and what it does to the bullet and the blade creature.
#include "player/at_escudo.hpp"

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "families/blanco.hpp"
#include "player/chara0.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"

namespace game {

// Runs the shield as a chain of two alarms: on_create arms the fade-in, which re-arms itself until
// the ring is opaque, and after kEspera frames the fade-out does the same until it ends her
// immunity and destroys the ring. Meanwhile on_step keeps the offset that on_create measured. Only
// Blanco contacts are settled here; an enemy shot settles its own in AtaqueEnemigo::tocar_escudo.
ENGINE_REGISTER(AT_Escudo);

namespace {
constexpr double kFadeStep = 0.1;
}  // namespace

void AT_Escudo::declare(engine::KindDecl& d) { d.collides_with<Blanco>(); }

void AT_Escudo::on_create() {
    if (sprite_index < 0) sprite_index = rt().sprites().number_of("sp_at_escudo");
    image_alpha = 0;
    alarm[kFadeIn] = 1;
    play_FX(S_Orbe);
    if (Chara0* p = rt().find<Chara0>()) {
        // Her immunity lasts as long as the shield, not its usual 40 frames.
        p->imu = 1;
        p->alarm[Jugador::kInvulnerableEnd] = -1;
        diffx = x - p->x;
        diffy = y - p->y;
    }
}

void AT_Escudo::on_step() {
    image_angle += kGiro;
    if (Chara0* p = rt().find<Chara0>()) {
        x = p->x + diffx;
        y = p->y + diffy;
    }
}

void AT_Escudo::on_alarm(int n) {
    if (n == kFadeIn) {
        image_alpha += kFadeStep;
        // Ten additions of 0.1 give 0.9999999999999999, so an exact test would cost an eleventh
        // frame.
        if (engine::approx_ge(image_alpha, 1)) {
            image_alpha = 1;
            alarm[kFadeOut] = kEspera;
        } else {
            alarm[kFadeIn] = 1;
        }
    } else if (n == kFadeOut) {
        image_alpha -= kFadeStep;
        // Likewise, ten steps down from 1 leave about 1.4e-16, not 0.
        if (!engine::approx_le(image_alpha, 0)) {
            alarm[kFadeOut] = 1;
            return;
        }
        // Even a hit's immunity begun under the shield ends here.
        if (Chara0* p = rt().find<Chara0>()) p->imu = 0;
        rt().destroy(*this);
    }
}

void AT_Escudo::on_collision(engine::KindId with, engine::Instance& other) {
    if (with == Blanco::static_kind())
        tocar_blanco(static_cast<Blanco&>(other));
    else
        Parent::on_collision(with, other);
}

void AT_Escudo::tocar_blanco(Blanco& b) {
    // Measured from the shield to the thing, so the angle points away from her.
    const double d = engine::point_direction(x, y, b.x, b.y);
    if (b.fila_disparo() == FilaDisparo::Bullet) {
        if (b.devolvible()) b.devolver(d);
    } else if (b.fila_disparo() == FilaDisparo::Girofa) {
        b.direction = diagonal_de(d);
    }
}

void AT_Escudo::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("diffx", diffx);
    v.field("diffy", diffy);
}

// For example 100 gives 145 / 90 = 1.61, rounded to 2, so 135. From 0, the tie 0.5 rounds to the
// even 0 and gives -45, returned as 315.
double diagonal_de(double d) {
    const double r = engine::round_even((d + 45) / 90) * 90 - 45;
    return r < 0 ? r + 360 : r;
}

}  // namespace game
