// JSON helpers over nlohmann::json. Its writer formats doubles with its own locale-free
// routine and its reader adapts to the C locale's decimal point, so only the text-to-number
// helper needs its own care (std::from_chars never looks at the locale).
#include "engine/data/json.hpp"

#include <charconv>
#include <exception>

namespace engine {

std::optional<nlohmann::json> parse_json(std::string_view text) {
    try {
        auto value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
        if (value.is_discarded()) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;  // out of memory on a huge file: still just "not readable"
    }
}

std::string dump_json(const nlohmann::json& value, int indent) {
    try {
        return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception&) {
        return "null";
    }
}

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::optional<double> number_from_text(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double out = 0.0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (err != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return out;
}

}  // namespace

double json_number(const nlohmann::json& value, double fallback) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        return number_from_text(value.get_ref<const std::string&>()).value_or(fallback);
    }
    return fallback;
}

double json_number(const nlohmann::json& object, std::string_view key, double fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    return json_number(*it, fallback);
}

}  // namespace engine
