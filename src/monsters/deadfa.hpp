// The hover-shooters: Deadfa and Deadfa2 fly straight, stop, and while they hover fire rings of
// eight shots at a player close by; the fog ghost Foghost does the same while it is immune, and
// stands still and open to spells while its candle burns.
#pragma once

#include "monsters/voladores.hpp"

namespace game {

class Deadfa : public Volador {
    ENGINE_KIND(Deadfa, Volador)
  public:
    enum : int {
        kFire = 10,  // the ring, every 35 frames while it hovers
        kStop = 11,  // it stops and hovers; also the template's chase timer, so her touch stops it
    };
    static constexpr double kRingGap = 144;  // collision boxes at most this far apart
    static constexpr double kCrowdGap = 48;  // another monster this near keeps it flying
    static constexpr double kFireEvery = 35;

    double atk = 0;      // hovering: it may fire
    int at_sp = -1;      // the ring's shot sprite
    double at_se2 = 0;   // the ring's shot speed
    double at_time = 0;  // the shots fly at full strength for at_time + 30 frames

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;

    // Eight shots from its position at 0, 45 … 315 degrees.
    void anillo();

  protected:
    // Its sprites (one for all directions, or side, up and down) and its ring's shot.
    struct Aspecto {
        int lado, arriba, abajo;
        int shot;
        double speed, time;
    };
    void crear_con(const DatosVolador& d, const Aspecto& look);
    void aparecer() override;
    // Its flight and its ring run only while this holds (the ghost: only while immune).
    virtual bool libre() const { return true; }
    bool ve_a_jugador() const;
};

class Deadfa2 : public Deadfa {
    ENGINE_KIND(Deadfa2, Deadfa)
  public:
    void on_create() override;
};

// Its alarm kImmuneEnd gives back only the opacity: immunity ends only by its candle.
class Foghost : public Deadfa {
    ENGINE_KIND(Foghost, Deadfa)
  public:
    enum : int {
        kUserEncendida = 0,  // its candle is lit: still, startled, open to spells
        kUserApagada = 1,    // its candle went out: immune, a ring at once
    };

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    ReglaHechizo regla_hechizo() const override { return ReglaHechizo::Foghost; }

  protected:
    void aparecer() override;
    bool libre() const override { return imu == 1; }
};

}  // namespace game
