// The quantity chooser. An arrow key acts once and then waits: the gate closes on every change
// and opens when the key is let go, or 10 frames later, so that a held key steps the quantity
// six times a second rather than every frame, and a second arrow pressed while the first is
// still held does nothing until the first is let go or the wait is over.
#include "items/elegir_venta.hpp"

#include <cmath>
#include <string>

#include "engine/core/fields.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "frame/border_text.hpp"
#include "frame/ctrl.hpp"
#include "frame/modal_box.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"

namespace game {

// Lets the player pick a quantity and then cancel or OK, by key or by tap. Keys come in through
// chooser_key, which checks the gate first; taps come in through tap_at, which does not. Both
// change the quantity through the same steps, which light an arrow, click, close the gate and
// place the gem again. ElegirTreasures reuses all this with the quantity hidden and OK tied to the
// price.
ENGINE_REGISTER(ElegirVentaP);
ENGINE_REGISTER(ElegirTreasures);

namespace {

// The reverse of ElegirTrade's answers, where 0 accepts and 1 cancels.
constexpr double kOk = 1, kCancel = 0;

int sprite(const char* name) { return engine::rt().sprites().number_of(name); }

std::string whole(double v) { return hud_number(v); }

bool is_arrow(int key) {
    return key == engine::key::left || key == engine::key::right || key == engine::key::up ||
           key == engine::key::down;
}

}  // namespace

void ElegirVentaP::on_create() {
    Parent::on_create();
    place_gem();
}

void ElegirVentaP::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("str_potion", str_potion);
    v.field("desc_potion", desc_potion);
    v.field("sub_potion", sub_potion);
    v.field("precio", precio);
    v.field("max_potion", max_potion);
    v.field("cantidad", cantidad);
    v.field("n_accion", n_accion);
}

void ElegirVentaP::on_alarm(int n) {
    switch (n) {
        case kUpLit:
            up_lit = 0;
            break;
        case kDownLit:
            down_lit = 0;
            break;
        case kGate:
            n_accion = 1;
            break;
        default:
            Parent::on_alarm(n);
            break;
    }
}

// A shut gate holds back Left and Right too, so a quantity step also delays a change of button.
void ElegirVentaP::chooser_key(int key) {
    if (n_accion != 1) return;
    switch (key) {
        case engine::key::left:
            select_cancel();
            break;
        case engine::key::right:
            select_ok();
            break;
        case engine::key::up:
            quantity_up();
            break;
        case engine::key::down:
            quantity_down();
            break;
        default:
            break;
    }
}

// Letting go of any arrow opens the gate, whichever one closed it. The pending alarm must be
// cleared too: press Right, let go at frame 3 and press Left at frame 4, and Right's alarm would
// otherwise open the gate at frame 10 with Left still held.
void ElegirVentaP::chooser_key_release(int key) {
    if (!is_arrow(key)) return;
    n_accion = 1;
    alarm[kGate] = -1;
}

// An asker that is no Comprador gets no quantity, since the cast yields null. `sel` plays no part
// here.
void ElegirVentaP::write_answer(engine::Instance& asker) {
    if (auto* c = dynamic_cast<Comprador*>(&asker)) c->cantidad_sell = cantidad;
}

void ElegirVentaP::close_gate(bool reopens) {
    n_accion = 0;
    if (reopens) alarm[kGate] = kGateFrames;
}

void ElegirVentaP::select_cancel() {
    if (sel != kOk) return;
    sel = kCancel;
    play_FX(S_Click);
    // Left has no reopening of its own: only letting the key go opens the gate again.
    close_gate(false);
}

void ElegirVentaP::select_ok() {
    if (sel != kCancel || !ok_offered()) return;
    sel = kOk;
    play_FX(S_Click);
    close_gate(true);
}

// Wraps at the top: with max_potion 5 the quantity goes 4, 5, 1. With max_potion 1 it returns
// before the light and the click. The Up key comes here even when shows_quantity is false, so
// there it is a max_potion of 1 that keeps the total at one unit.
void ElegirVentaP::quantity_up() {
    if (cantidad < max_potion)
        cantidad += 1;
    else if (cantidad != 1)
        cantidad = 1;
    else
        return;
    quantity_changed(kUpLit, up_lit);
}

// Wraps at the bottom: with max_potion 5 the quantity goes 2, 1, 5.
void ElegirVentaP::quantity_down() {
    if (cantidad > 1)
        cantidad -= 1;
    else if (max_potion > 1)
        cantidad = max_potion;
    else
        return;
    quantity_changed(kDownLit, down_lit);
}

// `lit` is the field that the alarm numbered lit_alarm puts out, so the two must be passed as a
// pair. place_gem comes after the change because it measures the new total.
void ElegirVentaP::quantity_changed(int lit_alarm, double& lit) {
    lit = 1;
    alarm[std::size_t(lit_alarm)] = kLitFrames;
    play_FX(S_Click);
    close_gate(true);
    place_gem();
}

// The total is right-aligned at mitad + 200, so its left edge moves with its width: a total 60
// wide puts the gem at mitad + 200 - 60 - 20 = mitad + 120. The font in use is put back, since
// this also runs outside drawing.
void ElegirVentaP::place_gem() {
    engine::Canvas& c = rt().canvas();
    const int font = c.font();
    c.set_font(int(global.trueFont2));
    gem_x = mitad + kRightX - c.string_width(whole(total())) - kGemGap;
    c.set_font(font);
}

