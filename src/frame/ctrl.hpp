// The room controller CTRL: fades each game room in, hands control to the player and takes it
// back for messages, menus and scenes, counts play time, beeps at low hit points and draws the
// heads-up display. Other objects drive it through its alarms, fields and user events.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/instance.hpp"

namespace game {

// Colours are 24-bit numbers with blue in the high byte, as the outlined text takes them.
inline constexpr int kHudWhite = 0xFFFFFF;
// Yellow and red, each mixed half with light grey (192, 192, 192).
inline constexpr int kHudYellowGrey = 0x60DFDF;  // (223, 223, 96)
inline constexpr int kHudRedGrey = 0x6060DF;     // (223, 96, 96)

// The colour of a shown value v of maximum m: red-grey below 1 (for MP: at 0), yellow-grey
// below a third of the maximum, else white.
int hud_color(double v, double m, bool is_mp);
// "MM:SS" of a count of seconds (negative counts show as 0) and its colour.
std::string countdown_text(double seconds);
int countdown_color(double seconds);
// The dungeon whose keys the display shows for a place, or -1 outside dungeons.
int keys_shown_for(double lugar);
// A number as the display writes it: whole numbers without a point.
std::string hud_number(double v);

class CTRL : public engine::Instance {
    ENGINE_KIND(CTRL, engine::Instance)
  public:
    // Alarms.
    enum : int {
        kFadeIn = 0,      // the room's cover lifts; control follows when dok
        kAuraNotice = 1,  // the suit's aura notice, once the player has control
        kDisplayIn = 2,   // gives control back at the end when dok
        kDisplayOut = 3,
        kPlayClock = 4,
        kRollGems = 5,
        kRollHp = 6,
        kRollMp = 7,
        kGameOver = 8,        // hand over to MenuNoHP after the player's death
        kPuzzleHint = 9,      // kRefreshPuzzleHint again, after a room start or a thaw
        kHideSlotNames = 10,  // the slot notice has been up long enough
        kPlaceNumbers = 11,   // re-measure where the HP and MP numbers stand
    };
    // User events.
    enum : int {
        kShowSlotNames = 0,       // the info key: the slots' spell names and costs for a while
        kRefreshSlots = 1,        // re-read the spells in the slots and the key labels
        kTestSlots = 2,           // which slots the player's MP can pay for
        kRefreshCountdown = 5,    // tiempo_str and its colour from tiempo_restante
        kRefreshPuzzleHint = 10,  // whether an unsolved puzzle's icon shows
    };

    double a = 1;               // alpha of the fade-in cover
    double b = 1;               // alpha of the display
    double dok = 1;             // give control back at the end of the fade-in and of kDisplayIn
    double full_display_d = 1;  // draw the display at all (0 in the opening rooms)
    double HP = 0, MP = 0, monedas = 0;  // shown, rolling values
    int c_hp = kHudWhite, c_mp = kHudWhite;
    int c_you = kHudYellowGrey, c_rojo = kHudRedGrey;
    double hp_notif_time = 180;
    double mostrar_llaves = -1;
    double mosPatch = 0, hayPuzzleC = 0, avisarAura = 0;
    std::array<double, 10> maporb{0, 1, 2, 3, 21, 4, 5, 6, 7, 22};
    std::array<std::string, 2> spell_name;
    std::array<double, 2> spell_mp{0, 0}, orig_spell_mp{0, 0}, spell_enabled{0, 0};
    double bonusmag = 0;
    std::array<std::string, 2> key;  // labels of the attack and change keys
    double notif = 0;
    std::array<std::string, 2> txt_not, txt_mp;
    double no_a = 0, nd = 1;  // notification level and its direction (1 rising, -1 falling)
    double tiempo_restante = -1;
    std::string tiempo_str = "00:00";
    int tr_color = kHudWhite;
    double r_tim = 0;  // the countdown is shown
    double comprando = 0;
    double x_hp = 0, x_mp = 0;
    double mobile_changes = 0;
    double moniquita = 0;
    // Pad fields cleared by check_gamepad.
    double gpagn = -1, _gamepad = 0, _joystick = 0;

    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_draw() override {}
    void on_draw_overlay() override;

    // The orb in slot i, or -1 when it is empty (or holds no spell's number).
    double slot_orb(int i) const;
    bool slot_filled(int i) const { return slot_orb(i) >= 0; }
    bool any_slot_filled() const { return slot_filled(0) || slot_filled(1); }

  private:
    void room_fade_in();
    void display_in();
    void step_notification();
    void roll_gems();
    void roll_hp();
    void roll_mp();
    void place_numbers();
    void test_slots();
    void read_key_names();
    bool puzzle_hint() const;
    void draw_hp();
    void draw_counters_desktop(double w);
    void draw_counters_touch(double w);
    void draw_mp_and_slots(double w);
    void draw_slot(int i, bool banner);
};

}  // namespace game
