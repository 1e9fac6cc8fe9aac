// Base64 with the standard alphabet and "=" padding, as the settings file and gamepad maps
// store their lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string base64_encode(std::string_view bytes);

// Strict on the body: only alphabet characters, length a multiple of four, "=" only as the
// last one or two characters. Line-end characters ("\r", "\n") at the very end are ignored so
// a line read with its "\r\n" still decodes; any other whitespace, anywhere, is garbage and
// gives nullopt. Unused low bits of the last character are ignored.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace engine
