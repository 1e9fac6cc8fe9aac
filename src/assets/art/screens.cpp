// Pictures of the screens around the game: the maker's and the game's logos, the moon of the
// logo screen, the frames of questions and answers, the cursor, the place-name plate and the
// little guide of the menu information box.
#include <algorithm>
#include <cmath>
#include <string>

#include "assets/art/routines.hpp"
#include "engine/core/mathx.hpp"

namespace art {

namespace {

using engine::rgba;

using engine::kPi;

// A rounded, bordered plate: question frames, answer frames, the place banner.
void plate(Frame& f) {
    Painter p(f.img);
    const Pixel fill = f.look.color(0, rgba(40, 30, 70, 230)),
                edge = f.look.color(1, rgba(230, 210, 150));
    const int w = f.img.width, h = f.img.height, r = std::min(8, std::min(w, h) / 3);
    p.rect(r, 0, w - 2 * r, h, fill);
    p.rect(0, r, w, h - 2 * r, fill);
    for (const auto& [x, y] : {std::pair{r, r}, {w - r, r}, {r, h - r}, {w - r, h - r}})
        p.ellipse(x, y, r, r, fill);
    p.rect(r, 1, w - 2 * r, 2, edge), p.rect(r, h - 3, w - 2 * r, 2, edge);
    p.rect(1, r, 2, h - 2 * r, edge), p.rect(w - 3, r, 2, h - 2 * r, edge);
    if (f.look.integer("gem", 0)) p.ball(r + 14, h / 2.0, 8, 8, rgba(120, 200, 255));
}

// The blinking cursor: a bright bracket pair around an answer; frame 1 is the dim blink.
void cursor(Frame& f) {
    Painter p(f.img);
    const Pixel c =
        f.index % 2 ? f.look.color(1, rgba(200, 170, 90)) : f.look.color(0, rgba(255, 240, 140));
    const int w = f.img.width, h = f.img.height;
    for (int i = 0; i < 3; ++i) {
        p.polygon({{2.0 + i * 3, h / 2.0}, {10.0 + i * 3, h * 0.2}, {10.0 + i * 3, h * 0.8}},
                  with_alpha(c, 255 - i * 60));
        p.polygon(
            {{w - 2.0 - i * 3, h / 2.0}, {w - 10.0 - i * 3, h * 0.2}, {w - 10.0 - i * 3, h * 0.8}},
            with_alpha(c, 255 - i * 60));
    }
}

// Block capitals for logo texts, 5 x 7 cells each; a letter not listed draws as a plain block.
const char* glyph(char c) {
    switch (c) {
        case 'A':
            return " ### #   ##   #######   ##   ##   #";
        case 'B':
            return "#### #   ##   ##### #   ##   ##### ";
        case 'E':
            return "######    #    #### #    #    #####";
        case 'I':
            return "#####  #    #    #    #    #  #####";
        case 'L':
            return "#    #    #    #    #    #    #####";
        case 'M':
            return "#   ### ### # ## # ##   ##   ##   #";
        case 'N':
            return "#   ###  ###  ## # ##  ###  ###   #";
        case 'O':
            return " ### #   ##   ##   ##   ##   # ### ";
        case 'P':
            return "#### #   ##   ##### #    #    #    ";
        case 'R':
            return "#### #   ##   ##### # #  #  # #   #";
        case 'S':
            return " #####    #     ###     #    ##### ";
        case 'V':
            return "#   ##   ##   ##   # # #  # #   #  ";
        case 'X':
            return "#   ##   # # #   #   # # #   ##   #";
        default:
            return "###################################";
    }
}

// Solid letter cells, lit at the top and darker toward the baseline like embers; a drop shadow
// of the same cells keeps the letters apart from whatever is drawn behind them.
void block_text(Painter& p, const std::string& text, int x, int y, int cell, Pixel c) {
    const int shadow = std::max(1, cell / 3);
    for (int pass = 0; pass < 2; ++pass) {
        int lx = x;
        for (char ch : text) {
            const char* g = ch == ' ' ? nullptr : glyph(ch);
            for (int r = 0; g && r < 7; ++r) {
                const Pixel row = pass ? shade(c, 1.3 - r * 0.09) : rgba(20, 10, 30, 200);
                for (int q = 0; q < 5; ++q)
                    if (g[r * 5 + q] == '#')
                        p.rect(lx + q * cell + (pass ? 0 : shadow),
                               y + r * cell + (pass ? 0 : shadow), cell, cell, row);
            }
            lx += 6 * cell;
        }
    }
}

// The game's emblem: an ember flame of three nested tongues, its round foot at (cx, cy).
void flame(Painter& p, double cx, double cy, double r, Pixel main) {
    const Pixel tones[] = {shade(main, 0.75), main, rgba(255, 236, 150)};
    for (int k = 0; k < 3; ++k) {
        const double s = r * (1.0 - k * 0.3), foot = cy + k * r * 0.12;
        p.ellipse(cx, foot, s, s, tones[k]);
        p.polygon({{cx - s * 0.97, foot - s * 0.25},
                   {cx - s * 0.15, foot - s * 2.3},
                   {cx + s * 0.35, foot - s * 1.4},
                   {cx + s * 0.97, foot - s * 0.25}},
                  tones[k]);
    }
}

// A logo: an emblem (a flame for the game, a star for the maker) over its name in block capitals.
// The flame sits in the middle of the picture so that it lands inside the moon drawn behind the
// logo; the name sits along the bottom edge, clear of both.
void logo(Frame& f) {
    Painter p(f.img);
    const Pixel main = f.look.color(0, rgba(255, 150, 50)),
                accent = f.look.color(1, rgba(120, 60, 180));
    const int w = f.img.width, h = f.img.height;
    const double cx = w / 2.0;
    const std::string text = f.look.str("text", "LOGO");
    const int columns = std::max(1, int(text.size()) * 6);
    const int cell = std::max(1, std::min((w - 20) / columns, h / 20));
    const int tw = int(text.size()) * 6 * cell - cell, ty = h - 8 * cell - 4;
    if (f.look.str("emblem") == "star") {
        Points pts;
        for (int k = 0; k < 10; ++k) {
            const double a = -kPi / 2 + k * kPi / 5, r = k % 2 ? h * 0.12 : h * 0.28;
            pts.push_back({cx + std::cos(a) * r, h * 0.32 + std::sin(a) * r});
        }
        p.polygon(pts, main);
    } else {
        const double r = std::min(h * 0.11, (ty - 8) / 3.4);
        flame(p, cx, std::min(h * 0.5, ty - 8 - r), r, main);
    }
    block_text(p, text, (w - tw) / 2, ty, cell, accent);
    p.outline();
}

// The name is what the player reads on the logo screen: a logo without one is a mistake in the
// catalogue, not a picture.
std::string check_logo(const Look& look, int, int) {
    return look.str("text", "LOGO").empty() ? "logo text is empty" : "";
}

// The moon of the game-logo screen. It turns, so its light is the same all round (a lit face
// darkening toward the rim, inside a soft glow) and only the off-centre craters show the turning.
void moon(Frame& f) {
    const double cx = f.img.width / 2.0, cy = f.img.height / 2.0, r = f.img.width / 2.0 - 10;
    const Pixel face = f.look.color(0, rgba(240, 235, 205)), rim = shade(face, 0.8);
    for (int y = 0; y < f.img.height; ++y)
        for (int x = 0; x < f.img.width; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
            if (d <= 1)
                f.img.at(x, y) = mix(face, rim, d * d * d);
            else if (d < 1 + 9 / r)
                f.img.at(x, y) = with_alpha(face, int(70 * (1 + 9 / r - d) * r / 9));
        }
    Painter p(f.img);
    Lcg rng(std::uint32_t(f.number));
    for (int k = 0; k < 7; ++k) {
        const double a = rng.below(360) * kPi / 180, d = rng.below(int(r * 0.7));
        const double rx = 3 + rng.below(6) * r / 60, ry = 3 + rng.below(6) * r / 60;
        const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
        p.ellipse(x, y, rx, ry, shade(face, 0.82));
        p.ellipse(x + rx * 0.15, y + ry * 0.15, rx * 0.75, ry * 0.75, shade(face, 0.9));
    }
}

// The menu guide: a little owl; "talk" opens its beak on odd frames, otherwise it blinks.
void guide(Frame& f) {
    Painter p(f.img);
    const Pixel body = f.look.color(0, rgba(150, 110, 70)),
                belly = f.look.color(1, rgba(230, 210, 170));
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
        if (blink)
            p.rect(int(cx + s * 7) - 4, int(cy - 4 + bob), 8, 1, rgba(30, 20, 20));
        else
            p.ellipse(cx + s * 7, cy - 4 + bob, 2.5, 3, rgba(30, 20, 20));
    }
    const bool open = talk && f.index % 2 == 1;
    p.polygon({{cx - 3, cy + 2 + bob}, {cx + 3, cy + 2 + bob}, {cx, cy + (open ? 9 : 6) + bob}},
              rgba(250, 180, 40));
    if (open) p.rect(int(cx) - 1, int(cy + 4 + bob), 2, 2, rgba(120, 30, 30));
    p.outline();
}

}  // namespace

void add_screen_routines(RoutineTable& t) {
    t["plate"] = plate;
    t["cursor"] = cursor;
    t["logo"] = {logo, check_logo};
    t["moon"] = moon;
    t["guide"] = guide;
}

}  // namespace art
