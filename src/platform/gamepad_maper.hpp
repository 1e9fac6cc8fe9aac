// The input translator GamePadMaper, one per room: it picks the active pad, follows pads that
// come and go by their description, and turns pads, the Windows legacy joystick and the W, A, S,
// D layout into the key events and user events the hero, the menus and the widgets handle.
// The hero polls the active pad herself through the fields _gamepad, gpagn and _joystick.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

struct PickerResult;

// The Windows legacy joystick 1. This build runs where there is none; tests put in a fake.
class LegacyJoystick {
  public:
    virtual ~LegacyJoystick() = default;
    virtual bool present() const = 0;
    virtual double x() const = 0;          // -1..1, negative left
    virtual double y() const = 0;          // -1..1, negative up
    virtual bool button(int n) const = 0;  // n from 1
    virtual int button_count() const { return 12; }
};
// nullptr: no joystick. The joystick counts only on Windows.
void set_legacy_joystick(LegacyJoystick* joystick);
// The joystick as set, present or not; nullptr when none was set.
LegacyJoystick* legacy_joystick();

// Pad controls by the game controller's numbers.
namespace pad_button {
constexpr int a = 0, b = 1, x = 2, y = 3, select = 4, start = 6, shoulder_l = 9, shoulder_r = 10;
constexpr int dpad_up = 11, dpad_down = 12, dpad_left = 13, dpad_right = 14;
}  // namespace pad_button
namespace pad_axis {
constexpr int left_x = 0, left_y = 1, trigger_l = 4, trigger_r = 5;
}

class GamePadMaper : public engine::Instance {
    ENGINE_KIND(GamePadMaper, engine::Instance)
  public:
    // Alarms; kQuestionAnswer is the one Elegir runs on its asker.
    enum : int { kJoystickWatch = 0, kQuestionAnswer = 5, kSignOutWatch = 10 };
    // User events; kShowAccountPicker is the title's option for changing the console user.
    enum : int { kReloadJoyButtons = 0, kTakeWasd = 10, kShowAccountPicker = 15 };

    double _gamepad = 0;   // a pad is the active input
    double gpagn = -1;     // its device index
    double _joystick = 0;  // the legacy joystick is the input

    // Direction latches, shared by the pad and the joystick.
    double gpd_left = 0, gpd_right = 0, gpd_up = 0, gpd_down = 0;
    // The joystick's action latches; a held accept, second spell, menu or pause button acts
    // only once it has been let go, so the press that chose a screen does not act again on it.
    double gpd_z = 1, gpd_x = 0, gpd_c = 1, gpd_m = 1, gpd_e = 1, gpd_al = 0, gpd_sr = 0,
           gpd_inf = 0;
    // The layout's pad buttons (get_buttons_config).
    int gpd_bt_spell_A = 0, gpd_bt_spell_B = 0, gpd_bt_menu = 0, gpd_bt_pause = 0, gpd_bt_info = 0;
    // The joystick's buttons for the eight actions (user event 0).
    int bt_aceptar = 0, bt_atacar = 0, bt_cambio = 0, bt_menu = 0, bt_pausa = 0, bt_prepag = 0,
        bt_avpag = 0, bt_info = 0;
    double _wasd = 0;
    double pjoy = 0;
    // The triggers are axes; they count as pressed past half way.
    bool trigger_l_down = false, trigger_r_down = false;
    double p_oky = 1, nsuspend = 0;  // the console freeze's copies
    // The console's pairing: the account picker is up (nothing else is translated meanwhile),
    // the pad and user a yes/no question offers to take over, that question is open, its answer.
    double showing_account_picker = 0;
    double prp_playing_index = -1, prp_active_user = -1;
    double mos_changing = 0;
    double sel = 0;
    double picker_request = -1;  // the pending picker's identifier; other answers are stale

    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_key_press(int key) override;
    void on_draw() override {}
    void visit_fields(engine::FieldVisitor& v) override;

    // The freeze's share: clears the latch of an arrow key (true when it was set).
    bool clear_latch(int key);

  private:
    // The console's share: which pad and user play, the picker, the question and the watch.
    void console_create();
    bool console_pairing();
    void console_pad_lost(int slot);
    void console_picker_answer(const PickerResult& r);
    void console_question_answer();
    void show_picker(int pad);
    void pair(int pad, double user);
    void take_over_title(double user);
    void reload_joy_buttons();
    bool joystick_now() const;
    void pad_found();
    void pad_lost();
    void device_changed();
    int find_by_description() const;
    bool question_mode();
    bool pairing();
    void translate_pad();
    void translate_joystick();
    void translate_keyboard();
    void start_directions(bool l, bool r, bool u, bool d);
    void end_direction(double& latch, int key, bool back, bool dpad_held, bool dpad_let_go);
};

// An object's own idea of the input device, which check_gamepad resets.
struct PadFields {
    double gpagn = -1, _gamepad = 0, _joystick = 0;
};
template <class T>
void check_gamepad(T& caller) {
    caller.gpagn = -1;
    caller._gamepad = 0;
    caller._joystick = 0;
}

// 1 in touch mode: on a phone system with no hardware pad chosen.
double dvs_is_mobile_new();
// In touch mode, the touch pad objScreenPad when there is none; nothing elsewhere.
void create_gpad();

}  // namespace game
