// Expected dumps: what a committed replay says the game state is at chosen frames. Each holds
// only the part of a dump the replay is about, so that the rest of the game may change freely.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace replay {

// One line per difference, "path: expected E, got A", the path in dots and [index] steps
// ("player.x", "instances[2].kind"). Empty when `actual` holds `expected`: every member of an
// expected object is in the actual object with an equal value (other members do not matter),
// an expected array has as many elements as the actual one and each holds its counterpart,
// numbers compare by value (1 equals 1.0), and an expected null means the member is absent.
std::vector<std::string> differences(const nlohmann::json& expected, const nlohmann::json& actual);

// An expectation file: one object whose members are frame numbers (from 1 on), each holding the
// part of that frame's dump that must match. nullopt with `error` when it is not one.
std::optional<std::map<long, nlohmann::json>> parse_expectations(std::string_view text,
                                                                 std::string& error);

}  // namespace replay
