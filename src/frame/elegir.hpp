// The two-option question Elegir: a question and two answers over a darkened screen. The answer
// goes back to the asker, whose alarm Elegir::kAskerAnswer runs in the frame the box disappears;
// the asker then gives control back and thaws the world itself.
#pragma once

#include <string>

#include "engine/core/instance.hpp"
#include "frame/modal_box.hpp"

namespace game {

// What an asker carries: the field the answer is written to (0 for op1, 1 for op2).
class Preguntador {
  public:
    virtual ~Preguntador() = default;
    double sel = 0;
};

class Elegir : public ModalBox {
    ENGINE_KIND(Elegir, ModalBox)
  public:
    static constexpr double kMusicDuck = 0.3;  // of the music volume while the box is open
    static constexpr int kDuckMilliseconds = 500;
    // Alarms: the fades, the tapped answer's key press, the cursor's blink.
    enum : int { kFadeIn = 0, kFadeOut = 1, kTapped = 5, kBlink = 11 };
    // The asker's alarm that the answer runs, with the answer in its `sel`; every asker answers
    // on this one.
    enum : int { kAskerAnswer = 5 };

    engine::InstanceId ctrl = engine::kNoone;  // the asker
    std::string txt, op1, op2;                 // the question ("#" breaks a line), the answers
    double sel = 0;                            // the answer under the cursor
    double sub = 0;                            // the cursor's blink frame
    double boton = 0, target_pressed = 0;      // touch mode, an answer was tapped

    void on_create() override;
    void on_alarm(int n) override;
    // Up and down move the cursor; Z closes the box (the base's).
    void on_key_press(int key) override;
    // The global left press of a phone: touch point 0.
    void on_touch(engine::PointerEvent e, int point) override;
    void on_draw_overlay() override;

  protected:
    bool freezes_world() const override { return true; }
    int fade_in_alarm() const override { return kFadeIn; }
    int fade_out_alarm() const override { return kFadeOut; }
    // The music comes back up as the box starts to go.
    void closing() override;
    // The answer goes to the asker, whose kAskerAnswer runs before the box goes.
    void hidden() override;

  private:
    void tap(double px, double py);
};

}  // namespace game
