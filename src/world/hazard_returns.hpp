// The hazard returns: a watcher's catch (FX_Pillado), a blade's cut (FX_Cortado) and a wrong
// answer of the turning screens (FX_NoPantalla) stop the game, show what happened to the player
// and deal their damage only at the end, once control is back; the first two carry her to her
// safe spot (wx, wy) behind the curtain on the way. FX_Bomba is the small explosion that marks
// the catch.
#pragma once

#include "engine/core/instance.hpp"
#include "world/curtain.hpp"

namespace game {

class Chara0;

// Alarms of the three scenes, in the order they usually come.
enum : int {
    kHazardFirst = 0,   // the bomb (catch, screens) or the wait before the curtain (cut)
    kHazardEnd = 1,     // control back, the damage, gone
    kHazardDown = 2,    // the curtain in (catch, cut) or the fallen pose (screens)
    kHazardUp = 3,      // the curtain out, or the last wait
    kHazardCaught = 4,  // the caught pose
};

// What the three scenes share: the damage dealt at the end and the curtain they draw.
class HazardScene : public engine::Instance {
    ENGINE_KIND(HazardScene, engine::Instance)
  public:
    double dano = 0;
    Curtain curtain;

    void on_draw() override {}
    void on_draw_overlay() override { curtain.draw(); }
    void visit_fields(engine::FieldVisitor& v) override;

  protected:
    // The first steps of the catch and of the wrong screens: the bomb at her feet, then her
    // caught pose. True when `n` was one of them.
    bool caught_steps(int n);
};

class FX_Pillado : public HazardScene {
    ENGINE_KIND(FX_Pillado, HazardScene)
  public:
    void on_create() override;
    void on_alarm(int n) override;
};

class FX_NoPantalla : public HazardScene {
    ENGINE_KIND(FX_NoPantalla, HazardScene)
  public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw_overlay() override {}  // no curtain: she stays where she is
};

class FX_Cortado : public HazardScene {
    ENGINE_KIND(FX_Cortado, HazardScene)
  public:
    int psp = -1;    // the walking pose she gets back on the safe spot
    double pxs = 1;  // and its horizontal scale

    void on_create() override;
    void on_alarm(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;

  private:
    void remember_pose(const Chara0& p);
};

class FX_Bomba : public engine::Instance {
    ENGINE_KIND(FX_Bomba, engine::Instance)
  public:
    enum : int { kBoom = 0 };  // alarm: the bang, a quarter second in

    void on_create() override;
    void on_alarm(int n) override;
    void on_animation_end() override;
};

// The scenes as their creators start them, with the damage written: a watcher's catch costs 3,
// or 6 in glory mode; the turning screens' penalty 5 in both modes; a blade its contact damage.
// The creators test that she has control first.
FX_Pillado& pillado_vigia();
FX_NoPantalla& fallo_pantallas();
FX_Cortado& corte_cuchilla(double ataque);

}  // namespace game
