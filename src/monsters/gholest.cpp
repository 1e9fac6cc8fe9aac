// The hole ghost's blink and shot cycle, its choice of a free hole and its flights from spells,
// her touch, rocks and filled holes.
#include "monsters/gholest.hpp"

#include <cmath>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "engine/gfx/canvas.hpp"
#include "player/ataque_enemigo.hpp"
#include "player/chara0.hpp"
#include "state/global.hpp"
#include "world/barriers.hpp"
#include "world/walls.hpp"

namespace game {

ENGINE_REGISTER(Gholest);

namespace {

constexpr int kInmuneSalto = 30;
constexpr double kCelda = 48;

double rnd(engine::Runtime& r, double n) { return engine::round_even(r.random().real(n)); }

// Tronco is looked up by name and may be unknown to the game; then only walls stop the shot.
bool tiro_cortado(engine::Runtime& r, const Gholest& g, double tx, double ty) {
    static engine::KindByName tronco("Tronco");
    if (r.collision_line(g.x, g.y, tx, ty, Colision::static_kind(), &g)) return true;
    const engine::KindId t = tronco.get();
    return t != engine::kUnknownKind && r.collision_line(g.x, g.y, tx, ty, t, &g);
}

}  // namespace

void Gholest::on_create() {
    Parent::on_create();
    auto& r = rt();
    // Rooms lay things out by the corners of cells, and its hole stands at the cell's centre.
    if (std::fmod(x, kCelda) == 0 && std::fmod(y, kCelda) == 0) {
        // Only a position on a cell corner is moved: (96, 144) becomes (120, 168). A ghost let out
        // at a hole's centre, as by FlorGholest, leaves a remainder of 24 and stays put.
        x += kCelda / 2;
        y += kCelda / 2;
    }
    // It stands in its hole: the template's push-out would only move it off it.
    alarm[kFirstFrame] = -1;
    depth = clave_profundidad();
    if (sprite_index < 0 && r.sprites().has("sp_gholest"))
        sprite_index = r.sprites().number_of("sp_gholest");
    image_speed = 0;
    moid_ = 13;
    moid_prob = 15;
    maxHP = HP = 1;
    debil = "todo";
    fuerte = "nada";
    ataque = global.modopain != 0 ? 8 : 5;
    sub = 0;
    att = 0;
    scape_ = 1;
    imu = 1;
    // Immune for its first 30 frames, as after a flight from a spell. The blink and the aim start
    // at random times, so ghosts placed together do not act as one.
    alarm[kFinInmune] = kInmuneSalto;
    alarm[kParpadeo] = 20 + int(rnd(r, 150));
    alarm[kApuntar] = 120 + int(rnd(r, 220));
}

// A hole with any Gholest over its centre is taken. The asking ghost is not left out of the test,
// so the hole it stands in is not offered to it.
std::vector<Agujero*> Gholest::huecos_libres() {
    auto& r = rt();
    std::vector<Agujero*> libres;
    for (engine::Instance* h : r.all_of(Agujero::static_kind()))
        if (!r.collision_point(h->x, h->y, Gholest::static_kind()))
            libres.push_back(static_cast<Agujero*>(h));
    return libres;
}

// Moves the ghost as well as answering: false means no hole was free and nothing changed.
bool Gholest::saltar() {
    const std::vector<Agujero*> libres = huecos_libres();
    if (libres.empty()) return false;
    const double n = double(libres.size());
    // Taking 0.1 off keeps the index below the size even at the top of the range: with 3 holes the
    // draw ends at 2.9, giving 0, 1 or 2. The last hole comes up slightly less often.
    const auto i = std::size_t(std::floor(rt().random().real(n - 0.1)));
    x = libres[i]->x;
    y = libres[i]->y;
    depth = clave_profundidad();
    return true;
}

void Gholest::on_step() {
    auto& r = rt();
    if (r.place_meeting(*this, x, y, Roca::static_kind()) ||
        r.place_meeting(*this, x, y, AgujeroTapado::static_kind()))
        amenazado();
}

// Its hole is lost here, so with no other one free the ghost goes for good, while a mere touch
// only hides it.
void Gholest::amenazado() {
    if (!saltar()) rt().destroy(*this);
}

void Gholest::on_player_touch(Jugador& /*p*/) { rt().perform_user(*this, kUserTocado); }

void Gholest::on_user(int n) {
    switch (n) {
        case kUserBuscarHueco:
            // Only notes the answer in `scape_`; the jump itself waits for kUserHuir.
            scape_ = huecos_libres().empty() ? 0 : 1;
            break;
        case kUserHuir:
            if (saltar()) {
                imu = 1;
                alarm[kFinInmune] = kInmuneSalto;
            }
            break;
        case kUserTocado:
            // `visible` is tested first, so a hidden ghost neither jumps nor restarts its return
            // when touched again. With no free hole it hides where it is.
            if (visible && !saltar()) {
                visible = false;
                alarm[kReaparecer] = 10;
            }
            break;
        default:
            break;
    }
}

void Gholest::on_alarm(int n) {
    auto& r = rt();
    Chara0* p = r.find<Chara0>();
    switch (n) {
        case kApuntar:
            // Frame 2 shows for 10 frames before the shot as a warning; out of reach or without a
            // player, it looks again in 120 to 270 frames.
            if (p && engine::point_distance(x, y, p->x, p->y) <= kAlcance) {
                sub = 2;
                att = 1;
                alarm[kDisparar] = 10;
            } else {
                alarm[kApuntar] = 120 + int(rnd(r, 150));
            }
            break;
        case kDisparar:
            // Set whether or not the shot comes out, so a hidden ghost or one behind a wall keeps
            // its cycle.
            alarm[kApuntar] = 180 + int(rnd(r, 220));
            sub = 0;
            if (p && visible && !tiro_cortado(r, *this, p->x, p->y + 13)) {
                att = 0;
                disparo_enemigo(x, y, engine::point_direction(x, y, p->x, p->y + 13),
                                kDisparoVelocidad, kDisparoSprite, kDisparoVuelo, ataque);
            }
            break;
        case kFinInmune:
            imu = 0;
            break;
        case kReaparecer:
            // Stays hidden while she stands on its cell, looking again every 10 frames; coming
            // back under her would count as a touch at once. Without a player it returns straight
            // away.
            if (p && std::fabs(p->x - x) < kCuadro / 2 && std::fabs(p->y - y) < kCuadro / 2)
                alarm[kReaparecer] = 10;
            else
                visible = true;
            break;
        case kAbrirOjo:
            if (att == 0) sub = 0;
            alarm[kParpadeo] = 20 + int(rnd(r, 150));
            break;
        case kParpadeo:
            // While it aims, `att` is 1 and the blink leaves frame 2 alone, but the two alarms go
            // on arming each other: 5 frames shut, then 20 to 170 open.
            if (att == 0) sub = 1;
            alarm[kAbrirOjo] = 5;
            break;
        default:
            Parent::on_alarm(n);
            break;
    }
}

void Gholest::on_draw() {
    if (sprite_index < 0) return;
    rt().canvas().draw_sprite_ext(sprite_index, sub, x, y, xs, ys, r, engine::from_bgr(c), a);
}

void Gholest::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("att", att);
    v.field("scape", scape_);
    v.field("sub", sub);
}

}  // namespace game
