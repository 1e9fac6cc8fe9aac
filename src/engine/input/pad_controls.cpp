// The gamepad controls' names, as SDL's mapping lines spell them.
#include "engine/input/pad_controls.hpp"

#include <cctype>
#include <charconv>
#include <string>
#include <utility>

#include "engine/input/input.hpp"

namespace engine::pad {
namespace {

using Named = std::pair<std::string_view, int>;

// Turns a control's name or decimal number into the number Input takes. Both public functions
// share one lookup, which lower-cases the text, searches the table and only then tries the text as
// a number below the caller's count. Only the given text is folded, so names in these tables must
// be lower-case to be found.
constexpr Named kButtons[] = {
    {"a", button::a},
    {"b", button::b},
    {"x", button::x},
    {"y", button::y},
    {"back", button::back},
    {"select", button::back},
    {"guide", button::guide},
    {"start", button::start},
    {"leftstick", button::left_stick},
    {"rightstick", button::right_stick},
    {"leftshoulder", button::left_shoulder},
    {"rightshoulder", button::right_shoulder},
    {"dpup", button::dpad_up},
    {"dpdown", button::dpad_down},
    {"dpleft", button::dpad_left},
    {"dpright", button::dpad_right},
};
constexpr Named kAxes[] = {
    {"leftx", axis::left_x},
    {"lefty", axis::left_y},
    {"rightx", axis::right_x},
    {"righty", axis::right_y},
    {"lefttrigger", axis::left_trigger},
    {"righttrigger", axis::right_trigger},
};

template <std::size_t N>
int lookup(const Named (&table)[N], std::string_view given, int count) {
    std::string name(given);
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    // Names come first, so "back", "select" and "4" all end as button 4.
    for (const auto& [n, v] : table)
        if (n == name) return v;
    int number = -1;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
    // from_chars stops at the first character that is no digit: "4x" parses as 4 but ends early
    // and is refused, as is a number too large for int.
    if (name.empty() || ec != std::errc() || end != name.data() + name.size()) return -1;
    return number >= 0 && number < count ? number : -1;
}

}  // namespace

int button_from_name(std::string_view name) {
    return lookup(kButtons, name, Input::gamepad_buttons);
}
int axis_from_name(std::string_view name) { return lookup(kAxes, name, Input::gamepad_axes); }

}  // namespace engine::pad
