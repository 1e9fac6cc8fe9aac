// CTRL's controller side: the fade-in and the hand-over of control, the display's fades, the
// rolling counters, the play clock, the low-HP beep, the spell slots and the countdown text.
#include "frame/ctrl.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/draw_state.hpp"
#include "families/jugador.hpp"
#include "frame/camera.hpp"
#include "frame/freeze.hpp"
#include "frame/obj_screen_pad.hpp"
#include "platform/buttons.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/bd_magias.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/system.hpp"
#include "state/texts.hpp"

namespace game {

ENGINE_REGISTER(CTRL);

namespace {

// Share of the maximum below which HP or MP counts as low. The yellow colour and the HP beep both
// use it, so they switch together: with a maximum of 100, 32 is low and 34 is not.
constexpr double kLowHp = 0.33;

engine::KindId kind_named(std::string_view name) { return engine::kinds().find(name); }

// An index outside the puzzle table reads as a flag that is not set.
bool flag(double n) { return global.puzzle.in_range(n) && global.puzzle[n] != 0; }

bool opening_room(const std::string& name) {
    return name == "R_Intro1" || name == "R_Intro2" || name == "R_Intro3";
}

// One step of a rolling counter toward its target: snaps when closer than `snap`.
double roll_toward(double shown, double target, double step, double snap) {
    // snap must not be smaller than step, or the value could overshoot and swing around its
    // target. With step 15 and snap 20, going from 100 to 137 shows 115, 130, 137.
    if (std::fabs(target - shown) < snap) return target;
    return shown + (target > shown ? step : -step);
}

}  // namespace

int hud_color(double v, double m, bool is_mp) {
    // The empty test comes first, since an empty value is also below the low limit. HP of 0.5 is
    // already red-grey, while MP of 0.5 is not.
    if (is_mp ? v == 0 : v < 1) return kHudRedGrey;
    if (v < kLowHp * m) return kHudYellowGrey;
    return kHudWhite;
}

std::string countdown_text(double seconds) {
    // Fractions are cut off and minutes don't roll over into hours: 59.9 gives "00:59" and 3725
    // gives "62:05".
    const long s = seconds > 0 ? long(seconds) : 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02ld:%02ld", s / 60, s % 60);
    return buf;
}

int countdown_color(double seconds) {
    if (seconds <= 0) return kHudRedGrey;
    // Works on the uncut seconds: 0.5 reads "00:00" but is still yellow-grey, and turns red-grey
    // only at 0.
    if (seconds <= 60) return kHudYellowGrey;
    return kHudWhite;
}

int keys_shown_for(double lugar) {
    struct Place {
        double lugar;
        int dungeon;
    };
    static constexpr Place kDungeons[] = {{-3, 0},  {-6, 1},  {-10, 2}, {-11, 3},
                                          {-13, 4}, {-14, 5}, {-15, 6}, {-16, 7},
                                          {-25, 8}, {-27, 9}, {-29, 10}};
    for (const Place& p : kDungeons)
        if (p.lugar == lugar) return p.dungeon;
    // The bugged mansion is a dungeon only between opening its blocker and beating it.
    if (lugar == -32 && flag(291) && !flag(296)) return 11;
    return -1;
}

std::string hud_number(double v) {
    char buf[32];
    // %g keeps six significant digits, so a whole 1234567 would come out as 1.23457e+06; %.0f
    // writes it in full. Fractions, huge values and non-finite ones go to %g.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

double CTRL::slot_orb(int i) const {
    if (!global.ataque_s.in_range(i)) return -1;
    const double orb = global.ataque_s[i];
    // A number for which magia_coste gives a negative cost is treated like an empty slot, so
    // callers need only test for a negative result.
    return magia_coste(orb) >= 0 ? orb : -1;
}

void CTRL::on_create() {
    // The shown values start at the real ones, so nothing rolls or sounds on entering a room.
    HP = global.HP;
    MP = global.MP;
    monedas = global.monedas;
    full_display_d = opening_room(rt().room_info().name) ? 0 : 1;
    mobile_changes = dvs_is_mobile_new();
    // (A pending checkpoint would flush texture memory here; our engine keeps no such cache.)
    check_gamepad(*this);
    read_key_names();
    on_user(kRefreshSlots);
    // The player has no control until room_fade_in sets this back to 1, and then only if dok is
    // set.
    global.ok = 0;
    alarm[kFadeIn] = 3;
    alarm[kAuraNotice] = 2;
    alarm[kPlayClock] = 60;
    place_numbers();
    c_hp = hud_color(HP, global.maxHP, false);
    c_mp = hud_color(MP, global.maxMP, true);
}

void CTRL::on_room_start() {
    mostrar_llaves = keys_shown_for(global.lugar);
    mosPatch = mostrar_llaves == 11 ? 1 : 0;
    on_user(kRefreshPuzzleHint);
    alarm[kPuzzleHint] = 2;
    // The last room's touch pad ended with its room; this room brings it back, keeping the
    // finger that held the stick (the pad's user event 0).
    if (global.gpad_put == 1 && rt().room_info().name != "R_Intro1") {
        create_gpad();
        if (objScreenPad* pad = rt().find<objScreenPad>())
            pad->on_user(objScreenPad::kTakeHeldStick);
    }
    // Its alarm fires after 2 frames, before the fade-in has made a Camera; unless the room placed
    // one itself, the view is then snapped directly.
    rt().create<objFixView>(x, y);
}

void CTRL::on_step() {
    step_notification();
    // Low HP beeps every 180 steps. The test uses the rolling HP, and a shown value of 0 stays
    // silent. roll_hp shortens the wait by setting the timer to 1.
    if (--hp_notif_time <= 0) {
        if (HP > 0 && HP < kLowHp * global.maxHP) play_FX(S_PocaVida);
        hp_notif_time = 180;
    }
}

void CTRL::on_alarm(int n) {
    switch (n) {
        case kFadeIn:
            room_fade_in();
            break;
        case kAuraNotice:
            // Checks again every 5 frames until the player has control, then shows the notice at
            // most once, as the alarm is not set again.
            if (global.ok == 0) {
                alarm[kAuraNotice] = 5;
            } else if (global.currentSuit == 3 && avisarAura != 0) {
                if (const Jugador* p = rt().find<Jugador>())
                    rt().create_kind(kind_named("AvisoAura"), p->x, p->y);
            }
            break;
        // The display's two fades run on their own: starting one leaves the other running, and
        // while both run each frame takes both steps.
        case kDisplayIn:
            display_in();
            break;
        case kDisplayOut:
            b = std::max(0.0, b - 0.25);
            if (b > 0) alarm[kDisplayOut] = 1;
            break;
        case kPlayClock:
            // One tick is 60 frames. Time counts even while the player has no control; only the
            // pad call depends on it.
            alarm[kPlayClock] = 60;
            global.tiempo_jugado += 1;
            if (global.ok != 0) create_gpad();
            break;
        case kRollGems:
            roll_gems();
            break;
        case kRollHp:
            roll_hp();
            break;
        case kRollMp:
            roll_mp();
            break;
        case kGameOver:
            rt().create_kind(kind_named("MenuNoHP"), x, y);
            break;
        case kPuzzleHint:
            on_user(kRefreshPuzzleHint);
            break;
        case kHideSlotNames:
            nd = -1;
            break;
        case kPlaceNumbers:
            place_numbers();
            break;
        default:
            break;
    }
}

void CTRL::room_fade_in() {
    a -= 0.05;
    // Twenty steps of 0.05 may leave a tiny remainder instead of 0; the epsilon keeps that from
    // costing an extra frame.
    if (a > engine::kEpsilon) {
        alarm[kFadeIn] = 1;
        return;
    }
    a = 0;
    // A room that places its own camera keeps that one: two would both move the view.
    if (rt().find<Camera>() == nullptr) rt().create<Camera>(x, y);
    if (dok != 0) {
        global.ok = 1;
        if (global.gpad_put == 0) create_gpad();
    } else {
        rt().destroy_kind(engine::kinds().find_if_any("objScreenPad"));
    }
}

// From 0 the display is back after five frames. With dok at 0 it still reappears, but control is
// not returned.
void CTRL::display_in() {
    b = std::min(1.0, b + 0.2);
    if (b < 1) {
        alarm[kDisplayIn] = 1;
    } else if (dok != 0) {
        global.ok = 1;
        create_gpad();
        activar(*this);
    }
}

// While the player has control, moves the shown count every 5 frames with a sound for each move;
// without control it jumps to the total silently. moniquita is 1 as long as another move is due.
void CTRL::roll_gems() {
    if (monedas == global.monedas) {
        moniquita = 0;
        return;
    }
    if (global.ok == 0) {
        monedas = global.monedas;
        moniquita = 0;
        return;
    }
    play_FX(S_Contador);
    monedas = roll_toward(monedas, global.monedas, 15, 20);
    moniquita = monedas != global.monedas ? 1 : 0;
    if (moniquita != 0) alarm[kRollGems] = 5;
}

void CTRL::roll_hp() {
    // Taken before HP changes, so that only the step that crosses the limit downwards triggers the
    // early beep, not every further loss.
    const bool was_low = HP < kLowHp * global.maxHP;
    HP = global.ok != 0 ? roll_toward(HP, global.HP, 5, 5) : global.HP;
    c_hp = hud_color(HP, global.maxHP, false);
    if (!was_low && HP < kLowHp * global.maxHP) hp_notif_time = 1;  // beep in this frame's step
    // Without control HP already equals global.HP here, so the alarm is set again only during a
    // real roll.
    if (HP != global.HP) alarm[kRollHp] = 2;
}

void CTRL::roll_mp() {
    MP = global.ok != 0 ? roll_toward(MP, global.MP, 5, 5) : global.MP;
    c_mp = hud_color(MP, global.maxMP, true);
    if (MP != global.MP) alarm[kRollMp] = 2;
}

// Only the "/maximum" part is measured, in the font set just before, so the positions hold while
// HP and MP change but must be placed again when a maximum does. In a view 320 wide, a text of 30
// puts the number at 250.
void CTRL::place_numbers() {
    engine::Canvas& c = rt().canvas();
    engine::DrawStateGuard keep(c);
    c.set_font(int(global.trueFont2));
    const double w = rt().view().width;
    x_hp = w - 40 - c.string_width("/" + hud_number(global.maxHP));
    x_mp = w - 40 - c.string_width("/" + hud_number(global.maxMP));
}

// Needs orig_spell_mp to be current, so kRefreshSlots fills it first. It reads the real HP and MP,
// not the rolling ones.
void CTRL::test_slots() {
    bonusmag = global.currentSuit == 1 && global.HP >= 0.75 * global.maxHP ? 1 : 0;
    for (int i = 0; i < 2; ++i) {
        if (!slot_filled(i)) {
            spell_mp[i] = 0;
            spell_enabled[i] = 0;
            continue;
        }
        // Half costs round up: a spell of 5 MP costs 3 with the bonus. A cost equal to the MP left
        // can still be paid.
        spell_mp[i] = bonusmag != 0 ? std::ceil(orig_spell_mp[i] / 2) : orig_spell_mp[i];
        spell_enabled[i] = spell_mp[i] <= global.MP ? 1 : 0;
    }
}

void CTRL::read_key_names() {
    // The labels of the two spell actions (attack and change) for the device in use.
    const ButtonNames names = button_names();
    key = {names._bt_atacar, names._bt_cambio};
}

void CTRL::on_user(int n) {
    switch (n) {
        case kShowSlotNames:
            // A request is ignored while a notice is up, so its fade never restarts midway.
            if (notif != 0 || !any_slot_filled()) break;
            play_FX(S_Orbe);
            for (int i = 0; i < 2; ++i) {
                // The notice keeps its own copy of names and costs; a slot refreshed while it
                // shows doesn't alter it.
                txt_not[i] = spell_name[i];
                txt_mp[i] = slot_filled(i) ? hud_number(spell_mp[i]) + "MP" : "-";
            }
            notif = 1;
            no_a = 0;
            nd = 1;
            break;
        case kRefreshSlots:
            for (int i = 0; i < 2; ++i) {
                MagiaFields f;
                if (bd_magias(f, slot_orb(i))) {
                    spell_name[i] = f._nombre_;
                    orig_spell_mp[i] = f._mp_;
                } else {
                    spell_name[i] = systext_get("nospell");
                    orig_spell_mp[i] = 0;
                }
            }
            test_slots();
            read_key_names();
            break;
        case kTestSlots:
            test_slots();
            break;
        case kRefreshCountdown:
            tiempo_str = countdown_text(tiempo_restante);
            tr_color = countdown_color(tiempo_restante);
            break;
        case kRefreshPuzzleHint:
            hayPuzzleC = puzzle_hint() ? 1 : 0;
            break;
        default:
            break;
    }
}

// nd drives the notice: 1 raises no_a by 0.1 a step, 0 holds it until kHideSlotNames fires 120
// frames later, and -1 lowers it. At the bottom notif is cleared, which allows the next request.
void CTRL::step_notification() {
    if (notif == 0) return;
    if (nd > 0) {
        no_a = std::min(1.0, no_a + 0.1);
        if (no_a >= 1 - engine::kEpsilon) {
            no_a = 1;
            nd = 0;
            alarm[kHideSlotNames] = 120;
        }
    } else if (nd < 0) {
        no_a = std::max(0.0, no_a - 0.1);
        if (no_a <= engine::kEpsilon) {
            no_a = 0;
            notif = 0;
            nd = 1;
        }
    }
}

}  // namespace game
