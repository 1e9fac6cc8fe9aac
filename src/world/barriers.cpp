// Barriers, rocks and holes. A rock counts the frames she pushes it and slides one cell once she
// has pushed long enough; on a hole it fills it. The holes keep a picture given by their creator,
// since the hole filler and the tests draw them at sizes of their own.
#include "world/barriers.hpp"

#include <cmath>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "families/enemigo.hpp"
#include "frame/effects.hpp"
#include "player/chara0.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "world/ground_marks.hpp"
#include "world/placed_sprite.hpp"

namespace game {

ENGINE_REGISTER(Bloqueo);
ENGINE_REGISTER(Roca);
ENGINE_REGISTER(Agujero);
ENGINE_REGISTER(AgujeroTapado);

namespace {

constexpr int kCell = 48;

void default_sprite(engine::Instance& i, const char* name) {
    if (i.sprite_index < 0) i.sprite_index = i.rt().sprites().number_of(name);
}

void centre_on_cell(engine::Instance& i) {
    if (std::fmod(i.x, kCell) == 0 && std::fmod(i.y, kCell) == 0) {
        i.x += kCell / 2;
        i.y += kCell / 2;
    }
}

}  // namespace

// --- Bloqueo ------------------------------------------------------------------------------------

void Bloqueo::on_create() {
    solid = true;
    image_speed = 0.15;
    show_sprite_if_any(*this, "sp_bloqueo");
}

void Bloqueo::on_alarm(int n) {
    if (n != kFade) return;
    a -= 0.05;
    if (a <= engine::kEpsilon) {
        a = 0;
        rt().destroy(*this);
        return;
    }
    alarm[kFade] = 1;
}

void Bloqueo::on_draw() {
    if (sprite_index < 0) return;
    rt().canvas().draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, 0,
                                  engine::from_bgr(0xFFFFFF), a);
}

void Bloqueo::burst() {
    rt().create<FX_Boom>(x + 24, y + 24);
    rt().destroy(*this);
}

void Bloqueo::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
    v.field("a", a);
}

void bloqueo_fade_all() {
    engine::rt().with<Bloqueo>([](Bloqueo& b) { b.alarm[Bloqueo::kFade] = 1; });
}

void bloqueo_burst_all() {
    for (engine::Instance* b : engine::rt().all_of(Bloqueo::static_kind()))
        static_cast<Bloqueo*>(b)->burst();
}

// --- Roca ---------------------------------------------------------------------------------------

namespace {

// One row per direction in Chara0's numbering (right, up, left, down): where the tile beyond the
// rock is probed from her position, where her own mask must fit beside the rock's next cell, her
// push pose, and the slide's direction.
struct PushWay {
    double beyond_dx, beyond_dy;
    double free_dx, free_dy;  // from the rock's corner
    int Chara0::*pose;
    double xs;
    double direction;
};
constexpr PushWay kWays[] = {
    {96, 13, 72, 13, &Chara0::spdo_e_lado, 1, 0},
    {0, -83, 24, -35, &Chara0::spdo_e_arriba, 1, 90},
    {-96, 13, -24, 13, &Chara0::spdo_e_lado, -1, 180},
    {0, 109, 24, 61, &Chara0::spdo_e_abajo, 1, 270},
};

void face(Chara0& p, int dir) {
    switch (dir) {
        case kDirRight:
            p.face_right();
            break;
        case kDirUp:
            p.face_up();
            break;
        case kDirLeft:
            p.face_left();
            break;
        default:
            p.face_down();
            break;
    }
}

// She stops pushing: the push pose becomes the standing pose of her facing.
void stand_after_push(Chara0& p) {
    if (p.sprite_index == p.spdo_e_abajo)
        p.sprite_index = p.spdo_abajo;
    else if (p.sprite_index == p.spdo_e_arriba)
        p.sprite_index = p.spdo_arriba;
    else
        p.sprite_index = p.spdo_lado;
    p.image_index = 0;
    p.image_speed = 0;
    p.sub = 1;
    p.gpd_left = p.gpd_right = p.gpd_up = p.gpd_down = 0;
    p.hor = p.vert = 0;
}

}  // namespace

