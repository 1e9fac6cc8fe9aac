// Chara0's walking steps (user events kStepLeft to kStepDown): straight and diagonal speeds, the
// world's fixtures (rocks, padlocks) a straight step into a wall acts on, sliding past wall
// corners into gaps, the blocked-diagonal stop, stepping off a hole's edge, and her poses.
#include <cmath>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/input/input.hpp"
#include "families/obstaculo.hpp"
#include "player/casting.hpp"
#include "player/chara0.hpp"
#include "state/global.hpp"

namespace game {

namespace {

engine::KindId hole_kind() {
    static engine::KindByName hole("Agujero");
    return hole.get();
}

// Up and left move toward smaller coordinates.
double sign_of(int dir) { return dir == kDirUp || dir == kDirLeft ? -1 : 1; }

int arrow_key(int dir) {
    constexpr int keys[] = {engine::key::right, engine::key::up, engine::key::left,
                            engine::key::down};
    return keys[dir];
}

// A blocked straight step asks the fixtures of the world at her probe point of that direction,
// in the tile she walks into.
bool fixture_at_wall(Chara0& p, int dir) {
    auto& rt = engine::rt();
    constexpr double probe_dx[] = {24, 0, -24, 0}, probe_dy[] = {13, -24, 13, 37};
    const double px = p.x + probe_dx[dir], py = p.y + probe_dy[dir];
    // By id: a push or an opening may remove fixtures.
    std::vector<engine::InstanceId> there;
    for (engine::Instance* f : rt.instances_in_rectangle(px, py, px, py, Obstaculo::static_kind()))
        there.push_back(f->id());
    for (engine::InstanceId id : there)
        if (Obstaculo* f = rt.get<Obstaculo>(id); f && f->push(p, dir)) return true;
    for (engine::InstanceId id : there)
        if (Obstaculo* f = rt.get<Obstaculo>(id); f && f->open(p, dir)) return true;
    return false;
}

}  // namespace

void Chara0::face_right() {
    sprite_index = spdo_lado;
    xs = 1;
}
void Chara0::face_left() {
    sprite_index = spdo_lado;
    xs = -1;
}
void Chara0::face_up() {
    sprite_index = spdo_arriba;
    xs = 1;
}
void Chara0::face_down() {
    sprite_index = spdo_abajo;
    xs = 1;
}
void Chara0::stand() {
    sub = 1;
    image_speed = 0;
}
void Chara0::animate() {
    sub = -1;
    image_speed = ispd;
}

bool Chara0::can_stand_at(double px, double py) {
    auto& rt = engine::rt();
    if (!rt.place_free(*this, px, py)) return false;
    return myCurrentSuit != 7 || !rt.place_meeting(*this, px, py, hole_kind());
}

void Chara0::on_user(int n) {
    auto& rt = engine::rt();
    switch (n) {
        case kStepLeft:
        case kStepUp:
        case kStepRight:
        case kStepDown: {
            // The step events go left, up, right, down; the direction numbers right, up, left,
            // down.
            constexpr int dirs[] = {kDirLeft, kDirUp, kDirRight, kDirDown};
            static_assert(kStepLeft == 0 && kStepUp == 1 && kStepRight == 2 && kStepDown == 3);
            const int dir = dirs[n];
            if (global.ok != 1 || conspr != 0) return;
            // A pad in use and the same arrow held: the pad's own step already went.
            if (_gamepad != 0 && rt.input().key_held(arrow_key(dir))) return;
            if (dir == kDirUp || dir == kDirDown)
                step_vertical(dir);
            else
                step_horizontal(dir);
            break;
        }
        case kHop:
            hop();
            break;
        case kFaceAngle:
            face_angle();
            break;
        case kSlotNotice:
            if (global.ok != 0) notice_slots();
            break;
        case kOpenMenu:
            open_menu();
            break;
        case kCastSecond:
            dadad_attack(1);
            break;
        default:
            break;
    }
}

void Chara0::blocked_diagonal() {
    if (x != xprevious || y != yprevious) return;
    npl_check += 1;
    if (npl_check > 1) stand();
}

void Chara0::step_vertical(int dir) {
    if (agujero != 0) {
        escape_hole(dir);
        return;
    }
    const double s = sign_of(dir);
    const double step = hor == 1 ? std::ceil(spd * 0.66) : spd;
    if (can_stand_at(x, y + s * step)) {
        if (escalar == 0) dir == kDirUp ? face_up() : face_down();
        xs = 1;
        y += s * step;
        animate();
        depth = -y;
    } else if (hor == 0) {
        if (!fixture_at_wall(*this, dir) && !slide_vertical(dir)) {
            dir == kDirUp ? face_up() : face_down();
            stand();
        }
    } else {
        blocked_diagonal();
    }
    vert = 1;
}

// Walking up or down into a wall: the nearest gap within 21 pixels, left first.
bool Chara0::slide_vertical(int dir) {
    const double ty = y + sign_of(dir) * spd;
    for (double side : {-1.0, 1.0})
        for (int k = 1; k <= 7; ++k)
            if (can_stand_at(x + side * 3 * k, ty)) {
                side < 0 ? face_left() : face_right();
                x += side * spd;
                animate();
                return true;
            }
    return false;
}

void Chara0::step_horizontal(int dir) {
    hor = 1;
    if (escalar != 0) {
        if (gpd_up == 0 && gpd_down == 0) stand();
        return;
    }
    if (agujero != 0) {
        escape_hole(dir);
        return;
    }
    const double s = sign_of(dir);
    const double step = vert == 1 ? std::ceil(spd * 0.66) : spd;
    if (can_stand_at(x + s * step, y)) {
        dir == kDirLeft ? face_left() : face_right();
        x += s * step;
        animate();
        depth = -y;
    } else if (vert == 0) {
        if (!fixture_at_wall(*this, dir) && !slide_horizontal(dir)) {
            dir == kDirLeft ? face_left() : face_right();
            stand();
        }
    } else {
        blocked_diagonal();
    }
}

// Walking sideways into a wall: a gap up to 18 pixels above, else up to 15 below.
bool Chara0::slide_horizontal(int dir) {
    const double tx = x + sign_of(dir) * spd;
    for (int k = 1; k <= 6; ++k)
        if (can_stand_at(tx, y - 3 * k)) {
            face_up();
            y -= spd;
            depth = -y;
            animate();
            return true;
        }
    for (int k = 1; k <= 5; ++k)
        if (can_stand_at(tx, y + 3 * k)) {
            face_down();
            y += spd;
            depth = -y;
            animate();
            return true;
        }
    return false;
}

// On a hole's edge only the one way off it moves, 2 pixels a step, until the feet are clear.
void Chara0::escape_hole(int dir) {
    constexpr double escape_of[] = {0, 90, 180, 270};
    if (dir_escape != escape_of[dir]) return;
    if (dir == kDirRight || dir == kDirLeft) {
        x += sign_of(dir) * 2;
    } else {
        y += sign_of(dir) * 2;
        depth = -y;
    }
    if (!engine::rt().collision_rectangle(x - 9, y + 12, x + 9, y + 24, hole_kind(), this)) {
        agujero = 0;
        dir_escape = -1;
    }
}

}  // namespace game
