// The title Menu_inicial: creation, fades, the input choice, the main menu, the credits picture,
// the account label and the drawing. The settings, mapping and presets screens are in
// menu_ajustes.cpp.
//
// Placement (the title leaves it to us): the logo at three-quarter scale centred 150 pixels
// down, the rows one column centred under it from y 300 (30 apart, the return row at the bottom),
// the quill 120 pixels left of the column's centre, the help text of the settings under the logo.
#include "menus/menu_inicial.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "frame/elegir.hpp"
#include "frame/freeze.hpp"
#include "platform/achievement_store.hpp"
#include "platform/buttons.hpp"
#include "platform/console_services.hpp"
#include "platform/device_kind.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/settings.hpp"
#include "state/sound.hpp"
#include "state/system.hpp"
#include "state/texts.hpp"

namespace game {

// Runs the title as one instance whose screens are told apart by paso, with sel as the chosen row
// and ok as the gate for accepting, going back and moving. on_create resets the game state, loads
// the settings once the input device is settled and starts the alarms that fade in the logo and
// then the text. Keys lead to aceptar, atras and mover, and cambiar_pantalla switches the screen.
// Alarms also drive the volume repeat and the fades into the game or out of it. on_draw_overlay
// paints what paso, sel and the alphas a, b and c say.
ENGINE_REGISTER(Menu_inicial);

namespace {

namespace key = engine::key;

constexpr engine::Pixel kCover = engine::rgba(64, 64, 64);  // 4210752
constexpr engine::Pixel kWhite = engine::rgba(255, 255, 255);
constexpr double kLogoY = 150;
constexpr double kRowsY = 300;
constexpr double kRowGap = 30;
constexpr int kGainFadeMs = 3000;

// One frame of a fade toward `limit`; true once it holds exactly the limit.
bool fade(double& v, double delta, double limit) {
    v += delta;
    // Sums of 0.025 can end a hair below 1, so a value within 1e-9 of the limit counts as there
    // and is set to it exactly; from 0 the fade then takes 40 calls. A negative delta turns the
    // test round, for fades down to 0.
    if ((delta > 0 ? v < limit : v > limit) && std::fabs(v - limit) >= 1e-9) return false;
    v = limit;
    return true;
}

bool fondo(engine::Runtime& rt, const char* name, engine::BackgroundLayer& layer) {
    for (const auto& [number, entry] : rt.backgrounds().all()) {
        if (entry.first != name) continue;
        layer.image = number;
        return true;
    }
    return false;
}

}  // namespace

EtiquetaCuenta etiqueta_cuenta() {
    // Icon 0: the store keeps achievements on this computer and has nobody to sign in.
    return {systext_get(store_label_key()), 0};
}

void Menu_inicial::visit_fields(engine::FieldVisitor& v) {
    v.field("paso", paso);
    v.field("sel", sel);
    v.field("ok", ok);
    v.field("a", a);
    v.field("b", b);
    v.field("c", c);
    v.field("prepa_ky", prepa_ky);
    v.field("mus", mus);
    v.field("eff", eff);
}

// The order matters: carga() runs first, so that the assignments after it stand; the defaults come
// before primera_pantalla(), which may load the stored settings over them; poner_ganancias()
// follows, as it applies the volumes that result.
void Menu_inicial::on_create() {
    // Every visit starts from a new game's state.
    carga();
    global.modopain = 0;
    global.ctX_showing_intro = 0;
    check_gamepad(*this);
    XBO_ = esXbox = on_console() ? 1 : 0;
    etiquetar();
    rt().view().x = rt().room_info().width / 2.0 - rt().view().width / 2.0;
    play_music(kTitleMusic);
    a = b = c = sel = 0;
    paso = kPrincipal;
    ok = 0;
    // Starts the fade-in chain: 40 frames for the logo, a pause of 60, about 20 for the text, and
    // then ok becomes 1.
    alarm[kFadeLogo] = 1;
    // The settings' defaults, for a settings file that lacks some of its lines.
    global.musica = 1;
    global.FX = 1;
    global.bgvolume = global.fxvolume = dvs_is_mobile_new() != 0 ? 1 : 0.85;
    global.gpad_config = 0;
    global.smooth_enabled = 0;
    primera_pantalla();
    poner_ganancias();
    // The console freeze leaves the title alone while it asks for the input device.
    set_title_freeze_gate([] {
        // The gate looks the title up at each call instead of keeping a pointer to it, so it can
        // outlive the instance and answers false when there is none.
        const Menu_inicial* t = engine::rt().find<Menu_inicial>();
        return t && t->paso != kEleccion;
    });
    alarm[kQuill] = kQuillFrames;
    fondo_titulo(true);
    etiquetar_ajustes();
    rt().create_kind(engine::kinds().find_if_any("Luna"), rt().view().x + rt().view().width / 2.0,
                     kLogoY);
}

// Decides whether to ask for the input device. On a console the question is skipped when a
// connected pad and an active user are known. Elsewhere it comes if it is unanswered, bt_gamepad
// is negative, and a pad is plugged in or the system is Android: a desktop without a pad goes
// straight on, one with a pad asks. Asking returns before the settings are loaded, so the defaults
// from on_create hold meanwhile.
void Menu_inicial::primera_pantalla() {
    auto& in = rt().input();
    const bool pad = in.gamepad_count() > 0;
    if (on_console()) {
        const int p = int(global.playing_index);
        if (p < 0 || !in.gamepad_connected(p) || global.active_user < 0) {
            paso = kEleccion;
            return;
        }
    } else if (!(global.bt_option_done != 0 || (!pad && os_type() != OsKind::Android) ||
                 global.bt_gamepad >= 0)) {
        paso = kEleccion;
        return;
    }
    cargar_ajustes();
    xbox_set_string("GettingReady");
    create_gpad();
    dvs_remap_keys();
}

// On the first visit the volumes apply at once. Later visits drop both groups to 0 without delay
// and then raise them over 3 seconds; without the drop the rise would start from the level still
// playing.
void Menu_inicial::poner_ganancias() {
    auto& au = rt().audio();
    const int ms = global.menu_started_xb != 0 ? kGainFadeMs : 0;
    if (ms != 0) {
        au.set_group_gain(engine::SoundGroup::Music, 0, 0);
        au.set_group_gain(engine::SoundGroup::Effects, 0, 0);
    }
    au.set_group_gain(engine::SoundGroup::Music, global.bgvolume, ms);
    au.set_group_gain(engine::SoundGroup::Effects, global.fxvolume, ms);
    global.menu_started_xb = 1;
}

// The labels are copies of the texts, so they have to be filled again whenever the text tables are
// reloaded, as kRelabel does. The key names are refreshed on the way, through on_user.
void Menu_inicial::etiquetar() {
    str_play = systext_get("play");
    str_config = systext_get("config");
    str_credits = systext_get("credits");
    str_exit = systext_get("exit");
    str_return = systext_get("return");
    str_selecta = systext_get("selecta");
    str_press = systext_get(on_phone_os() ? "press2playmb" : "press2play");
    str_creditos = {systext_get("credits_0"), systext_get("credits_1"), systext_get("credits_2")};
    on_user(kRefreshKeys);
    const EtiquetaCuenta cuenta = etiqueta_cuenta();
    strl_user = cuenta.texto;
    session_subi = cuenta.icono;
}

// The title's three layers (sky, drifting clouds, a thin front haze) or the sub-screens' one
// plain backdrop.
void Menu_inicial::fondo_titulo(bool titulo) {
    fondo_es_titulo_ = titulo;
    auto& layers = rt().room_info().backgrounds;
    layers.clear();
    engine::BackgroundLayer layer;
    if (titulo) {
        for (const char* name : {"bg_titulo_cielo", "bg_titulo_nubes", "bg_titulo_bruma"}) {
            if (fondo(rt(), name, layer)) layers.push_back(layer);
        }
        // The clouds take up the drift that on_step saved, so they do not jump back when the title
        // returns. Layer 1 exists only if at least two of the names were found.
        if (layers.size() >= 2) layers[1].x = global.bgXtitle;
    } else if (fondo(rt(), "bg_titulo_liso", layer)) {
        layers.push_back(layer);
    }
}

void Menu_inicial::mostrar_luna(bool visible) {
    const engine::KindId luna = engine::kinds().find_if_any("Luna");
    if (luna == engine::kUnknownKind) return;
    rt().each(luna, [&](engine::Instance& i) { i.visible = visible; });
}

// ok stays 0 for kInputPause frames, so the key that changed the screen does not act on the new
// one as well. The volume repeats are stopped, as the row they belonged to may be gone.
void Menu_inicial::cambiar_pantalla(int nuevo, int fila) {
    paso = nuevo;
    sel = fila;
    ok = 0;
    alarm[kOpenInput] = kInputPause;
    alarm[kRepeatLeft] = alarm[kRepeatRight] = -1;
    const bool es_titulo = nuevo == kPrincipal || nuevo == kEleccion;
    if (es_titulo != fondo_es_titulo_) fondo_titulo(es_titulo);
    mostrar_luna(nuevo == kPrincipal || nuevo == kAjustes || nuevo == kEleccion);
}

// Smoothing goes back on here because on_draw_overlay leaves it off at the end of its drawing. The
// labels are fetched once more on the first frame, after creation is over. In the mapping screen
// the button assignment is polled from here, frame by frame.
void Menu_inicial::on_begin_step() {
    rt().canvas().set_smoothing(true);
    prepa_ky = 0;
    if (!etiquetado_) {
        etiquetado_ = true;
        etiquetar();
        etiquetar_ajustes();
    }
    if (paso == kMapeo) asignar_boton();
}

void Menu_inicial::on_step() {
    if (paso < 1) {
        auto& layers = rt().room_info().backgrounds;
        if (layers.size() >= 2) {
            double& lx = layers[1].x;
            lx -= kScroll;
            // Adding the wrap distance back, instead of setting 0, keeps the overshoot, so the
            // drift stays even. The place is also saved in a global, since a change of backdrop
            // discards the layers.
            if (lx < -kScrollWrap) lx += kScrollWrap;
            global.bgXtitle = lx;
        }
    }
    if (paso == kMapeo) {
        // When the mapper is gone or has no joystick left, the mapping screen is closed, as there
        // is nothing to map.
        const GamePadMaper* m = rt().find<GamePadMaper>();
        if (!m || m->_joystick == 0) salir_mapeo(kFilaIdioma);
    }
}

void Menu_inicial::on_alarm(int n) {
    switch (n) {
        case kFadeLogo:
            if (fade(a, 0.025, 1))
                alarm[kFadeText] = 60;
            else
                alarm[kFadeLogo] = 1;
            break;
        case kFadeText:
            if (fade(b, 0.05, 1))
                ok = 1;
            else
                alarm[kFadeText] = 1;
            break;
        case kOpenInput:
            ok = 1;
            break;
        case kQuill:
            sub = 1 - sub;
            alarm[kQuill] = kQuillFrames;
            break;
        case kRepeatLeft:
        case kRepeatRight: {
            const int d = n == kRepeatLeft ? -1 : 1;
            // The held key is tested again at each repeat, so the volume stops even if the release
            // did not cancel the alarm. The click on the effects row lets the new level be heard.
            if (!sigue_pulsado(d)) break;
            paso_volumen(d);
            if (sel == kFilaEfectos) play_FX(S_Click);
            alarm[n] = kRepeatNext;
            break;
        }
        case kFadeToPlay:
            if (fade(c, 0.025, 1))
                rt().goto_next_room();
            else
                alarm[kFadeToPlay] = 1;
            break;
        case kFadeToExit:
            // Leaving takes 100 frames: in steps of 0.01 the cover rises while logo and text sink
            // together. a decides the end, so the game closes when the logo is gone.
            c = std::min(1.0, c + 0.01);
            b = std::max(0.0, b - 0.01);
            if (fade(a, -0.01, 0))
                rt().end_game();
            else
                alarm[kFadeToExit] = 1;
            break;
        default:
            break;
    }
}

void Menu_inicial::on_user(int n) {
    switch (n) {
        case kRefreshKeys:
            get_buttons(*this);
            break;
        case kVolumeDown:
            paso_volumen(-1);
            break;
        case kVolumeUp:
            paso_volumen(1);
            break;
        case kRelabel:
            // The new texts have to be loaded before the labels are copied from them, or the old
            // language would stay on screen.
            systext_load();
            itemtext_load();
            etiquetar();
            etiquetar_ajustes();
            if (paso == kMapeo) etiquetar_mapeo();
            break;
        default:
            break;
    }
}

// Records that no gamepad is used and restarts the room; bt_option_done is what primera_pantalla()
// tests to leave the question out.
void Menu_inicial::elegir_sin_mando() {
    global.bt_gamepad = -1;
    global.bt_gamepad_name = "_none_";
    global.bt_option_done = 1;
    ok = 0;
    rt().restart_room();
}

void Menu_inicial::on_key_press(int k) {
    if (paso == kEleccion) {
        // Enter settles the question even while the screen still fades in.
        if (k == key::enter && !on_console()) elegir_sin_mando();
        return;
    }
    const bool touch = dvs_is_mobile_new() != 0;
    const bool pregunta = rt().exists_kind(Elegir::static_kind());
    switch (k) {
        case key::z:
            if (ok == 1 && !pregunta) aceptar();
            break;
        case key::x:
        case key::escape:
            if (ok == 1 && !pregunta) atras();
            break;
        case key::c:
        case key::enter:
            if (!touch && ok == 1 && !pregunta) atras();
            break;
        case key::up:
            if (ok == 1 && !pregunta) mover(-1);
            break;
        case key::down:
            if (ok == 1 && !pregunta) mover(1);
            break;
        case key::left:
            lado(-1);
            break;
        case key::right:
            lado(1);
            break;
        case key::a:
            if (global._wasd == 0) lado(-1);
            break;
        case key::d:
            if (global._wasd == 0) lado(1);
            break;
        default:
            break;
    }
}

// The _wasd test matches the one in on_key_press, so that a key that acts as left or right there
// also stops its repeat here.
void Menu_inicial::on_key_release(int k) {
    if (k == key::left || (k == key::a && global._wasd == 0)) alarm[kRepeatLeft] = -1;
    if (k == key::right || (k == key::d && global._wasd == 0)) alarm[kRepeatRight] = -1;
}

void Menu_inicial::aceptar() {
    switch (int(paso)) {
        case kPrincipal:
            play_FX(S_Barrera);
            if (sel == kJugar) {
                ok = 0;
                alarm[kFadeToPlay] = 1;
            } else if (sel == kConfig) {
                cambiar_pantalla(kAjustes, kFilaVolver);
                etiquetar_ajustes();
            } else if (sel == kCreditosFila) {
                cambiar_pantalla(kCreditos, kSalir);
            } else if (sel == kSalir) {
                ok = 0;
                alarm[kFadeToExit] = 1;
            }
            break;
        case kCreditos:
            play_FX(S_Barrera);
            cambiar_pantalla(kPrincipal, kCreditosFila);
            break;
        default:
            aceptar_ajustes();
            break;
    }
}

// In every sub-screen a back key selects the return row and accepts it.
void Menu_inicial::atras() {
    if (paso == kPrincipal) return;
    sel = kFilaVolver;
    aceptar();
}

void Menu_inicial::mover(int d) {
    // lo is the screen's top row and hi stays 3, the bottom row. The cursor stops at both ends
    // instead of wrapping, and a press at an end makes no sound.
    int lo = 0, hi = 3;
    switch (int(paso)) {
        case kAjustes:
            lo = kFilaEntrada;
            break;
        case kMapeo:
            lo = kMapeoPrimera;
            break;
        case kPresets:
            lo = kPresetsFila;
            break;
        case kCreditos:
            lo = 3;
            break;
        default:
            break;
    }
    const double to = std::clamp(sel + d, double(lo), double(hi));
    if (to == sel) return;
    sel = to;
    if (paso == kMapeo) lastjk = -1;
    play_FX(S_Click);
}

// --- drawing ----------------------------------------------------------------------------------

void Menu_inicial::draw_rows() {
    auto& cv = rt().canvas();
    const double mitad = rt().view().width / 2.0;
    struct Row {
        int fila;
        const std::string* text;
    };
    // The rows point at the label members instead of copying them. fila is the number that sel is
    // compared with, which need not be the row's place in the list.
    std::vector<Row> rows;
    switch (int(paso)) {
        case kPrincipal:
            rows = {{kJugar, &str_play},
                    {kConfig, &str_config},
                    {kCreditosFila, &str_credits},
                    {kSalir, &str_exit}};
            break;
        case kCreditos:
            rows = {{kSalir, &str_return}};
            break;
        case kAjustes:
            rows = {{kFilaEntrada, &str_entrada},
                    {kFilaIdioma, &str_idioma},
                    {kFilaMusica, &str_musica},
                    {kFilaEfectos, &str_efectos},
                    {kFilaVolver, &str_return}};
            break;
        case kPresets:
            rows = {{kPresetsFila, &str_preset}, {kFilaVolver, &str_return}};
            break;
        case kMapeo:
            for (int f = kMapeoPrimera; f <= 2; ++f)
                rows.push_back({f, &bt_label[std::size_t(f + 5)]});
            rows.push_back({kFilaVolver, &str_return});
            break;
        default:
            break;
    }
    if (rows.empty()) return;
    // The bottom row sits at the main menu's fourth row; the rest stack upward from it.
    const double bottom = paso == kMapeo ? 420 : kRowsY + 3 * kRowGap + (paso == kAjustes ? 26 : 0);
    const double x = paso == kMapeo ? mitad - 120 : mitad;
    cv.set_font(int(global.trueFont2));
    cv.set_halign(engine::HAlign::Center);
    cv.set_valign(engine::VAlign::Middle);
    cv.set_alpha(b);
    const int quill = rt().sprites().number_of("sp_pluma");
    const std::size_t n = rows.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Counts upward from the bottom row. The four main rows end at 390 and so begin at 300;
        // the settings' five rows end at 416 and begin at 296; the two preset rows stand at 360
        // and 390.
        const double y = bottom - double(n - 1 - k) * kRowGap;
        const bool chosen = rows[k].fila == sel;
        cv.set_color(chosen ? engine::rgba(255, 230, 140) : kWhite);
        cv.draw_text(x, y, *rows[k].text);
        if (chosen) cv.draw_sprite_ext(quill, sub, x - 120, y, 1, 1, 0, kWhite, b);
    }
    cv.set_alpha(1);
    cv.set_valign(engine::VAlign::Top);
}

