// The save screen: it shows the header cache (it never reads a slot file), hands the chosen slot
// to GameSaver and, after a save, rebuilds that slot's card and cache from the live game.
#include "menus/menu_guardado.hpp"

#include <algorithm>
#include <array>

#include "engine/audio/audio.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "frame/ctrl.hpp"
#include "menus/slot_card.hpp"
#include "platform/console_services.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"

namespace game {

// Runs the save screen as steps held in paso: the list, the overwrite question, the saving with
// its result, and the closing. Keys go through accept, back and move; ok is 0 while a fade, a
// slide or a save is running, and keys and taps are dropped then. on_alarm creates the GameSaver,
// whose report arrives as the kInforme alarm and is turned by reported() into a new card or an
// error. The world stays frozen from on_create until the closing fade ends in on_step.
ENGINE_REGISTER(MenuGuardado);

namespace {

using P = MenuGuardado;
constexpr int kStartDelay = 5, kTapDelay = 10, kBlinkFrames = 30, kMusicFadeMs = 500;
constexpr double kMusicDuck = 0.3, kFade = 0.05, kContentFade = 0.1, kDimming = 0.8;
constexpr double kHeadingY = 40, kMessageY = 150;
constexpr int kProgressStat = 2;
// A slot whose save met a console storage error.
constexpr const char* kLugarError = "ERROR!!";

// clang-format off
constexpr std::array<TapArea, 7> kAreas{{
    {P::kLista, 0, 66, 88, 438, 175},
    {P::kLista, 1, 66, 188, 438, 275},
    {P::kLista, 2, 66, 288, 438, 375},
    {P::kLista, P::kCancelar, 66, 388, 225, 460},
    {P::kSobrescribir, P::kNo, 66, 330, 225, 404},
    {P::kSobrescribir, P::kSobrescribe, 263, 330, 420, 404},
    {P::kGuardando, 0, 263, 330, 420, 404},
}};
// clang-format on

bool is_back(int key) {
    using namespace engine::key;
    return key == x || key == c || key == escape || key == enter;
}

void music_gain(double gain) {
    engine::rt().audio().set_group_gain(engine::SoundGroup::Music, gain, kMusicFadeMs);
}

}  // namespace

void MenuGuardado::on_create() {
    panel_ = panel_left();
    // The music drops to 0.3 of the chosen volume, so 0.85 becomes 0.255, until close() brings it
    // back.
    music_gain(kMusicDuck * global.bgvolume);
    global.ok = 0;
    desactiva_chara(chara);
    alarm[kParpadeo] = kBlinkFrames;
    // The cursor starts on the slot in global.memoria, which a save sets. The clamp keeps a stored
    // -1 or a number past the last slot on one of the cards.
    sel = std::clamp(global.memoria, 0.0, double(kSaveSlots - 1));
    desactivar(*this);
    carga_cabeceras_cached(campos);
    play_FX(S_Ventana);
    boton = dvs_is_mobile_new();
    if (CTRL* c = rt().find<CTRL>()) c->alarm[CTRL::kDisplayOut] = 1;
    fundido_ = Fundido::Entrada;
}

void MenuGuardado::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("errsv", errsv);
    v.field("errxb", errxb);
}

void MenuGuardado::on_step() {
    // The slide starts the frame after the key.
    if (deslizando_ && rt().frame_number() > desde_ && slide_to_middle(psy)) {
        deslizando_ = false;
        ok = 1;
    }
    // One fade runs at a time. Steps of 0.05 make a full fade about 20 frames long and steps of
    // 0.1 about 10; min and max stop the sum at 1 or 0, so no alpha leaves that range.
    switch (fundido_) {
        case Fundido::Entrada:
            a_panel = std::min(1.0, a_panel + kFade);
            a_contenido = std::min(1.0, a_contenido + kFade);
            if (a_panel >= 1) {
                fundido_ = Fundido::Nada;
                ok = 1;
            }
            break;
        case Fundido::Contenido:
            a_contenido = std::min(1.0, a_contenido + kContentFade);
            if (a_contenido >= 1) {
                fundido_ = Fundido::Nada;
                ok = 1;
            }
            break;
        case Fundido::Salida:
            a_panel = std::max(0.0, a_panel - kFade);
            a_contenido = std::max(0.0, a_contenido - kFade);
            if (a_panel <= 0) {
                fundido_ = Fundido::Nada;
                // Control returns here and not in close(), so the world stays still under the
                // fading screen. destroy comes last because chara belongs to this instance.
                activa_chara(chara);
                activar(*this);
                global.ok = 1;
                rt().destroy(*this);
            }
            break;
        case Fundido::Nada:
            break;
    }
}

