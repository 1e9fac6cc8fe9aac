// The hopping slimes: the fade-in, the decision between wandering and a chase, the hop at each
// end of the animation's cycle and the turn at a barrier.
#include "monsters/mocus_saltador.hpp"

#include <cmath>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "engine/gfx/canvas.hpp"
#include "families/jugador.hpp"
#include "monsters/barreras.hpp"
#include "state/global.hpp"
#include "world/barriers.hpp"
#include "world/exits.hpp"
#include "world/ground_marks.hpp"
#include "world/walls.hpp"

namespace game {

ENGINE_REGISTER(MocusSaltador);
ENGINE_REGISTER(Mocus2);
ENGINE_REGISTER(Mocus3);
ENGINE_REGISTER(Mocus4);

namespace {

// The values are matched to the fields of DatosSaltador by position, so reordering the struct
// means reordering these rows. In kMocus4, 15 is the health, 6 and 10 the contact damage without
// and with glory mode, the second 10 the speed and 3 the frames between aims.
constexpr DatosSaltador kMocus2{18, 25, 4, "fuego", "nada", 2, 4, 6, 5, 80};
constexpr DatosSaltador kMocus3{19, 15, 8, "rayo", "nada", 3, 6, 8, 5, 85};
constexpr DatosSaltador kMocus4{20, 8, 15, "nada", "fuego", 6, 10, 10, 3, 85};

constexpr double kAnimVagar = 0.05, kAnimPersecucion = 0.2;
constexpr double kAlcance = 144;  // she is chased only this near
constexpr double kVecino = 48;    // another monster this near keeps it moving
constexpr double kPies = 12;      // the sight line runs at the feet, hers and its own

double rnd(engine::Runtime& r, double n) { return engine::round_even(r.random().real(n)); }

// Rounded up; a part that is whole but for the cosine's last bits (cos 90) stays whole.
double arriba(double v) {
    // Speed 10 at heading 90 leaves a tiny fraction instead of 0 horizontally; a bare ceil could
    // turn it into a 1 pixel sideways drift.
    const double whole = std::round(v);
    return std::fabs(v - whole) < engine::kEpsilon ? whole : std::ceil(v);
}

}  // namespace

// Asks by ancestry, so kinds derived from either wall count as well.
bool muro_de_hechizos(engine::KindId kind) {
    return engine::kinds().is_a(kind, Colision::static_kind()) ||
           engine::kinds().is_a(kind, ColisionLigera::static_kind());
}

// The turn at a barrier starts in on_collision, so the kinds it must react to are declared here.
void MocusSaltador::declare(engine::KindDecl& d) {
    d.collides_with<Agujero>()
        .collides_with<Escalar>()
        .collides_with<NoEnemigo>()
        .collides_with<CustomR>()
        .collides_with<Colision>()
        .collides_with<ColisionLigera>();
}

const DatosSaltador& MocusSaltador::datos() const { return kMocus2; }
const DatosSaltador& Mocus2::datos() const { return kMocus2; }
const DatosSaltador& Mocus3::datos() const { return kMocus3; }
const DatosSaltador& Mocus4::datos() const { return kMocus4; }
int MocusSaltador::sprite_salto() const { return rt().sprites().number_of("sp_mocus2"); }
int Mocus2::sprite_salto() const { return rt().sprites().number_of("sp_mocus2"); }
int Mocus3::sprite_salto() const { return rt().sprites().number_of("sp_mocus3"); }
int Mocus4::sprite_salto() const { return rt().sprites().number_of("sp_mocus4"); }

void MocusSaltador::on_create() {
    Parent::on_create();
    // datos and sprite_salto are virtual, so this one body gives each hopper its own values and
    // sprite.
    const DatosSaltador& d = datos();
    moid_ = d.moid;
    moid_prob = d.moid_prob;
    maxHP = HP = d.maxHP;
    debil = d.debil;
    fuerte = d.fuerte;
    ataque = global.modopain != 0 ? d.ataque_gloria : d.ataque;
    spd = d.spd;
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
    direction = rt().random().choose({0.0, 90.0, 180.0, 270.0});
    alarm[kAppear] = 1;
    sub = -1;
    // A still animation completes no cycle, so there is no hop during the fade-in;
    // on_animation_end checks ok as well.
    image_speed = 0;
    diff_depth = -6;
    ctime = 300;
    sprite_index = sprite_salto();
    antes_x = x;
    antes_y = y;
}

void MocusSaltador::on_alarm(int n) {
    switch (n) {
        case kAppear:
            // It fades in whether or not she has control.
            if (!fundido(0.05)) return;
            ok = 1;
            imu = 0;
            image_speed = kAnimVagar;
            sp = spd;
            alarm[kDecide] = 60 + int(rnd(rt(), ctime));
            // sp must be set before this, or the first hops would have no length. The later
            // decisions round to the nearest whole pixel instead of up.
            cosi = arriba(engine::dcos(direction) * sp);
            sini = arriba(engine::dsin(direction) * sp);
            return;
        case kDecide:
            pensar();
            return;
        case kRecover:
            Parent::on_alarm(n);
            // The next decision comes on the following frame, and until then the animation runs at
            // the wandering rate.
            alarm[kDecide] = 1;
            image_speed = kAnimVagar;
            return;
        default:
            Parent::on_alarm(n);
            return;
    }
}

void MocusSaltador::pensar() {
    auto& rt = this->rt();
    // Armed before the ok check, so a hopper that cannot act now still gets its next tick. A chase
    // replaces this wait with the kind's own shorter one.
    alarm[kDecide] = 60 + int(rnd(rt, ctime));
    if (ok == 0) return;
    const Jugador* p = rt.find<Jugador>();
    // Exactly 144 pixels still counts as near. Any one of the four wall kinds on the line between
    // the feet then hides her.
    bool visible = p && engine::point_distance(x, y, p->x, p->y) <= kAlcance;
    if (visible)
        for (engine::KindId k : {Colision::static_kind(), NoEnemigo::static_kind(),
                                 DestruibleViento::static_kind(), ColisionLigera::static_kind()})
            if (rt.collision_line(x, y + kPies, p->x, p->y + kPies, k)) {
                visible = false;
                break;
            }
    if (visible) {
        direction = engine::point_direction(x, y, p->x, p->y + kPies);
        sp = spd;
        image_speed = kAnimPersecucion;
        // Aims come faster than hops: with 4 frames at 0.2 a cycle lasts 20 frames, so Mocus2
        // re-aims about every 5 and the latest aim before the cycle ends decides the hop.
        alarm[kDecide] = datos().reapuntar;
    } else {
        direction = rt.random().choose({0.0, 90.0, 180.0, 270.0});
        sp = rt.random().real(5) < 4 ? spd : 0;
        // Cancels a drawn stand when another monster is within 48 pixels.
        if (distancia_vecino() <= kVecino) sp = spd;
        image_speed = kAnimVagar;
    }
    // Whole pixels for one hop: Mocus3 at heading 45 with speed 8 gets 5.66 on each axis, so 6 and
    // 6. With sp 0 both are 0 and the cycle ends without moving it.
    cosi = engine::round_even(engine::dcos(direction) * sp);
    sini = engine::round_even(engine::dsin(direction) * sp);
}

void MocusSaltador::on_animation_end() {
    if (ok == 0) return;
    // Taken before either axis moves, since bloqueado returns the hopper to this spot if the
    // landing meets a barrier.
    antes_x = x;
    antes_y = y;
    frame_salto = rt().frame_number();
    salto = true;
    if (rt().place_free(*this, x + cosi, y)) x += cosi;
    // Uses the x already moved, so a hop blocked on one axis still goes ahead on the other. Up is
    // positive in sini, hence the subtraction.
    if (rt().place_free(*this, x, y - sini)) y -= sini;
    depth = clave_profundidad();
}

void MocusSaltador::on_collision(engine::KindId with, engine::Instance& other) {
    // Barriers and spell-stopping walls end here; any other collision goes to the template.
    if (barrera_monstruo(with) || muro_de_hechizos(with)) {
        bloqueado();
        return;
    }
    Parent::on_collision(with, other);
}

// A hop lands after the frame's collisions, so the spot it stood on the frame before it meets a
// barrier is the one it hopped from.
void MocusSaltador::bloqueado() {
    // A hop in frame 500 that collides in 501 goes back to antes_x and antes_y; a collision in 502
    // or later uses the previous position. salto keeps the initial frame_salto of 0 from passing
    // for a hop when frame 1 collides.
    const bool recien = salto && frame_salto + 1 == rt().frame_number();
    x = recien ? antes_x : xprevious;
    y = recien ? antes_y : yprevious;
    const double giro = rt().random().real(1) < 0.5 ? 90 : -90;
    // Adding 360 keeps a right turn from heading 0 positive: 0 - 90 + 360 gives 270.
    direction = std::fmod(direction + giro + 360, 360);
    // The step is rebuilt with sp unchanged, so the next hop already follows the new heading
    // instead of repeating the blocked one.
    cosi = engine::round_even(engine::dcos(direction) * sp);
    sini = engine::round_even(engine::dsin(direction) * sp);
}

void MocusSaltador::on_draw() {
    auto& rt = this->rt();
    auto& canvas = rt.canvas();
    canvas.draw_sprite_ext(rt.sprites().number_of("sp_sombra"), 0, x, y - 9, 1, 1, 0,
                           engine::from_bgr(0xFFFFFF), a);
    // As long as sub is -1, as on_create leaves it, the running animation is drawn; any other
    // value is a fixed frame.
    const double frame = sub == -1 ? image_index : sub;
    canvas.draw_sprite_ext(sprite_index, frame, x, y, xs, ys, r, engine::from_bgr(c), a);
}

}  // namespace game
