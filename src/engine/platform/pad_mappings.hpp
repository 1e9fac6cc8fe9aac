// Where a player's own gamepad mappings are kept: a file of SDL's gamecontrollerdb lines in the
// save area, which the window backend adds to SDL's database at start-up.
#pragma once

#include <filesystem>

#include "engine/platform/identity.hpp"

namespace engine {

// "gamepad/mappings.txt" in the identity's default save area; empty when it names none.
std::filesystem::path pad_mappings_file(const AppIdentity& identity);

}  // namespace engine
