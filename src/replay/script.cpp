#include "replay/script.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/input/keys.hpp"

namespace replay {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

int script_key(std::string_view given) {
    const std::string name = lower(given);
    static constexpr std::array<std::string_view, 20> kNamed = {
        "left", "right", "up", "down", "z", "x",     "c",      "a",         "s",     "d",
        "w",    "i",     "j",  "k",    "l", "enter", "escape", "backspace", "space", ""};
    const bool named =
        std::find(kNamed.begin(), kNamed.end() - 1, std::string_view(name)) != kNamed.end() - 1;
    bool function_key = false;
    if (name.size() >= 2 && name[0] == 'f') {
        int n = 0;
        auto [p, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        function_key = ec == std::errc() && p == name.data() + name.size() && n >= 1 && n <= 12;
    }
    if (!named && !function_key) return -1;
    return engine::key_from_name(name);
}

namespace {

std::optional<double> hit_points(const std::string& text) {
    double n = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || p != text.data() + text.size() || !(n > 0) || !std::isfinite(n))
        return std::nullopt;
    return n;
}

}  // namespace

std::optional<long> parse_frame(std::string_view text) {
    long frame = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), frame);
    if (ec != std::errc() || end != text.data() + text.size() || frame < 1) return std::nullopt;
    return frame;
}

std::optional<std::vector<ScriptEvent>> parse_script(std::string_view text, std::string& error) {
    std::vector<ScriptEvent> events;
    std::istringstream in{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string frame_text, action, argument, extra;
        if (!(words >> frame_text)) continue;
        auto bad = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        if (!(words >> action >> argument) || (words >> extra))
            return bad("expected FRAME down|up|press KEY or FRAME hurt N");
        const std::optional<long> parsed = parse_frame(frame_text);
        const long frame = parsed.value_or(0);
        if (!parsed || frame > kLastScriptFrame)
            return bad("the frame must be a whole number from 1 to " +
                       std::to_string(kLastScriptFrame));
        action = lower(action);
        using Type = ScriptEvent::Type;
        if (action == "hurt") {
            const auto amount = hit_points(argument);
            if (!amount)
                return bad("hurt wants a number of hit points above 0, not '" + argument + "'");
            events.push_back({frame, Type::Hurt, 0, *amount});
            continue;
        }
        if (action != "down" && action != "up" && action != "press")
            return bad("unknown action '" + action + "'");
        const int key = script_key(argument);
        if (key < 0) return bad("unknown key '" + argument + "'");
        if (action == "down" || action == "press") events.push_back({frame, Type::KeyDown, key});
        if (action == "up") events.push_back({frame, Type::KeyUp, key});
        if (action == "press") events.push_back({frame + 1, Type::KeyUp, key});
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return events;
}

}  // namespace replay
