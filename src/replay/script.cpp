/*
 * Turns the text of a replay script into a list of events ordered by frame. parse_script() goes
 * line by line: it cuts the comment, reads the frame, and lets the first word after it choose the
 * form, whose helper checks the words and gives back events or nothing. The first bad line ends
 * the parse with its number in the error, and no events are returned. A press yields two events,
 * the second one frame later, which is why the list is sorted at the end.
 */
#include "replay/script.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "engine/input/pad_controls.hpp"

namespace replay {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast to unsigned char.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

int script_key(std::string_view given) {
    const std::string name = lower(given);
    static constexpr std::array<std::string_view, 20> kNamed = {
        "left", "right", "up", "down", "z", "x",     "c",      "a",         "s",     "d",
        "w",    "i",     "j",  "k",    "l", "enter", "escape", "backspace", "space", ""};
    // The last entry is an empty filler. The search stops before it, and its place doubles as the
    // "not found" mark, so an empty name is no key.
    const bool named =
        std::find(kNamed.begin(), kNamed.end() - 1, std::string_view(name)) != kNamed.end() - 1;
    bool function_key = false;
    if (name.size() >= 2 && name[0] == 'f') {
        int n = 0;
        auto [p, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        // The digits must reach the end of the name: "f12" passes, while "f13", "f1x" and a bare
        // "f" do not.
        function_key = ec == std::errc() && p == name.data() + name.size() && n >= 1 && n <= 12;
    }
    // The name is checked here before the engine is asked, so names outside this list are refused
    // even if the engine knows them.
    if (!named && !function_key) return -1;
    return engine::key_from_name(name);
}

namespace {

std::optional<double> number(const std::string& text) {
    double n = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole word must be a number, so "12px" fails. from_chars also reads "inf" and "nan",
    // which the last test turns away.
    if (ec != std::errc() || p != text.data() + text.size() || !std::isfinite(n))
        return std::nullopt;
    return n;
}

std::optional<double> hit_points(const std::string& text) {
    const auto n = number(text);
    if (!n || !(*n > 0)) return std::nullopt;
    return n;
}

// "set NAME VALUE" or "set NAME INDEX VALUE", the words after the frame.
std::optional<ScriptEvent> set_event(long frame, const std::vector<std::string>& words) {
    // The count includes the word "set" itself: 3 words without an index, 4 with one.
    if (words.size() != 3 && words.size() != 4) return std::nullopt;
    ScriptEvent e;
    e.frame = frame;
    e.type = ScriptEvent::Type::Set;
    e.name = words[1];
    // The value is the last word in both forms, so only the index needs the word count.
    const auto value = number(words.back());
    if (!value) return std::nullopt;
    e.amount = *value;
    if (words.size() == 4) {
        const auto index = number(words[2]);
        // An index must be whole and not negative: "2" and "2.0" pass, "2.5" and "-1" do not.
        if (!index || *index < 0 || *index != std::floor(*index)) return std::nullopt;
        e.index = *index;
    }
    return e;
}

// "pad N connect NAME|lose|down B|up B|press B|axis A V", the words after the frame; a press is
// two events. Empty with `why` set when the words are not one of these.
std::vector<ScriptEvent> pad_events(long frame, const std::vector<std::string>& words,
                                    std::string& why) {
    using Action = ScriptEvent::PadAction;
    // The usage text is set first, so that the plain empty returns below carry it; the more exact
    // messages replace it where they apply.
    why = "expected FRAME pad N connect NAME|lose|down B|up B|press B|axis A V";
    if (words.size() < 3) return {};
    int slot = -1;
    const std::string& n = words[1];
    const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), slot);
    // slot starts at -1 and the word must be used up entirely, so "1a" is refused as well as a
    // number past the last slot.
    if (ec != std::errc() || end != n.data() + n.size() || slot < 0 ||
        slot >= engine::Input::gamepad_slots) {
        why = "a pad slot is a number from 0 to " +
              std::to_string(engine::Input::gamepad_slots - 1) + ", not '" + n + "'";
        return {};
    }
    ScriptEvent e;
    e.frame = frame;
    e.type = ScriptEvent::Type::Pad;
    e.pad = slot;
    const std::string action = lower(words[2]);
    if (action == "connect") {
        e.pad_action = Action::Connect;
        // The line was split at white space, so a name of several words is joined again with
        // single spaces. Its case is kept, unlike that of the action.
        for (std::size_t i = 3; i < words.size(); ++i) e.name += (i > 3 ? " " : "") + words[i];
        if (e.name.empty()) return {};
        return {e};
    }
    if (action == "lose") {
        e.pad_action = Action::Lose;
        if (words.size() != 3) return {};
        return {e};
    }
    if (action == "axis") {
        if (words.size() != 5) return {};
        e.pad_action = Action::Axis;
        e.control = engine::pad::axis_from_name(words[3]);
        if (e.control < 0) {
            why = "unknown pad axis '" + words[3] + "'";
            return {};
        }
        const auto v = number(words[4]);
        // Both ends are allowed: -1 and 1 pass, 1.01 does not.
        if (!v || *v < -1 || *v > 1) {
            why = "a pad axis goes from -1 to 1, not '" + words[4] + "'";
            return {};
        }
        e.value = *v;
        return {e};
    }
    if (action != "down" && action != "up" && action != "press") return {};
    if (words.size() != 4) return {};
    e.control = engine::pad::button_from_name(words[3]);
    if (e.control < 0) {
        why = "unknown pad button '" + words[3] + "'";
        return {};
    }
    // A press starts out as a Down here and gets its Up below.
    e.pad_action = action == "up" ? Action::Up : Action::Down;
    if (action != "press") return {e};
    ScriptEvent release = e;
    // A press at frame 10 is a Down at 10 and an Up at 11, so the button is held for one frame.
    release.frame = frame + 1;
    release.pad_action = Action::Up;
    return {e, release};
}

// "focus lost|gained".
std::optional<ScriptEvent> focus_event(long frame, const std::vector<std::string>& words) {
    // A wrong number of words gives an empty state, which then fails the same test as an unknown
    // word.
    const std::string state = words.size() == 2 ? lower(words[1]) : "";
    if (state != "lost" && state != "gained") return std::nullopt;
    ScriptEvent e;
    e.frame = frame;
    e.type = ScriptEvent::Type::Focus;
    e.focused = state == "gained";
    return e;
}

// "touch P down X Y" or "touch P up", the words after the frame.
std::optional<ScriptEvent> touch_event(long frame, const std::vector<std::string>& words) {
    if (words.size() != 3 && words.size() != 5) return std::nullopt;
    const auto point = number(words[1]);
    // The point is read as a double, so the floor test is what refuses "1.5" before the cast to
    // int.
    if (!point || *point < 0 || *point > 4 || *point != std::floor(*point)) return std::nullopt;
    ScriptEvent e;
    e.frame = frame;
    e.point = int(*point);
    const std::string action = lower(words[2]);
    if (action == "up" && words.size() == 3) {
        e.type = ScriptEvent::Type::TouchUp;
        return e;
    }
    // This also catches a mismatch of action and length: "touch 0 up 3 4" and "touch 0 down" both
    // end here.
    if (action != "down" || words.size() != 5) return std::nullopt;
    const auto x = number(words[3]), y = number(words[4]);
    if (!x || !y) return std::nullopt;
    e.type = ScriptEvent::Type::TouchDown;
    e.x = *x;
    e.y = *y;
    return e;
}

}  // namespace

