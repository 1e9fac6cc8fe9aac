// Pictures to and from PNG files (screenshots, reference frames in tests, loaded art), through
// SDL2_image. A file that is missing or not a picture gives nullopt, never a crash.
#pragma once

#include <optional>
#include <string>

#include "engine/gfx/image.hpp"

namespace engine {

bool save_png(const Image& image, const std::string& path);
std::optional<Image> load_png(const std::string& path);

}  // namespace engine
