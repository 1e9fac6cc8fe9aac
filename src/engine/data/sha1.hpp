// SHA-1 digests as 40 lower-case hex digits: the integrity code of saved games and the names
// older versions gave their files.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Empty string only if libcrypto itself fails (it does not in practice).
std::string sha1_hex(std::string_view bytes);

}  // namespace engine
