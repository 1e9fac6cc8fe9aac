// The game-over screen. Only Up, Down and Z act on it (and taps in touch mode): Esc, X, Enter
// and the menu key do nothing, so that a player hammering keys at her death cannot skip it.
// Layout: the panel sp_menusel hangs from the top, centred; the two options stand on sp_options
// plates centred at y 203 and 333, where the blinking marker sp_select_mpau frames the marked
// one, with their texts' tops at y 190 and 320; the title is centred at y 87.
#include "menus/sin_hp.hpp"

#include <algorithm>

#include "engine/audio/audio.hpp"
#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "frame/border_text.hpp"
#include "frame/ctrl.hpp"
#include "frame/freeze.hpp"
#include "menus/choice_alarms.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/global.hpp"
#include "state/refill.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"

namespace game {

ENGINE_REGISTER(SinHP);

namespace {

constexpr double kFade = 0.05, kCoverFade = 0.025, kDimming = 0.7;
constexpr int kDarkGrey = 0x404040;
// Over every other overlay drawing, the place banner included.
constexpr double kOverEverything = -1'000'000;
constexpr double kTitleY = 87, kOptionTextY = 190, kOptionY = 203, kOptionGap = 130;
// The options' tap areas: 155 pixels either side of the view's middle.
constexpr double kTapHalf = 155, kTapTop = 163, kTapBottom = 243;
// A choice that ends the game sounds like a door shutting for good.
constexpr int S_Terminar = S_Barrera;

bool full(double v) { return v >= 1 - 1e-9; }
bool empty(double v) { return v <= 1e-9; }

double mitad() { return engine::round_even(engine::rt().view().width / 2.0); }

int sprite(const char* name) { return engine::rt().sprites().number_of(name); }

void centred(double x, double y, std::string_view text, int font, engine::VAlign v) {
    engine::Canvas& c = engine::rt().canvas();
    c.set_font(font);
    c.set_halign(engine::HAlign::Center);
    c.set_valign(v);
    draw_border(x, y, text);
    c.set_halign(engine::HAlign::Left);
    c.set_valign(engine::VAlign::Top);
}

}  // namespace

void SinHP::on_create() {
    gover_ = systext_get("gover");
    tocontinue_ = systext_get("tocontinue");
    gameend_ = systext_get("gameend");
    proglost_ = systext_get("proglost");
    cancel_ = systext_get("cancel");
    depth = kOverEverything;
    alarm[kParpadeo] = kChoiceBlinkFrames;
    boton = dvs_is_mobile_new();
    if (CTRL* c = rt().find<CTRL>()) c->b = 0;
    fase_ = Fase::Entrada;
    play_FX(S_Ventana);
    global.ok = 0;
    desactivar(*this);
}

void SinHP::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("paso", paso);
    v.field("sel", sel);
    v.field("ok", ok);
    v.field("a", a);
    v.field("b", b);
}

void SinHP::on_step() {
    switch (fase_) {
        case Fase::Entrada:
            a = std::min(1.0, a + kFade);
            if (full(a)) {
                a = 1;
                ok = 1;
                fase_ = Fase::Eleccion;
            }
            break;
        case Fase::Continuar:
            a = std::max(0.0, a - kFade);
            if (empty(a)) {
                a = 0;
                continue_game();
            }
            break;
        case Fase::Terminar:
            b = std::min(1.0, b + kCoverFade);
            if (full(b)) {
                b = 1;
                end_game();
            }
            break;
        case Fase::Eleccion:
            break;
    }
}

void SinHP::on_alarm(int n) { choice_alarm(*this, n, kParpadeo, kToque, sub, target_pressed); }

void SinHP::on_key_press(int key) {
    if (ok == 0) return;
    const double before = sel;
    if (key == engine::key::up) sel = kArriba;
    if (key == engine::key::down) sel = kAbajo;
    if (sel != before) play_FX(S_Click);
    if (key == engine::key::z) accept();
}

