// The locks and the doors. A door's scene runs on its own alarms and animation ends while the
// world stands frozen: opening (sound), the walk-in, her fade, 30 frames, the closing, 30 frames,
// then the room changer, which arrives her at the target room's placed position facing up.
#include "world/doors.hpp"

#include "engine/core/runtime.hpp"
#include "frame/freeze.hpp"
#include "player/chara0.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "world/placed_sprite.hpp"
#include "world/roomer.hpp"

namespace game {

ENGINE_REGISTER(Cerradura);
ENGINE_REGISTER(PuertaC);
ENGINE_REGISTER(PuertaDadad);
ENGINE_REGISTER(PuertaBug);
ENGINE_REGISTER(PuertaCasas);

namespace {

constexpr double kDoorSpeed = 0.1;
constexpr double kWalkInSpeed = 0.15;  // her walking animation while she goes in
constexpr double kWalkInStep = 2;
constexpr double kBandLeft = 22, kBandRight = 26;  // the middle of the doorway
constexpr int kPauseInside = 30, kPauseClosed = 30, kCloseSoundAfter = 45;
constexpr int kCasaDadad = 105;
constexpr double kStoryHouseMoves = 33;  // from the next story step on

int sprite(const char* name) {
    engine::SpriteBank& bank = engine::rt().sprites();
    return bank.has(name) ? bank.number_of(name) : -1;
}

int opening_sprite() { return sprite("sp_puerta_abre"); }
int closing_sprite() { return sprite("sp_puerta_cierra"); }

}  // namespace

void Cerradura::on_create() {
    solid = true;
    depth = -y;
    show_sprite_if_any(*this, "sp_cerradura");
}

void Cerradura::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("idc", idc);
}

void PuertaC::declare(engine::KindDecl& d) { d.collides_with<Chara0>(); }

void PuertaC::on_create() {
    show_sprite_if_any(*this, "sp_puerta_abre");
    image_index = 0;
    image_speed = 0;
}

void PuertaC::on_collision(engine::KindId with, engine::Instance& other) {
    if (with == Chara0::static_kind()) {
        touch(static_cast<Chara0&>(other));
        return;
    }
    Parent::on_collision(with, other);
}

void PuertaC::touch(Chara0& p) {
    if (global.ok != 1) return;
    // A door the room gave no house leads nowhere: she walks on.
    if (!rt().room_def(rom)) return;
    global.X = -1;
    global.Y = -1;
    global.ok = 0;
    p.x = p.xprevious;
    p.y = p.yprevious;
    p.face_up();
    p.stand();
    image_speed = kDoorSpeed;
    play_FX(S_PuertaAbre);
    global.chara_dir = 90;
    desactivar(*this);
}

void PuertaC::on_animation_end() {
    if (sprite_index == opening_sprite()) {
        sprite_index = closing_sprite();
        image_index = 0;
        image_speed = 0;
        if (Chara0* p = rt().find<Chara0>()) {
            p->face_up();
            p->sub = -1;
            p->image_speed = kWalkInSpeed;
        }
        alarm[kWalkIn] = 1;
    } else if (sprite_index == closing_sprite()) {
        sprite_index = opening_sprite();
        image_index = 0;
        image_speed = 0;
        alarm[kLeave] = kPauseClosed;
        closed();
    }
}

void PuertaC::on_alarm(int n) {
    switch (n) {
        case kWalkIn:
            walk_in();
            break;
        case kClose:
            image_index = 0;
            image_speed = kDoorSpeed;
            break;
        case kLeave:
            rt().create<Roomer>(x, y).rom = rom;
            break;
        case kCloseSound:
            play_FX(S_PuertaCierra);
            break;
        default:
            break;
    }
}

void PuertaC::walk_in() {
    Chara0* p = rt().find<Chara0>();
    if (p && p->y > y + stop_below()) {
        p->y -= kWalkInStep;
        if (p->x < x + kBandLeft)
            p->x += kWalkInStep;
        else if (p->x > x + kBandRight)
            p->x -= kWalkInStep;
        alarm[kWalkIn] = 1;
        return;
    }
    if (p) {
        p->alarm[Chara0::kFadeOut] = 1;
        p->stand();
    }
    alarm[kClose] = kPauseInside;
    player_in();
}

void PuertaC::player_in() { alarm[kCloseSound] = kCloseSoundAfter; }

void PuertaC::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("rom", rom);
}

void PuertaDadad::on_create() {
    Parent::on_create();
    if (global.hacer <= kStoryHouseMoves) return;
    rt().create<PuertaC>(x, y).rom = kCasaDadad;
    rt().destroy(*this);
}

void PuertaDadad::closed() { play_FX(S_PuertaCierra); }

void PuertaBug::closed() { play_FX(S_PuertaCierra); }

}  // namespace game
