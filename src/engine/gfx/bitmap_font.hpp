// The engine's own small bitmap font, the fall-back that lets text be drawn when no TrueType font
// can be found or opened. Printable ASCII and Latin-1 (0xA0-0xFF); accented letters are built from
// a base letter and an accent mark; anything else is drawn as a box.
#pragma once

#include <array>
#include <cstdint>

namespace engine::bitmap_font {

// A glyph cell: two rows for the accents of capitals, seven for the body (capital height), two
// below the baseline for descenders. Lines are one blank row apart.
constexpr int cell_height = 11;
constexpr int baseline_row = 9;  // the first row below the body
constexpr int line_height = 12;

struct Glyph {
    int width = 0;                                 // in pixels; the advance is width + 1
    std::array<std::uint8_t, cell_height> rows{};  // bit x set: pixel at column x is on

    bool on(int x, int y) const { return (rows[std::size_t(y)] >> x) & 1u; }
};

bool has(char32_t c);
// The glyph for c, or the box when the font does not have it.
const Glyph& glyph(char32_t c);
const Glyph& box();

}  // namespace engine::bitmap_font
