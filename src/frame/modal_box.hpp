// The base kind of the game's modal boxes: the dialogue bubble and the menu's information box
// (Bocadillo), the notices (NoticeBox) and the two-option question Elegir. While one is up the
// player has no control; what else it takes from the world, which alarms run its fades and what
// its accept key does besides closing it, each box says through the hooks below.
#pragma once

#include <string>

#include "engine/core/instance.hpp"

namespace game {

class CTRL;

inline constexpr double kLineSep = 26;  // pixels between the lines of a box's text

class ModalBox : public engine::Instance {
    ENGINE_KIND(ModalBox, engine::Instance)
  public:
    // Alarms: the fades, unless a box moves them (fade_in_alarm, fade_out_alarm).
    enum : int { kFadeIn = 1, kFadeOut = 2 };

    double a = 0;                                    // alpha of everything the box draws
    double ok = 0;                                   // 1 while the box waits for the accept key
    double mitad = 0;                                // half the view width, rounded down
    double gpagn = -1, _gamepad = 0, _joystick = 0;  // pad fields (check_gamepad)

    // Opening: takes control (global.ok = 0), clears the pad fields and finds the view's middle;
    // then, as hides_display() and freezes_world() say, the room controller's display fades out
    // and the world freezes.
    void on_create() override;
    // Steps the fades on fade_in_alarm() and fade_out_alarm(), 0.05 of alpha a frame (20 frames
    // each way). A box with alarms of its own handles those and passes the rest here.
    void on_alarm(int n) override;
    // The accept key (Z; pads and touch arrive as it) closes the box while may_close().
    void on_key_press(int key) override;
    void on_draw() override {}

    // May the accept key close the box now? Its prompt, if it has one, shows only then.
    virtual bool may_close() const { return ok == 1; }

  protected:
    // --- hooks --------------------------------------------------------------------------------
    // Opening hides the room controller's display (CTRL::kDisplayOut).
    virtual bool hides_display() const { return false; }
    // Opening freezes the world (desactivar); the box keeps running. The thaw belongs to whoever
    // control goes back to: the box does not thaw on its own.
    virtual bool freezes_world() const { return false; }
    // The alarms that step the fade in and the fade out.
    virtual int fade_in_alarm() const { return kFadeIn; }
    virtual int fade_out_alarm() const { return kFadeOut; }
    // The fade in has reached full alpha. By default the box now waits for the key (ok = 1).
    virtual void shown() { ok = 1; }
    // The fade out has reached nothing (a is 0). By default the box goes.
    virtual void hidden();
    // The sound the accept key's close plays.
    virtual int closing_sound() const;
    // What the accept key's close does besides starting the fade out and playing its sound; runs
    // right after those.
    virtual void closing() {}

    // --- shared steps -------------------------------------------------------------------------
    void start_fade_in() { alarm[std::size_t(fade_in_alarm())] = 1; }
    // The accept key's close: ok = 0, the fade out starts, closing_sound() plays, closing() runs.
    void close();
    // The room controller's display fades back in (CTRL::kDisplayIn). `with_control`: once it is
    // whole the controller gives control back and thaws the world; without, the box or its
    // creator does. The controller, or nullptr when the room has none.
    CTRL* display_back(bool with_control);
};

// A modal box with its text in a white rounded box and the accept key's prompt in the lower
// left: the bubble and the notices. Opening also reads the accept key's name and the prompt line,
// the text font and the wrapping width.
class PromptBox : public ModalBox {
    ENGINE_KIND(PromptBox, ModalBox)
  public:
    double w = 0, h = 0;      // the laid-out text
    double yp = 0;            // top of the box
    double wi = 0;            // wrapping width: 0.75 of the view width, rounded up
    int f = 2;                // the text font (global.trueFont2)
    std::string strok;        // the prompt
    std::string _bt_aceptar;  // the accept key's name (get_buttons)

    void on_create() override;

  protected:
    // The box: a white rounded rectangle at alpha a, ⌊w/2⌋ + 12 either side of mitad, from yp to
    // yp + h + `bottom`.
    void draw_frame(double bottom) const;
    // While may_close(): the prompt as outlined text at (10, 450), left-aligned, in
    // global.trueFont2.
    void draw_prompt() const;
};

}  // namespace game
