// The choosers of the shops and offers: an overlay dialog over a darkened screen that asks one
// question of a scene and answers it. What they share lives here: the music turned down while
// they are open, the window sound, the fade in (input only once whole) and out, 0.05 a frame,
// the veil, the keys that confirm (Z) and cancel (X, C, Escape, Enter), the tap that confirms
// 10 frames later, and the answer written into the asker. Each chooser draws itself and adds
// its own keys (the arrows) through chooser_key().
//
// The answer: the asker's `sel` (through Preguntador) and whatever write_answer() adds, then
// the asker's alarm kAskerAnswer runs at once and the chooser goes. The chooser never gives
// control back: the asker does.
#pragma once

#include "engine/core/instance.hpp"
#include "frame/modal_box.hpp"

namespace game {

class Chooser : public ModalBox {
    ENGINE_KIND(Chooser, ModalBox)
  public:
    // Alarms, besides the fades: the tapped button's confirm.
    enum : int { kFadeIn = 0, kFadeOut = 1, kTapped = 6 };
    // The asker's alarm the answer runs (every asker answers on this one).
    enum : int { kAskerAnswer = 5 };
    static constexpr int kTapDelay = 10;
    static constexpr double kVeilAlpha = 0.7;  // of the fade level

    engine::InstanceId ctrl = engine::kNoone;  // the asker
    double sel = 0;                            // the selected button
    double boton = 0;                          // touch mode: a phone with no pad
    double target_pressed = 0;                 // a tapped button waits for its confirm

    // Opening: control taken and the world frozen (the base's), the music down to
    // Elegir::kMusicDuck of its volume, S_Ventana, touch mode noted, the fade in started.
    void on_create() override;
    void on_alarm(int n) override;
    // While ready: Z confirms, X, C, Escape and Enter cancel; any other key goes to
    // chooser_key().
    void on_key_press(int key) override;
    void on_key_release(int key) override;

  protected:
    bool freezes_world() const override { return true; }
    int fade_in_alarm() const override { return kFadeIn; }
    int fade_out_alarm() const override { return kFadeOut; }
    // Writes the answer, runs the asker's kAskerAnswer, and the chooser goes.
    void hidden() override;

    // --- hooks --------------------------------------------------------------------------------
    // The value of `sel` that means cancel (0 unless the chooser numbers its buttons the other
    // way round).
    virtual double cancel_sel() const { return 0; }
    // A key other than the confirm and cancel keys, while ready.
    virtual void chooser_key(int /*key*/) {}
    virtual void chooser_key_release(int /*key*/) {}
    // What the answer holds besides `sel`, written into the asker before its alarm runs.
    virtual void write_answer(engine::Instance& /*asker*/) {}

    // --- shared steps -------------------------------------------------------------------------
    bool ready() const { return ok == 1; }
    bool accepted() const { return sel != cancel_sel(); }
    // Z: S_Aceptar on accept, S_Cancelar on cancel; input stops, the music comes back over
    // Elegir::kDuckMilliseconds and the fade out starts.
    void confirm();
    // The cancel keys: cancel selected, then as confirm().
    void cancel();
    // A tap on button `button` (touch mode, ready, no tap waiting): selects it and confirms
    // kTapDelay frames later.
    void tap(double button);
    // The dark grey veil over the whole view at kVeilAlpha of the fade level.
    void draw_veil() const;
};

}  // namespace game
