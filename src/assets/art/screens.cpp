// Pictures of the screens around the game: the maker's and the game's logos, the moon of the
// logo screen, the frames of questions and answers, the cursor, the place-name plate, the
// little guide of the menu information box, and the save and load screens' slot cards, their
// small icons and their buttons.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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
        case 'C':
            return " ### #   ##    #    #    #   # ### ";
        case 'T':
            return "#####  #    #    #    #    #    #  ";
        case 'Y':
            return "#   ##   # # #   #    #    #    #  ";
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

// A slot card of the save and load screens: a dark plate with a double rim; frame 1, a game in
// glory mode, has an ember-red fill and a gold rim so the mode reads at a glance.
void slot_card(Frame& f) {
    Painter p(f.img);
    const bool glory = f.index % 2 == 1;
    const Pixel fill = glory ? f.look.color(2, rgba(90, 24, 30, 235))
                             : f.look.color(0, rgba(30, 26, 60, 235)),
                edge = glory ? f.look.color(3, rgba(255, 200, 80))
                             : f.look.color(1, rgba(200, 190, 230));
    const int w = f.img.width, h = f.img.height, r = std::min(10, std::min(w, h) / 3);
    p.rect(r, 0, w - 2 * r, h, fill);
    p.rect(0, r, w, h - 2 * r, fill);
    for (const auto& [x, y] : {std::pair{r, r}, {w - r, r}, {r, h - r}, {w - r, h - r}})
        p.ellipse(x, y, r, r, fill);
    for (int k : {1, 5}) {
        const Pixel c = k == 1 ? edge : with_alpha(edge, 110);
        p.rect(r, k, w - 2 * r, 2, c), p.rect(r, h - k - 2, w - 2 * r, 2, c);
        p.rect(k, r, 2, h - 2 * r, c), p.rect(w - k - 2, r, 2, h - 2 * r, c);
    }
}

// The card's three small icons: frame 0 a heart (hit points), 1 a magic drop, 2 the oneiric
// objects' crescent.
void card_icons(Frame& f) {
    Painter p(f.img);
    const double w = f.img.width, h = f.img.height, cx = w / 2, cy = h / 2;
    switch (f.index % 3) {
        case 0:
            p.ball(cx - w * 0.2, cy - h * 0.12, w * 0.24, h * 0.24, rgba(230, 50, 70));
            p.ball(cx + w * 0.2, cy - h * 0.12, w * 0.24, h * 0.24, rgba(230, 50, 70));
            p.polygon({{cx - w * 0.43, cy - h * 0.05},
                       {cx + w * 0.43, cy - h * 0.05},
                       {cx, cy + h * 0.42}},
                      rgba(230, 50, 70));
            break;
        case 1:
            p.polygon(
                {{cx, cy - h * 0.45}, {cx - w * 0.3, cy + h * 0.05}, {cx + w * 0.3, cy + h * 0.05}},
                rgba(70, 130, 240));
            p.ball(cx, cy + h * 0.12, w * 0.3, h * 0.3, rgba(70, 130, 240));
            break;
        default:
            p.ball(cx, cy, w * 0.42, h * 0.42, rgba(200, 150, 255));
            p.ellipse(cx + w * 0.2, cy - h * 0.12, w * 0.32, h * 0.32, rgba(0, 0, 0, 0));
            break;
    }
    p.outline();
}

// The bracelet of the card, one frame per level 0 to 6: a band that gains a gem with each level.
void bracelet_icon(Frame& f) {
    Painter p(f.img);
    const double w = f.img.width, h = f.img.height, cx = w / 2, cy = h / 2;
    p.ellipse(cx, cy, w * 0.44, h * 0.3, rgba(200, 170, 90));
    p.ellipse(cx, cy, w * 0.3, h * 0.16, rgba(0, 0, 0, 0));
    const Pixel gems[] = {rgba(255, 64, 96),  rgba(160, 96, 255), rgba(64, 160, 255),
                          rgba(64, 224, 128), rgba(240, 208, 64), rgba(230, 230, 240)};
    for (int k = 0; k < f.index && k < 6; ++k) {
        const double a = kPi * (0.15 + 0.7 * k / 5.0);
        p.ellipse(cx - std::cos(a) * w * 0.37, cy + std::sin(a) * h * 0.24, 2, 2, gems[k]);
    }
    p.outline();
}

// The play-time clock: a round face with two hands.
void clock_icon(Frame& f) {
    Painter p(f.img);
    const double w = f.img.width, h = f.img.height, cx = w / 2, cy = h / 2;
    p.ellipse(cx, cy, w * 0.44, h * 0.44, rgba(240, 235, 215));
    p.line(cx, cy, cx, cy - h * 0.32, rgba(40, 30, 40));
    p.line(cx, cy, cx + w * 0.24, cy, rgba(40, 30, 40));
    p.outline();
}

