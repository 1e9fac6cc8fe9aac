// Drawing the in-game menu on the overlay. Placement: the panel stands at the panel's left edge
// from y 45 (480 × 390, the area outside which a tap closes); the page arrows are centred on
// their tap areas (y 240), with the key names 40 pixels under them; the hint box fills the info
// tap area (x + 292 .. x + 452, y 318 .. 408); a count stands at the lower right of its cell, and
// a slot's key name at the upper left of its orb.
#include <cmath>

#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "frame/border_text.hpp"
#include "frame/ctrl.hpp"
#include "menus/menu.hpp"
#include "state/global.hpp"
#include "state/system.hpp"

namespace game {

namespace {

// Draws one frame of the menu overlay. on_draw_overlay dims the view and then works from back to
// front: dots and arrows, panel, cells with their contents, marker, hint. The dimming, dots and
// arrows fade with a, the panel and its contents with b. The map tab leaves after the dots and
// arrows and draws itself. Cell places come from centro_celda, whose x is relative to the panel's
// left edge.
constexpr double kPanelTop = 45, kTopLineY = 103, kDotsY = 457, kDotGap = 32;
// The hint point is the middle of the info tap area: 372 lies halfway from 292 to 452 and 363
// halfway from 318 to 408.
constexpr double kArrowY = 240, kHintX = 372, kHintY = 363;
constexpr int kMedallon = 250, kPaginaLibro = 510, kOniricos = 222;
// A count at its limit, or at 0, in equal parts of yellow and silver.
constexpr int kCountWhite = 0xFFFFFF, kCountFull = kHudYellowGrey;

engine::Canvas& canvas() { return engine::rt().canvas(); }
int sprite(const char* name) { return engine::rt().sprites().number_of(name); }

void picture(int spr, double frame, double px, double py, double alpha) {
    canvas().draw_sprite_ext(spr, frame, px, py, 1, 1, 0, engine::rgba(255, 255, 255), alpha);
}

// Centres the text vertically on py. Alignment and alpha go back to left, top and 1 afterwards,
// because the canvas keeps them and the next drawing would inherit them; the font stays changed.
void text(double px, double py, const std::string& s, int font, engine::HAlign h, double alpha,
          int colour = kCountWhite) {
    engine::Canvas& c = canvas();
    c.set_font(font);
    c.set_halign(h);
    c.set_valign(engine::VAlign::Middle);
    c.set_alpha(alpha);
    draw_border_color(px, py, s, colour);
    c.set_halign(engine::HAlign::Left);
    c.set_valign(engine::VAlign::Top);
    c.set_alpha(1);
}

// px, py is the centre of the cell. The number is white between 0 and its limit and kCountFull at
// both ends: with a limit of 5, 3 is white, 0 and 5 are not. white_above_zero drops the upper
// test, so 5 of 5 is then white, while 0 stays kCountFull.
void count(double px, double py, double n, double limit, bool white_above_zero, double alpha) {
    const bool white = n > 0 && (white_above_zero || n < limit);
    text(px + 26, py + 22, hud_number(n), int(global.trueFont4), engine::HAlign::Right, alpha,
         white ? kCountWhite : kCountFull);
}

}  // namespace

void Menu::on_draw_overlay() {
    const double w = rt().view().width;
    engine::Canvas& c = canvas();
    c.set_color(engine::from_bgr(0x404040));
    c.set_alpha(0.8 * a);
    c.draw_rectangle(0, 0, w, rt().view().height, false);
    c.set_alpha(1);
    draw_frame(w);
    if (pestana == kTabMapa) {
        mapa.draw(x, b);
        return;
    }
    picture(sprite("sp_menu_panel"), 0, x, kPanelTop, b);
    text(x + 240, kTopLineY, desc, int(global.trueFont2), engine::HAlign::Center, b);
    draw_tab_items();
    if (ok == 1 && sel >= 0) {
        const Punto p = centro_celda(int(pestana), int(sel));
        picture(sprite("sp_menu_marca"), sub, x + p.x, p.y, b);
    }
    draw_hint();
}

void Menu::draw_frame(double w) const {
    const int dot = sprite("sp_menu_punto");
    // The dot of tab 2 stands in the middle of the view; tab 0 is two gaps to its left, at w / 2 -
    // 64.
    for (int t = 0; t < kMenuTabs; ++t)
        picture(dot, t == pestana ? 1 : 0, w / 2 + (t - 2) * kDotGap, kDotsY, a);
    if (ok != 1) return;
    const int arrow = sprite("sp_menu_flecha");
    draw_arrow(arrow, x - 25, -1);
    draw_arrow(arrow, x + 505, 1);
    if (boton == 1) return;
    text(x - 25, kArrowY + 40, teclas._bt_prepag, int(global.trueFont4), engine::HAlign::Center, a);
    text(x + 505, kArrowY + 40, teclas._bt_avpag, int(global.trueFont4), engine::HAlign::Center, a);
}

void Menu::draw_arrow(int spr, double px, double xscale) const {
    canvas().draw_sprite_ext(spr, 0, px, kArrowY, xscale, 1, 0, engine::rgba(255, 255, 255), a);
}

// The cell backgrounds go first, so that the contents lie on top of them. Whatever is past tab 1
// goes to draw_cells_23.
void Menu::draw_tab_items() const {
    const int tab = int(pestana);
    const int cell = sprite("sp_menu_celda");
    for (int k = 0; k < celdas_de(tab); ++k) {
        const Punto p = centro_celda(tab, k);
        picture(cell, 0, x + p.x, p.y, b);
    }
    if (tab == 0) return draw_cells_0();
    if (tab == 1) return draw_cells_1();
    draw_cells_23();
}

void Menu::draw_cells_0() const {
    for (int k = 0; k < 13; ++k) {
        const CeldaObjeto& cell = celdas[std::size_t(k)];
        // -1 marks a cell with nothing to show. A count of 0 passes, so an item that has run out
        // keeps its picture.
        if (cell.canti <= -1) continue;
        const Punto p = centro_celda(0, k);
        const double cx = x + p.x;
        if (k < 10) {
            picture(kHojaOrbes, orbe_frame(cell.origo), cx, p.y, b);
            for (int s = 0; s < 2; ++s)
                if (xx_o[std::size_t(s)] == k)
                    text(cx - 30, p.y - 24, interfaz_key[std::size_t(s)], int(global.trueFont4),
                         engine::HAlign::Left, b);
            continue;
        }
        picture(int(cell.sp), 0, cx, p.y, b);
        count(cx, p.y, cell.canti, cell.maxo, cell.origo == kPocimaAmarilla, b);
    }
}

void Menu::draw_cells_1() const {
    for (int k = 0; k < 10; ++k) {
        // celdas holds both tabs in one row: 0 to 12 belong to tab 0 and 13 to 22 to this one, so
        // cell 4 here is celdas[17].
        const CeldaObjeto& cell = celdas[std::size_t(13 + k)];
        if (cell.canti <= -1) continue;
        const Punto p = centro_celda(1, k);
        picture(int(cell.sp), 0, x + p.x, p.y, b);
        count(x + p.x, p.y, cell.canti, cell.maxo, false, b);
    }
    // Places 10 to 12 read globals instead of celdas. The first is drawn whatever its value; the
    // other two are skipped at -1, and 0 counts as present.
    const Punto bra = centro_celda(1, 10), cam = centro_celda(1, 11), med = centro_celda(1, 12);
    picture(sprite("sp_brazalete"), global.brazalete, x + bra.x, bra.y, b);
    if (global.cambios > -1) picture(sprite("sp_cambios"), global.cambios, x + cam.x, cam.y, b);
    if (global.extra > -1) {
        picture(kMedallon, 0, x + med.x, med.y, b);
        text(x + med.x + 26, med.y + 22, hud_number(global.extra), int(global.trueFont4),
             engine::HAlign::Right, b);
    }
}

void Menu::draw_cells_23() const {
    const int tab = int(pestana);
    for (int k = 0; k < 11; ++k) {
        if (!encontrada(k)) continue;
        const Punto p = centro_celda(tab, k);
        picture(tab == 2 ? kPaginaLibro : kOniricos, tab == 2 ? 0 : k, x + p.x, p.y, b);
    }
}

void Menu::draw_hint() const {
    const int c = int(sel);
    if (!encontrada(c)) return;
    if (boton == 1) {
        picture(sprite("sp_menu_detalles"), 0, x + kHintX, kHintY, b);
        text(x + kHintX, kHintY, str_details, int(global.trueFont4), engine::HAlign::Center, b);
        return;
    }
    const std::string info = teclas._bt_info + " " + str_info;
    // The info text alone is the fallback. Orbs put the two equip keys ahead of it; the first
    // tab's other cells put the use key ahead of it while some are left, so a count of 0 falls
    // back.
    std::string hint = info;
    if (pestana == 0 && c < 10) {
        hint = teclas._bt_atacar + "/" + teclas._bt_cambio + " " + str_equip + "#" + info;
    } else if (pestana == 0 && celdas[std::size_t(c)].canti > 0) {
        // bt_gamepad is -1 when no gamepad is chosen, so -0.5 separates that from 0 and up without
        // an exact comparison.
        const bool phone_pad = on_phone_os() && global.bt_gamepad >= -0.5;
        const std::string& accept = phone_pad ? teclas._bt_cambio : teclas._bt_aceptar;
        hint = accept + " " + str_use + "#" + info;
    }
    picture(sprite("sp_menu_pista"), 0, x + kHintX, kHintY, b);
    text(x + kHintX, kHintY, hint, int(global.trueFont4), engine::HAlign::Center, b);
}

}  // namespace game
