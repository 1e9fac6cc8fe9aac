// The trade screen: the base chooser's fades, keys and answer, with the two rows of the trade
// and its two buttons.
#include "items/elegir_trade.hpp"

#include <cmath>

#include "engine/core/fields.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "frame/border_text.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"

namespace game {

// Shows what is given above what is got and takes a yes or no. The texts and icons of the two rows
// are not set here but read at each draw, so whoever makes the screen can fill them in after
// creation. Arrows move `sel` between the two buttons, while a touch goes through the base's
// tap(), which selects and confirms.
ENGINE_REGISTER(ElegirTrade);

namespace {
int sprite(const char* name) { return engine::rt().sprites().number_of(name); }
}  // namespace

void ElegirTrade::on_create() {
    // Cancel is selected at the start, so accepting always takes a right arrow or a tap on the
    // other button first.
    sel = kCancel;
    txt = systext_get("trade_quest");
    strl_cancel = systext_get("cancel");
    strl_aceptar = systext_get("OK");
    Parent::on_create();
}

void ElegirTrade::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("str1", str1);
    v.field("str2", str2);
    v.field("ico1", ico1);
    v.field("ico2", ico2);
}

void ElegirTrade::chooser_key(int key) {
    // The selection does not wrap round: right acts only from cancel and left only from accept, so
    // the click sounds only when `sel` changes.
    if (key == engine::key::right && sel == kCancel) {
        sel = kAccept;
        play_FX(S_Click);
    } else if (key == engine::key::left && sel == kAccept) {
        sel = kCancel;
        play_FX(S_Click);
    }
}

void ElegirTrade::on_touch(engine::PointerEvent e, int point) {
    // Only the first finger's press counts. Touch mode, the fade and a tap already waiting are not
    // tested here because tap() refuses those cases itself.
    if (e != engine::PointerEvent::Press || point != 0) return;
    const double px = rt().input().touch_x(0), py = rt().input().touch_y(0);
    if (std::fabs(py - kButtonsY) > kButtonHalfH) return;
    if (std::fabs(px - (mitad - kButtonDx)) <= kButtonHalfW)
        tap(kCancel);
    else if (std::fabs(px - (mitad + kButtonDx)) <= kButtonHalfW)
        tap(kAccept);
}

void ElegirTrade::on_draw_overlay() {
    engine::Canvas& c = rt().canvas();
    const engine::Pixel white = engine::rgba(255, 255, 255);
    draw_veil();
    // draw_veil() leaves the canvas alpha at 1, so the fade level is set again for what follows.
    c.set_alpha(a);
    c.draw_sprite_ext(sprite("sp_menusel"), 0, mitad, kTopY, 1, 1, 0, white, a);
    c.set_valign(engine::VAlign::Middle);
    c.set_halign(engine::HAlign::Center);
    c.set_font(int(global.trueFont1));
    draw_border(mitad, kTitleY, txt);
    c.set_font(int(global.trueFont2));
    draw_row(kGiveY, ico1, str1);
    c.draw_sprite_ext(sprite("sp_venta_flecha_abajo"), 0, mitad + kIconX, kArrowY, 1, 1, 0, white,
                      a);
    draw_row(kGetY, ico2, str2);
    draw_buttons();
    // Alignment and alpha belong to the shared canvas and would carry over into whatever is drawn
    // next.
    c.set_halign(engine::HAlign::Left);
    c.set_valign(engine::VAlign::Top);
    c.set_alpha(1);
}

// `icon` is the frame of sp_cambios to show. The alignment is left at Left on return, which is why
// draw_buttons() sets Center again.
void ElegirTrade::draw_row(double y, double icon, const std::string& name) const {
    engine::Canvas& c = rt().canvas();
    c.draw_sprite_ext(sprite("sp_cambios"), icon, mitad + kIconX, y, 1, 1, 0,
                      engine::rgba(255, 255, 255), a);
    c.set_halign(engine::HAlign::Left);
    draw_border(mitad + kIconX + kNameGap, y, name);
}

void ElegirTrade::draw_buttons() const {
    engine::Canvas& c = rt().canvas();
    c.set_halign(engine::HAlign::Center);
    for (const double b : {kCancel, kAccept}) {
        // Cancel stands left of `mitad` and accept right, matching the arrows and the boxes
        // on_touch() tests.
        const double bx = mitad + (b == kAccept ? kButtonDx : -kButtonDx);
        // In touch mode nothing is selected until a tap picks it.
        const bool lit = sel == b && (boton == 0 || target_pressed != 0);
        c.draw_sprite_ext(sprite("sp_boton_a2"), lit ? 1 : 0, bx, kButtonsY, 1, 1, 0,
                          engine::rgba(255, 255, 255), a);
        draw_border(bx, kButtonsY, b == kAccept ? strl_aceptar : strl_cancel);
    }
}

}  // namespace game