// The death count's little skull.
void skull_icon(Frame& f) {
    Painter p(f.img);
    const double w = f.img.width, h = f.img.height, cx = w / 2, cy = h / 2;
    p.ellipse(cx, cy - h * 0.08, w * 0.4, h * 0.34, rgba(235, 230, 220));
    p.rect(int(cx - w * 0.22), int(cy + h * 0.15), int(w * 0.44), int(h * 0.25),
           rgba(235, 230, 220));
    for (int s = -1; s <= 1; s += 2)
        p.ellipse(cx + s * w * 0.16, cy - h * 0.06, w * 0.1, h * 0.1, rgba(30, 20, 30));
    p.outline();
}

// A screen button: a plate, frame 1 lit for the highlighted button.
void button(Frame& f) {
    Painter p(f.img);
    const bool lit = f.index % 2 == 1;
    const Pixel fill = lit ? f.look.color(2, rgba(120, 90, 190, 240))
                           : f.look.color(0, rgba(40, 30, 70, 230)),
                edge = lit ? f.look.color(3, rgba(255, 240, 140))
                           : f.look.color(1, rgba(200, 180, 130));
    const int w = f.img.width, h = f.img.height, r = std::min(8, std::min(w, h) / 3);
    p.rect(r, 0, w - 2 * r, h, fill);
    p.rect(0, r, w, h - 2 * r, fill);
    for (const auto& [x, y] : {std::pair{r, r}, {w - r, r}, {r, h - r}, {w - r, h - r}})
        p.ellipse(x, y, r, r, fill);
    p.rect(r, 1, w - 2 * r, 2, edge), p.rect(r, h - 3, w - 2 * r, 2, edge);
    p.rect(1, r, 2, h - 2 * r, edge), p.rect(w - 3, r, 2, h - 2 * r, edge);
}

// The pause's sign-in icon: a head and shoulders. Frame 0 (no service) is grey and struck
// through, frame 1 (nobody signed in) a dim blue, frame 2 (signed in) gold with a green light.
void sign_in_icon(Frame& f) {
    Painter p(f.img);
    const double w = f.img.width, h = f.img.height, cx = w / 2;
    const int state = f.index % 3;
    const Pixel body = state == 0   ? rgba(150, 150, 160)
                       : state == 1 ? rgba(120, 150, 210)
                                    : rgba(240, 200, 90);
    p.ellipse(cx, h * 0.32, w * 0.2, h * 0.2, body);
    p.ellipse(cx, h * 0.95, w * 0.4, h * 0.36, body);
    p.outline();
    if (state == 0) p.thick_line(w * 0.15, h * 0.85, w * 0.85, h * 0.15, 1.5, rgba(220, 60, 60));
    if (state == 2) p.ball(w * 0.8, h * 0.22, w * 0.13, h * 0.13, rgba(80, 220, 110));
}

// The touch pad's stick base: a dark disc inside a light rim with a chevron at each of the four
// straight directions, so the thumb knows where it steers.
void touch_stick(Frame& f) {
    Painter p(f.img);
    const double cx = f.img.width / 2.0, cy = f.img.height / 2.0, r = f.img.width / 2.0 - 4;
    const Pixel rim = f.look.color(0, rgba(235, 235, 245)),
                fill = f.look.color(1, rgba(40, 40, 60));
    p.ellipse(cx, cy, r, r, fill);
    p.ring(cx, cy, r, r, r * 0.06, rim);
    p.ring(cx, cy, r * 0.32, r * 0.32, r * 0.03, with_alpha(rim, 160));
    for (int k = 0; k < 4; ++k) {
        const double a = k * kPi / 2, ca = std::cos(a), sa = -std::sin(a);
        const double tip = r * 0.86, base = r * 0.62, half = r * 0.14;
        p.polygon({{cx + ca * tip, cy + sa * tip},
                   {cx + ca * base - sa * half, cy + sa * base + ca * half},
                   {cx + ca * base + sa * half, cy + sa * base - ca * half}},
                  rim);
    }
}

// One round face button per frame, its letter from "text" (one letter a frame) and its colour
// from the colour list, in the order of the frames.
void touch_button(Frame& f) {
    Painter p(f.img);
    const std::string letters = f.look.str("text", "YAXB");
    const std::size_t i = std::size_t(f.index);
    const Pixel face = f.look.color(i, rgba(200, 200, 210));
    const double cx = f.img.width / 2.0, cy = f.img.height / 2.0, r = f.img.width / 2.0 - 3;
    p.ball(cx, cy, r, r, face);
    p.ring(cx, cy, r, r, std::max(2.0, r * 0.06), rgba(245, 245, 250));
    const int cell = std::max(1, f.img.height / 14);
    const std::string letter = i < letters.size() ? letters.substr(i, 1) : "";
    block_text(p, letter, int(cx - 2.5 * cell), int(cy - 3.5 * cell), cell, rgba(255, 255, 255));
}

