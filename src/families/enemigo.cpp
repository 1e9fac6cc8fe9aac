// Registration of the monster template, its life through the routines the monsters install,
// and its default answers: its own pose for the pictures and the ordinary monster's contact with
// the player.
#include "families/enemigo.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "families/jugador.hpp"
#include "state/global.hpp"

namespace game {

// Carries the shared part of a monster's life: creation arms an alarm, that alarm settles position
// and drawing order, and room start and death go through a replaceable table of routines. An entry
// left null skips its step. Contact damage also ends here, pausing the chase after a hit.
ENGINE_REGISTER(Enemigo);

namespace {
// Being local to the function, the table is built on first use, so a static initialiser in another
// source file can fill it whatever the initialisation order.
VidaEnemigo& vida() {
    static VidaEnemigo v;
    return v;
}
}  // namespace

void set_vida_enemigo(const VidaEnemigo& v) { vida() = v; }
const VidaEnemigo& vida_enemigo() { return vida(); }

void Enemigo::on_create() {
    guardable = 0;
    diff_depth = 0;
    factor_depth = 1;
    alarm[kFirstFrame] = 1;
}

void Enemigo::on_room_start() {
    if (vida().inicio_sala) vida().inicio_sala(*this);
}

void Enemigo::on_destroy() {
    if (natural == 0 && vida().muerte) vida().muerte(*this);
}

bool Enemigo::fundido(double paso) {
    a += paso;
    if (!engine::approx_ge(a, 1)) {
        alarm[kAppear] = 1;
        return false;
    }
    // The test is approximate, so the sum may end slightly off 1; with steps of 0.25 from 0, the
    // fourth call returns true.
    a = 1;
    return true;
}

void Enemigo::encarar(double d, int lado, int arriba, int abajo) {
    // Clears an earlier mirroring first, since only the left-facing branch sets -1: 200 gives the
    // mirrored side, 45 the up picture, 315 the down one.
    xs = 1;
    if (d < 45 || d > 315) {
        sprite_index = lado;
    } else if (d < 135) {
        sprite_index = arriba;
    } else if (d < 225) {
        sprite_index = lado;
        xs = -1;
    } else {
        sprite_index = abajo;
    }
}

double Enemigo::distancia_vecino() const {
    double nearest = std::numeric_limits<double>::infinity();
    rt().with<Enemigo>([&](Enemigo& e) {
        if (&e != this) nearest = std::min(nearest, engine::point_distance(x, y, e.x, e.y));
    });
    return nearest;
}

void remove_monster_silently(Enemigo& m) {
    m.natural = 1;
    m.rt().destroy(m);
}

void Enemigo::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("natural", natural);
    v.field("HP", HP);
    v.field("maxHP", maxHP);
    v.field("debil", debil);
    v.field("fuerte", fuerte);
    v.field("imu", imu);
    v.field("imu2", imu2);
    v.field("ok", ok);
    v.field("sp", sp);
}

void Enemigo::on_alarm(int n) {
    switch (n) {
        case kImmuneEnd:
            a = 1;
            imu = 0;
            break;
        case kRecover:
            ok = 1;
            break;
        case kFirstFrame:
            // The push-out runs before the depth is computed because the key depends on y, which a
            // push may change.
            if (vida().empujar) vida().empujar(*this);
            // A family that set its depth at creation keeps it.
            if (depth > -1) depth = clave_profundidad();
            break;
        default:
            break;
    }
}

PictureFields Enemigo::picture_fields() const { return {sub, xs, a}; }

void Enemigo::on_player_touch(Jugador& p) {
    if (hurt_player(p, ataque)) stop_chasing();
}

bool Enemigo::hurt_player(Jugador& p, double damage, double bottom, bool needs_ok) {
    if (p.imu != 0 || (needs_ok && global.ok == 0)) return false;
    if (!p.feet_meet(*this, bottom)) return false;
    p.hurt(damage);
    return true;
}

void Enemigo::stop_chasing() {
    // Another hit during the wait starts the 60 frames again.
    perseguir = 0;
    alarm[kChaseAgain] = 60;
}

}  // namespace game
