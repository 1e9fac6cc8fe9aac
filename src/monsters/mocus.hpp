// The slimes: Mocus wanders on the four axes and runs at the player once it sees her; HadaMocus,
// the fairy slime, flees from her instead and, killed, sets off the bug scene rather than drop.
//
// A slime steps only as its animation loops, so its sprite's frame count (kFotogramas) sets its
// pace: two frames make a wanderer at 0.05 step every 40 frames and a chaser at 0.2 every 10.
#pragma once

#include "families/enemigo.hpp"

namespace game {

class Mocus : public Enemigo {
    ENGINE_KIND(Mocus, Enemigo)
  public:
    static constexpr int kFotogramas = 2;
    // Closer than this (between origins) and with no wall on the line, it sees her.
    static constexpr double kVista = 144;
    // Another monster this close (between origins) keeps it from ever choosing to stand.
    static constexpr double kVecino = 48;

    void on_create() override;
    void on_alarm(int n) override;
    void on_animation_end() override;
    void on_draw() override;

    // Whether it sees the player: near enough and no wall kind on the line from 12 pixels
    // below it to 12 pixels below her.
    bool ve_jugador() const;

  protected:
    // The direction it takes toward the point below the player it has seen.
    virtual double rumbo_visto(double hacia) const { return hacia; }

  private:
    void pensar();
    void recalcular_paso(bool arriba);
};

// The fairy slime: only one exists, and it is gone for good once the bug scene has run
// (story flag 291).
class HadaMocus : public Mocus {
    ENGINE_KIND(HadaMocus, Mocus)
  public:
    void on_create() override;
    // Its kill counts and is reported, but leaves nothing and is never remembered: the puff,
    // the bug scene and achievement 51 instead.
    void on_destroy() override;
    Botin botin() const override { return Botin::Nada; }
    double prob_botin() const override { return 0; }

  protected:
    double rumbo_visto(double hacia) const override;
};

}  // namespace game
