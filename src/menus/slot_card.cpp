// The slot card and the buttons of the save and load screens. Inside a card (372 x 88) the place
// name stands centred in the top third; the lower two rows hold, left to right, the oneiric
// objects over the completion and bracelet, the play time over the deaths, and the hit points
// over the magic points right-aligned against the card's right edge.
#include "menus/slot_card.hpp"

#include <cmath>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "frame/border_text.hpp"
#include "state/global.hpp"
#include "state/texts.hpp"

namespace game {

// Mouse and touch presses both end in tap, which a derived screen overrides, and a delayed tap
// comes back through slot_alarm as a press of Z, so taps and keys share one handler. Tap areas are
// stored relative to the panel, so hit tests and button drawing both need the left edge from
// panel_left. The public drawing functions change the shared canvas and set left and top alignment
// and full alpha again before they return.
ENGINE_REGISTER(SlotScreen);

// A visitor can reach these fields by name; the fades, the blink frame and the pressed button are
// not offered here.
void SlotScreen::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("paso", paso);
    v.field("sel", sel);
    v.field("selop", selop);
    v.field("ok", ok);
    v.field("psy", psy);
}

void SlotScreen::on_mouse(engine::PointerEvent e, int button) {
    if (e == engine::PointerEvent::Press && button == 1)
        tap(engine::rt().input().mouse_x(), engine::rt().input().mouse_y());
}

void SlotScreen::on_touch(engine::PointerEvent e, int point) {
    if (e == engine::PointerEvent::Press && point == 0)
        tap(engine::rt().input().touch_x(0), engine::rt().input().touch_y(0));
}

// A false result leaves the alarm to the derived screen's own handling.
bool SlotScreen::slot_alarm(int n) {
    constexpr int kBlinkFrames = 30;
    if (n == kParpadeo) {
        sub = 1 - sub;
        // The alarm arms itself again, so arming it once starts a blink that swaps sub between 0
        // and 1 every 30 frames.
        alarm[kParpadeo] = kBlinkFrames;
        return true;
    }
    if (n == kToque) {
        // Cleared before the key is performed, so the key's handler no longer sees a button held
        // down.
        target_pressed = 0;
        engine::rt().perform_key(*this, engine::key::z, true);
        return true;
    }
    return false;
}

namespace {

constexpr double kPanelHalf = 240;
// Rows inside a card, from its centre, and the columns of its three value groups.
constexpr double kPlaceRow = -24, kUpperRow = 4, kLowerRow = 26;
// Offsets from the card's centre. Half of the 372-pixel width is 186, so the right-aligned text at
// 172 ends 14 pixels inside the edge.
constexpr double kLeftIcon = -164, kMiddleIcon = -40, kRightText = 172, kRightIcon = 84;
constexpr double kIconGap = 14;

int sprite(const char* name) { return engine::rt().sprites().number_of(name); }

void icon(const char* name, double sub, double x, double y, double a) {
    engine::rt().canvas().draw_sprite_ext(sprite(name), sub, x, y, 1, 1, 0,
                                          engine::rgba(255, 255, 255), a);
}

// Only the alignment is set here, and it stays set afterwards: the caller chooses font, vertical
// alignment and alpha first and restores the canvas at the end.
void value(double x, double y, std::string_view text, engine::HAlign align) {
    engine::rt().canvas().set_halign(align);
    draw_border(x, y, text);
}

// Rounds down, so 41.8 hit points read "41" and a value is never shown higher than it is.
std::string whole(double v) { return std::to_string(static_cast<long long>(std::floor(v))); }

}  // namespace

// A view 640 pixels wide gives 320 - 240 = 80.
double panel_left() { return engine::round_even(engine::rt().view().width / 2.0) - kPanelHalf; }

// The edges count as hits, and where areas overlap the first in the list wins. The result points
// into the caller's list and is valid only as long as that list.
const TapArea* tapped(std::span<const TapArea> areas, int paso, double panel, double px,
                      double py) {
    for (const TapArea& t : areas)
        if (t.paso == paso && px >= panel + t.left && px <= panel + t.right && py >= t.top &&
            py <= t.bottom)
            return &t;
    return nullptr;
}

const TapArea* area_of(std::span<const TapArea> areas, int paso, int target) {
    for (const TapArea& t : areas)
        if (t.paso == paso && t.target == target) return &t;
    return nullptr;
}

