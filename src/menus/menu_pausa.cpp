// The pause screen. It never reads or writes global.ok: the pause freeze holds the room, so a
// scene or bubble that had control goes on where it stood once the screen thaws it.
#include "menus/menu_pausa.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "frame/border_text.hpp"
#include "frame/freeze.hpp"
#include "menus/choice_alarms.hpp"
#include "platform/achievement_store.hpp"
#include "platform/console_services.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/system.hpp"
#include "state/texts.hpp"

namespace game {

// Runs the pause screen as a small state machine driven by on_step. Creation gathers the texts and
// starts the fade-in, and ok becomes 1 only once a is full, so keys and taps do nothing before
// that. A choice sets ok back to 0 and picks a closing phase, which on_step carries to its end:
// continuing fades the screen out, thaws the room and destroys this object, while ending raises
// the cover b, thaws, stops the audio and changes room. The ticker moves on its own beside these
// phases.
ENGINE_REGISTER(MenuPausa);

namespace {

constexpr double kFade = 0.05, kEndFade = 0.025, kDimming = 0.7, kDone = 1e-9;
constexpr int kGrey = 0x404040, kSilver = 0xC0C0C0;

// Placement. The panel hangs from the top edge, centred; the options' frames stand 130 pixels
// apart from y 203, their labels' tops 13 pixels above the frames' centres. The sign-in icon sits
// in the top-left corner with its text beside it, inside the 200 x 30 strip that a tap asks the
// phone service about; the ticker runs along the bottom.
constexpr double kTitleY = 87, kFirstOptionY = 203, kOptionStep = 130, kLabelRise = 13;
// Half sizes of an option's tap area, edges included. Around centres 203 and 333 the areas span y
// 163 to 243 and 293 to 373, so a tap can't match both options.
constexpr double kOptionHalfW = 155, kOptionHalfH = 40;
constexpr double kIconX = 3, kIconY = 1, kSignInTextX = 34, kSignInTextY = 15;
constexpr double kSignInTapW = 200, kSignInTapH = 30;
constexpr double kTickerY = 450, kTickerSpeed = 2, kTickerFirstGap = 30, kTickerGap = 120;

engine::Runtime& rtm() { return engine::rt(); }

// Rounded so that an odd view width still gives a whole pixel: 853 gives 426.5 and then 427.
double mitad() { return std::round(rtm().view().width / 2.0); }

// The desktop's line is the label of the achievements store kept on this computer. It has no
// account to sign in to, so the icon stays at its first frame.
SignInLine desktop_sign_in() { return {systext_get(store_label_key()), 0, true}; }

// A negative number counts as no such room, and the game's first room is used instead.
void goto_first_room() {
    const int first = rtm().room_number("RINIT");
    rtm().goto_room(first >= 0 ? first : rtm().room_first());
}

}  // namespace

// The order of the tests matters: without a service the other two arguments are ignored, and a
// signed-in player with an empty name gets the signed-out line, so the label is not left blank.
SignInLine phone_sign_in(bool available, bool signed_in, std::string_view name) {
    if (!available) return {systext_get("achievements_error"), 0, true};
    if (signed_in && !name.empty()) return {playername_fix(name), 2, true};
    return {systext_get("session_not_init"), 1, true};
}

SignInLine sign_in_now() {
    // The console is tested first and its line is hidden, so its empty text is not drawn.
    if (on_console()) return {"", 0, false};
    // This build links no phone game service.
    if (on_phone_os()) return phone_sign_in(false, false, global.social_user_name);
    return desktop_sign_in();
}

int first_ticker_text(engine::Random& random) {
    // Kept as the game weighs it: tips 1 and 7 five times in 13, tip 2 twice, tip 4 once.
    static constexpr std::array<int, 13> kFirst{1, 0, 0, 6, 1, 6, 0, 0, 6, 6, 6, 0, 3};
    // The values are indexes into the ticker texts, counted from 0, so each must stay below
    // kTickerTexts: 6 picks "steamcom7". Tips 3, 5 and 6 are missing here and come up only as the
    // ticker moves on.
    return kFirst[random.index(kFirst.size())];
}

void MenuPausa::on_create() {
    a = b = 0;
    const engine::KindId pad = engine::kinds().find_if_any("objScreenPad");
    // Remembers whether a touch pad was there before removing it, so that continuing puts one back
    // only if this screen took one away.
    padExists = pad != engine::kUnknownKind && rt().exists_kind(pad) ? 1 : 0;
    if (padExists != 0) rt().destroy_kind(pad);
    for (int k = 0; k < kTickerTexts; ++k)
        strlkh[std::size_t(k)] = systext_get("steamcom" + std::to_string(k + 1));
    const SignInLine line = sign_in_now();
    strl_user = line.texto;
    session_subi = line.icono;
    sesion_visible = line.shown ? 1 : 0;
    ticker = on_console() || on_phone_os() ? 0 : 1;
    paso = kPrincipal;
    sel = 0;
    ok = 0;
    boton = dvs_is_mobile_new();
    alarm[kParpadeo] = kChoiceBlinkFrames;
    i_kh = first_ticker_text(rt().random());
    // Needs the texts loaded and i_kh chosen, since it measures the text that i_kh points to.
    measure_ticker();
    xxtp = rt().view().width + kTickerFirstGap;
    fase_ = Fase::Entrando;
    play_FX(S_Ventana);
}

void MenuPausa::visit_fields(engine::FieldVisitor& v) {
    v.field("paso", paso);
    v.field("sel", sel);
    v.field("ok", ok);
    v.field("a", a);
    v.field("b", b);
    v.field("padExists", padExists);
    v.field("strl_user", strl_user);
    v.field("session_subi", session_subi);
    v.field("i_kh", i_kh);
    v.field("xxtp", xxtp);
    v.field("ticker", ticker);
    v.field("boton", boton);
    v.field("target_pressed", target_pressed);
}

// The width depends on the canvas's current font, so the ticker's drawing font is set for the
// measurement and the earlier one put back. It must run again after each change of i_kh, or the
// text would wrap too early or too late.
void MenuPausa::measure_ticker() {
    engine::Canvas& c = rt().canvas();
    const int font = c.font();
    c.set_font(int(global.trueFont4));
    ancho_kh = c.string_width(strlkh[std::size_t(i_kh)]);
    c.set_font(font);
}

void MenuPausa::step_ticker() {
    xxtp -= kTickerSpeed;
    // The text is replaced once its right edge has reached the left of the screen. With a view 640
    // wide and a text of 300, the first starts at 670, leaves after 485 steps, and the next starts
    // at 760; after index 6 comes 0.
    if (xxtp > -ancho_kh) return;
    i_kh = double((int(i_kh) + 1) % kTickerTexts);
    measure_ticker();
    xxtp = rt().view().width + kTickerGap;
}

void MenuPausa::on_step() {
    if (ticker != 0) step_ticker();
    switch (fase_) {
        case Fase::Entrando:
            a = std::min(1.0, a + kFade);
            if (a >= 1 - kDone) {
                a = 1;
                ok = 1;
                fase_ = Fase::Eligiendo;
            }
            break;
        case Fase::Continuando:
            a = std::max(0.0, a - kFade);
            if (a <= kDone) {
                a = 0;
                if (padExists != 0) create_gpad();
                unfreeze_standard();
                rt().destroy(*this);
            }
            break;
        case Fase::Terminando:
            b = std::min(1.0, b + kEndFade);
            if (b >= 1 - kDone) {
                b = 1;
                // Terminado does nothing in on_step, so the thaw and the room change happen once
                // even if this object gets another step.
                fase_ = Fase::Terminado;
                unfreeze_standard();
                rt().audio().stop_all();
                xbox_set_string("");
                goto_first_room();
            }
            break;
        case Fase::Eligiendo:
        case Fase::Terminado:
            break;
    }
}

void MenuPausa::on_alarm(int n) { choice_alarm(*this, n, kParpadeo, kToque, sub, target_pressed); }

void MenuPausa::on_key_press(int key) {
    namespace k = engine::key;
    if (ok == 0) return;
    // The marker stops at both ends instead of wrapping, and the click sounds only when it moves.
    if (key == k::up && sel != 0) {
        sel = 0;
        play_FX(S_Click);
    } else if (key == k::down && sel != 1) {
        sel = 1;
        play_FX(S_Click);
    } else if (key == k::z) {
        accept();
    } else if (key == k::x || key == k::enter) {
        back();
    } else if (key == k::escape || (key == k::backspace && os_type() == OsKind::Android)) {
        // Leaves the pause from the question too, where X and Enter go back just one screen.
        continue_game();
    }
}

void MenuPausa::accept() {
    if (paso == kPrincipal) {
        play_FX(S_Aceptar);
        if (sel == 0) return continue_game();
        paso = kConfirmar;
        // The question opens on cancel, so a second Z returns to the main options; ending takes a
        // deliberate move down first.
        sel = 0;
    } else if (sel == 0) {
        play_FX(S_Aceptar);
        paso = kPrincipal;
    } else {
        play_FX(S_Barrera);
        end_game();
    }
}

void MenuPausa::back() {
    if (paso == kPrincipal) {
        play_FX(S_Aceptar);
        return continue_game();
    }
    play_FX(S_Cancelar);
    paso = kPrincipal;
    // The marker may stand on the end option here, so it is put back on continue.
    sel = 0;
}

void MenuPausa::continue_game() {
    ok = 0;
    fase_ = Fase::Continuando;
}

void MenuPausa::end_game() {
    ok = 0;
    fase_ = Fase::Terminando;
}

void MenuPausa::on_touch(engine::PointerEvent e, int point) {
    if (e != engine::PointerEvent::Press || point != 0) return;
    tap(rt().input().touch_x(0), rt().input().touch_y(0));
}

void MenuPausa::tap(double px, double py) {
    // target_pressed holds off further taps while one is pending, so a second finger press can't
    // move sel before the alarm acts on it.
    if (boton == 0 || ok == 0 || target_pressed != 0) return;
    for (int i = 0; i < 2; ++i) {
        const double cy = kFirstOptionY + kOptionStep * i;
        if (std::fabs(px - mitad()) <= kOptionHalfW && std::fabs(py - cy) <= kOptionHalfH) {
            // The tap only places the marker and starts the alarm; the choice itself comes after
            // kChoiceTapDelay, which leaves time to see the marker.
            sel = i;
            target_pressed = 1;
            alarm[kToque] = kChoiceTapDelay;
            return;
        }
    }
    // With no phone service to show or sign in to, a tap on the sign-in line is refused.
    if (px >= 0 && px <= kSignInTapW && py >= 0 && py <= kSignInTapH && os_type() != OsKind::IOS)
        play_FX(S_Error);
}

void MenuPausa::on_draw_overlay() {
    engine::Canvas& c = rt().canvas();
    auto sprite = [&](const char* name) { return rt().sprites().number_of(name); };
    const engine::Pixel white = engine::rgba(255, 255, 255);
    const double w = rt().view().width, h = rt().view().height, mid = mitad();
    c.set_color(engine::from_bgr(kGrey));
    // The dimming follows the fade: at a = 0.5 the grey has alpha 0.35, and at most 0.7, so the
    // frozen room still shows through.
    c.set_alpha(kDimming * a);
    c.draw_rectangle(0, 0, w, h, false);
    c.set_alpha(a);
    c.draw_sprite_ext(sprite("sp_menusel"), 0, mid, 0, 1, 1, 0, white, a);
    c.set_font(int(global.trueFont4));
    c.set_valign(engine::VAlign::Middle);
    if (sesion_visible != 0) {
        c.draw_sprite_ext(sprite("sp_sesion"), session_subi, kIconX, kIconY, 1, 1, 0, white, a);
        c.set_halign(engine::HAlign::Left);
        draw_border_color2(kSignInTextX, kSignInTextY, strl_user, kSilver);
    }
    // With touch the marker appears only on a tapped option. It also goes as soon as a choice sets
    // ok to 0, while the rest is still fading.
    if (ok != 0 && (boton == 0 || target_pressed != 0))
        c.draw_sprite_ext(sprite("sp_select_mpau"), sub, mid, kFirstOptionY + kOptionStep * sel, 1,
                          1, 0, white, a);
    if (ticker != 0) {
        c.set_halign(engine::HAlign::Left);
        c.set_valign(engine::VAlign::Top);
        draw_border(xxtp, kTickerY, strlkh[std::size_t(i_kh)]);
    }
    c.set_halign(engine::HAlign::Center);
    c.set_valign(engine::VAlign::Middle);
    const bool principal = paso == kPrincipal;
    if (principal) {
        c.set_font(int(global.trueFont1));
        draw_border(mid, kTitleY, systext_get("pause"));
    } else {
        draw_border_ext(mid, kTitleY, systext_get("proglost"), 22, 420);
    }
    c.set_font(int(global.trueFont2));
    c.set_valign(engine::VAlign::Top);
    for (int i = 0; i < 2; ++i) {
        const double cy = kFirstOptionY + kOptionStep * i;
        c.draw_sprite_ext(sprite("sp_options"), 0, mid, cy, 1, 1, 0, white, a);
        // The second option ends the game on both screens; only the first changes its label.
        const char* key = i == 1 ? "gameend" : principal ? "tocontinue" : "cancel";
        draw_border(mid, cy - kLabelRise, systext_get(key));
    }
    // Drawn last so that the cover hides the options and the ticker as well; a stays at 1 beneath
    // it.
    if (b > 0) {
        c.set_color(engine::from_bgr(kGrey));
        c.set_alpha(b);
        c.draw_rectangle(0, 0, w, h, false);
    }
    // Alignment and alpha are put back because the canvas is shared with whatever draws next.
    c.set_halign(engine::HAlign::Left);
    c.set_valign(engine::VAlign::Top);
    c.set_alpha(1);
}

}  // namespace game
