// Text layout and drawing: line breaks, wrapping, alignment, and glyphs drawn through the same
// picture path as sprites, so scaled and turned text follows the same pixel rules. Measuring and
// drawing share one layout, so the sizes reported are the sizes drawn.
#include <algorithm>
#include <cmath>

#include "engine/gfx/canvas.hpp"
#include "engine/gfx/text.hpp"

namespace engine {

namespace {

// Splits at "#" (and line feeds); "\#" stands for "#" itself.
std::vector<std::u32string> split_lines(const std::u32string& text) {
    // Starting with one empty line means empty text still yields one line, and text ending in "#"
    // yields an empty last line; both count towards the height.
    std::vector<std::u32string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        // A backslash before any other character, or at the very end, is kept as an ordinary
        // character. "a\#b#c" gives the two lines "a#b" and "c".
        if (c == U'\\' && i + 1 < text.size() && text[i + 1] == U'#') {
            lines.back().push_back(U'#');
            ++i;
        } else if (c == U'#' || c == U'\n') {
            lines.emplace_back();
        } else if (c != U'\r') {
            lines.back().push_back(c);
        }
    }
    return lines;
}

std::vector<std::u32string> split_words(const std::u32string& line) {
    // Each space ends a word, so "a  b" gives "a", an empty word and "b". Joining them again with
    // single spaces in layout() restores the run of spaces.
    std::vector<std::u32string> words(1);
    for (char32_t c : line) {
        if (c == U' ')
            words.emplace_back();
        else
            words.back().push_back(c);
    }
    return words;
}

void trim_trailing_spaces(std::u32string& s) {
    while (!s.empty() && s.back() == U' ') s.pop_back();
}

}  // namespace

int Canvas::line_width(std::u32string_view line) const {
    // Sums advances alone, so a glyph picture that reaches past its own advance adds nothing to
    // the width.
    int w = 0;
    for (char32_t c : line) w += fonts_.advance(font_, c);
    return w;
}

double Canvas::line_step(double sep) const {
    // Negative or NaN asks for the font's own line height, which is what the -1 from draw_text()
    // selects. Zero is kept and puts all lines on top of each other.
    return sep < 0 || std::isnan(sep) ? fonts_.line_height(font_) : sep;
}

std::vector<Canvas::TextLine> Canvas::layout(std::string_view s, double width) const {
    std::vector<TextLine> out;
    for (auto& line : split_lines(decode_utf8(s))) {
        // A negative or NaN width turns wrapping off; zero does not. The 0 stored as the line's
        // width is filled in at the end.
        if (width < 0 || std::isnan(width)) {
            out.push_back({std::move(line), 0});
            continue;
        }
        // Greedy filling at spaces; a word too wide for any line stands alone on its own line.
        std::u32string current;
        // A flag rather than a test for an empty string: the first word of " a" is empty, and
        // testing current would lose the leading space.
        bool started = false;
        for (auto& word : split_words(line)) {
            if (!started) {
                current = std::move(word);
                started = true;
                continue;
            }
            std::u32string longer = current + U' ' + word;
            // A line may fill the width exactly. With advances of 8 and a width of 40, "ab cd ef"
            // breaks after "ab cd", which measures 40, since adding "ef" would make 64.
            if (line_width(longer) <= width) {
                current = std::move(longer);
            } else {
                // Empty words from a run of spaces can leave spaces at the break, which would push
                // centred or right-aligned lines off. Only lines ended by wrapping are trimmed.
                trim_trailing_spaces(current);
                out.push_back({std::move(current), 0});
                current = std::move(word);
            }
        }
        out.push_back({std::move(current), 0});
    }
    // Measured last, so the widths belong to the trimmed text that is drawn.
    for (auto& l : out) l.width = line_width(l.text);
    return out;
}

void Canvas::text_at(double x, double y, std::string_view s, double sep, double width,
                     double xscale, double yscale, double angle) {
    if (!drawing()) return;
    const std::vector<TextLine> lines = layout(s, width);
    const double step = line_step(sep);
    // The block counts a full step for its last line too, as string_height_ext() does. Three lines
    // of 15 make 45, so middle alignment starts 22 above the anchor after rounding.
    const double total = step * double(lines.size());
    const double top = valign_ == VAlign::Middle   ? -std::floor(total / 2)
                       : valign_ == VAlign::Bottom ? -total
                                                   : 0.0;
    Image& dst = target();
    const raster::Paint paint{color_, raster::alpha_byte(alpha_), blend_};
    const double ax = view_x(x), ay = view_y(y);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const TextLine& line = lines[k];
        const int left = halign_ == HAlign::Center  ? -(line.width / 2)
                         : halign_ == HAlign::Right ? -line.width
                                                    : 0;
        // A fractional step is rounded per line rather than added up: 12.5 puts lines at 0, 13 and
        // 25. Whole offsets also let raster::draw() take its straight copy when the anchor is
        // whole and the text is neither scaled nor turned.
        const double line_top = std::floor(top + step * double(k) + 0.5);
        int pen = left;
        for (char32_t c : line.text) {
            const Glyph& g = fonts_.glyph(font_, c);
            // The origin is the anchor as seen from the glyph's picture, hence the minus signs.
            // With pen 16 and left 1 it is -17, so at xscale 2 the picture starts 34 pixels right
            // of the anchor. A glyph without a picture still moves the pen.
            if (!g.image.empty()) {
                // The whole text turns and scales about its anchor, as one picture would.
                const raster::Transform t{
                    ax, ay, -double(pen + g.left), -(line_top + g.top), xscale, yscale, angle};
                raster::draw(dst, g.image, {0, 0, g.image.width, g.image.height}, t, paint,
                             smooth_);
            }
            pen += g.advance;
        }
    }
}

void Canvas::draw_text(double x, double y, std::string_view s) {
    text_at(x, y, s, -1, -1, 1, 1, 0);
}

void Canvas::draw_text_ext(double x, double y, std::string_view s, double sep, double width) {
    text_at(x, y, s, sep, width, 1, 1, 0);
}

void Canvas::draw_text_transformed(double x, double y, std::string_view s, double xscale,
                                   double yscale, double angle) {
    text_at(x, y, s, -1, -1, xscale, yscale, angle);
}

void Canvas::draw_text_ext_transformed(double x, double y, std::string_view s, double sep,
                                       double width, double xscale, double yscale, double angle) {
    text_at(x, y, s, sep, width, xscale, yscale, angle);
}

double Canvas::string_width(std::string_view s) const { return string_width_ext(s, -1, -1); }

double Canvas::string_height(std::string_view s) const { return string_height_ext(s, -1, -1); }

double Canvas::string_width_ext(std::string_view s, double sep, double width) const {
    (void)sep;
    // The widest line decides, before any scaling; the line separation has no bearing on it.
    int w = 0;
    for (const auto& l : layout(s, width)) w = std::max(w, l.width);
    return w;
}

double Canvas::string_height_ext(std::string_view s, double sep, double width) const {
    return line_step(sep) * double(layout(s, width).size());
}

}  // namespace engine
