// The stationary boss's bullet: its fade-in, and what it does to the monsters, the walls and her.
#include "player/bullet.hpp"

#include <string>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "families/enemigo.hpp"
#include "frame/effects.hpp"
#include "player/chara0.hpp"
#include "player/golpes.hpp"

namespace game {

// Takes one shot through its stages: crear_bullet places it still and transparent, its alarm fades
// it in, and lanzar_bullet sets it moving. Two flags steer the rest: ok lets devolver act, and
// devuelto, which devolver sets, lets the shot harm monsters. Contacts come in through
// on_collision, and a hit that takes effect ends with the bullet destroyed.
ENGINE_REGISTER(Bullet);

namespace {

constexpr double kFadeStep = 0.1;
constexpr double kDistanciaAlJefe = 48;
constexpr double kVelocidad = 6;

int sprite_del_bullet() { return engine::rt().sprites().number_of("sp_bullet_jefe"); }

}  // namespace

void Bullet::declare(engine::KindDecl& d) {
    d.collides_with<Enemigo>().collides_with<Chara0>().collides_with<Blanco>();
}

void Bullet::on_create() {
    sprite_index = sprite_del_bullet();
    image_alpha = 0;
    alarm[kFadeIn] = 1;
    devuelto = 0;
    ok = 0;
    poder = 10;
}

void Bullet::on_alarm(int n) {
    if (n != kFadeIn) return;
    image_alpha += kFadeStep;
    // Ten additions of 0.1 give 0.9999999999999999, so a plain comparison with 1 would cost an
    // eleventh alarm.
    if (engine::approx_ge(image_alpha, 1))
        image_alpha = 1;
    else
        alarm[kFadeIn] = 1;
}

// Turns the shot without touching its speed. Setting devuelto makes devolvible false, so a second
// call does nothing.
void Bullet::devolver(double dir) {
    if (!devolvible()) return;
    devuelto = 1;
    direction = dir;
}

void Bullet::on_outside_room() { rt().destroy(*this); }

void Bullet::on_collision(engine::KindId with, engine::Instance& other) {
    if (with == Enemigo::static_kind()) {
        tocar_monstruo(static_cast<Enemigo&>(other));
    } else if (with == Chara0::static_kind()) {
        tocar_heroe(static_cast<Chara0&>(other));
    } else if (with == Blanco::static_kind()) {
        if (static_cast<Blanco&>(other).fila_disparo() == FilaDisparo::Muro) estallar();
    } else {
        Parent::on_collision(with, other);
    }
}

// Only once sent back, and once per monster: no element, no bracelet, a fixed 10.
void Bullet::tocar_monstruo(Enemigo& m) {
    if (devuelto == 0 || m.imu != 0 || m.lastatk == id()) return;
    if (m.regla_hechizo() == ReglaHechizo::JefeFijo) m.acortar_espera(2);
    m.lastatk = id();
    m.sp = 0;
    m.alarm[Enemigo::kDecide] = 30;
    m.speed = 0;
    m.HP -= poder;
    m.imu = 1;
    m.alarm[Enemigo::kImmuneEnd] = 40;
    m.a = 0.6;
    m.ok = 0;
    if (m.para_tras_golpe()) m.alarm[Enemigo::kRecover] = 30;
    // The animation speed is kept in pisp before it is zeroed; in the other order it would be
    // lost.
    m.pisp = m.image_speed;
    m.image_speed = 0;
    // The position is copied before the monster may be destroyed, because the glow below still
    // needs it.
    const double mx = m.x, my = m.y;
    if (m.HP <= 0) rt().destroy(m);
    rt().create<FX_Explosion>(x, y);
    static engine::KindByName oscuridad("Oscuridad");
    if (oscuridad.get() != engine::kUnknownKind && rt().exists_kind(oscuridad.get()))
        rt().create<BrilloFuego>(mx, my);
    rt().destroy(*this);
}

// Sent back or not: a bullet that comes back to her hurts her all the same.
void Bullet::tocar_heroe(Chara0& p) {
    // While she is immune the bullet is not used up: it flies on and can still hit her later.
    if (p.imu != 0) return;
    rt().create<FX_Explosion>(x, y);
    p.hurt(poder);
    rt().destroy(*this);
}

void Bullet::estallar() {
    rt().create<FX_Explosion>(x, y);
    rt().destroy(*this);
}

void Bullet::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("devuelto", devuelto);
    v.field("ok", ok);
    v.field("poder", poder);
}

Bullet& crear_bullet(double x, double y, double direction) {
    // Whole pixels: the four directions' sines and cosines are not exact.
    const double dx = engine::round_even(engine::lengthdir_x(kDistanciaAlJefe, direction));
    const double dy = engine::round_even(engine::lengthdir_y(kDistanciaAlJefe, direction));
    Bullet& b = engine::rt().create<Bullet>(x + dx, y + dy);
    b.direction = direction;
    return b;
}

// Speed and ok change together: until ok is set devolvible is false, so a bullet still fading in
// cannot be sent back.
void lanzar_bullet(Bullet& b) {
    b.speed = kVelocidad;
    b.ok = 1;
}

}  // namespace game
