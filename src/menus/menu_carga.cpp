// The load screen: it reads the slot headers as it opens, fades in over its room's night sky,
// and leaves either back to the title or, through a cover of dark grey, into play: the game
// logo's room for a new game, the saved room for a continued one.
#include "menus/menu_carga.hpp"

#include <algorithm>
#include <array>

#include "engine/audio/audio.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/files.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "items/check_achievements.hpp"
#include "menus/slot_card.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/system.hpp"
#include "state/texts.hpp"

namespace game {

ENGINE_REGISTER(MenuCarga);

namespace {

using P = MenuCarga;
constexpr int kStartDelay = 5, kDeleteFrames = 120, kTapDelay = 10, kBlinkFrames = 30;
constexpr int kMusicFadeMs = 500;
// Change of opacity per frame: opening takes about 20 frames, a change of content about 10,
// leaving about 40.
constexpr double kFade = 0.05, kContentFade = 0.1, kLeaveFade = 0.025;
constexpr double kHeadingY = 40, kMessageY = 150;
// The screen's music is the tune the game-over screen plays too.
constexpr int kMusicaCarga = M_Derrota;

// clang-format off
constexpr std::array<TapArea, 12> kAreas{{
    {P::kLista, 0, 66, 88, 438, 175},
    {P::kLista, 1, 66, 188, 438, 275},
    {P::kLista, 2, 66, 288, 438, 375},
    {P::kLista, P::kSalir, 66, 388, 225, 460},
    {P::kOpciones, P::kCancelar, 66, 290, 225, 364},
    {P::kOpciones, P::kContinuar, 263, 290, 420, 364},
    {P::kOpciones, P::kBorrar, 66, 378, 225, 448},
    {P::kCargando, 0, 263, 330, 420, 404},
    {P::kBorrando, 0, 263, 330, 420, 404},
    {P::kConfirmar, P::kNo, 66, 330, 255, 404},
    {P::kConfirmar, P::kSi, 263, 330, 420, 404},
}};
// clang-format on

bool is_back(int key) {
    using namespace engine::key;
    // Backspace goes back on Android only. Enter is among the keys below, so it goes back too, and
    // Z alone accepts.
    if (key == backspace) return os_type() == OsKind::Android;
    return key == x || key == c || key == escape || key == enter;
}

void music_gain(double gain) {
    engine::rt().audio().set_group_gain(engine::SoundGroup::Music, gain, kMusicFadeMs);
}

}  // namespace

void MenuCarga::on_create() {
    music_gain(global.bgvolume);
    global.checkpoint = 0;
    engine::View& v = rt().view();
    // Centres the view in a wider room: a room of 1000 with a view of 480 starts at 260. A room
    // narrower than the view gives 0, not a negative start.
    v.x = std::max(0.0, (rt().room_info().width - v.width) / 2.0);
    panel_ = panel_left();
    global.modopain = 0;
    global.enablepain = rt().files().exists("tarnosys/mpd") ? 1 : 0;
    auto& layers = rt().room_info().backgrounds;
    if (global.enablepain != 0 && !layers.empty())
        layers[0].image = rt().backgrounds().number_of("bg_carga_pain");
    boton = dvs_is_mobile_new();
    alarm[kParpadeo] = kBlinkFrames;
    play_music(kMusicaCarga);
    carga_cabeceras(campos);
    fundido_ = Fundido::Entrada;
}

void MenuCarga::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("loado", loado);
    v.field("room_carga", room_carga);
}

// Restarts the fade-in of whatever the present state shows. With close_input true, keys are shut
// now and on_step opens them at full opacity; with false, ok is left as it is, so the player can
// answer during the fade.
void MenuCarga::fade_content_in(bool close_input) {
    a_contenido = 0;
    abrir_ = close_input;
    if (close_input) ok = 0;
    fundido_ = Fundido::Contenido;
}

