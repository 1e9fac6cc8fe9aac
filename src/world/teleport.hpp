// The two teleport effects. FX_Transportar carries the player from one pad to another of the
// same room: she shrinks to a thin line, the curtain sweeps over the screen, she is set down on
// the destination pad, the curtain uncovers it and she grows back. FX_Portal shrinks her the same
// way on a world portal and hands her to the room of the next open portal, drawing no curtain:
// the room change brings its own.
#pragma once

#include "engine/core/instance.hpp"
#include "world/curtain.hpp"

namespace game {

class FX_Transportar : public engine::Instance {
    ENGINE_KIND(FX_Transportar, engine::Instance)
  public:
    engine::InstanceId destino = engine::kNoone;  // the pad she is set down on
    engine::InstanceId origen = engine::kNoone;   // the pad that started it
    Curtain curtain;

    enum : int {
        kShrink = 0,
        kGrow = 1,
        kCurtainIn = 2,
        kCurtainOut = 3,
        kArrival = 4,  // the pause on the uncovered pad ends with the arrival sound
    };

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override {}
    void on_draw_overlay() override { curtain.draw(); }
    void visit_fields(engine::FieldVisitor& v) override { curtain.visit(v); }

  private:
    void set_down();
    void finish();
};

class FX_Portal : public engine::Instance {
    ENGINE_KIND(FX_Portal, engine::Instance)
  public:
    int pid = -1;
    engine::InstanceId origen = engine::kNoone;  // the portal that started it

    enum : int { kShrink = 0, kLeave = 2 };

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override {}
    void visit_fields(engine::FieldVisitor& v) override;
};

// Shared by both: control off, the world frozen around `effect`, her full opacity back (no blink
// left running) and the first shrink step armed. One shrink step of her, while she is wider than
// a thin line: true once she is that thin.
void start_teleport(engine::Instance& effect);
bool shrink_step();

}  // namespace game
