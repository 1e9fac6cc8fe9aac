// quitar_vida and the death sequence, the player's hurt contacts with the monsters (her
// collision handler) and their invulnerable, pale look, and the death spin that turns her six
// times before she lies down.
#include "player/damage.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.hpp"
#include "families/enemigo.hpp"
#include "frame/ctrl.hpp"
#include "frame/freeze.hpp"
#include "frame/frozen_stuff.hpp"
#include "player/chara0.hpp"
#include "player/chara0_contacts.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"

namespace game {

namespace {

// Rocks stop where they stand, as still pictures, so that a sliding one fills no hole.
void freeze_rocks() {
    auto& rt = engine::rt();
    const engine::KindId roca = engine::kinds().find_if_any("Roca");
    rt.each(roca, [](engine::Instance& rock) { frozen::picture_of<Clon>(rock); });
    rt.deactivate_kind(roca);
}

void die(Chara0* p) {
    auto& rt = engine::rt();
    if (global._music != -1) stop_music(int(global._music));
    CTRL* ctrl = rt.find<CTRL>();
    if (p)
        desactivar(*p);
    else if (ctrl)
        desactivar(*ctrl);
    freeze_rocks();
    global.nmuertes += 1;
    global.ok = 0;
    global.muerto = 1;
    if (ctrl) {
        ctrl->alarm[CTRL::kGameOver] = 2 * rt.room_info().speed;
        ctrl->HP = 0;
        ctrl->c_hp = ctrl->c_rojo;
    }
    if (p) {
        p->alarm[Chara0::kDeathSpin] = 1;
        p->pasom = 0;
    }
}

}  // namespace

void quitar_vida(double n) {
    auto& rt = engine::rt();
    Chara0* p = rt.find<Chara0>();
    if (p && p->heroe == 1) n = std::max(std::floor(n / 2), 1.0);
    const double threshold = 0.75 * global.maxHP;
    if (global.currentSuit == 1 && global.HP >= threshold && global.HP - n < threshold)
        play_FX(S_DescuentoFuera);
    global.HP = std::max(global.HP - n, 0.0);
    if (global.HP == 0 && global.muerto == 0) die(p);
    if (CTRL* ctrl = rt.find<CTRL>()) {
        ctrl->alarm[CTRL::kRollHp] = 1;
        rt.perform_user(*ctrl, CTRL::kTestSlots);
    }
}

void chara_hurt(Chara0& p, double damage) {
    p.imu = 1;
    quitar_vida(damage);
    p.a = 0.6;
    p.alarm[Chara0::kHurtLookEnd] = 30;
    p.alarm[Chara0::kInvulnerableEnd] = 40;
    // quitar_vida has set the display's hit-point roll going.
    play_FX(S_Herida);
}

void end_hurt_look(Chara0& p) {
    for (const char* menu : {"Menu", "MenuPausa", "MenuGuardado"})
        if (engine::rt().exists_kind(engine::kinds().find_if_any(menu))) return;
    p.a = 1;
}

void death_spin(Chara0& p) {
    p.depth = -2;
    switch (int(p.pasom)) {
        case 0:
        case 4:
            p.face_right();
            break;
        case 1:
        case 5:
            p.face_down();
            break;
        case 2:
            p.face_left();
            break;
        case 3:
            p.face_up();
            break;
        case 6:
            p.sprite_index = p.spdo_muerto;
            p.xs = 1;
            p.pasom += 1;
            return;
        default:
            return;
    }
    p.pasom += 1;
    p.alarm[Chara0::kDeathSpin] = 10;
}

void Chara0::declare(engine::KindDecl& d) {
    d.collides_with<Enemigo>();
    declare_contacts(static_kind());
}

// Her contacts run in the collision phase with the rest of her collision handlers, in the
// runtime's order: the touched instances as they were made. A hit that kills her freezes the
// world, and the frozen monsters take no further part.
void Chara0::on_collision(engine::KindId with, engine::Instance& other) {
    if (with == Enemigo::static_kind()) {
        static_cast<Enemigo&>(other).on_player_touch(*this);
        return;
    }
    if (touch_contact(*this, with, other)) return;
    Parent::on_collision(with, other);
}

void Chara0::hurt(double damage) { chara_hurt(*this, damage); }

}  // namespace game
