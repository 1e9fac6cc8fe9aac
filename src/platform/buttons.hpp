// The names of the keys and buttons that help texts and prompts show ("press Z"), for the input
// device in use: a pad, the legacy joystick, a phone's touch pad, or the keyboard in either
// layout. The device is read from the input translator GamePadMaper when it exists.
#pragma once

#include <string>
#include <utility>

namespace game {

// The nine names get_buttons hands to its caller.
struct ButtonNames {
    std::string _bt_aceptar, _bt_atacar, _bt_cambio, _bt_menu, _bt_pausa, _bt_info, _bt_prepag,
        _bt_avpag, _bt_cancelar;
};

// The input device as get_buttons tells the names apart.
struct ButtonDevice {
    bool gamepad = false;   // a pad is in use (translator's _gamepad)
    bool joystick = false;  // the legacy joystick is in use (translator's _joystick)
    bool phone = false;     // Android or iOS
    bool console = false;
    bool wasd = false;     // keyboard layout W, A, S, D + J, K, L
    int pad_layout = 0;    // global.gpad_config, 0..3
    bool spanish = false;  // global.lang 0
};

// The device now: translator fields (no translator reads as keyboard), system, globals.
ButtonDevice current_button_device();
// The names for a device; joystick buttons are the numbers of global.keyjoy as text.
ButtonNames button_names(const ButtonDevice& device);
inline ButtonNames button_names() { return button_names(current_button_device()); }

// Sets those of the nine `_bt_` fields that the caller has.
template <class T>
void get_buttons(T& caller) {
    const ButtonNames b = button_names();
    if constexpr (requires { caller._bt_aceptar = b._bt_aceptar; })
        caller._bt_aceptar = b._bt_aceptar;
    if constexpr (requires { caller._bt_atacar = b._bt_atacar; }) caller._bt_atacar = b._bt_atacar;
    if constexpr (requires { caller._bt_cambio = b._bt_cambio; }) caller._bt_cambio = b._bt_cambio;
    if constexpr (requires { caller._bt_menu = b._bt_menu; }) caller._bt_menu = b._bt_menu;
    if constexpr (requires { caller._bt_pausa = b._bt_pausa; }) caller._bt_pausa = b._bt_pausa;
    if constexpr (requires { caller._bt_info = b._bt_info; }) caller._bt_info = b._bt_info;
    if constexpr (requires { caller._bt_prepag = b._bt_prepag; }) caller._bt_prepag = b._bt_prepag;
    if constexpr (requires { caller._bt_avpag = b._bt_avpag; }) caller._bt_avpag = b._bt_avpag;
    if constexpr (requires { caller._bt_cancelar = b._bt_cancelar; })
        caller._bt_cancelar = b._bt_cancelar;
}

// global.gpad_config as a layout number; anything outside 0..3 is layout 0.
int current_layout_number();

// The pad buttons (game controller numbers) of a layout 0..3; a phone always has layout 2's.
struct PadLayout {
    int spell_a, spell_b, menu, pause, info;
};
PadLayout pad_layout(int layout, bool phone);

// Sets the caller's gpd_bt_spell_A, gpd_bt_spell_B, gpd_bt_menu, gpd_bt_pause and gpd_bt_info
// for global.gpad_config.
PadLayout current_pad_layout();
template <class T>
void get_buttons_config(T& caller) {
    const PadLayout l = current_pad_layout();
    caller.gpd_bt_spell_A = l.spell_a;
    caller.gpd_bt_spell_B = l.spell_b;
    caller.gpd_bt_menu = l.menu;
    caller.gpd_bt_pause = l.pause;
    caller.gpd_bt_info = l.info;
}

// The controls screen's labels of the pad's buttons A, X, Y, B, Start and Select, as texts.
struct PadLabels {
    std::string strcx_A_, strcx_X_, strcx_Y_, strcx_B_, strcx_P_, strcx_S_;
};
// The labels follow the layout alone, on a phone too.
PadLabels pad_labels(int layout);
template <class T>
void get_buttons_config_text(T& caller) {
    PadLabels l = pad_labels(current_layout_number());
    caller.strcx_A_ = std::move(l.strcx_A_);
    caller.strcx_X_ = std::move(l.strcx_X_);
    caller.strcx_Y_ = std::move(l.strcx_Y_);
    caller.strcx_B_ = std::move(l.strcx_B_);
    caller.strcx_P_ = std::move(l.strcx_P_);
    caller.strcx_S_ = std::move(l.strcx_S_);
}

// The prompt line of the message widgets: "press" with "%0%" replaced by the accept name, or
// "tap" in touch mode.
std::string prompt_text();

}  // namespace game