void Roca::declare(engine::KindDecl& d) { d.collides_with<Enemigo>(); }

void Roca::on_create() {
    solid = true;
    show_sprite_if_any(*this, "sp_roca");
    depth = -(y + 24);
}

bool Roca::push(Chara0& p, int dir) {
    if (dir < 0 || dir > 3 || move != 0) return false;
    const PushWay& w = kWays[dir];
    auto& r = rt();
    const double bx = p.x + w.beyond_dx, by = p.y + w.beyond_dy;
    if (r.instance_position(bx, by, NoRoca::static_kind()) ||
        r.instance_position(bx, by, Tapado::static_kind()))
        return false;
    if (!r.place_free(p, x + w.free_dx, y + w.free_dy) &&
        !r.instance_position(bx, by, Agujero::static_kind()))
        return false;
    if (ratiomove <= p._fct_rockin) {
        ratiomove += 1;
        // Her steps run in her begin step, before this frame lowers the alarms: one frame more
        // makes three frames without a push reset the count.
        alarm[kCountReset] = 4;
        face(p, dir);
        p.stand();
        return true;
    }
    global.ok = 0;
    p.sprite_index = p.*w.pose;
    p.xs = w.xs;
    p.sub = 0;
    p.image_speed = 0;
    direction = w.direction;
    play_FX(S_Empujar);
    alarm[kPushStart] = 1;
    return true;
}

void Roca::on_alarm(int n) {
    switch (n) {
        case kPushStart:
            xorig = x;
            yorig = y;
            move = 1;
            alarm[kSlide] = 1;
            break;
        case kSlide:
            if (std::hypot(x - xorig, y - yorig) < kCell) {
                x += engine::round_even(engine::dcos(direction));
                y -= engine::round_even(engine::dsin(direction));
                depth = -(y + 24);
                alarm[kSlide] = 1;
            } else {
                arrive();
            }
            break;
        case kCountReset:
            ratiomove = 0;
            break;
        case kAppear:
            image_alpha = std::min(image_alpha + 0.1, 1.0);
            if (image_alpha < 1 - engine::kEpsilon) alarm[kAppear] = 1;
            break;
        default:
            break;
    }
}

// A dying player owns control: the rock does nothing more, and her death freezes it.
void Roca::arrive() {
    if (global.HP <= 0) return;
    auto& r = rt();
    const double cx = x + 24, cy = y + 24;
    if (engine::Instance* hole = r.instance_position(cx, cy, Agujero::static_kind())) {
        const int hole_idp = static_cast<Agujero*>(hole)->idp;
        r.create<Tapar>(cx, cy);
        if (engine::Instance* holder = r.get(avisar); holder && hole_idp == idp)
            holder->alarm[0] = 1;  // the holder's kSolved; puzzles live in a layer above
        r.destroy(*this);
    } else {
        global.ok = 1;
        move = 0;
    }
    if (Chara0* p = r.find<Chara0>()) stand_after_push(*p);
}

void Roca::on_collision(engine::KindId with, engine::Instance& other) {
    if (with == Enemigo::static_kind()) {
        if (move == 1) rt().destroy(other);
        return;
    }
    Parent::on_collision(with, other);
}

void Roca::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("idp", idp);
    v.field("move", move);
    v.field("ratiomove", ratiomove);
    v.field("xorig", xorig);
    v.field("yorig", yorig);
}

// --- holes --------------------------------------------------------------------------------------

void Agujero::on_create() {
    default_sprite(*this, "sp_agujero");
    centre_on_cell(*this);
    // In suit 7 she walks over a hole's edge and drops on any touch of its small centre.
    if (global.currentSuit == 7 && rt().sprites().has("sp_col_centrado"))
        mask_index = rt().sprites().number_of("sp_col_centrado");
}

void Agujero::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("idp", idp);
}

void AgujeroTapado::on_create() {
    default_sprite(*this, "sp_agujero_tapado");
    centre_on_cell(*this);
}

void AgujeroTapado::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("idp", idp);
}

}  // namespace game
