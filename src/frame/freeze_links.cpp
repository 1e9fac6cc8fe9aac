// The freezes' links to objects of other folders: the player's timers, pose, picture and input,
// the pad fields of a thaw's caller, the touch pad and the input translator.
#include "engine/core/runtime.hpp"
#include "families/jugador.hpp"
#include "frame/ctrl.hpp"
#include "frame/frozen_stuff.hpp"
#include "platform/gamepad_maper.hpp"

namespace game {

namespace {

// Carries the freezes' reads and writes across to the player, the pad kinds and the input
// translator. The player and the translator are looked up anew at each call, and when one is
// missing the call simply does nothing. What must outlast a freeze goes into the caller's
// CharaKept or FreezeState, so the keeping call has to come before the restoring one.
Jugador* player() { return engine::rt().find<Jugador>(); }

bool shows(int sprite, const char* name, int suit_pose) {
    return sprite >= 0 && (sprite == suit_pose || sprite == engine::rt().sprites().number_of(name));
}

// A casting pose becomes the standing pose of the same facing.
void put_away_casting_pose(Jugador& p) {
    const int s = p.sprite_index;
    if (shows(s, "sp_magia_abajo", p.spdo_e_abajo))
        p.sprite_index = p.spdo_abajo;
    else if (shows(s, "sp_magia_lado", p.spdo_e_lado))
        p.sprite_index = p.spdo_lado;
    else if (shows(s, "sp_magia_arriba", p.spdo_e_arriba))
        p.sprite_index = p.spdo_arriba;
}

}  // namespace

void desactiva_chara(CharaKept& kept) {
    Jugador* p = player();
    // With no player, kept stays as the caller passed it.
    if (!p) return;
    kept.alarm1 = p->alarm[Jugador::kInvulnerableEnd];
    kept.alarm2 = p->alarm[Jugador::kHurtLookEnd];
    kept.a = p->a;
    kept.imu = p->imu;
}

void activa_chara(const CharaKept& kept) {
    Jugador* p = player();
    if (!p) return;
    p->alarm[Jugador::kInvulnerableEnd] = kept.alarm1;
    p->alarm[Jugador::kHurtLookEnd] = kept.alarm2;
    p->a = kept.a;
    p->imu = kept.imu;
    // The directions are not among the kept values; zeroing them stops a heading from before the
    // freeze carrying on after it.
    p->hor = p->vert = 0;
}

namespace frozen {

bool is_player(const engine::Instance& inst) { return inst.is<Jugador>(); }

void keep_player_timer(FreezeState& state) {
    if (Jugador* p = player()) state.palarmimu = p->alarm[Jugador::kInvulnerableEnd];
}

void restore_player_timer(FreezeState& state) {
    Jugador* p = player();
    if (p && state.palarmimu) p->alarm[Jugador::kInvulnerableEnd] = *state.palarmimu;
    // Emptied even when the player is gone, so a later restore cannot give her an old timer.
    state.palarmimu.reset();
}

void stop_player() {
    Jugador* p = player();
    if (!p) return;
    p->sub = 1;
    p->image_index = 0;
    p->image_speed = 0;
    p->alarm[Jugador::kIdleCheck] = -1;
    put_away_casting_pose(*p);
}

void clear_player_input() {
    if (Jugador* p = player()) p->hor = p->vert = 0;
}

void reset_player_pad() {
    if (Jugador* p = player()) check_gamepad(*p);
}

// The caller's kind is unknown here, so each pad kind is tried by cast; a caller of another kind
// is left unchanged.
void reset_pad_fields(engine::Instance& caller) {
    if (auto* ctrl = dynamic_cast<CTRL*>(&caller)) check_gamepad(*ctrl);
    if (auto* maper = dynamic_cast<GamePadMaper*>(&caller)) check_gamepad(*maper);
    if (auto* p = dynamic_cast<Jugador*>(&caller)) check_gamepad(*p);
}

void make_touch_pad() { create_gpad(); }

void picture_player(const engine::Instance& inst, bool sub_always) {
    // This cast is unchecked: inst must already have passed is_player.
    const auto& p = static_cast<const Jugador&>(inst);
    FrozenStuff& pic = picture_of<FrozenStuff>(p);
    pic.y = p.y - p.ysal;
    // With sub -1 and image_index 3 the picture gets 3, or -1 when sub_always is set; any other
    // sub wins in both cases.
    pic.image_index = (p.sub == -1 && !sub_always) ? p.image_index : p.sub;
    pic.image_xscale = p.xs;
    pic.image_yscale = p.ys;
    pic.image_alpha = p.a;
}

bool clear_translator_latch(int key) {
    GamePadMaper* maper = engine::rt().find<GamePadMaper>();
    // False means either that there is no translator or that the latch was not set.
    return maper && maper->clear_latch(key);
}
void keep_ok_in_translator(double ok) {
    if (GamePadMaper* maper = engine::rt().find<GamePadMaper>()) maper->p_oky = ok;
}
void clear_translator_suspend() {
    if (GamePadMaper* maper = engine::rt().find<GamePadMaper>()) maper->nsuspend = 0;
}

}  // namespace frozen
}  // namespace game
