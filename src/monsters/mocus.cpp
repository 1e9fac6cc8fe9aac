// The slimes' walk, their thinking tick and the fairy slime's end.
#include "monsters/mocus.hpp"

#include <cmath>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "engine/gfx/canvas.hpp"
#include "families/jugador.hpp"
#include "frame/effects.hpp"
#include "monsters/barreras.hpp"
#include "platform/achievements.hpp"
#include "platform/console_services.hpp"
#include "state/global.hpp"
#include "world/walls.hpp"

namespace game {

ENGINE_REGISTER(Mocus);
ENGINE_REGISTER(HadaMocus);

namespace {

constexpr double kAparicion = 0.05;  // alpha gained a frame while it fades in
constexpr double kAnimPaseo = 0.05;
constexpr double kAnimPersigue = 0.2;
constexpr double kSombra = 9;     // the shadow's offset above the origin
constexpr double kBajoPies = 12;  // the sight line runs this far below both origins
constexpr int kReflejo = 5;       // in sight, it re-aims this often
constexpr int kHadaFlag = 291;    // the bug scene has run
constexpr int kLogroBichos = 51;

double rnd(engine::Runtime& run, double n) { return engine::round_even(run.random().real(n)); }

// Rounded up, as the template's blocked walker does; a part whole but for the sine's last bits
// (cos 90) stays whole.
double hacia_arriba(double v) {
    const double whole = std::round(v);
    // For cos 90 times 4 the product is a tiny fraction above 0; a bare ceil would make it 1 and
    // push a vertical walker sideways on each step. A true fraction such as 2.83 becomes 3.
    return std::fabs(v - whole) < engine::kEpsilon ? whole : std::ceil(v);
}

}  // namespace

// Also runs for HadaMocus, which then replaces some of these values. With ok 0 the slime neither
// steps nor thinks until the fade-in ends.
void Mocus::on_create() {
    Enemigo::on_create();
    maxHP = HP = 2;
    ataque = global.modopain != 0 ? 2 : 1;
    debil = "todo";
    fuerte = "nada";
    spd = 4;
    ctime = 300;
    moid_ = 17;
    moid_prob = 100;
    diff_depth = -6;
    a = 0;
    imu = 1;
    ok = 0;
    sp = 0;
    lastatk = engine::kNoone;
    direction = rt().random().choose({0.0, 90.0, 180.0, 270.0});
    // Compares the exact kind, so a kind derived from HadaMocus would get the plain slime's sprite
    // here.
    sprite_index =
        rt().sprites().number_of(kind() == HadaMocus::static_kind() ? "sp_hada_mocus" : "sp_mocus");
    image_speed = kAnimPaseo;
    depth = clave_profundidad();
    alarm[kAppear] = 1;
}

void Mocus::on_alarm(int n) {
    switch (n) {
        case kAppear:
            if (!fundido(kAparicion)) break;
            ok = 1;
            imu = 0;
            sp = spd;
            recalcular_paso(true);
            alarm[kDecide] = int(60 + rnd(rt(), 300));
            break;
        case kDecide:
            // With ok 0 the tick is dropped and not armed again; kRecover starts the thinking anew
            // by setting this alarm to 1.
            if (ok != 0) pensar();
            break;
        case kRecover:
            Enemigo::on_alarm(n);
            alarm[kDecide] = 1;
            image_speed = kAnimPaseo;
            break;
        default:
            Enemigo::on_alarm(n);
            break;
    }
}

// Turns direction and sp into whole pixels for one step. At heading 30 and sp 4 the horizontal
// part is 3.46: 4 when rounded up, 3 otherwise. sini is positive upward, so the step subtracts it
// from y.
void Mocus::recalcular_paso(bool arriba) {
    const double cx = engine::dcos(direction) * sp, sy = engine::dsin(direction) * sp;
    cosi = arriba ? hacia_arriba(cx) : engine::round_even(cx);
    sini = arriba ? hacia_arriba(sy) : engine::round_even(sy);
    // A purely vertical step or a stand keeps the side it last faced.
    if (cosi != 0) xs = cosi < 0 ? -1 : 1;
}

// False without a player and at exactly 144 pixels; a single wall of the four kinds on the line is
// enough to hide her.
bool Mocus::ve_jugador() const {
    auto& run = rt();
    const Jugador* p = run.find<Jugador>();
    if (!p || engine::point_distance(x, y, p->x, p->y) >= kVista) return false;
    const double y1 = y + kBajoPies, y2 = p->y + kBajoPies;
    for (engine::KindId wall : {Colision::static_kind(), NoEnemigo::static_kind(),
                                DestruibleViento::static_kind(), ColisionLigera::static_kind()})
        if (run.collision_line(x, y1, p->x, y2, wall, this)) return false;
    return true;
}

void Mocus::pensar() {
    auto& run = rt();
    if (ve_jugador()) {
        // ve_jugador is true only when a player exists, so find has one to return here.
        const Jugador& p = *run.find<Jugador>();
        // The heading passes through rumbo_visto, so the same chase code makes the plain slime
        // approach and the fairy slime flee.
        direction = rumbo_visto(engine::point_direction(x, y, p.x, p.y + kBajoPies));
        sp = spd;
        image_speed = kAnimPersigue;
        alarm[kDecide] = kReflejo;
    } else {
        direction = run.random().choose({0.0, 90.0, 180.0, 270.0});
        // One draw in five is a stand; a neighbour nearer than 48 pixels cancels it on the next
        // line.
        sp = run.random().choose({spd, spd, spd, spd, 0.0});
        if (distancia_vecino() < kVecino) sp = spd;
        image_speed = kAnimPaseo;
        alarm[kDecide] = int(60 + rnd(run, ctime));
    }
    // Must follow every change of direction or sp, because the step reads only cosi and sini.
    recalcular_paso(false);
}

// One step a loop of the animation, each axis only onto free ground; a barrier it lands on
// sends it back and turns it.
void Mocus::on_animation_end() {
    if (ok == 0 || sp == 0) return;
    auto& run = rt();
    if (cosi != 0 && run.place_free(*this, x + cosi, y)) x += cosi;
    // Tested from the x just reached, so a slime blocked on one axis can still slide along the
    // other.
    if (sini != 0 && run.place_free(*this, x, y - sini)) y -= sini;
    for (engine::Instance* i : run.instances_place(*this, x, y, engine::kNoKind))
        if (barrera_monstruo(i->kind())) {
            // Leaves the loop at the first barrier, so a step that touches several turns the slime
            // only once.
            girar_bloqueado(*this);
            break;
        }
    depth = clave_profundidad();
}

void Mocus::on_draw() {
    auto& run = rt();
    auto& canvas = run.canvas();
    canvas.draw_sprite_ext(run.sprites().number_of("sp_sombra"), 0, x, y - kSombra, 1, 1, 0,
                           engine::from_bgr(0xFFFFFF), a);
    // A sub other than -1 pins the drawn frame; -1 lets the animation show.
    const double frame = sub == -1 ? image_index : sub;
    canvas.draw_sprite_ext(sprite_index, frame, x, y, xs, ys, r, engine::from_bgr(c), a);
}

// --- the fairy slime ------------------------------------------------------------------------

void HadaMocus::on_create() {
    Mocus::on_create();
    moid_ = -1;
    moid_prob = 0;
    maxHP = HP = 25;
    if (global.puzzle[kHadaFlag] != 0) remove_monster_silently(*this);
}

// Turns the heading around: 0 becomes 180, and 270 becomes 450 and then 90.
double HadaMocus::rumbo_visto(double hacia) const { return std::fmod(hacia + 180, 360); }

void HadaMocus::on_destroy() {
    // When natural is not 0, nothing below happens: no count, statistic, puff, scene or
    // achievement.
    if (natural != 0) return;
    auto& run = rt();
    global.monsterdeaths += 1;
    xbox_send_stat(1, estadistica_jefe());
    run.create<FX_Boom>(x, y);
    static engine::KindByName escena("ESC_Bugs");
    run.create_kind(escena.get(), x, y);
    achieve(kLogroBichos);
}

}  // namespace game