void MenuCarga::on_step() {
    // The slide starts the frame after the key.
    if (deslizando_ && rt().frame_number() > desde_ && slide_to_middle(psy)) {
        deslizando_ = false;
        ok = 1;
    }
    switch (fundido_) {
        case Fundido::Entrada:
            a_panel = std::min(1.0, a_panel + kFade);
            a_contenido = std::min(1.0, a_contenido + kFade);
            a_cubierta = std::max(0.0, a_cubierta - kFade);
            if (a_panel >= 1) {
                fundido_ = Fundido::Nada;
                ok = 1;
            }
            break;
        case Fundido::Contenido:
            a_contenido = std::min(1.0, a_contenido + kContentFade);
            if (a_contenido >= 1) {
                fundido_ = Fundido::Nada;
                if (abrir_) ok = 1;
            }
            break;
        case Fundido::AlJuego:
            a_panel = std::max(0.0, a_panel - kLeaveFade);
            a_contenido = std::max(0.0, a_contenido - kLeaveFade);
            a_cubierta = std::min(1.0, a_cubierta + kLeaveFade);
            if (a_panel <= 0) finish_leaving();
            break;
        case Fundido::AlTitulo:
            a_cubierta = std::min(1.0, a_cubierta + kLeaveFade);
            if (a_cubierta >= 1) {
                // Cleared before the room change, so that a further step does not ask for it
                // again.
                fundido_ = Fundido::Nada;
                rt().goto_previous_room();
            }
            break;
        case Fundido::Nada:
            break;
    }
}

void MenuCarga::on_alarm(int n) {
    if (slot_alarm(n)) return;
    switch (n) {
        case kEmpezar:
            if (paso == kCargando) {
                loado = 0;
                // The chosen slot and the cleared result must stand before the loader is created:
                // kInforme later reads loado to tell success (not 0) from failure.
                global.memoria = sel;
                rt().create<GameLoader>(x, y);
            } else if (paso == kBorrando) {
                // The deletion is done at once and its result kept; the player is told 120 frames
                // later, when the kBorrado alarm opens input.
                borrado_ok = borrar_partida(sel) ? 1 : 0;
                alarm[kBorrado] = kDeleteFrames;
            }
            break;
        case kBorrado:
            ok = 1;
            hecho = 1;
            carga_cabeceras(campos);
            play_FX(borrado_ok != 0 ? S_Barrera : S_Error);
            break;
        case kInforme:
            // A report that comes in any other state is ignored, so it cannot disturb the list or
            // a deletion.
            if (paso != kCargando) break;
            if (loado != 0)
                loaded();
            else
                damaged();
            break;
        default:
            break;
    }
}

// Success stays in the loading state: hecho = 1 changes its message, brings up its button and lets
// accept go on into play.
void MenuCarga::loaded() {
    ok = 1;
    hecho = 1;
    check_achievements();
    carga_cabeceras(campos);
    play_FX(S_Barrera);
}

// A failed read may already have written part of the game state: it goes back to a new game's.
void MenuCarga::damaged() {
    ok = 1;
    play_FX(S_Error);
    paso = kLista;
    const auto j = std::size_t(sel);
    // Kept marked as used: accept starts a new game on a slot with 0 here, while 1 leads to the
    // options, where the damaged game can be deleted.
    campos.cabe[j] = 1;
    campos.cabe_nosummary[j] = 0;
    campos.cabe_lugar[j] = systext_get("damagedfile");
    campos.cabe_hp[j] = campos.cabe_mhp[j] = campos.cabe_mp[j] = campos.cabe_mmp[j] = 0;
    campos.cabe_oniricos[j] = campos.cabe_brazalete[j] = campos.cabe_pain[j] = 0;
    campos.cabe_tiempo[j] = "00:00";
    campos.cabe_muertes[j] = "000";
    campos.cabe_gameprogress[j] = "0%";
    loado = 1;
    carga();
}

void MenuCarga::on_key_press(int key) {
    if (ok == 0) return;
    if (key == engine::key::z) return accept();
    if (is_back(key)) return back();
    move(key);
}

void MenuCarga::move(int key) {
    using namespace engine::key;
    // The cursor is sel on the list and selop elsewhere. Comparing it before and after means that
    // a key at the edge, or one with no meaning here, makes no click.
    const double before = paso == kLista ? sel : selop;
    if (paso == kLista) {
        if (key == up && sel > 0) sel -= 1;
        if (key == down && sel < kSalir) sel += 1;
    } else if (paso == kOpciones) {
        // The buttons form an L: Cancel, with Continue to its right and Delete below it. The
        // arrows reach Delete from Cancel only, while right leads to Continue from either.
        if (key == right) selop = kContinuar;
        if (key == left && selop == kContinuar) selop = kCancelar;
        if (key == down && selop == kCancelar) selop = kBorrar;
        if (key == up && selop == kBorrar) selop = kCancelar;
    } else if (paso == kConfirmar) {
        if (key == left) selop = kNo;
        if (key == right) selop = kSi;
    }
    if ((paso == kLista ? sel : selop) != before) play_FX(S_Click);
}

