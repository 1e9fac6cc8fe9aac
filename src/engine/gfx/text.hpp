// Fonts by handle, and the glyph images the Canvas draws text with. Handles 0..3 are the built-in
// fonts, largest to smallest, at 28, 22, 16 and 13 pixels: sizes that fit a 480-pixel-high
// overlay. They come from a TrueType font found through fontconfig ("DejaVu Sans:style=Bold"),
// rendered by SDL2_ttf; lines are the font's line skip apart (33, 26, 19, 16 for DejaVu). When no
// font is found or SDL2_ttf fails, all four use the engine's own bitmap font scaled by 3, 2, 2
// and 1 (lines 36, 24, 24, 12), so text is always drawn. Added font files get handles 4, 5, ...
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/gfx/image.hpp"

namespace engine {

// A glyph as drawn: a white picture whose alpha is the coverage, placed at (left, top) from the
// pen position on the top of the line; the pen then moves on by advance.
struct Glyph {
    Image image;
    int left = 0, top = 0;
    int advance = 0;
};

// UTF-8 to code points; a malformed byte becomes U+FFFD, which the fonts draw as a box.
std::u32string decode_utf8(std::string_view s);

class Fonts {
  public:
    enum class Source { System, BitmapOnly };
    static constexpr int builtin_count = 4;
    static constexpr std::array<int, builtin_count> builtin_sizes{28, 22, 16, 13};
    static constexpr const char* default_pattern = "DejaVu Sans:style=Bold";

    explicit Fonts(Source source = Source::System);
    // The built-in fonts come from the font that fontconfig matches to the pattern. A pattern that
    // names a family the system lacks finds nothing (fontconfig's nearest substitute is refused).
    explicit Fonts(const std::string& fontconfig_pattern);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    bool using_fallback() const { return fallback_; }
    const std::string& system_font_file() const { return system_file_; }

    // A TrueType file at a pixel size; bold is synthesised. Returns the new handle, or -1 when the
    // file cannot be opened as a font.
    int add_font_file(const std::string& path, int pixel_size, bool bold, bool antialias);
    bool exists(int handle) const;

    // An unknown handle measures and draws as the smallest built-in font.
    const Glyph& glyph(int handle, char32_t c);
    int advance(int handle, char32_t c) { return glyph(handle, c).advance; }
    int line_height(int handle) const;

  private:
    struct Face;

    void load_builtins(const std::string& pattern);
    void load_bitmap_builtins();
    Face& face(int handle);
    const Face& face(int handle) const;

    std::vector<std::unique_ptr<Face>> faces_;
    bool ttf_ready_ = false;
    bool fallback_ = false;
    std::string system_file_;
};

}  // namespace engine
