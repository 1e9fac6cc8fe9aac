// The three potions: what drinking each does to HP and MP, with the healing ring on the hero.
// Suit 1 halves spell costs at 75 % HP or more, so a potion that brings HP back over that line
// plays the sound that says the discount is back.
#include <algorithm>

#include "engine/core/runtime.hpp"
#include "frame/ctrl.hpp"
#include "frame/effects.hpp"
#include "items/bd_objetos.hpp"
#include "player/chara0.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"

namespace game {

namespace {

constexpr double kDescuento = 0.75;  // suit 1's discount holds from this share of maxHP

void anillo(int sprite) {
    engine::Runtime& rt = engine::rt();
    const Chara0* hero = rt.find<Chara0>();
    FX_Cura& fx = rt.create<FX_Cura>(hero ? hero->x : 0, hero ? hero->y : 0);
    fx.sprite_index = sprite;
}

void refrescar_ranuras() {
    engine::Runtime& rt = engine::rt();
    if (CTRL* c = rt.find<CTRL>()) rt.perform_user(*c, CTRL::kTestSlots);
}

}  // namespace

void ob_pocima_roja() {
    const double sube = global.currentSuit == 5 ? 120 : 80;
    const double linea = kDescuento * global.maxHP;
    if (global.currentSuit == 1 && global.HP < linea && global.HP + sube >= linea)
        play_FX(S_DescuentoVuelve);
    global.HP = std::min(global.HP + sube, global.maxHP);
    play_FX(S_Cura);
    anillo(engine::rt().sprites().number_of("sp_cura_hp"));
    refrescar_ranuras();
}

void ob_pocima_azul() {
    const double sube = global.currentSuit == 5 ? 150 : 100;
    global.MP = std::min(global.MP + sube, global.maxMP);
    play_FX(S_Cura);
    anillo(engine::rt().sprites().number_of("sp_cura_mp"));
}

void ob_pocima_amarilla() {
    if (global.currentSuit == 1 && global.HP < kDescuento * global.maxHP)
        play_FX(S_DescuentoVuelve);
    global.HP = global.maxHP;
    global.MP = global.maxMP;
    play_FX(S_Cura);
    anillo(engine::rt().sprites().number_of("sp_cura_todo"));
    refrescar_ranuras();
}

}  // namespace game
