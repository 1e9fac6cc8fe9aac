// The hover-shooters' flight (straight at one of eight directions, then a hover) and their ring.
#include "monsters/deadfa.hpp"

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "player/ataque_enemigo.hpp"
#include "player/chara0.hpp"
#include "world/walls.hpp"

namespace game {

ENGINE_REGISTER(Deadfa);
ENGINE_REGISTER(Deadfa2);
ENGINE_REGISTER(Foghost);

namespace {

constexpr DatosVolador kDeadfa{25, 4, 7, "viento", "fuego", 6, 15, 0};
constexpr DatosVolador kDeadfa2{38, 6, 12, "nada", "nada", 8, 9, 0};
constexpr DatosVolador kFoghost{1, 8, 12, "viento", "fuego", 4, 20, 0};

constexpr double kAnimacion = 0.12;

}  // namespace

// Calls Volador::on_create by name, so each kind, Foghost too, loads only its own data and never
// passes through Deadfa's values. The first ring waits a random time on top of kFireEvery, which
// keeps spiders of one room from firing in step.
void Deadfa::crear_con(const DatosVolador& d, const Aspecto& look) {
    Volador::on_create();
    preparar(d, look.lado, look.arriba, look.abajo);
    at_sp = look.shot;
    at_se2 = look.speed;
    at_time = look.time;
    atk = 0;
    alarm[kFire] = kFireEvery + whole(30);
}

void Deadfa::on_create() {
    const int body = sprite("sp_deadfa");
    crear_con(kDeadfa, {body, body, body, sprite("sp_at_deadfa"), 7.5, 4});
}

void Deadfa2::on_create() {
    const int body = sprite("sp_deadfa2");
    crear_con(kDeadfa2, {body, body, body, sprite("sp_at_deadfa2"), 9, 3});
}

void Deadfa::aparecer() {
    ok = 1;
    imu = 0;
    image_speed = kAnimacion;
    alarm[kDecide] = 30 + whole(60);
}

void Deadfa::on_step() {
    orientar();
    depth = -y;
}

bool Deadfa::ve_a_jugador() const {
    auto& r = rt();
    const Chara0* p = r.find<Chara0>();
    if (!p || r.distance_between(*this, *p) > kRingGap) return false;
    return r.collision_line(x, y, p->x, p->y, Colision::static_kind()) == nullptr;
}

// Shots last at_time + 30 frames, so 34 for Deadfa and 33 for Deadfa2.
void Deadfa::anillo() {
    for (int i = 0; i < 8; ++i)
        disparo_enemigo(x, y, 45.0 * i, at_se2, at_sp, int(at_time) + 30, ataque);
}

void Deadfa::on_alarm(int n) {
    switch (n) {
        case kDecide:
            // When it may not fly it asks again every 5 frames, so a ghost whose candle is lit
            // keeps the cycle alive without moving.
            if (ok != 0 && libre()) {
                // Eight headings: a draw of 3 gives 135 degrees, the top draw of 7 gives 315.
                direction = 45 * whole(7);
                // kDecide and kStop arm each other, flight then hover; dropping either one would
                // end the cycle.
                alarm[kStop] = 45 + whole(180);
                sp = spd;
                speed = spd;
                atk = 0;
                orientar();
            } else {
                alarm[kDecide] = 5;
            }
            break;
        case kStop: {
            // Too close to another monster, it keeps its speed and heading, and `atk` stays 0 from
            // the flight, so no ring comes until a later stop succeeds.
            if (distancia_vecino() < kCrowdGap) {
                alarm[kDecide] = 60;
                break;
            }
            alarm[kDecide] = 45 + whole(120);
            x = engine::round_even(x);
            y = engine::round_even(y);
            atk = 1;
            sp = 0;
            speed = 0;
            break;
        }
        case kFire:
            // Runs on in flight too; `atk` alone tells whether a ring may come out, so the first
            // one follows within 35 frames of a stop.
            alarm[kFire] = kFireEvery;
            if (atk == 1 && libre() && ve_a_jugador()) anillo();
            break;
        case kRecover:
            ok = 1;
            alarm[kDecide] = 1;
            image_speed = kAnimacion;
            x = engine::round_even(x);
            y = engine::round_even(y);
            break;
        default:
            Parent::on_alarm(n);
            break;
    }
}

void Deadfa::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("atk", atk);
}

// --- the fog ghost ------------------------------------------------------------------------------

void Foghost::on_create() {
    crear_con(kFoghost, {sprite("sp_foghost_lado"), sprite("sp_foghost_arriba"),
                         sprite("sp_foghost_abajo"), sprite("sp_at_foghost"), 7.5, 4});
    direction = 90;
    orientar();
}

// Leaves `imu` alone, unlike Deadfa's: libre() needs it at 1, and clearing it would keep the ghost
// grounded until its candle goes out.
void Foghost::aparecer() {
    ok = 1;
    image_speed = kAnimacion;
    alarm[kDecide] = 30 + whole(60);
}

void Foghost::on_step() {
    // With the candle lit the step leaves alone the sprite that on_user set.
    if (imu == 1) orientar();
    depth = -y;
}

void Foghost::on_alarm(int n) {
    if (n == kImmuneEnd) {
        a = 1;
        return;
    }
    Parent::on_alarm(n);
}

void Foghost::on_user(int n) {
    switch (n) {
        case kUserEncendida:
            imu = 0;
            sprite_index = sprite("sp_fogos_what");
            xs = 1;
            speed = 0;
            sp = 0;
            break;
        // This ring skips the tests of kFire: it comes out however far away she is and whatever
        // wall stands between. The next ring and the next flight then wait 90 frames.
        case kUserApagada:
            imu = 1;
            sprite_index = sprite("sp_foghost_abajo");
            xs = 1;
            anillo();
            alarm[kFire] = 90;
            alarm[kDecide] = 90;
            break;
        default:
            break;
    }
}

}  // namespace game