// A flat menu button per frame, its word from "text" (words split by "|").
void touch_menu(Frame& f) {
    Painter p(f.img);
    std::vector<std::string> words{""};
    for (char ch : f.look.str("text", "SELECT|START")) {
        if (ch == '|')
            words.emplace_back();
        else
            words.back().push_back(ch);
    }
    const std::string word = std::size_t(f.index) < words.size() ? words[f.index] : "";
    const int w = f.img.width, h = f.img.height, r = h / 2 - 2;
    const Pixel fill = f.look.color(0, rgba(70, 70, 90)), edge = rgba(235, 235, 245);
    p.rect(r, 2, w - 2 * r, h - 4, fill);
    p.ellipse(r + 1, h / 2.0, r, r, fill);
    p.ellipse(w - r - 1, h / 2.0, r, r, fill);
    p.rect(r, 2, w - 2 * r, 3, edge), p.rect(r, h - 5, w - 2 * r, 3, edge);
    const int cell = std::max(1, std::min(h / 12, (w - 2 * r) / std::max(1, int(word.size()) * 6)));
    const int tw = int(word.size()) * 6 * cell - cell;
    block_text(p, word, (w - tw) / 2, (h - 7 * cell) / 2, cell, rgba(255, 255, 255));
}

// The pad's size button: a magnifying glass.
void loupe(Frame& f) {
    Painter p(f.img);
    const double w = f.img.width, h = f.img.height;
    const Pixel metal = f.look.color(0, rgba(235, 235, 245));
    p.thick_line(w * 0.58, h * 0.58, w * 0.88, h * 0.88, w * 0.07, metal);
    p.ellipse(w * 0.4, h * 0.4, w * 0.28, h * 0.28, rgba(150, 200, 255, 180));
    p.ring(w * 0.4, h * 0.4, w * 0.3, h * 0.3, w * 0.07, metal);
    p.outline();
}

// The console's frozen screen: a pad seen from above, its grips, sticks, d-pad and the four face
// buttons; on odd frames the A button lights, asking for a press.
void controller(Frame& f) {
    Painter p(f.img);
    const double w = f.img.width, h = f.img.height, cx = w / 2, cy = h / 2;
    const Pixel body = f.look.color(0, rgba(70, 74, 84)), dark = rgba(30, 32, 38);
    for (int s = -1; s <= 1; s += 2)
        p.ellipse(cx + s * w * 0.3, cy + h * 0.12, w * 0.18, h * 0.36, body);
    p.ellipse(cx, cy - h * 0.04, w * 0.4, h * 0.3, body);
    p.ball(cx - w * 0.26, cy - h * 0.08, w * 0.07, w * 0.07, dark);
    p.ball(cx + w * 0.12, cy + h * 0.14, w * 0.07, w * 0.07, dark);
    const double dx = cx - w * 0.12, dy = cy + h * 0.14, arm = w * 0.045;
    p.rect(int(dx - arm), int(dy - arm / 3), int(2 * arm), int(arm * 2 / 3), dark);
    p.rect(int(dx - arm / 3), int(dy - arm), int(arm * 2 / 3), int(2 * arm), dark);
    const double bx = cx + w * 0.26, by = cy - h * 0.08, gap = w * 0.05, r = w * 0.028;
    const bool lit = f.index % 2 == 1;
    p.ball(bx, by + gap, r, r, lit ? rgba(140, 255, 140) : rgba(60, 170, 70));  // A
    p.ball(bx + gap, by, r, r, rgba(200, 60, 60));                              // B
    p.ball(bx - gap, by, r, r, rgba(60, 110, 210));                             // X
    p.ball(bx, by - gap, r, r, rgba(220, 190, 60));                             // Y
    p.ball(cx, cy - h * 0.2, w * 0.04, w * 0.04, rgba(220, 220, 230));
    p.outline();
}

}  // namespace

void add_screen_routines(RoutineTable& t) {
    t["plate"] = plate;
    t["cursor"] = cursor;
    t["logo"] = {logo, check_logo};
    t["moon"] = moon;
    t["guide"] = guide;
    t["slot_card"] = slot_card;
    t["card_icons"] = card_icons;
    t["bracelet_icon"] = bracelet_icon;
    t["clock_icon"] = clock_icon;
    t["skull_icon"] = skull_icon;
    t["button"] = button;
    t["sign_in_icon"] = sign_in_icon;
    t["touch_stick"] = touch_stick;
    t["touch_button"] = touch_button;
    t["touch_menu"] = touch_menu;
    t["loupe"] = loupe;
    t["controller"] = controller;
}

}  // namespace art