void MenuGuardado::on_alarm(int n) {
    if (slot_alarm(n)) return;
    switch (n) {
        case kEmpezar:
            // Both error marks are cleared before the saver exists, so that what reported() reads
            // belongs to this attempt and not to an earlier failed one. The slot reaches the saver
            // through global.memoria, as create passes just a position.
            errsv = 0;
            errxb = 0;
            global.memoria = sel;
            rt().create<GameSaver>(x, y);
            break;
        case kInforme:
            // A report counts once, and only while the screen waits for it; a repeated one would
            // otherwise rebuild the card and play the sound again.
            if (paso == kGuardando && hecho == 0) reported();
            break;
        case kDevolver:
            // The display comes back without handing control over: the screen does that as it
            // ends, once its own fade is over.
            if (CTRL* c = rt().find<CTRL>()) {
                c->dok = 0;
                c->alarm[CTRL::kDisplayIn] = 1;
            }
            fundido_ = Fundido::Salida;
            break;
        default:
            break;
    }
}

// A failed save keeps the card and the cache the slot had, so that they still say what the slot
// holds; only a console storage error marks the card.
void MenuGuardado::reported() {
    ok = 1;
    hecho = 1;
    const int j = int(sel);
    // The storage error is tested first, so it wins when both marks are set; on_draw_overlay picks
    // its message in the same order.
    if (errxb != 0) {
        campos.cabe_lugar[std::size_t(j)] = kLugarError;
        if (j < int(global.cached_cabe_lugar.size()))
            global.cached_cabe_lugar[std::size_t(j)] = kLugarError;
        play_FX(S_Error);
    } else if (errsv != 0) {
        play_FX(S_Error);
    } else {
        cabecera_guardada(campos, j);
        guardado = 1;
        play_FX(S_Barrera);
    }
}

void MenuGuardado::on_key_press(int key) {
    if (ok == 0) return;
    if (key == engine::key::z) return accept();
    if (is_back(key)) return back();
    move(key);
}

void MenuGuardado::move(int key) {
    using namespace engine::key;
    // Comparing before and after keeps the click silent when the cursor is already at an end of
    // the list or on that button.
    const double before = paso == kLista ? sel : selop;
    if (paso == kLista) {
        if (key == up && sel > 0) sel -= 1;
        if (key == down && sel < kCancelar) sel += 1;
    } else if (paso == kSobrescribir) {
        if (key == right) selop = kSobrescribe;
        if (key == left) selop = kNo;
    }
    if ((paso == kLista ? sel : selop) != before) play_FX(S_Click);
}

// Opens the waiting step: hecho 0 shows the saving message and ok 0 blocks the keys until
// reported(). The short alarm lets that message be drawn before the saver starts.
void MenuGuardado::start_saving() {
    paso = kGuardando;
    hecho = 0;
    ok = 0;
    alarm[kEmpezar] = kStartDelay;
}

void MenuGuardado::accept() {
    switch (int(paso)) {
        case kLista:
            // Cancel is row 3, one past the last card, so it has to leave before sel is used as an
            // index into campos.cabe.
            if (sel == kCancelar) return back();
            play_FX(S_Aceptar);
            if (campos.cabe[std::size_t(sel)] == 0) {
                psy = kMiddleRow;
                return start_saving();
            }
            paso = kSobrescribir;
            selop = kNo;
            // The slide starts from the card's row: slot 0 at 0, slot 1 at kMiddleRow itself, slot
            // 2 at twice that. Keys stay blocked until on_step ends the slide.
            psy = sel * kMiddleRow;
            ok = 0;
            deslizando_ = true;
            desde_ = rt().frame_number();
            break;
        case kSobrescribir:
            if (selop == kNo) return back();
            play_FX(S_Aceptar);
            // The respawn point moves at the confirmation, whatever the save then does.
            global.savedroom = rt().room();
            global.savedX = global.X;
            global.savedY = global.Y;
            start_saving();
            break;
        case kGuardando:
            // There is no leaving while the saver works. After a success the key closes the
            // screen; after an error it goes back to the list, where the same or another slot can
            // be tried.
            if (hecho == 0) break;
            if (errsv == 0 && errxb == 0) return close();
            play_FX(S_Cancelar);
            to_list();
            break;
        default:
            break;
    }
}