// From 0 the card moves 6 pixels a call up to 96 on the 16th, which is within 5 of 100, so it
// snaps and returns true. The step must stay below twice the snap distance, or a card could jump
// back and forth across the middle without stopping.
bool slide_to_middle(double& psy) {
    if (std::fabs(psy - kMiddleRow) >= kSlideSnap)
        psy += psy < kMiddleRow ? kSlideStep : -kSlideStep;
    // Tested again after the move, so the snap happens in the same frame as the last step.
    if (std::fabs(psy - kMiddleRow) >= kSlideSnap) return false;
    psy = kMiddleRow;
    return true;
}

void draw_caption(double x, double y, std::string_view text, int font, double a) {
    engine::Canvas& c = engine::rt().canvas();
    c.set_alpha(a);
    c.set_font(font);
    c.set_halign(engine::HAlign::Center);
    c.set_valign(engine::VAlign::Middle);
    draw_border_ext(x, y, text, 24, 440);
    c.set_halign(engine::HAlign::Left);
    c.set_valign(engine::VAlign::Top);
    c.set_alpha(1);
}

void draw_slot_card(const CamposCabecera& k, int j, double cx, double cy, double a) {
    engine::Canvas& c = engine::rt().canvas();
    const bool used = k.cabe[j] != 0;
    // The second frame of the card marks a slot whose cabe_pain is set.
    c.draw_sprite_ext(sprite("sp_ranura"), k.cabe_pain[j] != 0 ? 1 : 0, cx, cy, 1, 1, 0,
                      engine::rgba(255, 255, 255), a);
    c.set_alpha(a);
    c.set_valign(engine::VAlign::Middle);
    if (!used) {
        c.set_font(int(global.trueFont2));
        value(cx, cy, systext_get("newfile"), engine::HAlign::Center);
    } else {
        c.set_font(int(global.trueFont2));
        // Only the place name is replaced; the numbers below are drawn in either case.
        const std::string place =
            k.cabe_nosummary[j] != 0 ? systext_get("nosummary") : k.cabe_lugar[j];
        value(cx, cy + kPlaceRow, place, engine::HAlign::Center);
        c.set_font(int(global.trueFont4));
        icon("sp_minicos", 2, cx + kLeftIcon, cy + kUpperRow, a);
        value(cx + kLeftIcon + kIconGap, cy + kUpperRow, whole(k.cabe_oniricos[j]),
              engine::HAlign::Left);
        // The bracelet's value is itself the frame number of the icon.
        icon("sp_minibrazaletes", k.cabe_brazalete[j], cx + kLeftIcon, cy + kLowerRow, a);
        value(cx + kLeftIcon + kIconGap, cy + kLowerRow, k.cabe_gameprogress[j],
              engine::HAlign::Left);
        icon("sp_minireloj", 0, cx + kMiddleIcon, cy + kUpperRow, a);
        value(cx + kMiddleIcon + kIconGap, cy + kUpperRow, k.cabe_tiempo[j], engine::HAlign::Left);
        icon("sp_nmuertes", 0, cx + kMiddleIcon, cy + kLowerRow, a);
        value(cx + kMiddleIcon + kIconGap, cy + kLowerRow, k.cabe_muertes[j], engine::HAlign::Left);
        icon("sp_minicos", 0, cx + kRightIcon, cy + kUpperRow, a);
        value(cx + kRightText, cy + kUpperRow, whole(k.cabe_hp[j]) + "/" + whole(k.cabe_mhp[j]),
              engine::HAlign::Right);
        icon("sp_minicos", 1, cx + kRightIcon, cy + kLowerRow, a);
        value(cx + kRightText, cy + kLowerRow, whole(k.cabe_mp[j]) + "/" + whole(k.cabe_mmp[j]),
              engine::HAlign::Right);
    }
    // The last value left its own alignment on the canvas, which would shift whatever is drawn
    // next.
    c.set_halign(engine::HAlign::Left);
    c.set_valign(engine::VAlign::Top);
    c.set_alpha(1);
}

// The centre is the mean of opposite edges: an area from 20 to 140 puts the button at panel + 80,
// so picture and tap area stay together.
void draw_button(const TapArea& t, double panel, std::string_view label, bool lit, double a) {
    const double cx = panel + (t.left + t.right) / 2, cy = (t.top + t.bottom) / 2;
    engine::rt().canvas().draw_sprite_ext(sprite("sp_boton_a2"), lit ? 1 : 0, cx, cy, 1, 1, 0,
                                          engine::rgba(255, 255, 255), a);
    draw_caption(cx, cy, label, int(global.trueFont4), a);
}

}  // namespace game
