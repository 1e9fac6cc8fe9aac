// Pieces of the heads-up display and the icons of notices: bar frames and fills, heart, magic
// orb, gem, key, hint and countdown icons, patches, the spell slot, the ten orb icons, the suit
// icon and the aura icon. Where a piece has frames, each frame takes the next listed colour.
#include <cmath>

#include "assets/art/routines.hpp"
#include "engine/core/mathx.hpp"

namespace art {

namespace {

using engine::rgba;

using engine::kPi;

Pixel frame_color(const Frame& f, Pixel fallback) {
    return f.look.color(std::size_t(f.index), fallback);
}
double cx_of(const Frame& f) { return f.img.width / 2.0; }
double cy_of(const Frame& f) { return f.img.height / 2.0; }

// A bar's frame: dark trough with a bright rim; the fill sits at (54, 6) inside it.
void bar_frame(Frame& f) {
    Painter p(f.img);
    const Pixel rim = f.look.color(0, rgba(230, 220, 200)),
                tag = f.look.color(1, rgba(200, 60, 70));
    const int w = f.img.width, h = f.img.height;
    p.rect(50, 3, w - 52, h - 6, rgba(20, 16, 28, 230));
    p.frame(50, 3, w - 52, h - 6, rim);
    p.block(0, 0, 52, h, tag);
    p.frame(0, 0, 52, h, shade(tag, 0.5));
    p.rect(4, h / 2 - 1, 44, 2, shade(tag, 1.3));
}

// A bar's fill, stretched by the display; a light stripe on top gives it volume.
void bar_fill(Frame& f) {
    Painter p(f.img);
    const Pixel c = frame_color(f, rgba(220, 50, 60));
    p.rect(0, 0, f.img.width, f.img.height, c);
    p.rect(0, 0, f.img.width, 2, shade(c, 1.4));
    p.rect(0, f.img.height - 2, f.img.width, 2, shade(c, 0.7));
}

void heart(Frame& f) {
    Painter p(f.img);
    const Pixel c = frame_color(f, rgba(230, 40, 60));
    const double w = f.img.width, h = f.img.height;
    p.ellipse(w * 0.32, h * 0.36, w * 0.24, h * 0.24, c);
    p.ellipse(w * 0.68, h * 0.36, w * 0.24, h * 0.24, c);
    p.polygon({{w * 0.1, h * 0.44}, {w * 0.9, h * 0.44}, {w * 0.5, h * 0.92}}, c);
    p.ellipse(w * 0.3, h * 0.3, w * 0.08, h * 0.07, shade(c, 1.6));
    p.outline();
}

// A round orb with a shine (the magic orb; frame colours for normal and discount).
void orb(Frame& f) {
    Painter p(f.img);
    const Pixel c = frame_color(f, rgba(70, 120, 240));
    p.ball(cx_of(f), cy_of(f), f.img.width / 2.0 - 2, f.img.height / 2.0 - 2, c);
    p.ellipse(cx_of(f) - f.img.width * 0.14, cy_of(f) - f.img.height * 0.16, 2, 2,
              rgba(255, 255, 255));
    p.outline();
}

// A cut gem; frame colours for the six values.
void gem(Frame& f) {
    Painter p(f.img);
    const Pixel c = frame_color(f, rgba(60, 220, 120));
    const double w = f.img.width, h = f.img.height;
    p.polygon({{w * 0.2, h * 0.35},
               {w * 0.35, h * 0.12},
               {w * 0.65, h * 0.12},
               {w * 0.8, h * 0.35},
               {w * 0.5, h * 0.9}},
              c);
    p.polygon({{w * 0.2, h * 0.35}, {w * 0.8, h * 0.35}, {w * 0.5, h * 0.9}}, shade(c, 0.78));
    p.polygon({{w * 0.35, h * 0.35}, {w * 0.5, h * 0.12}, {w * 0.65, h * 0.35}}, shade(c, 1.35));
    p.outline();
}

void key(Frame& f) {
    Painter p(f.img);
    const Pixel c = frame_color(f, rgba(240, 200, 60));
    const double w = f.img.width, h = f.img.height;
    p.ring(w * 0.3, h * 0.35, w * 0.2, h * 0.2, 3, c);
    p.thick_line(w * 0.42, h * 0.47, w * 0.8, h * 0.85, 1.6, c);
    p.thick_line(w * 0.66, h * 0.7, w * 0.78, h * 0.6, 1.3, c);
    p.outline();
}

// The puzzle-hint icon: a jigsaw piece.
void puzzle(Frame& f) {
    Painter p(f.img);
    const Pixel c = frame_color(f, rgba(250, 150, 40));
    const double w = f.img.width, h = f.img.height;
    p.block(int(w * 0.15), int(h * 0.3), int(w * 0.6), int(h * 0.55), c);
    p.ball(w * 0.45, h * 0.24, w * 0.13, h * 0.13, c);
    p.ball(w * 0.8, h * 0.57, w * 0.13, h * 0.13, c);
    p.outline();
}

// The countdown icon: an hourglass.
void hourglass(Frame& f) {
    Painter p(f.img);
    const Pixel glass = rgba(220, 240, 255), sand = frame_color(f, rgba(240, 200, 90));
    const double w = f.img.width, h = f.img.height;
    p.polygon({{w * 0.2, h * 0.15},
               {w * 0.8, h * 0.15},
               {w * 0.52, h * 0.5},
               {w * 0.8, h * 0.85},
               {w * 0.2, h * 0.85},
               {w * 0.48, h * 0.5}},
              glass);
    p.polygon({{w * 0.3, h * 0.85}, {w * 0.7, h * 0.85}, {w * 0.5, h * 0.6}}, sand);
    p.rect(int(w * 0.12), int(h * 0.08), int(w * 0.76), 2, rgba(140, 90, 50));
    p.rect(int(w * 0.12), int(h * 0.88), int(w * 0.76), 2, rgba(140, 90, 50));
    p.outline();
}

// A cloth patch with stitches; frame colours for the five patches.
void patch(Frame& f) {
    Painter p(f.img);
    const Pixel c = frame_color(f, rgba(200, 90, 160));
    const int w = f.img.width, h = f.img.height;
    p.block(3, 3, w - 6, h - 6, c);
    for (int x = 5; x < w - 5; x += 3)
        p.dot(x, 5, rgba(255, 255, 255)), p.dot(x, h - 6, rgba(255, 255, 255));
    for (int y = 5; y < h - 5; y += 3)
        p.dot(5, y, rgba(255, 255, 255)), p.dot(w - 6, y, rgba(255, 255, 255));
    p.outline();
}

// The frame of a spell slot.
void slot(Frame& f) {
    Painter p(f.img);
    const Pixel c = f.look.color(0, rgba(200, 190, 230));
    const int w = f.img.width, h = f.img.height;
    p.rect(2, 2, w - 4, h - 4, rgba(20, 16, 40, 170));
    p.frame(2, 2, w - 4, h - 4, c);
    p.frame(4, 4, w - 8, h - 8, shade(c, 0.6));
}

// The ten orb icons, one frame each, in orb order: wind, fire, nova, bubble, lightning, dig,
// filler, healing, hero, barrier. With "order": "items" the frames follow the orbs' item numbers
// instead (items 0..7, then lightning and barrier), as the menu's orb sheet does.
void orb_icon(Frame& f) {
    static const int by_item[10] = {0, 1, 2, 3, 5, 6, 7, 8, 4, 9};
    static const Pixel tint[10] = {rgba(150, 230, 240), rgba(250, 110, 40), rgba(240, 90, 210),
                                   rgba(70, 150, 250),  rgba(250, 220, 60), rgba(170, 120, 60),
                                   rgba(120, 90, 50),   rgba(90, 220, 110), rgba(250, 200, 80),
                                   rgba(170, 210, 255)};
    Painter p(f.img);
    const int k = f.look.str("order") == "items" ? by_item[f.index % 10] : f.index % 10;
    const double cx = cx_of(f), cy = cy_of(f), R = f.img.width / 2.0 - 3;
    p.ball(cx, cy, R, R, tint[k]);
    const Pixel mark = rgba(255, 255, 255);
    switch (k) {
        case 0:
            p.ring(cx, cy, R * 0.5, R * 0.5, 1.5, mark);
            break;
        case 1:
            p.polygon({{cx - 4, cy + 5}, {cx, cy - 7}, {cx + 4, cy + 5}}, rgba(255, 240, 150));
            break;
        case 2:
            for (int i = 0; i < 4; ++i)
                p.thick_line(cx, cy, cx + std::cos(i * kPi / 2 + 0.78) * R * 0.6,
                             cy + std::sin(i * kPi / 2 + 0.78) * R * 0.6, 1, mark);
            break;
        case 3:
            p.ring(cx, cy, R * 0.45, R * 0.45, 1.2, mark), p.dot(int(cx) - 2, int(cy) - 2, mark);
            break;
        case 4:
            p.thick_line(cx + 3, cy - 7, cx - 2, cy, 1, mark),
                p.thick_line(cx - 2, cy, cx + 2, cy, 1, mark),
                p.thick_line(cx + 2, cy, cx - 3, cy + 7, 1, mark);
            break;
        case 5:
            p.rect(int(cx) - 1, int(cy) - 7, 2, 9, mark),
                p.rect(int(cx) - 4, int(cy) + 2, 8, 4, mark);
            break;
        case 6:
            p.ellipse(cx, cy + 2, R * 0.5, R * 0.3, rgba(230, 200, 150));
            break;
        case 7:
            p.rect(int(cx) - 2, int(cy) - 6, 4, 12, mark),
                p.rect(int(cx) - 6, int(cy) - 2, 12, 4, mark);
            break;
        case 8:
            p.polygon({{cx, cy - 7},
                       {cx + 2, cy - 2},
                       {cx + 7, cy - 2},
                       {cx + 3, cy + 2},
                       {cx + 5, cy + 7},
                       {cx, cy + 4},
                       {cx - 5, cy + 7},
                       {cx - 3, cy + 2},
                       {cx - 7, cy - 2},
                       {cx - 2, cy - 2}},
                      mark);
            break;
        default:
            p.polygon({{cx - 6, cy - 6},
                       {cx + 6, cy - 6},
                       {cx + 5, cy + 2},
                       {cx, cy + 7},
                       {cx - 5, cy + 2}},
                      mark);
            break;
    }
    p.outline();
}

// One frame per suit: the suit's hat over its folded dress. The look lists three colours per
// suit (hat, dress, trim).
void suit_icon(Frame& f) {
    Painter p(f.img);
    const std::size_t k = std::size_t(f.index) * 3;
    const Pixel hat = f.look.color(k, rgba(90, 58, 142)),
                dress = f.look.color(k + 1, rgba(123, 79, 184)),
                trim = f.look.color(k + 2, rgba(240, 192, 64));
    const double w = f.img.width, h = f.img.height;
    p.slab({{w * 0.3, h * 0.45}, {w * 0.7, h * 0.45}, {w * 0.85, h * 0.92}, {w * 0.15, h * 0.92}},
           dress);
    p.rect(int(w * 0.17), int(h * 0.85), int(w * 0.66), 2, trim);
    p.ball(w * 0.5, h * 0.42, w * 0.42, h * 0.08, hat);
    p.slab({{w * 0.22, h * 0.4},
            {w * 0.78, h * 0.4},
            {w * 0.6, h * 0.15},
            {w * 0.7, h * 0.04},
            {w * 0.45, h * 0.14}},
           hat);
    p.rect(int(w * 0.25), int(h * 0.33), int(w * 0.5), 2, trim);
    p.outline();
}

}  // namespace

void add_hud_routines(RoutineTable& t) {
    t["bar_frame"] = bar_frame;
    t["bar_fill"] = bar_fill;
    t["heart"] = heart;
    t["orb"] = orb;
    t["gem"] = gem;
    t["key"] = key;
    t["puzzle_icon"] = puzzle;
    t["hourglass"] = hourglass;
    t["patch"] = patch;
    t["slot"] = slot;
    t["orb_icon"] = orb_icon;
    t["suit_icon"] = suit_icon;
}

}  // namespace art
