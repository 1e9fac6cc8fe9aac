// The sprite and background catalogue as read from data/sprites/: one record per picture, with
// the "look" that tells the generator which routine draws it and with which colours.
#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/image.hpp"
#include "engine/gfx/sprite.hpp"

namespace art {

struct Look {
    std::string kind;
    std::vector<engine::Pixel> colors;
    std::map<std::string, double> nums;
    std::map<std::string, std::string> strs;

    engine::Pixel color(std::size_t i, engine::Pixel fallback) const {
        return i < colors.size() ? colors[i] : fallback;
    }
    double num(const std::string& key, double fallback) const;
    int integer(const std::string& key, int fallback) const { return int(num(key, fallback)); }
    std::string str(const std::string& key, const std::string& fallback = "") const;
};

struct SpriteRecord {
    int number = -1;
    std::string name;
    int width = 0, height = 0, frames = 1;
    int xorigin = 0, yorigin = 0;
    engine::Mask mask;  // default: the whole frame
    Look look;
};

struct BackgroundRecord {
    int number = -1;
    std::string name;
    int width = 0, height = 0;
    Look look;
};

struct Catalogue {
    std::vector<SpriteRecord> sprites;
    std::vector<BackgroundRecord> backgrounds;
};

// "#rrggbb" or "#rrggbbaa"; anything else gives nullopt.
std::optional<engine::Pixel> parse_color(std::string_view text);

// Reads the sprite table text (an object with "palettes" and "sprites") into `out`. Garbage
// gives false; a record with a bad field is skipped with a line on `log`, and the rest is kept.
bool parse_sprite_table(std::string_view text, Catalogue& out, std::ostream& log);
// Same for the background table (an object with "palettes" and "backgrounds").
bool parse_background_table(std::string_view text, Catalogue& out, std::ostream& log);

}  // namespace art
