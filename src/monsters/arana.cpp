// The spiders' life: creation, the fade-in, the thinking tick, the walk, the shot, the turn at
// barriers and the drawing; everything else is the monster template's.
#include "monsters/arana.hpp"

#include <cmath>
#include <string>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "engine/gfx/canvas.hpp"
#include "monsters/barreras.hpp"
#include "monsters/museo_kinds.hpp"
#include "monsters/vida_enemigo.hpp"
#include "player/ataque_enemigo.hpp"
#include "player/chara0.hpp"
#include "state/global.hpp"
#include "world/barriers.hpp"
#include "world/exits.hpp"
#include "world/ground_marks.hpp"
#include "world/walls.hpp"

namespace game {

// Four kinds share the behaviour of FamiliaArana and differ in their sprites and in the row of
// kAranas that fila returns. The kAppear alarm runs the fade-in, after which kDecide keeps
// choosing a direction and whether to walk or stand. Each step a walking spider moves by the
// stored cosi and sini, while a standing one may shoot. Those two hold the movement for the
// current direction and sp, so calcular_paso must follow a change of either.
ENGINE_REGISTER(FamiliaArana);
ENGINE_REGISTER(Arana);
ENGINE_REGISTER(Arana2);
ENGINE_REGISTER(Arana3);
ENGINE_REGISTER(Arana4);

namespace {

constexpr double kFadeIn = 0.05;
constexpr double kAnimacion = 0.2;
constexpr double kAnimacionTrasGolpe = 0.05;
constexpr double kSombraArriba = 9;

// Brings an angle into 0 up to 360. fmod keeps the sign, hence the correction: -90 becomes 270,
// and 450 becomes 90.
double vuelta(double d) {
    d = std::fmod(d, 360);
    return d < 0 ? d + 360 : d;
}

// A single side view serves both left and right; xs mirrors it when drawn.
struct Vistas {
    int lado, arriba, abajo, disparo;
};

// Each kind's own sprites, by its row of the member table: darker and larger by strength.
Vistas vistas(engine::Runtime& r, std::size_t fila) {
    // Row 0 and any row without a case of its own take the default sprites.
    switch (fila) {
        case 1:
            return {
                r.sprites().number_of("sp_arana2_lado"), r.sprites().number_of("sp_arana2_arriba"),
                r.sprites().number_of("sp_arana2_abajo"), r.sprites().number_of("sp_arana2_bala")};
        case 2:
            return {
                r.sprites().number_of("sp_arana3_lado"), r.sprites().number_of("sp_arana3_arriba"),
                r.sprites().number_of("sp_arana3_abajo"), r.sprites().number_of("sp_arana3_bala")};
        case 3:
            return {
                r.sprites().number_of("sp_arana4_lado"), r.sprites().number_of("sp_arana4_arriba"),
                r.sprites().number_of("sp_arana4_abajo"), r.sprites().number_of("sp_arana4_bala")};
        default:
            return {
                r.sprites().number_of("sp_arana_lado"), r.sprites().number_of("sp_arana_arriba"),
                r.sprites().number_of("sp_arana_abajo"), r.sprites().number_of("sp_arana_bala")};
    }
}

}  // namespace

// on_collision then sorts these contacts into barriers that turn the spider and those left to the
// template.
void FamiliaArana::declare(engine::KindDecl& d) {
    d.collides_with<Agujero>().collides_with<Escalar>().collides_with<NoEnemigo>();
    d.collides_with<CustomR>();
}

void FamiliaArana::on_create() {
    Parent::on_create();
    auto& r = rt();
    const FilaArana& f = fila();
    // The row number comes from subtracting addresses, so fila must return a reference into
    // kAranas itself; the address of a copy would give a meaningless index.
    const Vistas v = vistas(r, std::size_t(&f - kAranas.data()));
    sp_lado = v.lado;
    sp_arriba = v.arriba;
    sp_abajo = v.abajo;
    sp_sombra = r.sprites().number_of("sp_sombra");
    at_sp = v.disparo;
    sprite_index = sp_lado;
    recalcula_pos(*this);

    spd = 3;
    sp = 0;
    ctime = 120;
    whdir = r.random().choose({1.0, -1.0});
    // With sp and atak both 0 the spider neither walks nor shoots until the fade-in is over.
    atak = 0;
    at_se = f.vel_h;
    at_se2 = f.vel_v;
    at_time = f.vuelo;
    maxHP = HP = f.hp;
    // Shots deal twice this value, so the mode changes their damage as well.
    ataque = global.modopain != 0 ? f.contacto_gloria : f.contacto;
    debil = std::string(f.debil);
    fuerte = std::string(f.fuerte);
    moid_ = moid_de(kind_name());
    moid_prob = f.moid_prob;
    diff_depth = -6;
    factor_depth = 1;

    direction = r.random().choose({0.0, 90.0, 180.0, 270.0});
    encarar();
    // Any sub other than -1 is drawn as a fixed frame; -1 lets image_index animate.
    sub = 1;
    image_index = 1;
    image_speed = 0;
    a = 0;
    imu = 1;
    ok = 0;
    lastatk = engine::kNoone;
    natural = 0;
    alarm[kAppear] = 1;
}

// The angle is normalised first, then the template gets this kind's three views to choose from.
void FamiliaArana::encarar() {
    direction = vuelta(direction);
    Enemigo::encarar(direction, sp_lado, sp_arriba, sp_abajo);
}

// Whole-pixel steps: at speed 3, direction 90 gives cosi 0 and sini 3, and on_step subtracts sini
// because y grows downwards.
void FamiliaArana::calcular_paso() {
    cosi = engine::round_even(engine::dcos(direction) * sp);
    sini = engine::round_even(engine::dsin(direction) * sp);
}

// Sharing either the column or the row is enough. The row band is uneven, with separate limits
// above and below py, and all limits are exclusive.
bool FamiliaArana::alineado(double px, double py) const {
    return std::fabs(x - px) < kLinea || (y > py - kFilaArriba && y < py + kFilaAbajo);
}

void FamiliaArana::on_alarm(int n) {
    switch (n) {
        case kAppear:
            // Nothing below runs until fundido reports that the fade is complete.
            if (!fundido(kFadeIn)) break;
            ok = 1;
            imu = 0;
            sub = -1;
            image_index = 0;
            image_speed = kAnimacion;
            // The speed must be set before calcular_paso, which would otherwise work out a step of
            // zero.
            sp = spd;
            calcular_paso();
            atak = 1;
            alarm[kDecide] = 60 + int(rt().random().whole(120));
            break;
        case kRecarga:
            atak = 1;
            break;
        case kDecide:
            // Armed again before ok is tested, so a spider that cannot think now still gets its
            // next turn to decide.
            alarm[kDecide] = 30 + int(rt().random().whole(120));
            if (ok == 1) pensar();
            break;
        case kRecover:
            Parent::on_alarm(n);
            // Replaces the pending wait, so a recovered spider decides again almost at once.
            alarm[kDecide] = 1;
            image_speed = kAnimacionTrasGolpe;
            break;
        default:
            Parent::on_alarm(n);
            break;
    }
}

void FamiliaArana::pensar() {
    auto& rnd = rt().random();
    direction = rnd.choose({0.0, 90.0, 180.0, 270.0});
    // Two of the seven entries are spd, so a spider walks after about 29 percent of decisions and
    // stands after the rest.
    sp = rnd.choose({spd, 0.0, 0.0, spd, 0.0, 0.0, 0.0});
    // A neighbour closer than kVecino overrides a choice to stand, so spiders do not rest on top
    // of each other.
    if (distancia_vecino() < kVecino) sp = spd;
    encarar();
    if (sp > 0) {
        sub = -1;
        image_index = 0;
        image_speed = kAnimacion;
    } else {
        sub = 1;
        image_speed = 0;
    }
    whdir = rnd.choose({1.0, -1.0});
    // Comes last because it needs both the new direction and the final speed.
    calcular_paso();
}

void FamiliaArana::on_step() {
    if (sp > 0) {
        if (rt().place_free(*this, x + cosi, y - sini)) {
            x += cosi;
            y -= sini;
        } else {
            // A blocked spider only turns in this step; it tries the new direction in the next
            // one.
            girar();
        }
        // Depth follows the height on screen: y 200 with diff_depth -6 gives -194.
        depth = -(y + diff_depth);
    } else if (puede_disparar()) {
        disparar();
    }
}

// A quarter turn to the side whdir names: from 0 with -1 it goes to 270. As whdir stays the same
// until the next decision, repeated turns try all four directions in order.
void FamiliaArana::girar() {
    direction = vuelta(direction + whdir * 90);
    calcular_paso();
    encarar();
}

// Standing is enough: a spider still standing after a hit (`ok` 0) may shoot at once.
bool FamiliaArana::puede_disparar() const {
    if (atak != 1) return false;
    const Chara0* p = rt().find<Chara0>();
    if (!p || !alineado(p->x, p->y)) return false;
    if (engine::point_distance(x, y, p->x, p->y) >= fila().alcance) return false;
    // The wall test runs only after the cheaper ones have passed; null means that no wall crosses
    // the line.
    return rt().collision_line(x, y, p->x, p->y, Colision::static_kind()) == nullptr;
}

// Call only right after puede_disparar has returned true, because the player found here is used
// without a null test.
void FamiliaArana::disparar() {
    const Chara0* p = rt().find<Chara0>();
    // Blocks further shots until the kRecarga alarm sets it back to 1.
    atak = 0;
    direction = engine::point_direction(x, y, p->x, p->y);
    encarar();
    // The shot follows the view that encarar picked, not the exact angle to the player, so it
    // flies along one of four directions; 0, to the right, is what remains.
    double dir = 0;
    if (sprite_index == sp_abajo)
        dir = 270;
    else if (sprite_index == sp_arriba)
        dir = 90;
    else if (xs == -1)
        dir = 180;
    const bool vertical = dir == 90 || dir == 270;
    // Vertical shots use their own speed, and a contact damage of 4 makes a shot of 8.
    AtaqueEnemigo& shot =
        disparo_enemigo(x, y, dir, vertical ? at_se2 : at_se, at_sp, at_time, 2 * ataque);
    if (dir == 270) shot.depth = -1;
    alarm[kRecarga] = kEsperaDisparo;
}

void FamiliaArana::on_collision(engine::KindId with, engine::Instance& other) {
    if (!barrera_monstruo(other.kind())) {
        Parent::on_collision(with, other);
        return;
    }
    // Stepping back first ends the overlap; turning in place would leave the spider inside the
    // barrier, to collide again.
    x = xprevious;
    y = yprevious;
    girar();
}

void FamiliaArana::on_draw() {
    encarar();
    auto& canvas = rt().canvas();
    const engine::Pixel blanco = engine::from_bgr(0xFFFFFF);
    // Drawn before the body so that it lies underneath, and mirrored with it through xs.
    canvas.draw_sprite_ext(sp_sombra, 0, x, y - kSombraArriba, xs, 1, 0, blanco, a);
    const double frame = sub == -1 ? image_index : sub;
    canvas.draw_sprite_ext(sprite_index, frame, x, y, xs, ys, r, engine::from_bgr(c), a);
}

void FamiliaArana::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("whdir", whdir);
    v.field("atak", atak);
    v.field("cosi", cosi);
    v.field("sini", sini);
    v.field("a", a);
}

}  // namespace game