// --- touch ------------------------------------------------------------------------------------

void ElegirVentaP::on_touch(engine::PointerEvent e, int point) {
    if (e != engine::PointerEvent::Press || point != 0) return;
    if (boton == 0 || !ready() || target_pressed != 0) return;
    tap_at(rt().input().touch_x(0), rt().input().touch_y(0));
}

void ElegirVentaP::tap_at(double px, double py) {
    // Takes half sizes, edges included: cancel reaches from mitad - 189 to mitad - 31, and from
    // 356 to 428 down the screen.
    auto inside = [&](double cx, double cy, double hw, double hh) {
        return std::fabs(px - cx) <= hw && std::fabs(py - cy) <= hh;
    };
    if (inside(mitad - kButtonDx, kButtonsY, kButtonHalfW, kButtonHalfH)) {
        tap(kCancel);
    } else if (ok_offered() && inside(mitad + kButtonDx, kButtonsY, kButtonHalfW, kButtonHalfH)) {
        tap(kOk);
    } else if (shows_quantity()) {
        // The up arrow's box lies above kPriceY, from 264, and the down arrow's below it, to 336.
        // A tap steps the quantity even while the gate is shut, and closes it for the keys.
        const double ax = mitad + kArrowX;
        if (inside(ax, kPriceY - kArrowDy, kArrowHalf, kArrowDy)) quantity_up();
        if (inside(ax, kPriceY + kArrowDy, kArrowHalf, kArrowDy)) quantity_down();
    }
}

// --- drawing ----------------------------------------------------------------------------------

void ElegirVentaP::on_draw_overlay() {
    // Its caller sets the price only after creating it.
    place_gem();
    engine::Canvas& c = rt().canvas();
    draw_veil();
    c.set_alpha(a);
    c.draw_sprite_ext(sprite("sp_menusel"), 0, mitad, kTopY, 1, 1, 0, engine::rgba(255, 255, 255),
                      a);
    c.set_valign(engine::VAlign::Middle);
    c.set_halign(engine::HAlign::Center);
    c.set_font(int(global.trueFont1));
    draw_border(mitad, kTitleY, systext_get(title_key()));
    c.set_font(int(global.trueFont2));
    draw_item_rows();
    draw_price_row();
    draw_buttons();
    c.set_halign(engine::HAlign::Left);
    c.set_valign(engine::VAlign::Top);
    c.set_alpha(1);
}

void ElegirVentaP::draw_item_rows() const {
    engine::Canvas& c = rt().canvas();
    const engine::Pixel white = engine::rgba(255, 255, 255);
    if (sp_potion >= 0)
        c.draw_sprite_ext(sp_potion, sub_potion, mitad + kLeftX + 20, kItemY, 1, 1, 0, white, a);
    c.set_halign(engine::HAlign::Left);
    draw_border(mitad + kLeftX + 52, kItemY, str_potion);
    if (shows_quantity()) {
        c.set_halign(engine::HAlign::Right);
        draw_border(mitad + kRightX, kItemY, "x" + whole(cantidad));
    }
    c.set_halign(engine::HAlign::Left);
    // The description hangs down from kDescY. Middle has to come back afterwards, as the price row
    // and the buttons do not set it.
    c.set_valign(engine::VAlign::Top);
    draw_border_color(mitad + kLeftX, kDescY, desc_potion, kHudYellowGrey);
    c.set_valign(engine::VAlign::Middle);
}

void ElegirVentaP::draw_price_row() const {
    engine::Canvas& c = rt().canvas();
    const engine::Pixel white = engine::rgba(255, 255, 255);
    if (shows_quantity()) {
        const double alpha = a * (arrows_live() ? 1.0 : kDimArrows);
        const double ax = mitad + kArrowX;
        c.draw_sprite_ext(sprite("sp_venta_flecha_arriba"), up_lit, ax, kPriceY - kArrowDy, 1, 1, 0,
                          white, alpha);
        c.draw_sprite_ext(sprite("sp_venta_flecha_abajo"), down_lit, ax, kPriceY + kArrowDy, 1, 1,
                          0, white, alpha);
    }
    c.draw_sprite_ext(sprite("sp_gemas_cen"), 0, gem_x, kPriceY, 1, 1, 0, white, a);
    c.set_halign(engine::HAlign::Right);
    draw_border(mitad + kRightX, kPriceY, whole(total()));
}

void ElegirVentaP::draw_buttons() const {
    engine::Canvas& c = rt().canvas();
    const engine::Pixel white = engine::rgba(255, 255, 255);
    c.set_halign(engine::HAlign::Center);
    for (const double b : {kCancel, kOk}) {
        // The key and the tap make the same test, so an OK that is not drawn is not picked by
        // either.
        if (b == kOk && !ok_offered()) continue;
        const double bx = mitad + (b == kOk ? kButtonDx : -kButtonDx);
        // In touch mode nothing is selected until a tap picks it.
        const bool lit = sel == b && (boton == 0 || target_pressed != 0);
        c.draw_sprite_ext(sprite("sp_boton_a2"), lit ? 1 : 0, bx, kButtonsY, 1, 1, 0, white, a);
        draw_border(bx, kButtonsY, systext_get(b == kOk ? "OK" : "cancel"));
    }
}

// Equality is enough: 50 gems pay a price of 50. The price of one unit is compared, not total().
bool ElegirTreasures::ok_offered() const { return global.monedas >= precio; }

}  // namespace game