void MenuCarga::accept() {
    switch (int(paso)) {
        case kLista:
            if (sel == kSalir) return back();
            play_FX(S_Aceptar);
            // An empty slot skips the options and the loader and goes straight to the new game's
            // room.
            if (campos.cabe[std::size_t(sel)] == 0) {
                room_carga = rt().room_number("RLogoFin");
                return leave_into_play();
            }
            paso = kOpciones;
            selop = kContinuar;
            // psy is the card's offset from the first row. on_step slides it to the middle and
            // only then opens input, so no button can be chosen before the buttons are drawn.
            psy = sel * kMiddleRow;
            ok = 0;
            deslizando_ = true;
            desde_ = rt().frame_number();
            break;
        case kOpciones:
            if (selop == kCancelar) return back();
            play_FX(S_Aceptar);
            if (selop == kContinuar) {
                paso = kCargando;
                // Cleared before the alarm is set: hecho may still be 1 from an earlier deletion,
                // and accept takes 1 as leave to go on.
                hecho = 0;
                ok = 0;
                alarm[kEmpezar] = kStartDelay;
            } else {
                paso = kConfirmar;
                // The question opens on No, so pressing Z twice on Delete deletes nothing.
                selop = kNo;
                fade_content_in(false);
            }
            break;
        case kCargando:
            if (hecho == 0) break;
            play_FX(S_Aceptar);
            leave_into_play();
            break;
        case kConfirmar:
            if (selop == kNo) return back();
            play_FX(S_Aceptar);
            // Copies the card before the deletion; the overlay shows these values until the
            // kBorrado alarm, when the headers are read again.
            b_lugar = campos.cabe_lugar[std::size_t(sel)];
            b_hp = campos.cabe_hp[std::size_t(sel)];
            b_mhp = campos.cabe_mhp[std::size_t(sel)];
            b_mp = campos.cabe_mp[std::size_t(sel)];
            b_mmp = campos.cabe_mmp[std::size_t(sel)];
            paso = kBorrando;
            hecho = 0;
            ok = 0;
            alarm[kEmpezar] = kStartDelay;
            break;
        case kBorrando:
            if (hecho == 0) break;
            play_FX(S_Aceptar);
            paso = kLista;
            fade_content_in(true);
            break;
        default:
            break;
    }
}

// Also reached from accept, by Exit on the list, Cancel in the options and No at the question, so
// button and key behave alike.
void MenuCarga::back() {
    switch (int(paso)) {
        case kLista:
            play_FX(S_Cancelar);
            paso = kSaliendo;
            ok = 0;
            fundido_ = Fundido::AlTitulo;
            break;
        case kOpciones:
            play_FX(S_Cancelar);
            paso = kLista;
            fade_content_in(true);
            break;
        case kConfirmar:
            play_FX(S_Cancelar);
            paso = kOpciones;
            selop = kContinuar;
            fade_content_in(true);
            break;
        default:  // loading, leaving, deleting: only Z goes on
            break;
    }
}

// Shared by a new game and a loaded one. room_carga must hold the target before the panel has
// faded out, since finish_leaving goes there.
void MenuCarga::leave_into_play() {
    paso = kSaliendo;
    ok = 0;
    fundido_ = Fundido::AlJuego;
}

void MenuCarga::orbes_de_movil() {
    if (!on_phone_os() || global.bt_gamepad >= -0.5) return;
    auto& s = global.ataque_s;
    // Two slots with no negative entry, the first not 0, are rearranged: {5, 3} becomes {0, 5},
    // the first orb moving over and the 3 being dropped. A negative entry, or 0 already in front,
    // leaves both as they are.
    if (s[0] >= 0 && s[1] >= 0 && s[0] != 0) {
        s[1] = s[0];
        s[0] = 0;
    }
}

void MenuCarga::finish_leaving() {
    fundido_ = Fundido::Nada;
    // The orbs are arranged after any load has filled the game state and before the room change is
    // asked for; done before the load, the saved values could replace them.
    orbes_de_movil();
    rt().goto_room(int(room_carga));
}

