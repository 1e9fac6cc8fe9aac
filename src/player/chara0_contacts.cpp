// Chara0's contacts with the floor: the hole's pull and fall, climbing, the safe spot and the
// pick-ups (gems, magic, hearts, items). They run in the collision phase with the rest of her
// collision handler.
#include "player/chara0_contacts.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "families/objeto.hpp"
#include "frame/aviso.hpp"
#include "frame/camera.hpp"
#include "frame/ctrl.hpp"
#include "player/chara0.hpp"
#include "player/damage.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"

namespace game {

namespace {

engine::KindByName hole_kind("Agujero");
engine::KindByName climb_kind("Escalar");
engine::KindByName climb_end_kind("NoEscalar");
engine::KindByName safe_kind("PuntoSeguro");

void face_escape(Chara0& p) {
    if (p.dir_escape == 180)
        p.face_left();
    else if (p.dir_escape == 270)
        p.face_down();
    else if (p.dir_escape == 0)
        p.face_right();
    else
        p.face_up();
}

void start_fall(Chara0& p, const engine::Instance& hole) {
    global.ok = 0;
    p.imu = 1;
    p.asp = p.sprite_index;
    p.axs = p.xs;
    p.cayendo = 1;
    p.sprite_index = p.spdo_pillado;
    p.sub = 1;
    p.image_speed = 0;
    p.xs = 1;
    p.x = hole.x;
    p.y = hole.y - 6;
    // The view stays where it is while she sinks; the end of the fall lets it follow again.
    engine::rt().view().follow = engine::kNoone;
    play_FX(S_Caida);
    p.alarm[Chara0::kFall] = 1;
}

// Off the centre she teeters: drawn a pixel toward it each frame, facing the one way off.
void teeter(Chara0& p, const engine::Instance& hole) {
    const double d = engine::point_direction(p.x, p.y + 13, hole.x, hole.y);
    p.x += engine::round_even(engine::dcos(d));
    p.y -= engine::round_even(engine::dsin(d));
    p.depth = -p.y;
    if (p.agujero == 0) {
        if (d < 45 || d >= 315)
            p.dir_escape = 180;
        else if (d < 135)
            p.dir_escape = 270;
        else if (d < 225)
            p.dir_escape = 0;
        else
            p.dir_escape = 90;
    }
    face_escape(p);
    p.sub = -1;
    p.image_speed = 0.3;
    p.agujero = 1;
}

void touch_hole(Chara0& p, engine::Instance& hole) {
    if (global.ok == 0) return;
    auto& rt = engine::rt();
    // Of two holes under her, only the one nearer her feet acts.
    if (rt.nearest(p.x, p.y + 13, hole_kind.get()) != &hole || !p.feet_meet(hole, 24)) return;
    const bool centred = std::fabs(p.x - hole.x) < 2 && std::fabs(p.y + 13 - hole.y) < 2;
    if (centred || p.flota == 1 || global.currentSuit == 7)
        start_fall(p, hole);
    else
        teeter(p, hole);
}

void touch_climb(Chara0& p) {
    if (p.escalar != 0) return;
    engine::Instance* zone = engine::rt().instance_position(p.x, p.y + 12, climb_kind.get());
    if (!zone) return;
    p.escalar = 1;
    p.sprite_index = p.spdo_escalando;
    p.sub = 1;
    p.image_speed = 0;
    p.spd = 2;
    p.x = zone->x + 24;
    p.xs = 1;
}

void touch_climb_end(Chara0& p) {
    if (p.escalar != 1) return;
    if (!engine::rt().instance_position(p.x, p.y + 12, climb_end_kind.get())) return;
    p.escalar = 0;
    p.face_up();
    p.sub = 0;
    p.image_speed = 0;
    p.spd = 4;
}

CTRL* ctrl() { return engine::rt().find<CTRL>(); }

void take_gems(double worth) {
    global.monedas += worth;
    if (CTRL* c = ctrl()) c->alarm[CTRL::kRollGems] = 1;
    play_FX(S_Gema);
}

void take_magic() {
    if (global.MP < global.maxMP) {
        global.MP = std::min(global.MP + 5, global.maxMP);
        if (CTRL* c = ctrl()) {
            engine::rt().perform_user(*c, CTRL::kTestSlots);
            c->alarm[CTRL::kRollMp] = 1;
        }
    }
    play_FX(S_Magia);
}

// In the hate world's heart trap (place -32 while flag 291 is set and 296 is not) a heart hurts.
void take_heart(Chara0& p) {
    if (global.lugar == -32 && global.puzzle[291] != 0 && global.puzzle[296] == 0) {
        p.hurt(1);
    } else if (global.HP < global.maxHP) {
        const double line = 0.75 * global.maxHP;
        if (global.currentSuit == 1 && global.HP < line && global.HP + 1 >= line)
            play_FX(S_DescuentoVuelve);
        global.HP = std::min(global.HP + (global.currentSuit == 5 ? 5 : 1), global.maxHP);
        if (CTRL* c = ctrl()) c->alarm[CTRL::kRollHp] = 1;
        play_FX(S_Corazon);
    }
    if (CTRL* c = ctrl()) engine::rt().perform_user(*c, CTRL::kTestSlots);
}

// Found for the first time (or the candy, every time): the notice with its name and picture.
void take_item(Chara0& p, Objeto& o) {
    const int item = int(o.idx) + 11;
    const bool news = global.objeto[item] == -1 || item == 16;
    const double sub = o.idx;
    const int icon = o.sprite_index;
    o.collect(p.x, p.y);
    if (!news) return;
    auto& n = engine::rt().create<Aviso2>(p.x, p.y);
    n.fanfare = 1;
    n.sp = icon;
    n.sub = sub;
    const std::string name = itemtext_get("item" + std::to_string(item + 1));
    std::string text = systext_get("itemfind");
    if (const auto at = text.find("%0%"); at != std::string::npos) text.replace(at, 3, name);
    n.str = text;
    p.stand();
    global.ok = 0;
}

void take_pickup(Chara0& p, Objeto& r) {
    switch (r.clase()) {
        case ClaseRecogible::Objeto:
            take_item(p, r);
            return;
        case ClaseRecogible::Gema:
            take_gems(r.valor());
            break;
        case ClaseRecogible::Magia:
            take_magic();
            break;
        case ClaseRecogible::Corazon:
            engine::rt().destroy(r);
            take_heart(p);
            return;
    }
    engine::rt().destroy(r);
}

}  // namespace

void declare_contacts(engine::KindId self) {
    for (engine::KindByName* k : {&hole_kind, &climb_kind, &climb_end_kind, &safe_kind})
        if (const engine::KindId id = k->get(); id != engine::kUnknownKind)
            engine::kinds().declare_collision(self, id);
    engine::kinds().declare_collision(self, Objeto::static_kind());
}

bool touch_contact(Chara0& p, engine::KindId with, engine::Instance& other) {
    if (with == hole_kind.get()) {
        touch_hole(p, other);
    } else if (with == climb_kind.get()) {
        touch_climb(p);
    } else if (with == climb_end_kind.get()) {
        touch_climb_end(p);
    } else if (with == safe_kind.get()) {
        if (global.ok != 0) {
            p.wx = p.x;
            p.wy = p.y;
        }
    } else if (with == Objeto::static_kind()) {
        take_pickup(p, static_cast<Objeto&>(other));
    } else {
        return false;
    }
    return true;
}

void fall_step(Chara0& p) {
    if (p.r > -60) {
        p.r -= 2.5;
        p.xs -= 0.03;
        p.ys -= 0.03;
        p.y += 0.4;
        p.alarm[Chara0::kFall] = 1;
        return;
    }
    auto& rt = engine::rt();
    global.ok = 1;
    quitar_vida(1);
    p.x = p.wx;
    p.y = p.wy;
    set_view(p.id());
    res_view();
    p.depth = -p.y;
    if (CTRL* ctrl = rt.find<CTRL>()) ctrl->alarm[CTRL::kRollHp] = 1;
    // Her immunity since the fall began may have been cleared meanwhile (a shield's end does):
    // the hurt look's 40 frames are hers whatever happened.
    p.imu = 1;
    p.a = 0.6;
    p.alarm[Chara0::kHurtLookEnd] = 30;
    p.alarm[Chara0::kInvulnerableEnd] = 40;
    p.r = 0;
    p.ys = 1;
    p.xs = p.axs;
    p.agujero = 0;
    p.dir_escape = -1;
    p.cayendo = 0;
    p.sprite_index = p.asp;
    const int casting[] = {p.spdo_e_arriba, p.spdo_e_abajo, p.spdo_e_lado};
    const int walking[] = {p.spdo_arriba, p.spdo_abajo, p.spdo_lado};
    for (int i = 0; i < 3; ++i)
        if (p.sprite_index == casting[i]) {
            p.sprite_index = walking[i];
            p.stand();
        }
}

}  // namespace game
