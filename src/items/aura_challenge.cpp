// The tapping challenge: its fades, the taps and the clock, the two ways it ends, and the win's
// notice, statistics and achievements.
#include "items/aura_challenge.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/keys.hpp"
#include "frame/aviso.hpp"
#include "frame/border_text.hpp"
#include "frame/elegir.hpp"
#include "frame/fx_common.hpp"
#include "frame/txt.hpp"
#include "items/auras.hpp"
#include "items/museum_counts.hpp"
#include "platform/achievements.hpp"
#include "platform/buttons.hpp"
#include "platform/console_services.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"

namespace game {

// Runs one tapping challenge from fade in to fade out as a chain of phases, each opened by an
// alarm or by the end of a fade. Key presses of the accept key leave a request in pulsar, and the
// step turns it into a tap, then runs the clock and the bar; ok is the gate that taps, clock and
// cancel share. The creator sets mid only after on_create has run, so whatever depends on the kind
// waits for an alarm. A loss ends with the narrator's line, a win with a notice and then the
// museum's line, and the object destroys itself after that line is made.
ENGINE_REGISTER(AuraChallenge);

namespace {

constexpr int kFadeFrames = 20;  // 0.05 of opacity a frame

// Achievements of the collection: at so many kinds won, and for the last four kinds.
struct LogroCuenta {
    int kinds, logro;
};
constexpr LogroCuenta kLogrosCuenta[] = {{5, 23}, {15, 24}, {24, 25}, {28, 26}};
struct LogroKind {
    int kind, logro;
};
constexpr LogroKind kLogrosKind[] = {{24, 39}, {25, 40}, {26, 41}, {27, 42}};

// The console's statue statistic (section 0: the monsters') and the progress.
constexpr int kStatEstatua = 5, kStatProgreso = 2;

std::string with_name(std::string text, std::string_view name) {
    // Only the first "%0%" is replaced; a text without the mark comes back unchanged.
    if (const auto at = text.find("%0%"); at != std::string::npos) text.replace(at, 3, name);
    return text;
}

// The cast drops the fraction, so kind 7 looks up "mons7" and not "mons7.000000".
std::string nombre_kind(double mid) { return systext_get("mons" + std::to_string(int(mid))); }

int razas_registradas() {
    return int(std::count_if(global.mus_raza.cells().begin(), global.mus_raza.cells().end(),
                             [](double v) { return v != 0; }));
}

// The W, A, S, D layout's J and K, which the input translator passes on as they are.
bool wasd_keys() { return global._wasd != 0 && dvs_is_mobile_new() == 0; }

bool accept_key(int key) { return key == engine::key::z || (key == engine::key::j && wasd_keys()); }

// K too in that layout: the help line names it as the cancel key there.
bool cancel_key(int key) {
    return key == engine::key::x || key == engine::key::c || key == engine::key::escape ||
           key == engine::key::enter || (key == engine::key::k && wasd_keys());
}

// The text may be filled in after the creation because the bubble lays out its first page a frame
// later. With dok 1 its closing gives control back, so this line has to be the last thing the
// challenge shows.
TXT& linea_narrador(engine::Runtime& rt, const std::string& text) {
    TXT& t = rt.create<TXT>(0, 0);
    t.n = 1;
    t.txt[0] = text;
    t.per[0] = kHablaNadie;
    t.dok = 1;
    return t;
}

}  // namespace

std::string AuraChallenge::reloj(double frames) {
    const int t = std::max(0, int(frames));
    // Multiplying before dividing keeps the hundredths in whole numbers: 395 frames are 6 seconds
    // and 35 frames, 35 * 100 / 60 = 58, so "06:58". The largest remainder, 59, gives 98, so two
    // digits are enough.
    return bidigit(t / 60) + ":" + bidigit(t % 60 * 100 / 60);
}

void AuraChallenge::on_create() {
    str_tiempo = reloj(tiempo);
    str_lleno = "0%";
    // Has to come before the two help lines, which are built from the button names.
    get_buttons(*this);
    str_pulsa = with_name(systext_get("pressaura"), _bt_aceptar);
    str_cancela = with_name(systext_get("auracancel"), _bt_cancelar);
    create_gpad();
    alarm[kRank] = 1;
}

void AuraChallenge::on_alarm(int n) {
    switch (n) {
        case kRank:
            str_rango = with_name(systext_get("descifrado"), rango_aura(enemy_prob(int(mid))));
            break;
        case kStart:
            empezar();
            break;
        case kUnblock:
            bloqueo = 0;
            break;
        case kEnd:
            terminar();
            break;
        case kMuseum:
            // The museum's line waits its turn: while a notice is still up the alarm is set again,
            // and the challenge lives on until the line can be made.
            if (rt().exists_kind(NoticeBox::static_kind())) {
                alarm[kMuseum] = kPoll;
                break;
            }
            linea_narrador(rt(), with_name(systext_get("museumsent"), nombre_kind(mid)));
            rt().destroy(*this);
            break;
        default:
            break;
    }
}

void AuraChallenge::empezar() {
    const int k = int(mid);
    // A kind outside the attempts table counts as never tried, which gives the full surcharge.
    const double intentos =
        global.mus_monster_intentos.in_range(k) ? global.mus_monster_intentos[k] : 0;
    pedidas = aura_get_veces(enemy_prob(k), enemy_bonus(k, intentos));
    // Taps count from here, but the clock stands still until the first one sets empezado.
    ok = 1;
    fase = Fase::Reto;
}

void AuraChallenge::on_key_press(int key) {
    if (accept_key(key)) {
        // Only a flag, so several presses before the next step make a single tap.
        pulsar = 1;
    } else if (cancel_key(key) && ok == 1 && bloqueo == 0) {
        cancelar();
    }
}

void AuraChallenge::on_step() {
    fade_step();
    if (pulsar != 0) {
        // Cleared even when taps do not count, so that a press made during the fade or the wait is
        // not kept for later.
        pulsar = 0;
        if (ok == 1) tap();
    }
    // Runs after the tap: a tap that meets the demand on the last frame wins, because resultado
    // has already set ok to 0 and the clock is skipped. The first tap's own frame is counted too,
    // taking 420 to 419.
    if (ok == 1 && empezado != 0) {
        tiempo = std::max(0.0, tiempo - 1);
        str_tiempo = reloj(tiempo);
        if (tiempo <= 0) resultado(false);
    }
    bar_step();
}

void AuraChallenge::fade_step() {
    switch (fase) {
        case Fase::Entra:
            // Opacity comes from a whole frame count and not from a running sum, so the fade ends
            // on frame 20 exactly.
            a = double(++paso_) / kFadeFrames;
            if (paso_ >= kFadeFrames) {
                a = 1;
                fase = Fase::Espera;
                alarm[kStart] = kStartDelay;
            }
            break;
        case Fase::Sale:
            a = 1 - double(++paso_) / kFadeFrames;
            if (paso_ >= kFadeFrames) {
                a = 0;
                // Both ends leave this phase, perder by destroying the challenge and ganar by
                // moving to Museo, so the outcome is applied once.
                if (ganado != 0)
                    ganar();
                else
                    perder();
            }
            break;
        default:
            break;
    }
}

void AuraChallenge::tap() {
    empezado = 1;
    veces += 1;
    play_FX(S_Golpe);
    lleno = std::min(veces / pedidas, 1.0);
    // Rounded down, so that 100% shows only when the demand is met: 79 of 80 taps is 98.75 and
    // reads "98%".
    str_lleno = std::to_string(int(std::floor(lleno * 100))) + "%";
    // The move starts from where the bar stands now, even halfway through the previous move, so
    // quick taps do not make it jump.
    barra_desde_ = barra;
    paso_barra_ = 0;
    bloqueo = 1;
    // Each tap sets the alarm anew, so the cancel keys come back 40 frames after the latest tap,
    // not the first.
    alarm[kUnblock] = kCancelHold;
    if (veces >= pedidas) {
        lleno = 1;
        str_lleno = "100%";
        resultado(true);
    }
}

void AuraChallenge::bar_step() {
    // A count of kBarFrames means the bar is at rest. Otherwise it moves in a straight line: from
    // 0.2 to 0.3 it stands at 0.25 after 5 frames.
    if (paso_barra_ >= kBarFrames) return;
    ++paso_barra_;
    barra = barra_desde_ + (lleno - barra_desde_) * paso_barra_ / kBarFrames;
}

void AuraChallenge::cancelar() {
    // Judged before the clock is emptied below. With 301 frames left it is early, with 300 it is
    // not; before the first tap the clock still holds 420, so giving up then is early as well.
    if (tiempo > kFreeCancel) temprano = 1;
    tiempo = 0;
    str_tiempo = reloj(tiempo);
    resultado(false);
}

void AuraChallenge::resultado(bool win) {
    // Closes taps, clock and cancel together, so a result cannot be decided twice. The bar still
    // finishes its move during the wait for kEnd.
    ok = 0;
    ganado = win ? 1 : 0;
    play_FX(win ? S_Barrera : S_Error);
    fase = Fase::Resultado;
    alarm[kEnd] = kEndDelay;
}

void AuraChallenge::terminar() {
    rt().audio().set_group_gain(engine::SoundGroup::Music, global.bgvolume,
                                Elegir::kDuckMilliseconds);
    fase = Fase::Sale;
    // The fade in left the count at 20; without the reset the fade out would be over on its first
    // frame.
    paso_ = 0;
}

void AuraChallenge::perder() {
    const int k = int(mid);
    // A counted attempt lowers enemy_bonus, and with it the taps demanded next time. Giving up
    // early adds none, so the surcharge cannot be worn down by opening and cancelling.
    if (temprano == 0 && global.mus_monster_intentos.in_range(k))
        global.mus_monster_intentos[k] += 1;
    linea_narrador(rt(), systext_get("monsternotget"));
    rt().destroy(*this);
}

void AuraChallenge::ganar() {
    const int k = int(mid);
    // Set before the kinds are counted below, so that the statistics and achievements include this
    // win.
    if (global.mus_monster.in_range(k)) global.mus_monster[k] = 1;
    const std::string nombre = nombre_kind(mid);
    Aviso2& n = rt().create<Aviso2>(0, 0);
    n.str = with_name(systext_get("monsterget"), nombre);
    n.sp = kIcon;
    n.fanfare = 1;
    n.dok = 0;
    const int ganados = get_n_mus_monsters();
    xbox_send_stat(kStatEstatua, 0, k, ganados, ganados + razas_registradas());
    xbox_send_stat(kStatProgreso);
    // Every threshold reached is asked for, not just the newest: with 16 kinds won, both 23 and 24
    // are.
    for (const LogroCuenta& l : kLogrosCuenta)
        if (ganados >= l.kinds) achieve(l.logro);
    for (const LogroKind& l : kLogrosKind)
        if (k == l.kind) achieve(l.logro);
    // Leaving Sale keeps the next step from running ganar again; from here only the kMuseum alarm
    // acts.
    fase = Fase::Museo;
    alarm[kMuseum] = kPoll;
}

void AuraChallenge::on_draw_overlay() {
    // After the fade out the object may still be waiting for the notice, with nothing to draw.
    if (a <= 0) return;
    engine::Canvas& c = rt().canvas();
    const engine::View& v = rt().view();
    const double mitad = std::floor(v.width / 2.0);
    const engine::Pixel white = engine::rgba(255, 255, 255);
    c.set_color(engine::from_bgr(kVeilColour));
    c.set_alpha(kVeilAlpha * a);
    c.draw_rectangle(0, 0, v.width, v.height, false);
    c.set_alpha(a);
    const double bx = mitad + kBarDx;
    c.draw_sprite_ext(fx::sprite("sp_barra_inv"), 0, bx, kBarY, 1, 1, 0, white, a);
    // The share shown is the horizontal scale of the fill, from 0 to 1.
    if (veces > 0)
        c.draw_sprite_ext(fx::sprite("sp_relleno_inv"), 0, bx + kFillDx, kFillY, barra, 1, 0, white,
                          a);
    c.set_valign(engine::VAlign::Top);
    c.set_font(int(global.trueFont2));
    c.set_halign(engine::HAlign::Center);
    draw_border_ext(mitad, kRankY, str_rango, kRankSep, kRankWidth);
    c.set_halign(engine::HAlign::Right);
    draw_border(mitad + kClockDx, kFiguresY, str_tiempo);
    c.set_halign(engine::HAlign::Left);
    draw_border(mitad - kClockDx, kFiguresY, str_lleno);
    if (ok == 1) {
        draw_border(kHelpX, kHelpLowY, str_pulsa);
        draw_border(kHelpX, kHelpTopY, str_cancela);
    }
    // The alpha belongs to the canvas, so it is put back for whatever draws next.
    c.set_alpha(1);
}

void AuraChallenge::visit_fields(engine::FieldVisitor& v) {
    v.field("mid", mid);
    v.field("tiempo", tiempo);
    v.field("veces", veces);
    v.field("pedidas", pedidas);
    v.field("a", a);
    v.field("ok", ok);
    v.field("empezado", empezado);
    v.field("bloqueo", bloqueo);
    v.field("temprano", temprano);
    v.field("ganado", ganado);
    v.field("lleno", lleno);
    v.field("barra", barra);
    v.field("str_rango", str_rango);
    v.field("str_tiempo", str_tiempo);
    v.field("str_lleno", str_lleno);
}

}  // namespace game
