/*
 * Matches a partial expected dump against an actual one, and reads the files that hold such
 * expectations. differences() starts compare() at the root; it descends through members and
 * elements, lengthening the path as it goes, and adds its lines to one shared list, so it goes on
 * to other parts after a mismatch. parse_expectations() gives a map ordered by frame, and stops at
 * the first bad entry with a message.
 */
#include "replay/expect.hpp"

#include <charconv>

#include "engine/data/json.hpp"
#include "replay/script.hpp"

namespace replay {

namespace {

using nlohmann::json;

// Long arrays and objects are cut: the path already says where to look.
std::string shown(const json& value) {
    constexpr std::size_t kLongest = 60;
    std::string text = engine::dump_json(value);  // a stray byte in a name must not throw
    // A text of 60 bytes is kept whole; one of 61 keeps its first 57 and gains three dots, 60
    // again.
    if (text.size() > kLongest) text = text.substr(0, kLongest - 3) + "...";
    return text;
}

std::string member_path(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "." + name;
}

void compare(const json& expected, const json* actual, const std::string& path,
             std::vector<std::string>& out) {
    auto differ = [&](const std::string& want, const std::string& got) {
        out.push_back((path.empty() ? std::string("the dump") : path) + ": expected " + want +
                      ", got " + got);
    };
    // This must come before the test for a missing value, because an expected null is met by an
    // absent member as well as by a null one.
    if (expected.is_null()) {
        if (actual && !actual->is_null()) differ("it absent", shown(*actual));
        return;
    }
    if (!actual) {
        differ(shown(expected), "nothing");
        return;
    }
    if (expected.is_object()) {
        if (!actual->is_object()) return differ(shown(expected), shown(*actual));
        for (const auto& [name, want] : expected.items()) {
            const auto it = actual->find(name);
            // A null pointer stands for a missing member, which keeps it apart from a member that
            // is present and holds null.
            compare(want, it == actual->end() ? nullptr : &*it, member_path(path, name), out);
        }
        return;
    }
    if (expected.is_array()) {
        if (!actual->is_array()) return differ(shown(expected), shown(*actual));
        if (expected.size() != actual->size())
            differ(std::to_string(expected.size()) + " elements", std::to_string(actual->size()));
        // After a size mismatch the shared elements are still compared: with 3 expected and 2
        // found, the count is reported and then [0] and [1] are checked.
        const std::size_t common = std::min(expected.size(), actual->size());
        for (std::size_t i = 0; i < common; ++i)
            compare(expected[i], &(*actual)[i], path + "[" + std::to_string(i) + "]", out);
        return;
    }
    const bool equal = expected.is_number() && actual->is_number()
                           ? expected.get<double>() == actual->get<double>()
                           : expected == *actual;
    if (!equal) differ(shown(expected), shown(*actual));
}

}  // namespace

std::vector<std::string> differences(const json& expected, const json& actual) {
    std::vector<std::string> out;
    compare(expected, &actual, "", out);
    return out;
}

std::optional<std::map<long, json>> parse_expectations(std::string_view text, std::string& error) {
    const std::optional<json> parsed = engine::parse_json(text);
    if (!parsed) {
        error = "not JSON";
        return std::nullopt;
    }
    const json& file = *parsed;
    // An empty object is refused too, as it would expect nothing of any frame.
    if (!file.is_object() || file.empty()) {
        error = "wants an object of frames, {\"FRAME\": {...}}";
        return std::nullopt;
    }
    std::map<long, json> frames;
    for (const auto& [key, part] : file.items()) {
        const auto frame = parse_frame(key);
        if (!frame) {
            error = "'" + key + "' is not a frame number from 1 on";
            return std::nullopt;
        }
        // Keys that differ as text can name one frame: "5" and "05" both parse to 5.
        if (frames.count(*frame)) {
            error = "frame " + key + " is given twice";
            return std::nullopt;
        }
        if (!part.is_object()) {
            error = "frame " + key + " wants an object, a part of the dump";
            return std::nullopt;
        }
        frames[*frame] = part;
    }
    return frames;
}

}  // namespace replay
