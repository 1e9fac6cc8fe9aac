// The key-name table shared by replay scripts, settings and debugging output. Letters, digits
// and F-keys follow from their code ranges; the rest are listed once here.
#include "engine/input/keys.hpp"

#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, int>, 20> named_keys{{
    {"backspace", key::backspace}, {"tab", key::tab},         {"enter", key::enter},
    {"shift", key::shift},         {"control", key::control}, {"alt", key::alt},
    {"escape", key::escape},       {"space", key::space},     {"pageup", key::page_up},
    {"pagedown", key::page_down},  {"end", key::end},         {"home", key::home},
    {"left", key::left},           {"up", key::up},           {"right", key::right},
    {"down", key::down},           {"insert", key::insert},   {"delete", key::del},
    {"esc", key::escape},          {"return", key::enter},
}};

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& ch : out) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

// "f1".."f12"; -1 for anything else ("f", "f0", "f13", "f1x").
int function_key(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || name[0] != 'f') return -1;
    int n = 0;
    for (char ch : name.substr(1)) {
        if (ch < '0' || ch > '9') return -1;
        n = n * 10 + (ch - '0');
    }
    return n >= 1 && n <= 12 ? key::function(n) : -1;
}

}  // namespace

int key_from_name(std::string_view name) {
    const std::string low = lower(name);
    if (low.size() == 1) {
        const char ch = low[0];
        if (ch >= 'a' && ch <= 'z') return key::letter(ch);
        if (ch >= '0' && ch <= '9') return key::digit(ch - '0');
        return -1;
    }
    for (const auto& [text, code] : named_keys)
        if (text == low) return code;
    return function_key(low);
}

std::string key_name(int code) {
    if (code >= key::a && code <= key::z) return std::string(1, char('a' + code - key::a));
    if (code >= key::digit(0) && code <= key::digit(9))
        return std::string(1, char('0' + code - key::digit0));
    if (code >= key::f1 && code <= key::f12) return "f" + std::to_string(code - key::f1 + 1);
    // The first name listed for a code is its own; later ones ("esc") are only read.
    for (const auto& [text, value] : named_keys)
        if (value == code) return std::string(text);
    return "";
}

}  // namespace engine
