// The game's art: every sprite and background drawn at start-up from the catalogue in
// data/sprites/, so the game ships no picture files.
#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>

#include "assets/art/catalogue.hpp"
#include "engine/gfx/sprite.hpp"

namespace art {

// Reads data_root/data/sprites/{catalogue,backgrounds}.json, draws everything and adds it to the
// banks. A missing or unreadable table gives false and a message on stderr; bad records are
// skipped with a message and the rest is still loaded.
bool load_art(engine::SpriteBank& sprites, engine::BackgroundBank& backgrounds,
              const std::filesystem::path& data_root);

// The same from table texts, reporting on `log` (tests and tools).
bool load_art_from_text(std::string_view sprite_table, std::string_view background_table,
                        engine::SpriteBank& sprites, engine::BackgroundBank& backgrounds,
                        std::ostream& log);

// A record's sprite with its number, name, size, origin and mask, and no frames yet.
engine::Sprite sprite_shell(const SpriteRecord& record);
// Draws one record (all its frames) or one background.
engine::Sprite draw_sprite(const SpriteRecord& record);
engine::Image draw_background(const BackgroundRecord& record);

}  // namespace art
