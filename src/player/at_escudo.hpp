// AT_Escudo: the shield spell. A ring that fades in and out about her for some 25 frames,
// turning as it goes; she takes no harm while it lasts. Enemy shots and bombs answer it
// themselves; it sends the boss's bullet back and turns the bouncing blade creature aside.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class Blanco;

class AT_Escudo : public engine::Instance {
    ENGINE_KIND(AT_Escudo, engine::Instance)
  public:
    enum : int {
        kFadeIn = 0,   // each frame of the fade-in, then the wait before the fade-out
        kFadeOut = 1,  // each frame of the fade-out; at 0 her immunity ends with it
    };
    static constexpr int kEspera = 5;
    static constexpr double kGiro = 2;

    double diffx = 0, diffy = 0;  // its offset from her, kept while it follows her

    static void declare(engine::KindDecl& d);
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_collision(engine::KindId with, engine::Instance& other) override;
    void visit_fields(engine::FieldVisitor& v) override;

  private:
    void tocar_blanco(Blanco& b);
};

// The diagonal (45, 135, 225 or 315) nearest to direction `d`.
double diagonal_de(double d);

}  // namespace game
