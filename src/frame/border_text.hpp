// Outlined text: black copies of a text around it so that it reads on any background (prompts,
// labels, counters, banners, menu entries). Every routine draws with the caller's font and
// alignment, and leaves the drawing colour at the text's colour. Colours are 24-bit numbers with
// blue in the high byte (black 0, white 16777215).
#pragma once

#include <functional>
#include <string_view>

namespace game {

// Thick two-pixel outline, white text.
void draw_border(double x, double y, std::string_view text);
// Scaled by s both ways; the outline's offsets stay in target pixels.
void draw_border_trans(double x, double y, std::string_view text, double s);
// Wrapped at width, lines sep apart.
void draw_border_ext(double x, double y, std::string_view text, double sep, double width);
// Thick outline, text in colour.
void draw_border_color(double x, double y, std::string_view text, int colour);
// Thin one-pixel outline, text in colour.
void draw_border_color2(double x, double y, std::string_view text, int colour);
// Thin outline, text at half the size of the current font.
void draw_border_color2_hd(double x, double y, std::string_view text, int colour);

// For tests: called before each copy is drawn, with where it goes; the canvas's colour is
// already set. An empty function stops the watching.
using BorderTextWatcher = std::function<void(double x, double y, std::string_view text)>;
void watch_border_text(BorderTextWatcher watcher);

}  // namespace game
