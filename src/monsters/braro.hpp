// The chargers Braro, Braro2 and Braro3: they walk the floor, rest now and then, and run at the
// player when the way to her is clear, sliding along walls. The three share one behaviour and
// differ only in their values; they drop through Reco_Braro.
#pragma once

#include <string>

#include "families/enemigo.hpp"

namespace game {

class Braro : public Enemigo {
    ENGINE_KIND(Braro, Enemigo)
  public:
    static constexpr double kCarrera = 5;  // `spd`: the run at her
    static constexpr double kPaseo = 3;    // `spd2`: the walk

    double spd2 = kPaseo;
    double whdir = 1;  // its turning side, +1 or -1, chosen once

    static void declare(engine::KindDecl& d);
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_collision(engine::KindId with, engine::Instance& other) override;
    void on_draw() override;
    void visit_fields(engine::FieldVisitor& v) override;

    double prob_botin() const override { return 85; }
    Botin botin() const override { return Botin::RecoBraro; }

    // The step of a frame: the whole step where it is free, else along x alone, else along y
    // alone, else a quarter turn on its own side (tried again next frame).
    void paso();
    // Its step and facing for the current direction and `sp`.
    void orientar();

  protected:
    struct Valores {
        double moid, moid_prob, maxHP;
        const char* debil;
        const char* fuerte;
        double ataque, ataque_gloria;
        int lado, arriba, abajo;  // the facing sprites
    };
    virtual Valores valores() const;

  private:
    int lado_ = -1, arriba_ = -1, abajo_ = -1;

    void aparecer();
    void pensar();
    void bloqueado();
    void facing();
};

class Braro2 : public Braro {
    ENGINE_KIND(Braro2, Braro)

  protected:
    Valores valores() const override;
};

class Braro3 : public Braro {
    ENGINE_KIND(Braro3, Braro)

  protected:
    Valores valores() const override;
};

}  // namespace game