void MenuCarga::tap(double px, double py) {
    if (boton == 0 || ok == 0 || target_pressed != 0) return;
    const TapArea* t = tapped(kAreas, int(paso), panel_, px, py);
    if (t == nullptr) return;
    if (paso == kLista)
        sel = t->target;
    else if (paso == kOpciones || paso == kConfirmar)
        selop = t->target;
    // The tap has already moved the cursor and now lights it up; the kToque alarm follows 10
    // frames later. Until target_pressed is 0 again, further taps are ignored.
    target_pressed = 1;
    alarm[kToque] = kTapDelay;
}

void MenuCarga::on_draw_overlay() {
    engine::Canvas& c = rt().canvas();
    const double a = a_panel * a_contenido, mid = panel_ + 240;
    // With touch buttons the highlight shows only while a tap is pending; without them it is
    // always on.
    const bool highlights = boton == 0 || target_pressed != 0;
    const int big = int(global.trueFont2), small = int(global.trueFont4);
    // Draws from the table that tap reads, so a button's picture and its touch area cannot drift
    // apart. A target with no area in the present state draws nothing.
    auto button = [&](int target, const char* key, bool lit) {
        if (const TapArea* t = area_of(kAreas, int(paso), target))
            draw_button(*t, panel_, systext_get(key), lit && highlights, a);
    };
    const auto j = int(sel);
    if (paso == kLista) {
        draw_caption(mid, kHeadingY, systext_get("selectfile"), big, a);
        for (int k = 0; k < kSaveSlots; ++k)
            draw_slot_card(campos, k, mid, kFirstCardY + k * 100, a);
        // The cursor frame goes around cards only; on Exit, row 3, the button itself is lit.
        if (sel < kSalir && highlights)
            c.draw_sprite_ext(rt().sprites().number_of("sp_select_archivo"), sub, mid,
                              kFirstCardY + sel * 100, 1, 1, 0, engine::rgba(255, 255, 255), a);
        button(kSalir, "exit", sel == kSalir);
    } else {
        const bool deleting = paso == kConfirmar || paso == kBorrando;
        draw_caption(mid, kHeadingY, systext_get(deleting ? "delete" : "continue"), big, a);
        // A copy, so that putting the old values back for drawing leaves the real headers alone.
        CamposCabecera card = campos;
        if (paso == kBorrando && hecho == 0) {
            card.cabe_lugar[std::size_t(j)] = b_lugar;
            card.cabe_hp[std::size_t(j)] = b_hp;
            card.cabe_mhp[std::size_t(j)] = b_mhp;
            card.cabe_mp[std::size_t(j)] = b_mp;
            card.cabe_mmp[std::size_t(j)] = b_mmp;
        }
        draw_slot_card(card, j, mid, kFirstCardY + psy, a);
        std::string message;
        if (paso == kOpciones && !deslizando_) {
            message = systext_get("fileoper");
            button(kContinuar, "tocontinue", selop == kContinuar);
            button(kCancelar, "cancel", selop == kCancelar);
            button(kBorrar, "todelete", selop == kBorrar);
        } else if (paso == kCargando || paso == kSaliendo) {
            message = systext_get(hecho != 0 || paso == kSaliendo ? "loaded" : "loading");
            if (paso == kCargando && hecho != 0) button(0, "letgo", true);
        } else if (paso == kConfirmar) {
            message = systext_get("deletesure");
            button(kNo, "no", selop == kNo);
            button(kSi, "yes", selop == kSi);
        } else if (paso == kBorrando) {
            // hecho is tested first, because borrado_ok holds an earlier result until the deletion
            // runs, and the new one is not to be shown until the 120 frames are over.
            message = systext_get(hecho == 0        ? "deleting"
                                  : borrado_ok != 0 ? "deleted"
                                                    : "deleteerror");
            if (hecho != 0) button(0, "OK", true);
        }
        if (!message.empty()) draw_caption(mid, kMessageY, message, small, a);
    }
    // Drawn last so that it lies over the panel and its texts; alpha goes back to 1 for later
    // drawing.
    if (a_cubierta > 0) {
        c.set_color(engine::from_bgr(0x404040));
        c.set_alpha(a_cubierta);
        c.draw_rectangle(0, 0, rt().view().width, rt().view().height, false);
        c.set_alpha(1);
    }
}

}  // namespace game
