// The title's settings screen (input row, language, music and effects volumes), the joystick
// mapping and the pad presets: states 2, 1 and 152 of Menu_inicial.
//
// The joystick mapping assigns a held button in the title's begin step, before the translator's
// step, and then closes input for 5 frames: a back key that the translator sends for that same
// press (the attack, change and pause buttons reach the title as X, C and Esc) is ignored, so a
// press is always an assignment and never closes the screen.
//
// Volumes move in whole hundredths, so twenty steps of 0.05 land exactly on 1 and back on 0.
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "menus/menu_inicial.hpp"
#include "platform/buttons.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/gamepad_maps.hpp"
#include "state/global.hpp"
#include "state/settings.hpp"
#include "state/sound.hpp"
#include "state/system.hpp"
#include "state/texts.hpp"

namespace game {

namespace {

namespace key = engine::key;

constexpr double kStick = 0.5;
constexpr double kStep = 0.05;
constexpr int kTranslatorAccountPicker = 15;

// Rounds before printing, because a hundredth times 100 can fall just short of a whole number:
// 0.29 * 100 is a hair under 29, and a plain cast would show 28%.
std::string por_ciento(double v) { return std::to_string(int(std::lround(v * 100))) + "%"; }

GamePadMaper* traductor() { return engine::rt().find<GamePadMaper>(); }
bool con_mando() {
    const GamePadMaper* m = traductor();
    return m && m->_gamepad != 0;
}
bool con_joystick() {
    const GamePadMaper* m = traductor();
    return m && m->_joystick != 0;
}

// Mapping rows count downwards from 2: row 2 reads keyNAME[0], row 0 reads keyNAME[2], row -3
// reads keyNAME[5]. The absolute value would fold row 3 back onto index 1, so callers pass rows up
// to 2 only.
std::string accion_de_fila(const Menu_inicial& t, int fila) {
    return t.keyNAME[std::size_t(std::abs(fila - 2))];
}

}  // namespace

void Menu_inicial::etiquetar_ajustes() {
    mus = por_ciento(global.bgvolume);
    eff = por_ciento(global.fxvolume);
    _wasd = global._wasd == 1 ? "WASD + JKL" : "DIR + ZXC";
    const bool pad = con_mando() || con_joystick();
    if (on_phone_os()) {
        str_entrada = systext_get("mb_graphics") + ": " +
                      systext_get("mb_graphics_" + std::to_string(int(global.alter_view)));
        strl_help[0] = systext_get("mb_graphics_info");
    } else if (on_console()) {
        str_entrada = systext_get("gpd_config");
        strl_help[0] = systext_get("help_config_5");
    } else {
        str_entrada = pad ? std::string("Gamepad") : systext_get("keyboard_type") + " " + _wasd;
        strl_help[0] = systext_get(pad ? "help_config_5" : "help_config_4");
    }
    str_idioma = on_console() ? systext_get("account_change")
                              : systext_get("language") + " " + global.st_lang;
    strl_help[1] = systext_get(on_console() ? "help_config_3" : "help_config_2");
    str_musica = systext_get("music") + " " + mus;
    strl_help[2] = systext_get("help_config_1");
    str_efectos = systext_get("effects") + " " + eff;
    strl_help[3] = systext_get("help_config_0");
    strl_help[4] = on_console() || on_phone_os() ? std::string() : systext_get("strf4");
    strl_help[5].clear();
    // The layout counts from 0 in the text keys but from 1 on screen: layout 0 reads gpd_config0
    // and is shown as 1.
    const int layout = current_layout_number();
    str_preset = systext_get("gpd_config_mode") + " " + std::to_string(layout + 1) + " «" +
                 systext_get("gpd_config" + std::to_string(layout)) + "»";
}

void Menu_inicial::etiquetar_mapeo() {
    for (int fila = kMapeoPrimera; fila <= 2; ++fila) {
        const std::string accion = accion_de_fila(*this, fila);
        // Looks up with find, since operator[] would add an entry for an action that has no
        // button; such an action is shown with 0.
        const auto it = global.keyjoy.find(accion);
        const int boton = it == global.keyjoy.end() ? 0 : int(it->second);
        // Row 2 lands on label 7 and row -5 would land on label 0, so kMapeoPrimera may not go
        // below -5. substr(3) throws if an action name has fewer than three characters.
        bt_label[std::size_t(fila + 5)] =
            systext_get("strl_ac_" + accion.substr(3)) + ": " + std::to_string(boton);
    }
}

void Menu_inicial::aceptar_ajustes() {
    GamePadMaper* m = traductor();
    if (paso == kAjustes) {
        if (sel == kFilaIdioma && on_console()) {
            guardar_ajustes();
            if (m) rt().perform_user(*m, kTranslatorAccountPicker);
        } else if (sel == kFilaEntrada && !on_phone_os()) {
            // The joystick is tested first, so with both kinds connected this row opens the button
            // mapping, not the presets. With neither, and off a console, accepting does nothing;
            // lado changes the keyboard layout instead.
            if (con_joystick()) {
                play_FX(S_Barrera);
                const LegacyJoystick* j = legacy_joystick();
                // asignar_boton scans buttons 1 to nbt, so an absent joystick leaves nothing to
                // scan. lastjk at -1 matches no button, so none is passed over at first.
                nbt = j ? j->button_count() : 0;
                lastjk = -1;
                cambiar_pantalla(kMapeo, kFilaVolver);
                etiquetar_mapeo();
            } else if (con_mando() || on_console()) {
                play_FX(S_Aceptar);
                get_buttons_config(*this);
                get_buttons_config_text(*this);
                cambiar_pantalla(kPresets, kFilaVolver);
            }
        } else if (sel == kFilaVolver) {
            play_FX(S_Barrera);
            cambiar_pantalla(kPrincipal, kConfig);
            guardar_ajustes();
            get_buttons(*this);
        }
    } else if (paso == kMapeo) {
        if (sel == kFilaVolver) {
            play_FX(S_Barrera);
            salir_mapeo(kFilaEntrada);
        }
    } else if (paso == kPresets) {
        if (sel == kFilaVolver) {
            play_FX(S_Barrera);
            cambiar_pantalla(kAjustes, kFilaEntrada);
            guardar_ajustes();
            etiquetar_ajustes();
        }
    }
}

// asignar_boton does not call guardar_mapas_gamepad itself, so leaving the mapping has to go
// through here for new assignments to be saved.
void Menu_inicial::salir_mapeo(int fila) {
    guardar_mapas_gamepad();
    cambiar_pantalla(kAjustes, fila);
    etiquetar_ajustes();
}

// Only the call that finds prepa_ky at 0 acts; later ones just raise the count, so a repeated
// arrow does nothing until it is 0 again. The count rises even while ok is closed, so a press made
// then is used up and not carried out late.
void Menu_inicial::lado(int d) {
    const bool primero = prepa_ky == 0;
    prepa_ky += 1;
    if (!primero || ok != 1) return;
    if (paso == kPresets && sel == kPresetsFila) {
        const int total = std::max(1, int(global.max_gpd_config));
        // The second remainder brings a negative result back into range: layout 0 with d = -1 and
        // a total of 4 gives -1, then 3; layout 3 with d = 1 gives 0.
        global.gpad_config = double(((current_layout_number() + d) % total + total) % total);
        if (GamePadMaper* m = traductor()) get_buttons_config(*m);
        get_buttons_config(*this);
        get_buttons_config_text(*this);
        etiquetar_ajustes();
        play_FX(S_Click);
        return;
    }
    if (paso != kAjustes) return;
    if (sel == kFilaIdioma) {
        if (on_console()) return;
        const int total = std::max(1, int(global.st_lang_total));
        // Both arrows go forward, as d is not used here, and the last language wraps to the first
        // (2 of 3 gives 0).
        global.lang = double((int(global.lang) + 1) % total);
        global.st_lang = global.st_lang_x.at(std::size_t(global.lang));
        load_true_font();
        play_FX(S_Click);
        on_user(kRelabel);
    } else if (sel == kFilaMusica || sel == kFilaEfectos) {
        // A reference, not a copy: the click test below reads the volume as it stands after
        // on_user. A step that ends on a limit is therefore silent, such as 0.95 up to 1.
        const double& v = sel == kFilaMusica ? global.bgvolume : global.fxvolume;
        on_user(d < 0 ? kVolumeDown : kVolumeUp);
        alarm[d < 0 ? kRepeatLeft : kRepeatRight] = kRepeatFirst;
        if (!(d > 0 && v == 1) && !(d < 0 && v == 0)) play_FX(S_Click);
    } else if (sel == kFilaEntrada) {
        if (on_phone_os()) {
            global.alter_view = global.alter_view == 0 ? 1 : 0;
        } else if (!con_mando() && !con_joystick()) {
            global._wasd = global._wasd == 0 ? 1 : 0;
            get_buttons(*this);
            if (GamePadMaper* m = traductor()) rt().perform_user(*m, GamePadMaper::kTakeWasd);
        } else {
            return;
        }
        etiquetar_ajustes();
        play_FX(S_Click);
    }
}

// Moves the selected volume by one step and keeps its on/off flag in line with it. On other rows
// and screens it does nothing, so a late call cannot change a volume the cursor has left.
void Menu_inicial::paso_volumen(int d) {
    if (paso != kAjustes || (sel != kFilaMusica && sel != kFilaEfectos)) return;
    const bool musica = sel == kFilaMusica;
    double& v = musica ? global.bgvolume : global.fxvolume;
    // Adding 0.05 to 0.1 gives slightly more than 0.15; going to the nearest hundredth stops such
    // errors piling up and lets lado compare with exactly 0 and 1.
    v = std::round((v + d * kStep) * 100) / 100;
    if (d > 0) {
        // At zero the title music was stopped, not just turned down, so the first step up has to
        // start it again. The flag test keeps later steps from restarting a tune that is playing.
        if (musica && global.musica == 0) {
            global.musica = 1;
            play_music(kTitleMusic);
        } else if (!musica) {
            global.FX = 1;
        }
        v = std::min(v, 1.0);
    } else if (v <= 0) {
        v = 0;
        if (musica) {
            global.musica = 0;
            stop_music(kTitleMusic);
        } else {
            global.FX = 0;
        }
    }
    etiquetar_ajustes();
    // Comes after the limits, so that a step up from 1 sends 1 and not 1.05. A fade time of 0
    // applies it at once.
    rt().audio().set_group_gain(musica ? engine::SoundGroup::Music : engine::SoundGroup::Effects, v,
                                0);
}

// Asks the keyboard first, then the pad, then the joystick; one held source for side d is enough.
// Away from the volume rows the answer is no, whatever is held.
bool Menu_inicial::sigue_pulsado(int d) const {
    if (paso != kAjustes || (sel != kFilaMusica && sel != kFilaEfectos)) return false;
    const auto& in = rt().input();
    if (in.key_held(d < 0 ? key::left : key::right)) return true;
    if (global._wasd == 0 && in.key_held(d < 0 ? key::a : key::d)) return true;
    const GamePadMaper* m = traductor();
    if (!m) return false;
    if (m->_gamepad != 0 && m->gpagn >= 0) {
        const int p = int(m->gpagn);
        const double x = in.gamepad_axis_value(p, pad_axis::left_x);
        // Multiplying by d makes one test serve both sides: for left, d = -1 and x = -0.8 give
        // 0.8, past the 0.5 limit, while x = 0.8 gives -0.8.
        if (d * x > kStick) return true;
        if (in.gamepad_held(p, d < 0 ? pad_button::dpad_left : pad_button::dpad_right)) return true;
    }
    if (m->_joystick != 0) {
        const LegacyJoystick* j = legacy_joystick();
        if (j && j->present() && d * j->x() > kStick) return true;
    }
    return false;
}

// Gives the selected row's action the first held button it finds, then returns, so a call makes at
// most one assignment. keyjoy (action to button) and keyjoyR (button to action) mirror each other,
// so a change to one needs the matching change to the other.
void Menu_inicial::asignar_boton() {
    if (ok != 1 || sel > 2) return;
    const LegacyJoystick* j = legacy_joystick();
    if (!j || !j->present()) return;
    for (int boton = 1; boton <= int(nbt); ++boton) {
        // The last button assigned is passed over, so keeping it down does not assign it again
        // when input reopens.
        if (!j->button(boton) || boton == int(lastjk)) continue;
        const std::string a_accion = accion_de_fila(*this, int(sel));
        const int viejo = int(global.keyjoy[a_accion]);
        const std::string texto = std::to_string(boton);
        // A button already in use is swapped. If A has 1 and B has 3, pressing 3 on A's row gives
        // B 1 and A 3. Pressing A's own button swaps it with itself and changes nothing.
        if (const auto it = global.keyjoyR.find(texto); it != global.keyjoyR.end()) {
            const std::string b_accion = it->second;
            global.keyjoy[b_accion] = viejo;
            global.keyjoyR[std::to_string(viejo)] = b_accion;
        } else {
            // The new button was free, so no action takes over the old one; its reverse entry must
            // go, or it would still lead to this action.
            global.keyjoyR.erase(std::to_string(viejo));
        }
        global.keyjoy[a_accion] = boton;
        global.keyjoyR[texto] = a_accion;
        etiquetar_mapeo();
        if (GamePadMaper* m = traductor()) rt().perform_user(*m, GamePadMaper::kReloadJoyButtons);
        get_buttons(*this);
        play_FX(S_Click);
        lastjk = boton;
        ok = 0;
        alarm[kOpenInput] = kInputPause;
        return;
    }
}

// The pad picture with its buttons' texts. On the mapping screen it stands right of the rows and
// names the actions; on the presets screen it stands in the middle and names the layout's.
void Menu_inicial::draw_mando() {
    auto& cv = rt().canvas();
    const double mitad = rt().view().width / 2.0;
    const bool mapeo = paso == kMapeo;
    const double px = mapeo ? mitad + 120 : mitad, py = 150;
    cv.draw_sprite_ext(rt().sprites().number_of("sp_mando_config"), 0, px, py, 1, 1, 0,
                       engine::rgba(255, 255, 255), b);
    // The pad's face: a d-pad on the left, Select and Start in the middle, A, B, X, Y on the right.
    cv.set_alpha(b);
    cv.set_color(engine::rgba(200, 200, 214));
    cv.draw_rectangle(px - 78, py - 6, px - 46, py + 6, false);
    cv.draw_rectangle(px - 68, py - 16, px - 56, py + 16, false);
    cv.draw_rectangle(px - 22, py - 30, px - 8, py - 24, false);
    cv.draw_rectangle(px + 8, py - 30, px + 22, py - 24, false);
    const struct {
        double dx, dy;
        engine::Pixel colour;
    } caras[] = {{70, 24, engine::rgba(90, 200, 110)},
                 {92, 2, engine::rgba(220, 80, 80)},
                 {48, 2, engine::rgba(80, 140, 230)},
                 {70, -20, engine::rgba(230, 200, 70)}};
    for (const auto& k : caras) {
        cv.set_color(k.colour);
        cv.draw_circle(px + k.dx, py + k.dy, 9, false);
    }
    cv.set_alpha(1);
    std::string lineas[6];
    if (mapeo) {
        const char* claves[] = {"strl_ac_aceptar", "strl_ac_atacar", "strl_ac_info",
                                "strl_ac_menu",    "strl_ac_cambio", "strl_ac_pausa"};
        for (int k = 0; k < 6; ++k) lineas[k] = systext_get(claves[k]);
    } else {
        // This list and the button names below run in step: entry k of one belongs to entry k of
        // the other, so they must be reordered together.
        const std::string* textos[] = {&strcx_A_, &strcx_X_, &strcx_Y_,
                                       &strcx_B_, &strcx_P_, &strcx_S_};
        const char* botones[] = {"A", "X", "Y", "B", "Start", "Select"};
        for (int k = 0; k < 6; ++k) lineas[k] = std::string(botones[k]) + ": " + *textos[k];
    }
    cv.set_font(int(global.trueFont4));
    cv.set_color(engine::rgba(255, 255, 255));
    cv.set_alpha(b);
    cv.set_halign(engine::HAlign::Right);
    for (int k = 0; k < 3; ++k) cv.draw_text(px - 6, py + 86 + k * 18, lineas[k]);
    cv.set_halign(engine::HAlign::Left);
    for (int k = 3; k < 6; ++k) cv.draw_text(px + 6, py + 86 + (k - 3) * 18, lineas[k]);
    if (mapeo) {
        cv.set_halign(engine::HAlign::Center);
        cv.draw_text(px, py + 146, "- " + systext_get("gpd_recommend") + " -");
    }
    cv.set_alpha(1);
    cv.set_halign(engine::HAlign::Left);
}

}  // namespace game
