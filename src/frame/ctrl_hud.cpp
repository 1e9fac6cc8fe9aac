// CTRL's heads-up display, drawn on the overlay: hit and magic points, the spell slots, gems,
// keys, the puzzle hint, the countdown, the patches and the room's fade-in cover.
#include <algorithm>
#include <string>

#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/draw_state.hpp"
#include "frame/border_text.hpp"
#include "frame/ctrl.hpp"
#include "state/global.hpp"

namespace game {

namespace {

using engine::HAlign;

// Reads CTRL's fields and the shared global state anew on each overlay pass. on_draw_overlay
// decides which parts show, with full_display_d gating all of them, and the draw_ methods lay them
// out through icon, text and bar_fill. Most positions count back from the view's right edge, so
// they follow its width, while the spell slots stay at fixed places on the left. The alpha b is
// passed down to nearly every part, so the display dims as a whole.
engine::Canvas& canvas() { return engine::rt().canvas(); }

int sprite(const char* name) { return engine::rt().sprites().number_of(name); }

// The held keys of the shown dungeon.
std::string keys_text(double dungeon) {
    // A dungeon number outside the range of llaves shows 0 instead of being used as an index.
    return hud_number(global.llaves.in_range(dungeon) ? global.llaves[dungeon] : 0);
}

void icon(const char* name, double sub, double x, double y, double alpha, double xscale = 1) {
    canvas().draw_sprite_ext(sprite(name), sub, x, y, xscale, 1, 0, engine::rgba(255, 255, 255),
                             alpha);
}

// Outlined text in a font and alignment, at the display's alpha.
void text(double x, double y, const std::string& s, int colour, double font, HAlign align,
          double alpha) {
    engine::Canvas& c = canvas();
    c.set_font(int(font));
    c.set_halign(align);
    c.set_alpha(alpha);
    draw_border_color2(x, y, s, colour);
}

// A bar's fill; a maximum of 0 (or less) fills nothing.
void bar_fill(double sub, double x, double y, double v, double m, double alpha) {
    // Returning here also keeps the division below from meeting a zero. With v 30 and m 40 the
    // fill is drawn at an xscale of 0.75; with v 50 it is clamped to 1, so it can't outgrow the
    // bar.
    if (m <= 0) return;
    const double part = std::clamp(v / m, 0.0, 1.0);
    if (part > 0) icon("sp_hud_relleno", sub, x, y, alpha, part);
}

}  // namespace

void CTRL::on_draw_overlay() {
    engine::Canvas& c = canvas();
    const double w = rt().view().width;
    engine::DrawStateGuard keep(c, {.color = false});
    if (full_display_d != 0) {
        // Patches run leftward from the right edge: with two held, icons 0 and 1 are drawn at b
        // and the other three at half of it.
        if (mosPatch != 0)
            for (int i = 0; i < 5; ++i)
                icon("sp_hud_parche", i, w - 32 - 32 * i, 126, i < global.parches ? b : b * 0.5);
        draw_hp();
        if (mobile_changes != 0)
            draw_counters_touch(w);
        else
            draw_counters_desktop(w);
        if (any_slot_filled()) draw_mp_and_slots(w);
        // While comprando is set the gem total is drawn again at full alpha, so it stays readable
        // however low b is.
        if (comprando != 0)
            text(w - 46, 437, hud_number(monedas), kHudWhite, global.trueFont2, HAlign::Right, 1);
        // The opening rooms draw nothing of the controller's, not even its fade-in cover.
        if (a > 0) {
            // The cover comes last so that it lies over the display as well as the room.
            c.set_color(engine::rgba(64, 64, 64));
            c.set_alpha(a);
            c.draw_rectangle(0, 0, w, rt().view().height, false);
        }
    }
}

// The fill stops at a full bar, but the number shows HP as it is, even above the maximum.
void CTRL::draw_hp() {
    const double w = rt().view().width;
    icon("sp_hud_barra_hp", 0, w - 242, 39, b);
    bar_fill(0, w - 188, 45, HP, global.maxHP, b);
    text(x_hp, 5, hud_number(HP), c_hp, global.trueFont0, HAlign::Right, b);
    text(w - 39, 13, "/" + hud_number(global.maxHP), kHudWhite, global.trueFont2, HAlign::Right, b);
    icon("sp_hud_corazon", 0, w - 36, 9, b);
}

void CTRL::draw_counters_desktop(double w) {
    text(w - 46, 438, hud_number(monedas), kHudWhite, global.trueFont2, HAlign::Right, b);
    icon("sp_hud_gema", 0, w - 40, 441, b);
    // A mostrar_llaves of -1 hides the keys and the puzzle icon together; puzzle_hint answers
    // false for the same value.
    if (mostrar_llaves != -1) {
        icon("sp_hud_llave", 0, w - 38, 403, b);
        text(w - 44, 399, keys_text(mostrar_llaves), kHudWhite, global.trueFont2, HAlign::Right, b);
        if (hayPuzzleC != 0) icon("sp_hud_puzzle", 0, w - 38, 365, b);
    }
    if (r_tim != 0) {
        icon("sp_hud_reloj", 0, w - 35, 120, b);
        text(w - 39, 122, tiempo_str, tr_color, global.trueFont2, HAlign::Right, b);
    }
}

// The countdown sits near the middle of the view here, and its right-aligned text grows leftward
// from the clock icon.
void CTRL::draw_counters_touch(double w) {
    // Without magic points on show the gems move up into the MP bar's place.
    const double gy = any_slot_filled() ? 124 : 67;
    text(w - 41, gy, hud_number(monedas), kHudWhite, global.trueFont2, HAlign::Right, b);
    icon("sp_hud_gema", 0, w - 36, gy - 2, b);
    if (mostrar_llaves != -1) {
        text(w - 41, 158, keys_text(mostrar_llaves), kHudWhite, global.trueFont2, HAlign::Right, b);
        icon("sp_hud_llave", 0, w - 36, 156, b);
        if (hayPuzzleC != 0) icon("sp_hud_puzzle", 0, w - 36, 192, b);
    }
    if (r_tim != 0) {
        icon("sp_hud_reloj", 0, w / 2 + 30, 5, b);
        text(w / 2 + 26, 7, tiempo_str, tr_color, global.trueFont2, HAlign::Right, b);
    }
}

void CTRL::draw_mp_and_slots(double w) {
    icon("sp_hud_orbe", bonusmag, w - 35, 66, b);
    icon("sp_hud_barra_mp", 0, w - 242, 96, b);
    // Frame 0 of the fill sprite belongs to the hit points, so bonusmag is shifted by one: 0 picks
    // frame 1, 1 picks frame 2.
    bar_fill(1 + bonusmag, w - 188, 102, MP, global.maxMP, b);
    text(x_mp, 62, hud_number(MP), c_mp, global.trueFont0, HAlign::Right, b);
    text(w - 39, 70, "/" + hud_number(global.maxMP), kHudWhite, global.trueFont2, HAlign::Right, b);
    // The place banner takes the slots' corner while it shows.
    static engine::KindByName banner_kind("IntroLugar");
    // Asked once for both slots, so they hide and return together.
    const bool banner = rt().exists_kind(banner_kind.get());
    for (int i = 0; i < 2; ++i) draw_slot(i, banner);
}

void CTRL::draw_slot(int i, bool banner) {
    if (banner) return;
    const double top = 57 * i;
    // These two lines come before the empty-slot test, so an empty slot shows them too.
    if (notif != 0) {
        text(66, 9 + top, txt_not[i], kHudWhite, global.trueFont2, HAlign::Left, b * no_a);
        text(66, 30 + top, txt_mp[i], kHudWhite, global.trueFont2, HAlign::Left, b * no_a);
    }
    if (!slot_filled(i)) {
        icon("sp_hud_ranura", 0, 3, 3 + top, b);
        return;
    }
    const double orb = slot_orb(i);
    // A usable spell shows its key, which gives way to the notice at the same x; a disabled one
    // gets a half-faded orb and its cost.
    if (spell_enabled[i] != 0) {
        icon("sp_hud_orbes", orb, 33, 33 + top, b);
        if (notif == 0)
            text(66, 15 + top, key[std::size_t(i)], kHudWhite, global.trueFont2, HAlign::Left, b);
        return;
    }
    icon("sp_hud_ranura", 0, 3, 3 + top, b);
    icon("sp_hud_orbes", orb, 33, 33 + top, b * 0.5);
    text(66, 18 + top, hud_number(spell_mp[i]) + "MP", c_rojo, global.trueFont2, HAlign::Left, b);
}

}  // namespace game
