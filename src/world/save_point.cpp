// The save point and the fountain. The save screen lives in a layer above and is made by name.
#include "world/save_point.hpp"

#include "engine/core/runtime.hpp"
#include "frame/aviso.hpp"
#include "frame/ctrl.hpp"
#include "player/chara0.hpp"
#include "state/global.hpp"
#include "state/refill.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"
#include "world/placed_sprite.hpp"

namespace game {

ENGINE_REGISTER(Guardado);
ENGINE_REGISTER(FuenteAmarilla);

namespace {

// The hero's facing as the saved game stores it, from the pose she was turned to.
double chara_dir_of(const Chara0& p) {
    if (p.sprite_index == p.spdo_arriba) return 90;
    if (p.sprite_index == p.spdo_abajo) return 270;
    return p.sprite_index == p.spdo_lado && p.xs == 1 ? 0 : 180;
}

// The display rolls to the new points.
void roll_points() {
    if (CTRL* c = engine::rt().find<CTRL>()) {
        c->alarm[CTRL::kRollHp] = 1;
        c->alarm[CTRL::kRollMp] = 1;
    }
}

}  // namespace

void Guardado::on_create() {
    show_sprite_if_any(*this, "sp_guardado");
    image_speed = 0.1;
}

void Guardado::examined(Chara0& p) {
    image_index = 1;
    global.X = p.x;
    global.Y = p.y;
    global.chara_dir = chara_dir_of(p);
    const double hp = hp_floor(global.HP, global.maxHP);
    const double mp = mp_floor(global.MP, global.maxMP);
    if (hp == global.HP && mp == global.MP) {
        open_save_screen();
        return;
    }
    global.HP = hp;
    global.MP = mp;
    roll_points();
    // The save screen gives control back, not the notice.
    Aviso& n = rt().create<Aviso>(x, y);
    n.str = systext_get("restoringhalf");
    n.dok = 0;
    alarm[kWaitNotice] = kNoticePoll;
}

void Guardado::on_alarm(int n) {
    if (n != kWaitNotice) return;
    if (rt().exists_kind(Aviso::static_kind()))
        alarm[kWaitNotice] = kNoticePoll;
    else
        open_save_screen();
}

void Guardado::open_save_screen() { rt().create_kind(engine::kinds().find("MenuGuardado"), x, y); }

void FuenteAmarilla::on_create() {
    show_sprite_if_any(*this, "sp_fuente");
    image_speed = 0.18;
}

void FuenteAmarilla::examined(Chara0& /*p*/) {
    rt().create<Aviso>(x, y).str = systext_get("restoring");
    play_FX(S_Cura);
    roll_points();
    // The suit's halved spell costs come back with the hit points above three quarters.
    if (global.currentSuit == 1 && global.HP < global.maxHP * 0.75) play_FX(S_DescuentoVuelve);
    global.HP = global.maxHP;
    global.MP = global.maxMP;
    if (CTRL* c = rt().find<CTRL>()) rt().perform_user(*c, CTRL::kTestSlots);
}

}  // namespace game