std::optional<long> parse_frame(std::string_view text) {
    long frame = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), frame);
    // The whole text must be a number from 1 on, so "0", "-3", "7a", an empty text and a number
    // too large for long are all refused. The expectation files use the same rule for their keys.
    if (ec != std::errc() || end != text.data() + text.size() || frame < 1) return std::nullopt;
    return frame;
}

std::optional<std::vector<ScriptEvent>> parse_script(std::string_view text, std::string& error) {
    std::vector<ScriptEvent> events;
    std::istringstream in{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // The comment is cut before the line is split, so it may follow an event on the same line,
        // and no name can contain '#'.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in_words(line);
        std::string frame_text;
        // Blank lines and lines of comment alone are skipped, but the loop still counts them, so
        // the number in an error matches the text.
        if (!(in_words >> frame_text)) continue;
        std::vector<std::string> words;
        for (std::string w; in_words >> w;) words.push_back(w);
        auto bad = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        const std::optional<long> parsed = parse_frame(frame_text);
        // The 0 only fills in for a failed parse; the test below returns before it can reach an
        // event.
        const long frame = parsed.value_or(0);
        if (!parsed || frame > kLastScriptFrame)
            return bad("the frame must be a whole number from 1 to " +
                       std::to_string(kLastScriptFrame));
        using Type = ScriptEvent::Type;
        // The forms with a leading word of their own come before the two-word check further down,
        // which would refuse "save" for being too short and "walk X Y" for being too long.
        if (!words.empty() && lower(words[0]) == "set") {
            auto e = set_event(frame, words);
            if (!e) return bad("expected FRAME set NAME VALUE or FRAME set NAME INDEX VALUE");
            events.push_back(std::move(*e));
            continue;
        }
        if (!words.empty() && lower(words[0]) == "touch") {
            auto e = touch_event(frame, words);
            if (!e) return bad("expected FRAME touch P down X Y or FRAME touch P up (P 0 to 4)");
            events.push_back(std::move(*e));
            continue;
        }
        if (!words.empty() && lower(words[0]) == "walk") {
            // The qualified name is needed because the loop's line counter, also called number,
            // hides the function here.
            const auto x = words.size() == 3 ? ::replay::number(words[1]) : std::nullopt;
            const auto y = words.size() == 3 ? ::replay::number(words[2]) : std::nullopt;
            if (!x || !y) return bad("expected FRAME walk X Y");
            ScriptEvent e;
            e.frame = frame;
            e.type = Type::Walk;
            e.x = *x;
            e.y = *y;
            events.push_back(std::move(e));
            continue;
        }
        if (!words.empty() && lower(words[0]) == "save") {
            if (words.size() != 1) return bad("expected FRAME save");
            ScriptEvent e;
            e.frame = frame;
            e.type = Type::Save;
            events.push_back(std::move(e));
            continue;
        }
        if (!words.empty() && lower(words[0]) == "pad") {
            std::string why;
            auto pad = pad_events(frame, words, why);
            // An empty list is the sign of failure, since a valid pad line gives one or two
            // events.
            if (pad.empty()) return bad(why);
            for (auto& e : pad) events.push_back(std::move(e));
            continue;
        }
        if (!words.empty() && lower(words[0]) == "focus") {
            auto e = focus_event(frame, words);
            if (!e) return bad("expected FRAME focus lost|gained");
            events.push_back(std::move(*e));
            continue;
        }
        if (!words.empty() && lower(words[0]) == "room") {
            if (words.size() != 2) return bad("expected FRAME room NAME");
            ScriptEvent e;
            e.frame = frame;
            e.type = Type::Room;
            e.name = words[1];
            events.push_back(std::move(e));
            continue;
        }
        // What is left takes one word and one argument. A line with nothing but a frame also lands
        // here and gets the usage text.
        if (words.size() != 2)
            return bad(
                "expected FRAME down|up|press KEY, FRAME hurt N, FRAME walk X Y, FRAME set NAME "
                "..., FRAME room NAME or FRAME save");
        std::string action = lower(words[0]);
        const std::string& argument = words[1];
        if (action == "hurt") {
            const auto amount = hit_points(argument);
            if (!amount)
                return bad("hurt wants a number of hit points above 0, not '" + argument + "'");
            ScriptEvent e;
            e.frame = frame;
            e.type = Type::Hurt;
            e.amount = *amount;
            events.push_back(std::move(e));
            continue;
        }
        if (action != "down" && action != "up" && action != "press")
            return bad("unknown action '" + action + "'");
        const int key = script_key(argument);
        // The key is checked before any event is added, so a press is entered with both its halves
        // or not at all.
        if (key < 0) return bad("unknown key '" + argument + "'");
        auto key_event = [&](long at, Type type) {
            ScriptEvent e;
            e.frame = at;
            e.type = type;
            e.key = key;
            events.push_back(std::move(e));
        };
        if (action == "down" || action == "press") key_event(frame, Type::KeyDown);
        if (action == "up") key_event(frame, Type::KeyUp);
        // The release is added right after its key down, although later lines may name the same
        // frame or an earlier one.
        if (action == "press") key_event(frame + 1, Type::KeyUp);
    }
    // The sort must be stable, so that events of one frame keep the order of the script. After "5
    // press z" and then "6 down z", frame 6 has the release first and the key down second, which
    // leaves z held; the other order would leave it up.
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return events;
}

}  // namespace replay
