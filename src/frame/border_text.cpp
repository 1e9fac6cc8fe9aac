// The outlined-text family: one routine lays the eight black copies and the coloured text, the
// variants differ only in the offsets and in how one copy is drawn.
#include "frame/border_text.hpp"

#include <array>
#include <utility>

#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"

namespace game {

namespace {

using Offsets = std::array<std::pair<int, int>, 8>;
// Each offset is two pixels on one axis and one on the other, so no copy sits straight beside,
// above or below the text.
constexpr Offsets kThick{{{2, -1}, {2, 1}, {-2, -1}, {-2, 1}, {1, 2}, {-1, 2}, {1, -2}, {-1, -2}}};
constexpr Offsets kThin{{{1, 1}, {-1, -1}, {1, -1}, {-1, 1}, {0, 1}, {-1, 0}, {1, 0}, {0, -1}}};
constexpr int kWhite = 0xFFFFFF;

// A function-local static is built on first use, so a watcher can be installed at any time. The
// reference lets watch_border_text replace it in place.
BorderTextWatcher& watcher() {
    static BorderTextWatcher w;
    return w;
}

// Runs draw nine times: the eight black copies first, then the coloured text at (x, y) so that it
// lies on top. That last colour stays set on the canvas.
template <class Draw>
void outlined(double x, double y, std::string_view text, const Offsets& offsets, int colour,
              Draw&& draw) {
    auto& canvas = engine::rt().canvas();
    auto copy = [&](double px, double py) {
        // Calling an empty std::function throws, hence the test before each copy.
        if (watcher()) watcher()(px, py, text);
        draw(canvas, px, py);
    };
    canvas.set_color(engine::from_bgr(0));
    for (auto [dx, dy] : offsets) copy(x + dx, y + dy);
    canvas.set_color(engine::from_bgr(colour));
    copy(x, y);
}

// The lambda holds a view of the characters, not a copy; that suffices because outlined has
// finished with it before it returns.
auto plain(std::string_view text) {
    return [text](engine::Canvas& c, double px, double py) { c.draw_text(px, py, text); };
}

auto scaled(std::string_view text, double s) {
    return [text, s](engine::Canvas& c, double px, double py) {
        c.draw_text_transformed(px, py, text, s, s, 0);
    };
}

}  // namespace

void draw_border(double x, double y, std::string_view text) {
    outlined(x, y, text, kThick, kWhite, plain(text));
}

void draw_border_trans(double x, double y, std::string_view text, double s) {
    outlined(x, y, text, kThick, kWhite, scaled(text, s));
}

void draw_border_ext(double x, double y, std::string_view text, double sep, double width) {
    outlined(x, y, text, kThick, kWhite, [&](engine::Canvas& c, double px, double py) {
        c.draw_text_ext(px, py, text, sep, width);
    });
}

void draw_border_color(double x, double y, std::string_view text, int colour) {
    outlined(x, y, text, kThick, colour, plain(text));
}

void draw_border_color2(double x, double y, std::string_view text, int colour) {
    outlined(x, y, text, kThin, colour, plain(text));
}

// Only the glyphs shrink to half; the offsets stay one full pixel.
void draw_border_color2_hd(double x, double y, std::string_view text, int colour) {
    outlined(x, y, text, kThin, colour, scaled(text, 0.5));
}

void watch_border_text(BorderTextWatcher w) { watcher() = std::move(w); }

}  // namespace game
