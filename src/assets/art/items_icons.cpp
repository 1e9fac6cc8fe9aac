// The icons the chests and the grants show in their notices: heaps of gems that grow with the
// amount, the letter, the teddy bear, the upgrades of HP and MP, the potion bag's capacity and
// the witch's sixth bracelet.
#include <algorithm>
#include <cmath>

#include "assets/art/routines.hpp"
#include "engine/core/mathx.hpp"

namespace art {

namespace {

using engine::rgba;

void one_gem(Painter& p, double cx, double cy, double r, Pixel c) {
    p.polygon({{cx - r, cy - r * 0.3},
               {cx - r * 0.5, cy - r},
               {cx + r * 0.5, cy - r},
               {cx + r, cy - r * 0.3},
               {cx, cy + r}},
              c);
    p.polygon({{cx - r, cy - r * 0.3}, {cx + r, cy - r * 0.3}, {cx, cy + r}}, shade(c, 0.78));
    p.polygon({{cx - r * 0.5, cy - r * 0.3}, {cx, cy - r}, {cx + r * 0.5, cy - r * 0.3}},
              shade(c, 1.35));
}

// Option "gems": how many stones lie in the heap; they pile from the bottom row up.
void gem_heap(Frame& f) {
    Painter p(f.img);
    const double w = f.img.width, h = f.img.height;
    const int count = std::clamp(f.look.integer("gems", 1), 1, 15);
    const Pixel colours[] = {f.look.color(0, rgba(60, 220, 120)),
                             f.look.color(1, rgba(80, 170, 255)),
                             f.look.color(2, rgba(240, 90, 160))};
    const double r = count == 1 ? w * 0.3 : count <= 3 ? w * 0.2 : w * 0.13;
    // Rows of 5, 4, 3, 2, 1 stones from the bottom, each row half a stone in.
    int placed = 0;
    for (int row = 0; placed < count; ++row) {
        const int in_row = std::min(5 - row, count - placed);
        const double y = h - r * 1.2 - row * r * 1.3;
        const double x0 = w / 2 - (in_row - 1) * r;
        for (int k = 0; k < in_row; ++k, ++placed)
            one_gem(p, x0 + k * r * 2, y, r, colours[(placed * 7 + row) % 3]);
        if (row == 4) break;
    }
    p.outline();
}

void letter(Frame& f) {
    Painter p(f.img);
    const double w = f.img.width, h = f.img.height;
    const Pixel paper = rgba(245, 238, 215), fold = rgba(200, 188, 160);
    p.rect(int(w * 0.12), int(h * 0.26), int(w * 0.76), int(h * 0.5), paper);
    p.line(w * 0.12, h * 0.26, w * 0.5, h * 0.55, fold);
    p.line(w * 0.88, h * 0.26, w * 0.5, h * 0.55, fold);
    p.ball(w * 0.5, h * 0.55, w * 0.08, h * 0.08, rgba(190, 40, 50));  // the seal
    p.outline();
}

void teddy_bear(Frame& f) {
    Painter p(f.img);
    const double w = f.img.width, h = f.img.height;
    const Pixel fur = f.look.color(0, rgba(180, 120, 70)), snout = rgba(235, 205, 165);
    for (double x : {0.3, 0.7}) p.ball(w * x, h * 0.18, w * 0.1, h * 0.1, fur);      // ears
    for (double x : {0.22, 0.78}) p.ball(w * x, h * 0.62, w * 0.1, h * 0.12, fur);   // arms
    for (double x : {0.34, 0.66}) p.ball(w * x, h * 0.86, w * 0.12, h * 0.09, fur);  // feet
    p.ball(w * 0.5, h * 0.66, w * 0.24, h * 0.24, fur);
    p.ball(w * 0.5, h * 0.34, w * 0.22, h * 0.2, fur);
    p.ellipse(w * 0.5, h * 0.4, w * 0.09, h * 0.07, snout);
    p.dot(int(w * 0.42), int(h * 0.3), rgba(30, 20, 20));
    p.dot(int(w * 0.58), int(h * 0.3), rgba(30, 20, 20));
    p.dot(int(w * 0.5), int(h * 0.38), rgba(30, 20, 20));
    p.outline();
}

void arrow_up(Painter& p, double cx, double cy, double s, Pixel c) {
    p.polygon({{cx, cy - s}, {cx + s * 0.8, cy}, {cx - s * 0.8, cy}}, c);
    p.rect(int(cx - s * 0.3), int(cy), int(std::ceil(s * 0.6)), int(s * 0.8), c);
}

void heart_shape(Painter& p, double cx, double cy, double s, Pixel c) {
    p.ellipse(cx - s * 0.45, cy - s * 0.25, s * 0.5, s * 0.5, c);
    p.ellipse(cx + s * 0.45, cy - s * 0.25, s * 0.5, s * 0.5, c);
    p.polygon({{cx - s * 0.92, cy - s * 0.1}, {cx + s * 0.92, cy - s * 0.1}, {cx, cy + s}}, c);
}

// Frame 0 the big upgrade (a heart and a magic orb together), 1 the MP upgrade (a blue orb),
// 2 the HP upgrade (a heart); each with a rising arrow.
void upgrade(Frame& f) {
    Painter p(f.img);
    const double w = f.img.width, h = f.img.height;
    const Pixel red = rgba(230, 50, 70), blue = rgba(70, 130, 245), up = rgba(250, 230, 90);
    switch (f.index % 3) {
        case 0:
            heart_shape(p, w * 0.36, h * 0.52, w * 0.24, red);
            p.ball(w * 0.66, h * 0.58, w * 0.2, h * 0.2, blue);
            arrow_up(p, w * 0.5, h * 0.2, w * 0.16, up);
            break;
        case 1:
            p.ball(w * 0.46, h * 0.58, w * 0.28, h * 0.28, blue);
            arrow_up(p, w * 0.78, h * 0.26, w * 0.14, up);
            break;
        default:
            heart_shape(p, w * 0.44, h * 0.56, w * 0.3, red);
            arrow_up(p, w * 0.8, h * 0.26, w * 0.14, up);
            break;
    }
    p.outline();
}

// The potion bag grown: a bag with a potion in front, blue (frame 0) or red (frame 1).
void capacity(Frame& f) {
    Painter p(f.img);
    const double w = f.img.width, h = f.img.height;
    const Pixel bag = rgba(150, 100, 60);
    p.ball(w * 0.5, h * 0.6, w * 0.36, h * 0.3, bag);
    p.rect(int(w * 0.38), int(h * 0.22), int(w * 0.24), int(h * 0.12), shade(bag, 0.8));
    const Pixel potion = f.index % 2 == 0 ? rgba(60, 120, 235) : rgba(225, 55, 55);
    p.ball(w * 0.5, h * 0.66, w * 0.17, h * 0.17, potion);
    p.rect(int(w * 0.45), int(h * 0.42), int(w * 0.1), int(h * 0.1), rgba(230, 230, 240));
    p.rect(int(w * 0.72), int(h * 0.14), 3, 9, rgba(255, 255, 255));
    p.rect(int(w * 0.72) - 3, int(h * 0.14) + 3, 9, 3, rgba(255, 255, 255));
    p.outline();
}

// The sixth bracelet: gold with six gems around it and a crown stone.
void top_bracelet(Frame& f) {
    Painter p(f.img);
    const double w = f.img.width, h = f.img.height, cx = w / 2, cy = h / 2;
    p.ring(cx, cy, w * 0.38, h * 0.26, 4, rgba(230, 190, 70));
    const Pixel gems[] = {rgba(255, 64, 96),  rgba(160, 96, 255), rgba(64, 160, 255),
                          rgba(64, 224, 128), rgba(240, 208, 64), rgba(230, 230, 240)};
    for (int k = 0; k < 6; ++k) {
        const double a = engine::kPi * (0.1 + 0.8 * k / 5.0);
        p.ellipse(cx - std::cos(a) * w * 0.38, cy + std::sin(a) * h * 0.26, 2.5, 2.5, gems[k]);
    }
    p.ball(cx, cy - h * 0.26, w * 0.08, h * 0.08, rgba(250, 120, 220));
    p.outline();
}

}  // namespace

void add_item_icon_routines(RoutineTable& t) {
    t["gem_heap"] = gem_heap;
    t["letter"] = letter;
    t["teddy_bear"] = teddy_bear;
    t["upgrade"] = upgrade;
    t["capacity"] = capacity;
    t["top_bracelet"] = top_bracelet;
}

}  // namespace art
