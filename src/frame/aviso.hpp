// The notices: modal boxes with one text that wait for the accept key. `Aviso` (a text, with the
// discovery jingle and the fanfare pose on request), `Aviso2` (a text beside an item's icon) and
// `AVisoC`, the end-of-game notice that unlocks glory mode on this machine and restarts the game.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/instance.hpp"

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

// What the three notices share: measuring, fading, the prompt and the touch close. Not a kind of
// its own, so that waiting for "no Aviso" does not wait for an Aviso2.
class NoticeBox : public engine::Instance {
public:
    std::string str;       // the text; "#" breaks the line
    double dok = 1;        // closing hands control back through the room controller
    double a = 0;          // alpha
    double ok = 0;         // waiting for the key
    double w = 0, h = 0;   // measured size
    double yp = 80;        // top of the box
    double mitad = 0;      // half the view width
    double wi = 0;         // wrapping width
    double f = 2;          // font (global.trueFont2)
    std::string strok;     // the prompt
    std::string _bt_aceptar;
    double gpagn = -1, _gamepad = 0, _joystick = 0;  // cleared by check_gamepad
    int touch_point = -1;  // the touch point that may close it, -1 none

    void on_touch(engine::PointerEvent e, int point) override;
    void on_draw() override {}

    // May the key close it now (and is the prompt drawn)?
    virtual bool may_close() const { return ok == 1; }

protected:
    // Creation shared by all three: takes control, reads the prompt. `hide_and_freeze`: the
    // display goes, the world freezes and the box is measured next frame.
    void start_notice(bool hide_and_freeze);
    // Measures str at wi with 26 pixels between lines, `extra_w`/`extra_h` added to the box.
    void measure(double extra_w, double extra_h);
    void place_above_hero();
    // One frame of the fades (alarms 1 and 2). fade_out returns true when it reached 0.
    void fade_in();
    bool fade_out();
    void draw_box(double text_x, double text_y);
    void draw_prompt();
    // The accept key's close: the fade out starts and the close sound plays.
    void close_notice();
    // Alarms 0 to 2 of the notices shown over the hero: measure (with `extra_w`/`extra_h`) and
    // place, fade in, fade out and go.
    void hero_notice_alarm(int n, double extra_w, double extra_h);
};

class Aviso : public NoticeBox {
    ENGINE_KIND(Aviso, NoticeBox)
public:
    double fanfare = 0;      // the hero strikes her fanfare pose 10 frames after creation
    double mmusic = 0;       // the discovery jingle plays instead of the notice sound
    double time_m_wait = 0;  // frames left of the jingle's hold
    HeroPose pose;

    // Alarms: 0 measure, 1 fade in, 2 fade out, 3 fanfare pose, 11 sound.
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_key_press(int key) override;
    void on_draw_overlay() override;
    bool may_close() const override;
};

class Aviso2 : public NoticeBox {
    ENGINE_KIND(Aviso2, NoticeBox)
public:
    int sp = -1;           // icon sprite
    double sub = 0;        // its sub-image
    double fanfare = 1;
    HeroPose pose;

    // Alarms: 0 measure, 1 fade in, 2 fade out, 3 fanfare pose.
    void on_create() override;
    void on_alarm(int n) override;
    void on_key_press(int key) override;
    void on_draw_overlay() override;
};

class AVisoC : public NoticeBox {
    ENGINE_KIND(AVisoC, NoticeBox)
public:
    // Alarms: 0 measure, 1 fade in, 2 fade out, 5 back to the first room, 11 sound.
    void on_create() override;
    void on_alarm(int n) override;
    void on_key_press(int key) override;
    void on_draw_overlay() override;
};

}  // namespace game