void SinHP::accept() {
    if (paso == kPrincipal && sel == kArriba) {
        play_FX(S_Aceptar);
        ok = 0;
        fase_ = Fase::Continuar;
    } else if (paso == kPrincipal) {
        play_FX(S_Aceptar);
        paso = kConfirmacion;
        sel = kArriba;
    } else if (sel == kArriba) {
        play_FX(S_Aceptar);
        paso = kPrincipal;
        sel = kArriba;
    } else {
        play_FX(S_Terminar);
        ok = 0;
        fase_ = Fase::Terminar;
    }
}

void SinHP::on_mouse(engine::PointerEvent e, int button) {
    if (e == engine::PointerEvent::Press && button == 1)
        tap(rt().input().mouse_x(), rt().input().mouse_y());
}

void SinHP::on_touch(engine::PointerEvent e, int point) {
    if (e == engine::PointerEvent::Press && point == 0)
        tap(rt().input().touch_x(0), rt().input().touch_y(0));
}

void SinHP::tap(double px, double py) {
    if (boton == 0 || ok == 0 || target_pressed != 0) return;
    const double m = mitad();
    if (px < m - kTapHalf || px > m + kTapHalf) return;
    for (int option : {kArriba, kAbajo}) {
        const double top = kTapTop + option * kOptionGap, bottom = kTapBottom + option * kOptionGap;
        if (py < top || py > bottom) continue;
        sel = option;
        target_pressed = 1;
        alarm[kToque] = kChoiceTapDelay;
        return;
    }
}

// Death takes nothing back: only where she stands and part of her points change. The thaw comes
// first so that the freeze keeps nothing of the room being left.
void SinHP::continue_game() {
    engine::Runtime& r = rt();
    r.audio().stop_all();
    activar(*this);
    global.X = global.savedX;
    global.Y = global.savedY;
    // The respawn room's place marker takes the place again and shows its banner.
    global.lugar = -1;
    global.HP = hp_floor(0, global.maxHP);
    global.MP = mp_floor(global.MP, global.maxMP);
    const int room = int(global.savedroom);
    if (room >= 0 && r.room_def(room) != nullptr)
        r.goto_room(room);
    else
        r.restart_room();
}

// Nothing is written: the start-up chain runs again and resets the game to new-game values.
void SinHP::end_game() {
    engine::Runtime& r = rt();
    activar(*this);
    r.audio().stop_all();
    const int first = r.room_number("RINIT");
    r.goto_room(first >= 0 ? first : r.room_first());
}

void SinHP::on_draw_overlay() {
    engine::Canvas& c = rt().canvas();
    const double w = rt().view().width, h = rt().view().height, m = mitad();
    const engine::Pixel white = engine::rgba(255, 255, 255);
    c.set_color(engine::from_bgr(kDarkGrey));
    c.set_alpha(kDimming * a);
    c.draw_rectangle(0, 0, w, h, false);
    c.draw_sprite_ext(sprite("sp_menusel"), 0, m, 0, 1, 1, 0, white, a);
    for (int option : {kArriba, kAbajo})
        c.draw_sprite_ext(sprite("sp_options"), 0, m, kOptionY + option * kOptionGap, 1, 1, 0,
                          white, a);
    if (ok != 0 && (boton == 0 || target_pressed != 0))
        c.draw_sprite_ext(sprite("sp_select_mpau"), sub, m, kOptionY + sel * kOptionGap, 1, 1, 0,
                          white, a);
    c.set_alpha(a);
    const bool principal = paso == kPrincipal;
    if (principal)
        centred(m, kTitleY, gover_, int(global.trueFont0), engine::VAlign::Middle);
    else
        centred(m, kTitleY, proglost_, int(global.trueFont2), engine::VAlign::Middle);
    centred(m, kOptionTextY, principal ? tocontinue_ : cancel_, int(global.trueFont2),
            engine::VAlign::Top);
    centred(m, kOptionTextY + kOptionGap, gameend_, int(global.trueFont2), engine::VAlign::Top);
    if (b > 0) {
        c.set_color(engine::from_bgr(kDarkGrey));
        c.set_alpha(b);
        c.draw_rectangle(0, 0, w, h, false);
    }
    c.set_alpha(1);
}

}  // namespace game
