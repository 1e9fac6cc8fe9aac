// The names of the keys and buttons that help texts and prompts show ("press Z"), for the input
// device in use: a pad, the legacy joystick, a phone's touch pad, or the keyboard in either
// layout. The device is read from the input translator GamePadMaper when it exists.
#pragma once

#include <string>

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

// The prompt line of the message widgets: "press" with "%0%" replaced by the accept name, or
// "tap" in touch mode.
std::string prompt_text();

}  // namespace game
