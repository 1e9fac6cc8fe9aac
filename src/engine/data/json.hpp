// JSON text in and out for saved games, settings and gamepad maps. Nothing here throws and
// numbers always use "." whatever locale the process runs under, so a file written on one
// machine reads back the same on another.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Garbage, truncated or empty text gives nullopt.
std::optional<nlohmann::json> parse_json(std::string_view text);

// Compact text, or with `indent` spaces a level and one member a line when indent >= 0. Strings
// holding invalid UTF-8 are written with U+FFFD in place of the bad bytes rather than failing,
// and NaN / infinity come out as null.
std::string dump_json(const nlohmann::json& value, int indent = -1);

// A number stored either as a JSON number or as its decimal text ("12", " -3.5 "): older files
// hold both. Anything else (missing, bool, object, text that is not wholly a number) gives
// `fallback`.
double json_number(const nlohmann::json& value, double fallback = 0.0);

// Same, for a key of an object; a missing key or a value that is not an object gives `fallback`.
double json_number(const nlohmann::json& object, std::string_view key, double fallback = 0.0);

}  // namespace engine
