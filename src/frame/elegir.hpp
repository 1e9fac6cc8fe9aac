// The two-option question Elegir: a question and two answers over a darkened screen. The answer
// goes back to the asker, whose alarm 5 runs in the frame the box disappears; the asker then
// gives control back and thaws the world itself.
#pragma once

#include <string>

#include "engine/core/instance.hpp"

namespace game {

// What an asker carries: the field the answer is written to (0 for op1, 1 for op2).
class Preguntador {
  public:
    virtual ~Preguntador() = default;
    double sel = 0;
};

class Elegir : public engine::Instance {
    ENGINE_KIND(Elegir, engine::Instance)
  public:
    static constexpr double kMusicDuck = 0.3;  // of the music volume while the box is open
    static constexpr int kDuckMilliseconds = 500;

    engine::InstanceId ctrl = engine::kNoone;  // the asker
    std::string txt, op1, op2;                 // the question ("#" breaks a line), the answers
    double sel = 0;                            // the answer under the cursor
    double a = 0, ok = 0, sub = 0;
    double boton = 0, target_pressed = 0;  // touch mode, an answer was tapped
    double mitad = 0;
    double gpagn = -1, _gamepad = 0, _joystick = 0;

    void on_create() override;
    void on_alarm(int n) override;
    void on_key_press(int key) override;
    // The global left press of a phone: touch point 0.
    void on_touch(engine::PointerEvent e, int point) override;
    void on_draw() override {}
    void on_draw_overlay() override;

  private:
    void tap(double px, double py);
    void answer();
};

}  // namespace game