void Menu_inicial::on_draw_overlay() {
    auto& cv = rt().canvas();
    const double w = rt().view().width, mitad = w / 2.0;
    cv.set_smoothing(false);
    const bool logo = paso == kEleccion || paso == kPrincipal || paso == kAjustes;
    if (logo) {
        // Smoothing is on just for the logo, which is scaled to 0.75; the drawing after it goes on
        // without.
        cv.set_smoothing(true);
        cv.draw_sprite_ext(rt().sprites().number_of("sp_logo_letra"), 0, mitad, kLogoY, 0.75, 0.75,
                           0, kWhite, a);
        cv.set_smoothing(false);
    }
    cv.set_color(kWhite);
    cv.set_font(int(global.trueFont4));
    if (paso != kEleccion) {
        cv.draw_sprite(rt().sprites().number_of("sp_cuenta"), session_subi, 18, 16);
        cv.set_halign(engine::HAlign::Left);
        cv.draw_text(34, 8, strl_user);
    }
    cv.set_halign(engine::HAlign::Right);
    cv.draw_text(w - 8, 8, "Pelorix Development");
    cv.set_color(engine::rgba(170, 170, 170));
    cv.draw_text(w - 8, engine::kOverlayHeight - 20, "v" + global.mos_version);
    cv.set_color(kWhite);
    if (paso == kEleccion) {
        cv.set_halign(engine::HAlign::Center);
        cv.set_font(int(global.trueFont2));
        cv.set_alpha(b);
        cv.draw_text(mitad, 360, str_press);
        cv.set_alpha(1);
    } else {
        cv.draw_text(w - 8, engine::kOverlayHeight - 40, _bt_aceptar + ": " + str_selecta);
    }
    if (paso == kCreditos) {
        cv.draw_sprite_ext(rt().sprites().number_of("sp_credits"), 0, mitad, 30, 0.5, 0.5, 0,
                           kWhite, b);
        cv.set_halign(engine::HAlign::Center);
        cv.set_alpha(b);
        for (std::size_t k = 0; k < str_creditos.size(); ++k)
            cv.draw_text(mitad, 80 + double(k) * 60, str_creditos[k]);
        cv.set_alpha(1);
    }
    // Row -1 has help text 0 and row 3 has text 4, hence the + 1; the range test keeps a negative
    // index out.
    if (paso == kAjustes && sel >= -1 && sel <= 3) {
        cv.set_halign(engine::HAlign::Center);
        cv.set_font(int(global.trueFont4));
        cv.set_alpha(b);
        cv.draw_text(mitad, 268, strl_help[std::size_t(sel + 1)]);
        cv.set_alpha(1);
    }
    if (paso == kMapeo || paso == kPresets) draw_mando();
    draw_rows();
    cv.set_halign(engine::HAlign::Left);
    // Drawn last, so that it covers everything above. c stays 0 until the fade into the game or
    // out of it begins.
    if (c > 0) {
        cv.set_color(kCover);
        cv.set_alpha(c);
        cv.draw_rectangle(0, 0, w, engine::kOverlayHeight, false);
        cv.set_alpha(1);
    }
}

}  // namespace game
