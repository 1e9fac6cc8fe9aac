// Pictures of the screens around the game: the maker's and the game's logos, the moon of the
// logo screen, the frames of questions and answers, the cursor, the place-name plate and the
// little guide of the menu information box.
#include <cmath>

#include "assets/art/routines.hpp"

namespace art {

namespace {

using engine::rgba;

constexpr double kPi = 3.14159265358979323846;

// A rounded, bordered plate: question frames, answer frames, the place banner.
void plate(Frame& f) {
    Painter p(f.img);
    const Pixel fill = f.look.color(0, rgba(40, 30, 70, 230)), edge = f.look.color(1, rgba(230, 210, 150));
    const int w = f.img.width, h = f.img.height, r = std::min(8, std::min(w, h) / 3);
    p.rect(r, 0, w - 2 * r, h, fill);
    p.rect(0, r, w, h - 2 * r, fill);
    for (const auto& [x, y] : {std::pair{r, r}, {w - r, r}, {r, h - r}, {w - r, h - r}}) p.ellipse(x, y, r, r, fill);
    p.rect(r, 1, w - 2 * r, 2, edge), p.rect(r, h - 3, w - 2 * r, 2, edge);
    p.rect(1, r, 2, h - 2 * r, edge), p.rect(w - 3, r, 2, h - 2 * r, edge);
    if (f.look.integer("gem", 0)) p.ball(r + 14, h / 2.0, 8, 8, rgba(120, 200, 255));
}

// The blinking cursor: a bright bracket pair around an answer; frame 1 is the dim blink.
void cursor(Frame& f) {
    Painter p(f.img);
    const Pixel c = f.index % 2 ? f.look.color(1, rgba(200, 170, 90)) : f.look.color(0, rgba(255, 240, 140));
    const int w = f.img.width, h = f.img.height;
    for (int i = 0; i < 3; ++i) {
        p.polygon({{2.0 + i * 3, h / 2.0}, {10.0 + i * 3, h * 0.2}, {10.0 + i * 3, h * 0.8}}, with_alpha(c, 255 - i * 60));
        p.polygon({{w - 2.0 - i * 3, h / 2.0}, {w - 10.0 - i * 3, h * 0.2}, {w - 10.0 - i * 3, h * 0.8}}, with_alpha(c, 255 - i * 60));
    }
}

// Block capitals for logo texts, 5 x 7 cells each; a letter not listed draws as a plain block.
const char* glyph(char c) {
    switch (c) {
        case 'A': return " ### #   ##   #######   ##   ##   #";
        case 'B': return "#### #   ##### #   ##   ##   ##### ";
        case 'E': return "######    #    #### #    #    #####";
        case 'I': return "#####  #    #    #    #    #  #####";
        case 'L': return "#    #    #    #    #    #    #####";
        case 'M': return "#   ### ### # ##   ##   ##   ##   #";
        case 'N': return "#   ###  ## # ##  ###   ##   ##   #";
        case 'O': return " ### #   ##   ##   ##   ##   # ### ";
        case 'P': return "#### #   ##   ##### #    #    #    ";
        case 'R': return "#### #   ##   ##### # #  #  # #   #";
        case 'S': return " #####    #     ###     #    ##### ";
        case 'V': return "#   ##   ##   ##   # # #  # #   #  ";
        case 'X': return "#   ##   # # #   #   # # #   ##   #";
        default: return "###################################";
    }
}

void block_text(Painter& p, const std::string& text, int x, int y, int cell, Pixel c) {
    for (char ch : text) {
        if (ch != ' ') {
            const char* g = glyph(ch);
            for (int r = 0; r < 7; ++r)
                for (int q = 0; q < 5; ++q)
                    if (g[r * 5 + q] == '#') p.block(x + q * cell, y + r * cell, cell, cell, c);
        }
        x += 6 * cell;
    }
}

// A logo: an emblem (a flame for the game, a star for the maker) over its name in block capitals.
void logo(Frame& f) {
    Painter p(f.img);
    const Pixel main = f.look.color(0, rgba(255, 150, 50)), accent = f.look.color(1, rgba(120, 60, 180));
    const int w = f.img.width, h = f.img.height;
    const double cx = w / 2.0;
    if (f.look.str("emblem") == "star") {
        Points pts;
        for (int k = 0; k < 10; ++k) {
            const double a = -kPi / 2 + k * kPi / 5, r = k % 2 ? h * 0.12 : h * 0.28;
            pts.push_back({cx + std::cos(a) * r, h * 0.32 + std::sin(a) * r});
        }
        p.polygon(pts, main);
    } else {
        p.ellipse(cx, h * 0.3, h * 0.15, h * 0.15, main);
        p.polygon({{cx - h * 0.15, h * 0.3}, {cx, h * 0.02}, {cx + h * 0.15, h * 0.3}}, main);
        p.ellipse(cx, h * 0.34, h * 0.07, h * 0.09, rgba(255, 240, 150));
    }
    const std::string text = f.look.str("text", "LOGO");
    const int cell = std::max(1, std::min((w - 20) / int(text.size() * 6), h / 20));
    const int tw = int(text.size()) * 6 * cell - cell;
    block_text(p, text, (w - tw) / 2, h - 8 * cell - 4, cell, accent);
    p.outline();
}

// The moon of the game-logo screen; it turns, so its craters sit off-centre.
void moon(Frame& f) {
    Painter p(f.img);
    const double cx = f.img.width / 2.0, cy = f.img.height / 2.0, r = f.img.width / 2.0 - 4;
    p.ellipse(cx, cy, r + 3, r + 3, rgba(255, 250, 220, 60));
    p.ball(cx, cy, r, r, f.look.color(0, rgba(240, 235, 205)));
    Lcg rng(std::uint32_t(f.number));
    for (int k = 0; k < 7; ++k) {
        const double a = rng.below(360) * kPi / 180, d = rng.below(int(r * 0.7));
        p.ellipse(cx + std::cos(a) * d, cy + std::sin(a) * d, 3 + rng.below(6), 3 + rng.below(6), rgba(205, 198, 170));
    }
}

// The menu guide: a little owl; "talk" opens its beak on odd frames, otherwise it blinks.
void guide(Frame& f) {
    Painter p(f.img);
    const Pixel body = f.look.color(0, rgba(150, 110, 70)), belly = f.look.color(1, rgba(230, 210, 170));
    const double cx = f.img.width / 2.0, cy = f.img.height / 2.0;
    const bool talk = f.look.str("mode") == "talk";
    const double bob = (f.index % 2) ? 1 : 0;
    p.ball(cx, cy + 6 + bob, 18, 20, body);
    p.ellipse(cx, cy + 10 + bob, 11, 13, belly);
    p.polygon({{cx - 16, cy - 10 + bob}, {cx - 10, cy - 24 + bob}, {cx - 5, cy - 12 + bob}}, body);
    p.polygon({{cx + 16, cy - 10 + bob}, {cx + 10, cy - 24 + bob}, {cx + 5, cy - 12 + bob}}, body);
    const bool blink = !talk && f.index == f.count - 1;
    for (int s = -1; s <= 1; s += 2) {
        p.ellipse(cx + s * 7, cy - 4 + bob, 6, 6, rgba(255, 255, 255));
        if (blink) p.rect(int(cx + s * 7) - 4, int(cy - 4 + bob), 8, 1, rgba(30, 20, 20));
        else p.ellipse(cx + s * 7, cy - 4 + bob, 2.5, 3, rgba(30, 20, 20));
    }
    const bool open = talk && f.index % 2 == 1;
    p.polygon({{cx - 3, cy + 2 + bob}, {cx + 3, cy + 2 + bob}, {cx, cy + (open ? 9 : 6) + bob}}, rgba(250, 180, 40));
    if (open) p.rect(int(cx) - 1, int(cy + 4 + bob), 2, 2, rgba(120, 30, 30));
    p.outline();
}

}  // namespace

void add_screen_routines(RoutineTable& t) {
    t["plate"] = plate;
    t["cursor"] = cursor;
    t["logo"] = logo;
    t["moon"] = moon;
    t["guide"] = guide;
}

}  // namespace art
