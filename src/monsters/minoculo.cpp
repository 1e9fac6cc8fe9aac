// The floating eye: the fade-in that waits for her control, the decision between a chase and a
// wander, the glide and its bump, the bob and the blink.
#include "monsters/minoculo.hpp"

#include <cmath>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "engine/gfx/canvas.hpp"
#include "families/jugador.hpp"
#include "monsters/vuelo.hpp"
#include "state/global.hpp"
#include "world/ground_marks.hpp"
#include "world/walls.hpp"

namespace game {

ENGINE_REGISTER(Minoculo);

namespace {

constexpr double kAlcance = 240;  // she is chased only nearer than this
constexpr double kVecino = 48;    // another monster this near keeps it moving
constexpr int kCerrado = 1;       // the frame with the eye closed

double rnd(engine::Runtime& r, double n) { return engine::round_even(r.random().real(n)); }

}  // namespace

// The template's creation runs first so that the values set here win. The eye starts with ok 0 and
// imu 1, and both flip only when kAppear completes. Until then sub holds the closed frame.
void Minoculo::on_create() {
    Parent::on_create();
    auto& rt = this->rt();
    moid_ = 16;
    moid_prob = 12;
    maxHP = HP = 20;
    debil = "nada";
    fuerte = "nada";
    ataque = global.modopain != 0 ? 8 : 5;
    spd = 2;
    spd2 = 1;
    imu = 1;
    ok = 0;
    lastatk = engine::kNoone;
    natural = 0;
    sp = 0;
    cosi = sini = 0;
    a = 0;
    xs = ys = 1;
    r = 0;
    c = 0xFFFFFF;
    direction = rt.random().choose({0.0, 90.0, 180.0, 270.0});
    alarm[kAppear] = 1;
    sub = kCerrado;
    image_speed = 0;
    diff_depth = 0;
    ctime = 90;
    perseguir = 1;
    whdir = rt.random().real(1) < 0.5 ? 1 : -1;
    spr_lado = rt.sprites().number_of("sp_minoculo_lado");
    spr_arriba = rt.sprites().number_of("sp_minoculo_arriba");
    spr_abajo = rt.sprites().number_of("sp_minoculo_abajo");
    desp_y = 0;
    dirvu = 0;
    stimer = 15;
    // One box whichever way it faces.
    mask_index = spr_lado;
    // Needs direction and the three facing sprites, so it comes after all of them are set.
    renovar_cara();
    alarm[kEmpujeVuelo] = 1;
    alarm[kParpadeo] = 30 + int(rnd(rt, 240));
    depth = clave_profundidad();
}

// The walkers' push-out would take it off the holes it floats over.
void Minoculo::on_room_start() {
    Parent::on_room_start();
    // Asked after the template's room start, so an eye no longer alive by then is not pushed.
    if (alive()) recalcula_voladores(*this);
}

void Minoculo::on_alarm(int n) {
    switch (n) {
        case kAppear:
            if (!fundido(0.05)) return;
            // While global.ok is 0 the waking is retried every 20 frames, and the eye stays closed
            // with imu 1 and ok 0.
            if (global.ok == 0) {
                alarm[kAppear] = 20;
                return;
            }
            ok = 1;
            imu = 0;
            sp = spd2;
            // -1 hands the drawn frame back to image_index, which the blink alarms change.
            sub = -1;
            alarm[kDecide] = 60 + int(rnd(rt(), ctime));
            return;
        case kDecide:
            pensar();
            return;
        case kRecover:
            Parent::on_alarm(n);
            // Thinks again on the next frame instead of waiting out the old countdown.
            alarm[kDecide] = 1;
            return;
        case kEmpujeVuelo:
            recalcula_voladores(*this);
            return;
        case kBalanceo:
            // desp_y runs 0, -3, -6, -3, 0, turning at both ends. With stimer 15 those four steps
            // take 60 frames.
            if (dirvu == 0) {
                desp_y -= 3;
                if (desp_y <= -6) dirvu = 1;
            } else {
                desp_y += 3;
                if (desp_y >= 0) dirvu = 0;
            }
            alarm[kBalanceo] = int(stimer);
            return;
        case kParpadeo:
            image_index = kCerrado;
            alarm[kAbrirOjo] = 5;
            return;
        case kAbrirOjo:
            image_index = 0;
            alarm[kParpadeo] = 30 + int(rnd(rt(), 240));
            return;
        case kChaseAgain:
            perseguir = 1;
            return;
        default:
            Parent::on_alarm(n);
            return;
    }
}

// One decision: chase, wander or rest. The long wait is armed first, so the tick goes on even when
// ok is 0; a chase then shortens it to 5 frames to keep re-aiming.
void Minoculo::pensar() {
    auto& rt = this->rt();
    alarm[kDecide] = 60 + int(rnd(rt, ctime));
    if (ok != 0) {
        const Jugador* p = rt.find<Jugador>();
        // A chase needs perseguir at 1, which a bump takes away for 60 frames, a distance strictly
        // under 240, and no Colision on the line to a point 12 pixels below her origin. The other
        // blocking kinds do not hide her.
        if (p && perseguir == 1 && engine::point_distance(x, y, p->x, p->y) < kAlcance &&
            !rt.collision_line(x, y, p->x, p->y + 12, Colision::static_kind())) {
            direction = engine::point_direction(x, y, p->x, p->y);
            sp = spd;
            sub = -1;
            alarm[kDecide] = 5;
        } else {
            direction = rt.random().choose({0.0, 90.0, 180.0, 270.0});
            sp = rt.random().real(6) < 4 ? spd2 : 0;
            // A close neighbour overrides a drawn rest, so the eye moves on instead of stopping
            // beside another monster.
            if (distancia_vecino() <= kVecino) sp = spd2;
            if (sp != 0) {
                sub = -1;
            } else {
                // A resting eye looks closed through sub, which on_draw prefers to image_index
                // until a later decision sets -1.
                sub = kCerrado;
                image_index = 0;
            }
        }
        renovar_cara();
    }
    speed = sp;
}

void Minoculo::renovar_cara() { encarar(direction, spr_lado, spr_arriba, spr_abajo); }

// Tests the place the eye already occupies, so it must run after the frame's movement. A negative
// kind is skipped.
bool Minoculo::toca_bloqueo() {
    auto& rt = this->rt();
    for (engine::KindId k : {ColisionVoladores::static_kind(), Escalar::static_kind(),
                             Colision::static_kind(), ColisionLigera::static_kind()})
        if (k >= 0 && rt.place_meeting(*this, x, y, k)) return true;
    return false;
}

void Minoculo::on_end_step() {
    if (toca_bloqueo()) {
        // Going back to the previous position undoes the move that entered the block; otherwise
        // the overlap would turn the eye again on the next frame.
        x = xprevious;
        y = yprevious;
        // The added 360 keeps the result from going negative, since fmod keeps the sign of its
        // dividend: heading 0 with whdir -1 gives 270, and 270 with whdir 1 gives 0.
        direction = std::fmod(direction + whdir * 90 + 360, 360);
        // Without this pause the next chase decision, at most 5 frames away during a chase, would
        // aim it straight back at the block. Each new bump restarts the 60 frames.
        perseguir = 0;
        alarm[kChaseAgain] = 60;
        renovar_cara();
    }
    depth = clave_profundidad();
}

void Minoculo::on_draw() {
    auto& rt = this->rt();
    // Brings any heading into 0 to 360 before the facing is picked: -90 becomes 270 and 450
    // becomes 90.
    direction = std::fmod(std::fmod(direction, 360) + 360, 360);
    renovar_cara();
    auto& canvas = rt.canvas();
    // The shadow leaves out desp_y, so it stays put while the body bobs above it.
    canvas.draw_sprite_ext(rt.sprites().number_of("sp_sombra_minoculo"), 0, x, y, 1, 1, 0,
                           engine::from_bgr(0xFFFFFF), a);
    const double frame = sub == -1 ? image_index : sub;
    canvas.draw_sprite_ext(sprite_index, frame, x, y + desp_y, xs, ys, r, engine::from_bgr(c), a);
}

void Minoculo::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("perseguir", perseguir);
    v.field("desp_y", desp_y);
    v.field("whdir", whdir);
}

}  // namespace game
