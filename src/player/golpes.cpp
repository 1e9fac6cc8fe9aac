// The shared meeting reactions of the spell and enemy shots.
#include "player/golpes.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/collision.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "frame/effects.hpp"
#include "player/ataque.hpp"

namespace game {

// Shots that meet something get their reactions here: a contact or edge effect, a bounce, a fade
// or a burst of flames. The helpers work on the shot's and target's collision boxes and on the
// shot's direction in degrees, where 90 is up while y grows downward, hence the negated sines. A
// shot's element is read from the sprite it shows, so changing that sprite changes how it is
// classed.
ENGINE_REGISTER(FX_Contacto);
ENGINE_REGISTER(BrilloFuego);

namespace {

constexpr double kRad = std::numbers::pi / 180;

// A negative sprite number matches nothing, not even a shot whose own sprite_index is equally
// negative.
bool muestra(const engine::Instance& shot, int sprite) {
    return sprite >= 0 && shot.sprite_index == sprite;
}

// The box the sprite's frame covers at the instance's place and scale.
engine::Box caja_del_sprite(const engine::Instance& i) {
    const engine::Sprite* s = engine::rt().sprites().get(int(i.sprite_index));
    if (!s) return engine::rt().box_of(i);
    const double sx = i.image_xscale, sy = i.image_yscale;
    double x1 = i.x - s->xorigin * sx, x2 = x1 + s->width * sx;
    double y1 = i.y - s->yorigin * sy, y2 = y1 + s->height * sy;
    // A negative scale mirrors the box: at x 100 with origin 0, width 48 and scale -1 the edges
    // come out as 100 and 52, and must be swapped.
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    return engine::rect_box(x1, y1, x2, y2);
}

bool se_tocan(const engine::Instance& shot, double x, double y, const engine::Instance& target) {
    auto& rt = engine::rt();
    return engine::boxes_meet(rt.box_at(shot, x, y), rt.box_of(target));
}

}  // namespace

void FX_Contacto::on_create() {
    // A sprite already set is kept.
    if (sprite_index < 0) sprite_index = rt().sprites().number_of("sp_contacto");
    image_speed = 0.5;
    depth = -(y + 30);
}

void FX_Contacto::on_animation_end() { rt().destroy(*this); }

void BrilloFuego::on_create() {
    if (rt().sprites().has("sp_brillo")) sprite_index = rt().sprites().number_of("sp_brillo");
    image_speed = 0.1;
    visible = false;
    alarm[kGone] = 60;
}

void BrilloFuego::on_alarm(int n) {
    if (n == kGone) rt().destroy(*this);
}

// Backs a probe point out of the target one pixel at a time, against the shot's direction, without
// moving the shot. The effect is then placed 12 pixels forward again: a shot going right that
// comes clear at x 200 gets its effect at 212.
engine::Instance& crea_contacto(engine::Instance& target, engine::Instance& attack,
                                engine::KindId object) {
    auto& rt = engine::rt();
    const double d = attack.direction * kRad;
    const double bx = std::cos(d + std::numbers::pi), by = -std::sin(d + std::numbers::pi);
    double px = attack.x, py = attack.y;
    // A shot is never more than its own length inside what it met; the bound only guards a
    // target that covers the whole room.
    for (int i = 0; i < 512 && se_tocan(attack, px, py, target); ++i) {
        px += bx;
        py += by;
    }
    engine::Instance& fx = *rt.create_kind(object, px + 12 * std::cos(d), py - 12 * std::sin(d));
    if (es_fuego(attack)) fx.sprite_index = rt.sprites().number_of("sp_golpe_fuego");
    fx.visible = attack.visible;
    return fx;
}

void chispa(engine::Instance& target, engine::Instance& shot) {
    crea_contacto(target, shot, FX_Contacto::static_kind()).image_angle = shot.direction;
}

void golpe_borde(engine::Instance& target, engine::Instance& shot, bool caja_sprite) {
    auto& rt = engine::rt();
    const engine::Box b = caja_sprite ? caja_del_sprite(target) : rt.box_of(target);
    const double lift = caja_sprite ? 0 : 15;
    // The right edge is the default, so it serves direction 180 and any angle not exactly 0, 90 or
    // 270.
    double gx = b.x2, gy = shot.y;
    if (shot.direction == 0) {
        gx = b.x1;
    } else if (shot.direction == 90) {
        gx = shot.x;
        gy = b.y2 - lift;
    } else if (shot.direction == 270) {
        gx = shot.x;
        gy = b.y1;
    }
    FX_Golpe& fx = rt.create<FX_Golpe>(gx, gy);
    fx.image_angle = shot.direction;
}

void rebotar(engine::Instance& shot, const engine::Instance& target, double factor) {
    auto& rt = engine::rt();
    const double d = shot.direction * kRad;
    double h = shot.speed * std::cos(d), v = -shot.speed * std::sin(d);
    // Both axes are tested from the previous position, one at a time, to learn which side was hit.
    const double px = shot.xprevious, py = shot.yprevious;
    auto blocked = [&](double x, double y) {
        return se_tocan(shot, x, y, target) || !rt.place_free(shot, x, y);
    };
    const bool hx = blocked(px + h, py);
    const bool vy = blocked(px, py + v);
    if (hx) h = -h;
    if (vy) v = -v;
    // Only the combined move collides, as on a corner, so the shot goes straight back.
    if (!hx && !vy) {
        h = -h;
        v = -v;
    }
    shot.x = px;
    shot.y = py;
    // Flipping h alone turns 30 degrees into 150; flipping v alone turns it into 330.
    double dir = std::atan2(-v, h) / kRad;
    if (dir < 0) dir += 360;
    // Rounding removes trigonometric noise, so that exact comparisons such as direction == 90
    // still work.
    shot.direction = std::round(dir * 1e9) / 1e9;
    shot.speed *= factor;
}

// One fade step per call; the owner's handler for this alarm must call it again. The shot is
// destroyed on the call that finds a already at 0 or below.
void desvanecer(engine::Instance& shot, double& a, int alarma) {
    if (a > 0) {
        a -= Ataque::kFadeStep;
        shot.alarm[std::size_t(alarma)] = 1;
    } else {
        shot.rt().destroy(shot);
    }
}

void fx_quemar(double x, double y) {
    auto& rt = engine::rt();
    engine::Random& rnd = rt.random();
    const double s = rnd.real(360);
    for (int i = 0; i < 5; ++i) {
        // One flame per 72-degree sector, shifted up to 30 degrees either way, so neighbours stay
        // at least 12 degrees apart.
        const double ang = (s + 72 * i - 30 + rnd.real(60)) * kRad;
        const double dist = 9 + double(rnd.whole(9));
        rt.create<FX_Llama>(x + std::round(std::cos(ang) * dist),
                            y - std::round(std::sin(ang) * dist));
    }
}

void quemar(double x, double y) {
    fx_quemar(x, y);
    static engine::KindByName oscuridad("Oscuridad");
    auto& rt = engine::rt();
    if (oscuridad.get() != engine::kUnknownKind && rt.exists_kind(oscuridad.get()))
        rt.create<BrilloFuego>(x, y);
}

bool es_fuego(const engine::Instance& shot) {
    return muestra(shot, engine::rt().sprites().number_of("sp_at_fuego"));
}
bool es_viento(const engine::Instance& shot) {
    return muestra(shot, engine::rt().sprites().number_of("sp_at_viento"));
}
bool es_rayo(const engine::Instance& shot) {
    return muestra(shot, engine::rt().sprites().number_of("sp_at_rayo"));
}

}  // namespace game
