// The chargers' walk, rest and run, their slide along what blocks them and their turn at holes,
// climbable walls and barriers.
#include "monsters/braro.hpp"

#include <cmath>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "engine/gfx/canvas.hpp"
#include "monsters/barreras.hpp"
#include "monsters/vida_enemigo.hpp"
#include "player/chara0.hpp"
#include "state/global.hpp"
#include "world/barriers.hpp"
#include "world/exits.hpp"
#include "world/ground_marks.hpp"
#include "world/walls.hpp"

namespace game {

ENGINE_REGISTER(Braro);
ENGINE_REGISTER(Braro2);
ENGINE_REGISTER(Braro3);

namespace {

constexpr double kVista = 144;  // it runs at her only nearer than this
constexpr double kVecino = 48;  // another monster this near keeps it walking
constexpr int kSinPersecucion = 60;

double rnd(engine::Runtime& r, double n) { return engine::round_even(r.random().real(n)); }

// Rounded up; a part that is whole but for the sine's last bits (cos 90) stays whole.
double arriba(double v) {
    const double whole = std::round(v);
    return std::fabs(v - whole) < engine::kEpsilon ? whole : std::ceil(v);
}

// fmod keeps the sign of its input, so a negative angle needs one more full turn: -450 becomes
// -90, then 270.
double normal(double dir) {
    dir = std::fmod(dir, 360);
    return dir < 0 ? dir + 360 : dir;
}

// -1 stands for a picture the bank does not have; on_draw leaves the body out while sprite_index
// is negative.
int sprite(const char* name) {
    engine::SpriteBank& bank = engine::rt().sprites();
    return bank.has(name) ? bank.number_of(name) : -1;
}

// What hides her from a charger: the walls, the barriers, the wind-only marker.
bool linea_cortada(engine::Runtime& r, double x1, double y1, double x2, double y2,
                   const engine::Instance& self) {
    for (engine::KindId k : {NoEnemigo::static_kind(), Colision::static_kind(),
                             DestruibleViento::static_kind(), ColisionLigera::static_kind()})
        if (r.collision_line(x1, y1, x2, y2, k, &self)) return true;
    return false;
}

}  // namespace

Braro::Valores Braro::valores() const {
    return {5,
            25,
            9,
            "fuego",
            "nada",
            3,
            6,
            sprite("sp_braro_lado"),
            sprite("sp_braro_arriba"),
            sprite("sp_braro_abajo")};
}
Braro::Valores Braro2::valores() const {
    return {6,
            10,
            20,
            "viento",
            "fuego",
            4,
            8,
            sprite("sp_braro2_lado"),
            sprite("sp_braro2_arriba"),
            sprite("sp_braro2_abajo")};
}
Braro::Valores Braro3::valores() const {
    return {7,
            12,
            40,
            "rayo",
            "fuego",
            7,
            14,
            sprite("sp_braro3_lado"),
            sprite("sp_braro3_arriba"),
            sprite("sp_braro3_abajo")};
}

// The same four kinds barrera_monstruo tests, so a touch with one of them ends in bloqueado.
void Braro::declare(engine::KindDecl& d) {
    d.collides_with<Agujero>()
        .collides_with<Escalar>()
        .collides_with<NoEnemigo>()
        .collides_with<CustomR>();
}

void Braro::on_create() {
    Parent::on_create();
    auto& r = rt();
    // valores() is virtual and is called after construction, so Braro2 and Braro3 get their own
    // values through this one handler.
    const Valores v = valores();
    moid_ = v.moid;
    moid_prob = v.moid_prob;
    maxHP = HP = v.maxHP;
    debil = v.debil;
    fuerte = v.fuerte;
    ataque = global.modopain != 0 ? v.ataque_gloria : v.ataque;
    spd = kCarrera;
    spd2 = kPaseo;
    imu = 1;
    ok = 0;
    perseguir = 1;
    whdir = r.random().real(1) < 0.5 ? 1 : -1;
    ctime = 90;
    sub = 1;
    lado_ = v.lado;
    arriba_ = v.arriba;
    abajo_ = v.abajo;
    direction = r.random().choose({0.0, 90.0, 180.0, 270.0});
    // Needs the direction and the three facing sprites, so it comes after them.
    facing();
    alarm[kAppear] = 1;
    recalcula_pos(*this);
}

void Braro::on_alarm(int n) {
    switch (n) {
        case kAppear:
            aparecer();
            break;
        case kDecide:
            pensar();
            break;
        case kRecover:
            ok = 1;
            alarm[kDecide] = 1;
            image_speed = 0.05;
            break;
        case kChaseAgain:
            perseguir = 1;
            break;
        default:
            Parent::on_alarm(n);
            break;
    }
}

void Braro::aparecer() {
    if (!fundido(0.05)) return;
    // While global.ok is 0 it asks again every 20 frames and stays as on_create left it: immune
    // (`imu` 1) and unable to decide (`ok` 0).
    if (global.ok == 0) {
        alarm[kAppear] = 20;
        return;
    }
    ok = 1;
    imu = 0;
    image_speed = 0.2;
    sp = spd2;
    sub = -1;
    alarm[kDecide] = 60 + int(rnd(rt(), 90));
}

void Braro::pensar() {
    auto& r = rt();
    // Set before the `ok` test, so a charger that may not act yet still gets its next turn, 60 to
    // 150 frames on. A chase shortens this to 5 below.
    alarm[kDecide] = 60 + int(rnd(r, 90));
    if (ok == 0) return;
    // The probe uses the old direction and `sp`: it asks whether the present way is open, not the
    // way to her. At rest it tests the spot it stands on. Rounding up can differ from the real
    // step: at 200 degrees and `sp` 5 the x part is -4.7, probed as -4 but walked as -5.
    const double cx = arriba(engine::dcos(direction) * sp);
    const double cy = arriba(engine::dsin(direction) * sp);
    Chara0* p = r.find<Chara0>();
    if (p && engine::point_distance(x, y, p->x, p->y) < kVista &&
        r.place_free(*this, x + cx, y - cy) && perseguir == 1 &&
        !linea_cortada(r, x, y + 12, p->x, p->y + 15, *this)) {
        direction = engine::point_direction(x, y, p->x, p->y + 15);
        sp = spd;
        image_speed = 0.25;
        sub = -1;
        // The run is aimed afresh every 5 frames while all the conditions hold; the first failure
        // drops it back to a random walk or rest.
        alarm[kDecide] = 5;
    } else {
        direction = r.random().choose({0.0, 90.0, 180.0, 270.0});
        // Walks two times in three, else rests. The neighbour test comes after the roll so that it
        // can overrule a rest.
        sp = r.random().real(6) < 4 ? spd2 : 0;
        if (distancia_vecino() < kVecino) sp = spd2;
        if (sp > 0) {
            image_speed = 0.2;
            sub = -1;
        } else {
            image_speed = 0;
            sub = 1;
        }
    }
    orientar();
}

// paso() moves by the stored `cosi` and `sini`, so this must run after every change of direction
// or `sp`. Direction 90 at `sp` 3 gives 0 and 3, and paso() subtracts `sini` because y grows
// downwards.
void Braro::orientar() {
    cosi = engine::round_even(engine::dcos(direction) * sp);
    sini = engine::round_even(engine::dsin(direction) * sp);
    facing();
}

void Braro::facing() { encarar(normal(direction), lado_, arriba_, abajo_); }

void Braro::on_step() {
    if (sp <= 0) return;
    paso();
    depth = clave_profundidad();
}

// The tests against 0 matter. Heading 90 into a wall, `cosi` is 0 and the step along x alone would
// be its own free spot: it would "move" by nothing each frame and never reach the turn.
void Braro::paso() {
    auto& r = rt();
    if (r.place_free(*this, x + cosi, y - sini)) {
        x += cosi;
        y -= sini;
    } else if (cosi != 0 && r.place_free(*this, x + cosi, y)) {
        x += cosi;
    } else if (sini != 0 && r.place_free(*this, x, y - sini)) {
        y -= sini;
    } else {
        // The turn uses up the frame without moving. Since `whdir` keeps its sign, repeated turns
        // go round all four sides and find the way out of a corner.
        direction = normal(direction + whdir * 90);
        orientar();
    }
}

void Braro::on_collision(engine::KindId with, engine::Instance& other) {
    if (barrera_monstruo(with)) {
        bloqueado();
        return;
    }
    Parent::on_collision(with, other);
}

// Going back to the last frame's spot takes it off the barrier, which it would otherwise touch
// again at once.
void Braro::bloqueado() {
    x = xprevious;
    y = yprevious;
    direction = normal(direction + whdir * 90);
    orientar();
    // linea_cortada does not look for holes or Escalar, so with the chase left on, pensar could
    // send it straight back at her across the same hole. The pause of 60 frames lets it walk away
    // first.
    perseguir = 0;
    alarm[kChaseAgain] = kSinPersecucion;
}

void Braro::on_draw() {
    direction = normal(direction);
    facing();
    // Not called `r` as in the other methods: that would hide the member `r` the last draw call
    // needs.
    auto& run = rt();
    auto& canvas = run.canvas();
    if (run.sprites().has("sp_sombra"))
        canvas.draw_sprite_ext(run.sprites().number_of("sp_sombra"), 0, x, y, 1, 1, 0,
                               engine::from_bgr(0xFFFFFF), a);
    if (sprite_index < 0) return;
    // `sub` -1 means the running animation; any other value is a fixed frame, such as 1 at rest.
    const double frame = sub == -1 ? image_index : sub;
    canvas.draw_sprite_ext(sprite_index, frame, x, y, xs, ys, r, engine::from_bgr(c), a);
}

void Braro::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("whdir", whdir);
    v.field("perseguir", perseguir);
    v.field("cosi", cosi);
    v.field("sini", sini);
}

}  // namespace game
