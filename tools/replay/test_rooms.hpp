// The replay tool's own rooms, outside the game's catalogue: small rooms built in code with a
// player start, for replays of one behaviour (the spells against every kind of target). Each is
// named with the prefix "test:" and given a number past the catalogue's when a run asks for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/runtime.hpp"

namespace replay {

inline constexpr std::string_view kTestRoomPrefix = "test:";

bool is_test_room_name(std::string_view name);
// The names of the tool's rooms, prefix included.
std::vector<std::string> test_room_names();
// Adds the room of that name to the runtime (once) and returns its number; -1 for no such room.
int install_test_room(engine::Runtime& rt, std::string_view name);

}  // namespace replay
