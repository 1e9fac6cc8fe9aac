// The notices: modal boxes with one text that wait for the accept key. `Aviso` (a text, with the
// discovery jingle and the fanfare pose on request), `Aviso2` (a text beside an item's icon) and
// `AVisoC`, the end-of-game notice that unlocks glory mode on this machine and restarts the game.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/instance.hpp"
#include "frame/modal_box.hpp"

namespace game {

// The glory marker: "tarnosys" and "mpd" joined by the system's own separator.
std::filesystem::path glory_marker_path();
// Its one line: the SHA-1 digest (40 hex digits) of the decimal text of a random number below
// 66282982.
std::string glory_marker_line();
// Writes the marker through the save area (temporary file, then rename). False when the write
// failed; the failure is logged.
bool write_glory_marker();

// The hero's fanfare pose while a notice is up, and the look it hands back on closing.
struct HeroPose {
    int kept_sprite = -1;  // the hero's sprite and facing before the pose
    double kept_xs = 1;
    bool posed = false;

    void strike();
    void end();
};

// What the three notices share: one text measured in a box, the prompt and the touch close. By
// default a notice hides the display, freezes the world and stands above the hero.
class NoticeBox : public PromptBox {
    ENGINE_KIND(NoticeBox, PromptBox)
  public:
    enum : int { kMeasure = 0 };  // alarm; then the base's kFadeIn and kFadeOut

    std::string str;       // the text; "#" breaks the line
    double dok = 1;        // closing hands control back through the room controller
    int touch_point = -1;  // the touch point that may close it, -1 none

    NoticeBox() { yp = 80; }

    // kMeasure measures and places the box and starts the fade in.
    void on_alarm(int n) override;
    void on_touch(engine::PointerEvent e, int point) override;
    // The box with its text centred at mitad, and the prompt.
    void on_draw_overlay() override;

  protected:
    bool hides_display() const override { return true; }
    bool freezes_world() const override { return true; }
    // Sets w, h and yp: by default the text alone, with the box above the hero.
    virtual void lay_out();

    // Measures str at wi, `extra_w`/`extra_h` added to the box.
    void measure(double extra_w, double extra_h);
    void place_above_hero();
    // The white box, then the text centred at (text_x, text_y): what a notice draws between them
    // (Aviso2's icon) goes over the box and under the text.
    void draw_box();
    void draw_text(double text_x, double text_y);
    // The display back with control; the gem counter may roll meanwhile.
    void give_back_control(bool roll_gems);
};

class Aviso : public NoticeBox {
    ENGINE_KIND(Aviso, NoticeBox)
  public:
    double fanfare = 0;      // the hero strikes her fanfare pose 10 frames after creation
    double mmusic = 0;       // the discovery jingle plays instead of the notice sound
    double time_m_wait = 0;  // frames left of the jingle's hold
    HeroPose pose;

    // Alarms, besides kMeasure and the fades.
    enum : int {
        kFanfarePose = 3,
        kSound = 11,  // the notice sound, or the jingle with the music paused
    };
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    bool may_close() const override;

  protected:
    void closing() override;
};

class Aviso2 : public NoticeBox {
    ENGINE_KIND(Aviso2, NoticeBox)
  public:
    int sp = -1;     // icon sprite
    double sub = 0;  // its sub-image
    double fanfare = 1;
    HeroPose pose;

    enum : int { kFanfarePose = 3 };  // alarm, besides kMeasure and the fades
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw_overlay() override;

  protected:
    // Room for the icon on the text's left.
    void lay_out() override;
    void closing() override;
};

class AVisoC : public NoticeBox {
    ENGINE_KIND(AVisoC, NoticeBox)
  public:
    // Alarms, besides kMeasure and the fades.
    enum : int {
        kRestart = 5,  // back to the first room
        kSound = 11,
    };
    void on_create() override;
    void on_alarm(int n) override;

  protected:
    // It ends by restarting the game: nothing is hidden or frozen that would have to come back.
    bool hides_display() const override { return false; }
    bool freezes_world() const override { return false; }
    // The box stays at its fixed height.
    void lay_out() override { measure(0, 0); }
    // The game starts again a second after the box has gone.
    void hidden() override;
};

}  // namespace game