// During kGuardando a back key does nothing, even once the result shows; accept() is the way on
// from there.
void MenuGuardado::back() {
    if (paso == kLista) return close();
    if (paso == kSobrescribir) {
        play_FX(S_Cancelar);
        to_list();
    }
}

void MenuGuardado::to_list() {
    paso = kLista;
    a_contenido = 0;
    ok = 0;
    fundido_ = Fundido::Contenido;
}

void MenuGuardado::close() {
    play_FX(S_Ventana);
    paso = kCerrando;
    ok = 0;
    music_gain(global.bgvolume);
    // The stat goes out once, as the screen closes, however many saves were made on it.
    if (guardado != 0) xbox_send_stat(kProgressStat);
    alarm[kDevolver] = 1;
}

void MenuGuardado::tap(double px, double py) {
    if (boton == 0 || ok == 0 || target_pressed != 0) return;
    const TapArea* t = tapped(kAreas, int(paso), panel_, px, py);
    if (t == nullptr) return;
    // In kGuardando neither cursor moves: sel must keep naming the slot whose card and result are
    // shown.
    if (paso == kLista)
        sel = t->target;
    else if (paso == kSobrescribir)
        selop = t->target;
    target_pressed = 1;
    alarm[kToque] = kTapDelay;
}

void MenuGuardado::on_draw_overlay() {
    engine::Canvas& c = rt().canvas();
    c.set_color(engine::from_bgr(0x404040));
    c.set_alpha(kDimming * a_panel);
    c.draw_rectangle(0, 0, rt().view().width, rt().view().height, false);
    c.set_alpha(1);
    if (paso == kCerrando) return;
    const double a = a_panel * a_contenido, mid = panel_ + 240;
    // On a touch device a button lights up only while a tap is pending.
    const bool highlights = boton == 0 || target_pressed != 0;
    const int big = int(global.trueFont2), small = int(global.trueFont4);
    auto button = [&](int target, const char* key, bool lit) {
        if (const TapArea* t = area_of(kAreas, int(paso), target))
            draw_button(*t, panel_, systext_get(key), lit && highlights, a);
    };
    if (paso == kLista) {
        draw_caption(mid, kHeadingY, systext_get("selectfile"), big, a);
        for (int k = 0; k < kSaveSlots; ++k)
            draw_slot_card(campos, k, mid, kFirstCardY + k * 100, a);
        if (sel < kCancelar)
            c.draw_sprite_ext(rt().sprites().number_of("sp_select_archivo"), sub, mid,
                              kFirstCardY + sel * 100, 1, 1, 0, engine::rgba(255, 255, 255), a);
        button(kCancelar, "cancel", sel == kCancelar);
        return;
    }
    draw_caption(mid, kHeadingY, systext_get("savegame"), big, a);
    draw_slot_card(campos, int(sel), mid, kFirstCardY + psy, a);
    std::string message;
    if (paso == kSobrescribir && !deslizando_) {
        message = systext_get("overwrite");
        button(kNo, "cancel", selop == kNo);
        button(kSobrescribe, "tooverwrite", selop == kSobrescribe);
    } else if (paso == kGuardando) {
        message = systext_get(hecho == 0   ? "saving"
                              : errxb != 0 ? "saved_error"
                              : errsv != 0 ? "saved_error_ocurred"
                                           : "saved");
        if (hecho != 0) button(0, "OK", true);
    }
    if (!message.empty()) draw_caption(mid, kMessageY, message, small, a);
}

}  // namespace game
