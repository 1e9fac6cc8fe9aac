// The key and button names of get_buttons: the first column that fits the device (a pad, the
// joystick, a phone, the keyboard with arrows, the keyboard with W, A, S, D) gives every name.
#include "platform/buttons.hpp"

#include <array>
#include <cmath>

#include "engine/core/runtime.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/global.hpp"
#include "state/system.hpp"
#include "state/texts.hpp"

namespace game {

namespace {

// The pad's names in layouts 0..3, and on a phone. "pausa" and "info" stand for the pause and
// info buttons, whose names depend on the platform.
constexpr std::array<std::array<const char*, 9>, 5> kPadNames{{
    {"A", "X", "Y", "B", "pausa", "info", "L", "R", "B"},
    {"A", "B", "Y", "info", "pausa", "X", "L", "R", "B"},
    {"A", "B", "Y", "X", "pausa", "info", "L", "R", "B"},
    {"A", "X", "B", "Y", "pausa", "info", "L", "R", "B"},
    {"A", "B", "Y", "X", "pausa", "A", "L", "R", "B"},
}};
// The columns follow the field order of ButtonNames, from _bt_aceptar to _bt_cancelar, as in every
// row given to from_row.
constexpr std::array<const char*, 9> kPhoneNames{"A",    "B", "Y", "X", "pausa",
                                                 "info", "L", "R", "B"};
// The last entry repeats the second: X both attacks and cancels, as K does in the other keyboard
// row.
constexpr std::array<const char*, 9> kArrowKeys{"Z", "X", "C", "ENTER", "ESC", "S", "A", "D", "X"};
constexpr std::array<const char*, 9> kWasdKeys{"J", "K", "L", "ENTER", "ESC", "I", "U", "O", "K"};
// Only eight actions, in the field order of ButtonNames; cancel has no entry and is filled in by
// joystick_names.
constexpr std::array<const char*, 8> kJoyActions{"jk_aceptar", "jk_atacar", "jk_cambio",
                                                 "jk_menu",    "jk_pausa",  "jk_info",
                                                 "jk_prepag",  "jk_avpag"};

// Copies a row by position, replacing the two marker words with the platform's own names, so a new
// field in ButtonNames needs a matching column in every row.
ButtonNames from_row(const std::array<const char*, 9>& row, const ButtonDevice& d) {
    std::array<std::string, 9> v;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const std::string_view s = row[i];
        // The string_view makes this a comparison of characters; comparing the const char pointers
        // would test addresses.
        if (s == "pausa")
            v[i] = d.console ? (d.spanish ? "MENÚ" : "MENU") : "START";
        else if (s == "info")
            v[i] = d.console ? (d.spanish ? "VISTA" : "VIEW") : "SLECT";
        else
            v[i] = std::string(s);
    }
    return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]};
}

std::string joystick_button(const char* action) {
    const auto it = global.keyjoy.find(action);
    // An action with no entry shows as "?". So does a value that is not finite, since converting
    // it to an integer would be undefined behaviour.
    if (it == global.keyjoy.end() || !std::isfinite(it->second)) return "?";
    // The fraction is cut off, so a stored 3.0 shows as "3".
    return std::to_string(static_cast<long long>(it->second));
}

ButtonNames joystick_names() {
    std::array<std::string, 8> v;
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = joystick_button(kJoyActions[i]);
    // The ninth name, cancel, reuses v[3], the number of jk_menu.
    return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[3]};
}

}  // namespace

ButtonDevice current_button_device() {
    ButtonDevice d;
    // Without a runtime or a translator both flags keep their false defaults, and the choice falls
    // to phone or keyboard.
    if (engine::Runtime* rt = engine::Runtime::current()) {
        if (const GamePadMaper* t = rt->find<GamePadMaper>()) {
            d.gamepad = t->_gamepad != 0;
            d.joystick = t->_joystick != 0;
        }
    }
    d.phone = on_phone_os();
    d.console = on_console();
    d.wasd = global._wasd != 0;
    // Passed on unchecked; button_names does the range check.
    d.pad_layout = int(global.gpad_config);
    d.spanish = global.lang == 0;
    return d;
}

ButtonNames button_names(const ButtonDevice& d) {
    // The order of the tests is the priority: a pad wins over the joystick, the joystick over the
    // phone, and the keyboard comes last.
    if (d.gamepad) {
        if (d.phone) return from_row(kPadNames[4], d);
        // A layout such as -1 or 7 would index outside the table, so it falls back to 0.
        const int layout = d.pad_layout >= 0 && d.pad_layout <= 3 ? d.pad_layout : 0;
        return from_row(kPadNames[std::size_t(layout)], d);
    }
    if (d.joystick) return joystick_names();
    if (d.phone) return from_row(kPhoneNames, d);
    return from_row(d.wasd ? kWasdKeys : kArrowKeys, d);
}

int current_layout_number() {
    const int layout = int(global.gpad_config);
    return layout >= 0 && layout <= 3 ? layout : 0;
}

PadLayout pad_layout(int layout, bool phone) {
    namespace b = pad_button;
    // Columns: first spell, second spell, menu, pause, info.
    constexpr std::array<PadLayout, 4> kLayouts{{
        {b::x, b::y, b::b, b::start, b::select},
        {b::b, b::y, b::select, b::start, b::x},
        {b::b, b::y, b::x, b::start, b::select},
        {b::x, b::b, b::y, b::start, b::select},
    }};
    // Tested before the layout, so the number passed in has no effect on a phone.
    if (phone) return kLayouts[2];
    return kLayouts[std::size_t(layout >= 0 && layout <= 3 ? layout : 0)];
}

PadLayout current_pad_layout() { return pad_layout(current_layout_number(), on_phone_os()); }

// These rows must agree with those of pad_layout. In layout 1, for example, B is the first spell,
// X is info and Select is the menu in both tables; changing one alone would make the controls
// screen show the wrong action.
PadLabels pad_labels(int layout) {
    // Columns: A, X, Y, B, Start, Select.
    constexpr std::array<std::array<const char*, 6>, 4> kKeys{{
        {"acc_cf_aceptar", "acc_cf_spell1", "acc_cf_spell2", "acc_cf_inventory", "acc_cf_pause",
         "acc_cf_info"},
        {"acc_cf_aceptar", "acc_cf_info", "acc_cf_spell2", "acc_cf_spell1", "acc_cf_pause",
         "acc_cf_inventory"},
        {"acc_cf_aceptar", "acc_cf_inventory", "acc_cf_spell2", "acc_cf_spell1", "acc_cf_pause",
         "acc_cf_info"},
        {"acc_cf_aceptar", "acc_cf_spell1", "acc_cf_inventory", "acc_cf_spell2", "acc_cf_pause",
         "acc_cf_info"},
    }};
    const auto& k = kKeys[std::size_t(layout >= 0 && layout <= 3 ? layout : 0)];
    return {systext_get(k[0]), systext_get(k[1]), systext_get(k[2]),
            systext_get(k[3]), systext_get(k[4]), systext_get(k[5])};
}

std::string prompt_text() {
    if (dvs_is_mobile_new() != 0) return systext_get("tap");
    std::string s = systext_get("press");
    // Only the first marker is replaced, and 3 is its length; "press %0%" with Z becomes "press
    // Z", and a text without the marker is returned as it is.
    if (const auto at = s.find("%0%"); at != std::string::npos)
        s.replace(at, 3, button_names()._bt_aceptar);
    return s;
}

}  // namespace game
