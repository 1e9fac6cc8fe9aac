// What the shots share when they meet something: the contact spark where a shot meets a thing,
// the clank at the edge it struck, the lightning's bounce, and the burn of a fire shot.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

// Object 332, the contact spark: sprite sp_contacto (sp_golpe_fuego for fire), turned to the
// shot's direction by its maker; it plays once and goes.
class FX_Contacto : public engine::Instance {
    ENGINE_KIND_N(FX_Contacto, engine::Instance, 332)
  public:
    void on_create() override;
    void on_animation_end() override;
};

// A 60-frame fire glow: a light of dark rooms. Made here so that burning leaves it; the
// darkness gives it its light.
class BrilloFuego : public engine::Instance {
    ENGINE_KIND(BrilloFuego, engine::Instance)
  public:
    enum : int { kGone = 0 };
    void on_create() override;
    void on_alarm(int n) override;
};

// An instance of `object` where `attack` meets `target`: from the attack's position stepping
// back against its flight while its mask still meets the target, then 12 units on toward the
// target. A fire-looking attack gives it sp_golpe_fuego; it is visible only when the attack is.
engine::Instance& crea_contacto(engine::Instance& target, engine::Instance& attack,
                                engine::KindId object);
// The contact spark of `shot` on `target`, turned to the shot's direction.
void chispa(engine::Instance& target, engine::Instance& shot);
// The hit spark FX_Golpe at the edge of `target` that faces `shot`, turned to its direction.
// The edges are the target's collision box, or its sprite box (with no lift under a shot going
// up) when `caja_sprite`.
void golpe_borde(engine::Instance& target, engine::Instance& shot, bool caja_sprite = false);
// The lightning's bounce off `target`: back to where it was, the speed's components that
// carried it into the target turned round, then its speed times `factor`.
void rebotar(engine::Instance& shot, const engine::Instance& target, double factor = 0.7);
// One frame of a shot's fade once its full flight is over (its alarm `alarma`): alpha `a` 0.07
// lower and the same again next frame; the shot goes once none is left, on the 16th frame.
void desvanecer(engine::Instance& shot, double& a, int alarma);
// Five flames FX_Llama about (x, y), at a random start angle.
void fx_quemar(double x, double y);
// The burn of a fire shot: fx_quemar, and a fire glow at the same point in a dark room.
void quemar(double x, double y);
// The sprites a shot's look goes by.
bool es_fuego(const engine::Instance& shot);
bool es_viento(const engine::Instance& shot);
bool es_rayo(const engine::Instance& shot);

}  // namespace game
