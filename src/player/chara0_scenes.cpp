// What scenes and menus do to Chara0 through her user events (the hop, turning toward an angle,
// the spell-slot notice, opening the in-game menu) and her pause key.
#include <cmath>

#include "engine/core/runtime.hpp"
#include "families/escena.hpp"
#include "frame/ctrl.hpp"
#include "frame/freeze.hpp"
#include "player/chara0.hpp"
#include "player/saltador.hpp"
#include "state/global.hpp"

namespace game {

namespace {

bool exists_named(const char* kind) {
    return engine::rt().exists_kind(engine::kinds().find_if_any(kind));
}

}  // namespace

void Chara0::hop() {
    auto& rt = engine::rt();
    if (misalt != -1 && rt.exists(misalt)) return;
    Saltador& s = rt.create<Saltador>(x, y);
    s.target = id();
    misalt = s.id();
    sub = 0;  // in the air from the start
}

void Chara0::face_angle() {
    double d = std::fmod(dif_ant, 360);
    if (d < 0) d += 360;
    if (d >= 315 || d < 45)
        face_right();
    else if (d < 135)
        face_up();
    else if (d < 225)
        face_left();
    else
        face_down();
}

void Chara0::notice_slots() {
    auto& rt = engine::rt();
    if (CTRL* ctrl = rt.find<CTRL>()) rt.perform_user(*ctrl, CTRL::kShowSlotNames);
}

void Chara0::open_menu() {
    if (global.ok != 1 || agujero != 0 || global.maxMP <= 0 || global.muerto != 0) return;
    // Without an in-game menu kind, Enter leaves control where it is.
    const engine::KindId menu = engine::kinds().find_if_any("Menu");
    if (menu == engine::kUnknownKind) return;
    global.ok = 0;
    stand();
    engine::rt().create_kind(menu, 0, 0);
}

void Chara0::pause_key() {
    for (const char* blocker :
         {"MenuPausa", "MenuGuardado", "Menu", "Elegir", "Chooser", "AuraChallenge"})
        if (exists_named(blocker)) return;
    bool scene_blocks = false;
    engine::rt().with<Escena>([&](Escena& s) { scene_blocks = scene_blocks || s.blocks_pause(); });
    if (scene_blocks || global.HP == 0) return;
    freeze_standard();
    engine::rt().create_kind(engine::kinds().find("MenuPausa"), 0, 0);
}

}  // namespace game
