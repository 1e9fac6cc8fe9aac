// The floor-change zone's touch, the stairs' fade-in, the glint's fade-out and the wind switch.
#include "world/floor_change.hpp"

#include <cmath>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "families/jugador.hpp"
#include "frame/ctrl.hpp"
#include "state/dungeon_map.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "world/placed_sprite.hpp"

namespace game {

ENGINE_REGISTER(CambioPiso);
ENGINE_REGISTER(objEscalera);
ENGINE_REGISTER(BrilloTrufa);
ENGINE_REGISTER(InterruptorViento);

// --- CambioPiso ------------------------------------------------------------------------------

void CambioPiso::declare(engine::KindDecl& d) { d.collides_with<Jugador>(); }

void CambioPiso::on_create() {
    visible = false;
    // The zone is one 48x48 cell, the rock's size, like the exit zones.
    if (rt().sprites().has("sp_roca")) mask_index = rt().sprites().number_of("sp_roca");
}

// Every frame of contact asks; only a zone of another floor than the current one marks.
void CambioPiso::on_collision(engine::KindId with, engine::Instance& other) {
    if (with != Jugador::static_kind()) {
        Parent::on_collision(with, other);
        return;
    }
    if (dungeon_map_current_floor() == int(std::lround(myFloor))) return;
    const CTRL* ctrl = rt().find<CTRL>();
    const double level = ctrl ? ctrl->mostrar_llaves : -1;
    dungeon_map_set(level, myFloor, myRoom);
}

void CambioPiso::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("myFloor", myFloor);
    v.field("myRoom", myRoom);
}

// --- objEscalera -----------------------------------------------------------------------------

void objEscalera::on_create() { show_sprite_if_any(*this, "sp_escalera"); }

void objEscalera::on_alarm(int n) {
    if (n != kFadeIn) return;
    image_alpha = std::min(1.0, image_alpha + 0.05);
    if (image_alpha < 1 - engine::kEpsilon) alarm[kFadeIn] = 1;
}

// --- BrilloTrufa -----------------------------------------------------------------------------

void BrilloTrufa::on_create() {
    show_sprite_if_any(*this, "sp_brillo_trufa");
    image_speed = 0.13;
    depth = -(y + 6);
}

void BrilloTrufa::on_alarm(int n) {
    if (n != kFadeOut) return;
    image_alpha -= 0.05;
    if (image_alpha > engine::kEpsilon)
        alarm[kFadeOut] = 1;
    else
        rt().destroy(*this);
}

// --- InterruptorViento -----------------------------------------------------------------------

void InterruptorViento::on_create() {
    show_sprite_if_any(*this, "sp_interruptor_viento");
    image_index = 0;
    image_speed = 0;
}

// Thrown for good: the hint then counts it as solved.
void InterruptorViento::on_user(int n) {
    if (n != kThrow || std::lround(image_index) == 1) return;
    image_index = 1;
    play_FX(S_Interruptor);
}

bool InterruptorViento::unsolved() const { return std::floor(image_index) != 1; }

}  // namespace game
