// The notices Aviso and Aviso2 and what the three notices share: measuring the text, the fades,
// the box, the prompt and the touch close. The end-of-game notice is in aviso_c.cpp.
#include "frame/aviso.hpp"

#include <cmath>

#include "engine/audio/audio.hpp"
#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/keys.hpp"
#include "frame/border_text.hpp"
#include "frame/ctrl.hpp"
#include "frame/freeze.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "platform/buttons.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/system.hpp"
#include "families/jugador.hpp"

namespace game {

ENGINE_REGISTER(Aviso);
ENGINE_REGISTER(Aviso2);

namespace {

constexpr double kLineSep = 26;
constexpr double kFadeStep = 0.05;
constexpr int kPromptX = 10, kPromptY = 450;
// Sound effects: the notice, its close, the discovery fanfare and its jingle.
constexpr int kNoticeSound = 54, kCloseSound = 16, kDiscoverFanfare = 29;
constexpr int kJingleHold = 300;
// Aviso2's room for the icon beside its text.
constexpr double kIconRoom = 56, kIconRoomH = 6;

// Control comes back when the display has faded in; the gem counter may roll meanwhile.
void give_back_control(bool roll_gems) {
    CTRL* ctrl = engine::rt().find<CTRL>();
    if (!ctrl) return;
    ctrl->alarm[2] = 1;
    ctrl->dok = 1;
    if (roll_gems) ctrl->alarm[5] = 1;
}

}  // namespace

// --- shared -------------------------------------------------------------------------------

void HeroPose::strike() {
    Jugador* hero = engine::rt().find<Jugador>();
    if (!hero) return;
    kept_sprite = hero->sprite_index;
    kept_xs = hero->xs;
    posed = true;
    hero->sprite_index = hero->spdo_fanfare;
    hero->xs = 1;
}

void HeroPose::end() {
    if (!posed) return;
    posed = false;
    if (Jugador* hero = engine::rt().find<Jugador>()) {
        hero->sprite_index = kept_sprite;
        hero->xs = kept_xs;
    }
}

void NoticeBox::start_notice(bool hide_and_freeze) {
    global.ok = 0;
    check_gamepad(*this);
    get_buttons(*this);
    strok = prompt_text();
    f = global.trueFont2;
    const int vw = rt().view().width;
    mitad = std::floor(vw / 2.0);
    wi = std::ceil(0.75 * vw);
    if (!hide_and_freeze) return;
    if (CTRL* ctrl = rt().find<CTRL>()) ctrl->alarm[3] = 1;
    desactivar(*this);
    alarm[0] = 1;
}

void NoticeBox::measure(double extra_w, double extra_h) {
    engine::Canvas& c = rt().canvas();
    c.set_font(int(f));
    w = c.string_width_ext(str, kLineSep, wi) + extra_w;
    h = c.string_height_ext(str, kLineSep, wi) + extra_h;
}

// Halfway between the view's top and the hero, when that leaves room; else a fixed height.
void NoticeBox::place_above_hero() {
    yp = 80;
    if (const Jugador* hero = rt().find<Jugador>()) {
        const double above = (hero->y - rt().view().y) / 2 - h / 2 - 12;
        if (above > 30) yp = above;
    }
}

void NoticeBox::fade_in() {
    a += kFadeStep;
    if (a >= 1 - engine::kEpsilon) {
        a = 1;
        ok = 1;
    } else {
        alarm[1] = 1;
    }
}

bool NoticeBox::fade_out() {
    a -= kFadeStep;
    if (a <= engine::kEpsilon) {
        a = 0;
        return true;
    }
    alarm[2] = 1;
    return false;
}

void NoticeBox::draw_box(double text_x, double text_y) {
    engine::Canvas& c = rt().canvas();
    const double half = std::floor(w / 2);
    c.set_alpha(a);
    c.set_color(engine::rgba(255, 255, 255));
    c.draw_roundrect(mitad - half - 12, yp, mitad + half + 12, yp + h + 24, false);
    c.set_color(engine::rgba(0, 0, 0));
    c.set_font(int(f));
    c.set_halign(engine::HAlign::Center);
    c.draw_text_ext(text_x, text_y, str, kLineSep, wi);
    c.set_halign(engine::HAlign::Left);
    c.set_alpha(1);
}

void NoticeBox::draw_prompt() {
    if (!may_close()) return;
    engine::Canvas& c = rt().canvas();
    c.set_font(int(global.trueFont2));
    c.set_halign(engine::HAlign::Left);
    draw_border(kPromptX, kPromptY, strok);
}

void NoticeBox::close_notice() {
    ok = 0;
    alarm[2] = 1;
    play_FX(kCloseSound);
}

void NoticeBox::hero_notice_alarm(int n, double extra_w, double extra_h) {
    switch (n) {
        case 0:
            measure(extra_w, extra_h);
            place_above_hero();
            alarm[1] = 1;
            break;
        case 1: fade_in(); break;
        case 2:
            if (fade_out()) rt().destroy(*this);
            break;
        default: break;
    }
}

void NoticeBox::on_touch(engine::PointerEvent e, int point) {
    if (!on_phone_os() || ok != 1) return;
    if (e == engine::PointerEvent::Press && touch_point < 0) {
        touch_point = point;
    } else if (e == engine::PointerEvent::Release && point == touch_point) {
        touch_point = -1;
        rt().perform_key(*this, engine::key::z, true);
    }
}

// --- Aviso ---------------------------------------------------------------------------------

void Aviso::on_create() {
    start_notice(true);
    alarm[11] = 2;
    alarm[3] = 10;
}

void Aviso::on_step() {
    if (time_m_wait > 0) --time_m_wait;
}

bool Aviso::may_close() const {
    if (ok != 1) return false;
    return mmusic == 0 || time_m_wait <= 0 || !rt().audio().is_playing(kDiscoverFanfare);
}

void Aviso::on_alarm(int n) {
    switch (n) {
        case 11:
            if (mmusic == 0) {
                play_FX(kNoticeSound);
                break;
            }
            if (global.musica != 0) pause_music();
            play_FX(kDiscoverFanfare);
            time_m_wait = kJingleHold;
            break;
        case 3:
            if (fanfare == 1) pose.strike();
            break;
        default: hero_notice_alarm(n, 0, 0); break;
    }
}

void Aviso::on_key_press(int key) {
    if (key != engine::key::z || !may_close()) return;
    close_notice();
    if (fanfare == 1) pose.end();
    if (mmusic == 1 && global.musica != 0) resume_music();
    if (dok != 0) give_back_control(true);
}

void Aviso::on_draw_overlay() {
    if (a <= 0) return;
    draw_box(mitad, yp + 12);
    draw_prompt();
}

// --- Aviso2 --------------------------------------------------------------------------------

void Aviso2::on_create() {
    start_notice(true);
    wi -= kIconRoom;
    play_FX(kNoticeSound);
    alarm[3] = 10;
}

void Aviso2::on_alarm(int n) {
    switch (n) {
        case 3:
            if (fanfare == 1) pose.strike();
            break;
        default: hero_notice_alarm(n, kIconRoom, kIconRoomH); break;
    }
}

void Aviso2::on_key_press(int key) {
    if (key != engine::key::z || !may_close()) return;
    close_notice();
    if (fanfare == 1) pose.end();
    if (dok != 0) give_back_control(false);
}

void Aviso2::on_draw_overlay() {
    if (a <= 0) return;
    draw_box(mitad + 24, yp + 14);
    rt().canvas().draw_sprite_ext(sp, sub, mitad - std::floor(w / 2) + 20,
                                  yp + std::floor((h + 24) / 2), 1, 1, 0,
                                  engine::rgba(255, 255, 255), a);
    draw_prompt();
}

}  // namespace game
