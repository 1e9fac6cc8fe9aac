// The notices Aviso and Aviso2 and what the three notices share: measuring and placing the text,
// the box and the touch close. The end-of-game notice is in aviso_c.cpp.
#include "frame/aviso.hpp"

#include <cmath>

#include "engine/audio/audio.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/keys.hpp"
#include "families/jugador.hpp"
#include "frame/ctrl.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/system.hpp"

namespace game {

ENGINE_REGISTER(NoticeBox);
ENGINE_REGISTER(Aviso);
ENGINE_REGISTER(Aviso2);

namespace {

// Counted in frames by Aviso::on_step; the notice may close sooner if the jingle stops playing.
constexpr int kJingleHold = 300;  // the longest the discovery jingle holds the notice open
// Aviso2's room for the icon beside its text.
constexpr double kIconRoom = 56, kIconRoomH = 6;

}  // namespace

// --- shared -------------------------------------------------------------------------------

void HeroPose::strike() {
    Jugador* hero = engine::rt().find<Jugador>();
    if (!hero) return;
    // The look is saved before it is overwritten. A second strike without end() between would save
    // the fanfare sprite as the look to restore.
    kept_sprite = hero->sprite_index;
    kept_xs = hero->xs;
    posed = true;
    hero->sprite_index = hero->spdo_fanfare;
    hero->xs = 1;
}

// Does nothing unless strike() found a hero, so a notice that closes before its pose alarm leaves
// her look alone.
void HeroPose::end() {
    if (!posed) return;
    posed = false;
    if (Jugador* hero = engine::rt().find<Jugador>()) {
        hero->sprite_index = kept_sprite;
        hero->xs = kept_xs;
    }
}

// Measuring waits for this alarm instead of running at creation, so a text assigned just after the
// notice is made is still counted.
void NoticeBox::on_alarm(int n) {
    if (n != kMeasure) {
        Parent::on_alarm(n);
        return;
    }
    lay_out();
    start_fade_in();
}

void NoticeBox::lay_out() {
    // Must come first: place_above_hero() reads the h set here.
    measure(0, 0);
    place_above_hero();
}

void NoticeBox::measure(double extra_w, double extra_h) {
    engine::Canvas& c = rt().canvas();
    // The widths and heights below depend on the current font, so it is set before they are asked
    // for.
    c.set_font(f);
    w = c.string_width_ext(str, kLineSep, wi) + extra_w;
    h = c.string_height_ext(str, kLineSep, wi) + extra_h;
}

// Halfway between the view's top and the hero, when that leaves room; else a fixed height.
void NoticeBox::place_above_hero() {
    yp = 80;
    if (const Jugador* hero = rt().find<Jugador>()) {
        // With the hero 300 below the view's top and h 60, this gives 150 - 30 - 12 = 108, which
        // is used. At 100 below it gives 8, so yp stays 80.
        const double above = (hero->y - rt().view().y) / 2 - h / 2 - 12;
        if (above > 30) yp = above;
    }
}

void NoticeBox::draw_box() {
    draw_frame(24);
    rt().canvas().set_alpha(1);
}

void NoticeBox::draw_text(double text_x, double text_y) {
    engine::Canvas& c = rt().canvas();
    c.set_alpha(a);
    c.set_color(engine::rgba(0, 0, 0));
    c.set_font(f);
    c.set_halign(engine::HAlign::Center);
    c.draw_text_ext(text_x, text_y, str, kLineSep, wi);
    // Alignment and opacity belong to the shared canvas, so both are put back for whatever draws
    // next.
    c.set_halign(engine::HAlign::Left);
    c.set_alpha(1);
}

void NoticeBox::on_draw_overlay() {
    if (a <= 0) return;
    draw_box();
    draw_text(mitad, yp + 12);
    draw_prompt();
}

void NoticeBox::give_back_control(bool roll_gems) {
    CTRL* ctrl = display_back(true);
    if (ctrl && roll_gems) ctrl->alarm[CTRL::kRollGems] = 1;
}

void NoticeBox::on_touch(engine::PointerEvent e, int point) {
    if (!on_phone_os() || ok != 1) return;
    // The first finger down is remembered, and lifting another one does nothing.
    if (e == engine::PointerEvent::Press && touch_point < 0) {
        touch_point = point;
    } else if (e == engine::PointerEvent::Release && point == touch_point) {
        touch_point = -1;
        // The touch goes through the z key's handling, so it closes the notice by the same path as
        // the keyboard.
        rt().perform_key(*this, engine::key::z, true);
    }
}

// --- Aviso ---------------------------------------------------------------------------------

void Aviso::on_create() {
    Parent::on_create();
    alarm[kMeasure] = 1;
    alarm[kSound] = 2;
    alarm[kFanfarePose] = 10;
}

void Aviso::on_step() {
    if (time_m_wait > 0) --time_m_wait;
}

bool Aviso::may_close() const {
    if (!Parent::may_close()) return false;
    // A notice with the jingle stays open until 300 frames are counted or the jingle ends,
    // whichever comes first.
    return mmusic == 0 || time_m_wait <= 0 || !rt().audio().is_playing(M_Discover);
}

void Aviso::on_alarm(int n) {
    switch (n) {
        case kSound:
            if (mmusic == 0) {
                play_FX(S_Aviso);
                break;
            }
            if (global.musica != 0) pause_music();
            play_FX(M_Discover);
            time_m_wait = kJingleHold;
            break;
        case kFanfarePose:
            if (fanfare == 1) pose.strike();
            break;
        default:
            Parent::on_alarm(n);
            break;
    }
}

void Aviso::closing() {
    if (fanfare == 1) pose.end();
    if (mmusic == 1 && global.musica != 0) resume_music();
    // With dok 0 the notice closes without handing control back or rolling the gem counter.
    if (dok != 0) give_back_control(true);
}

// --- Aviso2 --------------------------------------------------------------------------------

void Aviso2::on_create() {
    Parent::on_create();
    // The text wraps 56 narrower and lay_out() adds 56 to the box: a wi of 400 wraps at 344, and a
    // text 300 wide makes a box of 356.
    wi -= kIconRoom;
    play_FX(S_Aviso);
    alarm[kMeasure] = 1;
    alarm[kFanfarePose] = 10;
}

void Aviso2::on_alarm(int n) {
    if (n == kFanfarePose) {
        if (fanfare == 1) pose.strike();
        return;
    }
    Parent::on_alarm(n);
}

void Aviso2::lay_out() {
    measure(kIconRoom, kIconRoomH);
    place_above_hero();
}

void Aviso2::closing() {
    if (fanfare == 1) pose.end();
    if (dok != 0) give_back_control(false);
}

void Aviso2::on_draw_overlay() {
    if (a <= 0) return;
    draw_box();
    // With w 356 and mitad 400 the icon's x is 400 - 178 + 20 = 242. Opacity is passed in because
    // draw_box() has reset the canvas to 1.
    rt().canvas().draw_sprite_ext(sp, sub, mitad - std::floor(w / 2) + 20,
                                  yp + std::floor((h + 24) / 2), 1, 1, 0,
                                  engine::rgba(255, 255, 255), a);
    draw_text(mitad + 24, yp + 14);
    draw_prompt();
}

}  // namespace game
