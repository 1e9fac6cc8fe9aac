// The recycling bins, one frame a bin: a metal bin with the recycling arrows on its front and,
// on its open top, the material it buys: frame 0 a bone, 1 a life flower, 2 a Kohel herb, 3 an
// Otedo leaf, each bin in its own shade of green.
#include "assets/art/routines.hpp"

namespace art {

namespace {

using engine::rgba;

void bone(Painter& p, double cx, double cy) {
    const Pixel c = rgba(236, 230, 214);
    p.thick_line(cx - 9, cy + 2, cx + 9, cy - 2, 2.2, c);
    for (double s : {-1.0, 1.0}) {
        p.ball(cx + s * 10, cy - s * 2 - 2, 3, 3, c);
        p.ball(cx + s * 10, cy - s * 2 + 2, 3, 3, c);
    }
}

void flower(Painter& p, double cx, double cy) {
    const Pixel petal = rgba(236, 96, 132);
    for (int i = 0; i < 5; ++i) {
        const double dx[] = {0, 5, 3, -3, -5}, dy[] = {-5, -1, 4, 4, -1};
        p.ball(cx + dx[i], cy + dy[i], 3.2, 3.2, petal);
    }
    p.ball(cx, cy, 2.4, 2.4, rgba(250, 220, 90));
}

void herb(Painter& p, double cx, double cy) {
    const Pixel stem = rgba(70, 140, 60), leaf = rgba(110, 190, 80);
    p.thick_line(cx, cy + 6, cx, cy - 8, 1, stem);
    for (int i = 0; i < 3; ++i) {
        const double y = cy + 3 - i * 5;
        p.ellipse(cx - 4, y, 4, 2, leaf);
        p.ellipse(cx + 4, y - 2, 4, 2, leaf);
    }
}

void leaf(Painter& p, double cx, double cy) {
    p.slab({{cx - 10, cy + 4}, {cx - 2, cy - 7}, {cx + 10, cy - 4}, {cx + 2, cy + 7}},
           rgba(214, 150, 50));
    p.line(cx - 9, cy + 4, cx + 9, cy - 4, rgba(150, 90, 30));
}

void recycling_bin(Frame& f) {
    Painter p(f.img);
    const Pixel shades[] = {rgba(60, 130, 90), rgba(60, 140, 112), rgba(74, 124, 74),
                            rgba(106, 138, 60)};
    const Pixel metal = shades[f.index % 4];
    p.block(8, 18, 32, 28, metal);
    p.block(5, 14, 38, 6, shade(metal, 1.2));
    for (int x = 14; x < 38; x += 8) p.rect(x, 22, 2, 20, shade(metal, 0.75));
    // The recycling mark: three arrows round a ring.
    const Pixel mark = rgba(230, 245, 230);
    p.ring(24, 32, 6, 6, 2, mark);
    p.polygon({{24, 23}, {28, 27}, {20, 27}}, mark);
    p.polygon({{31, 36}, {26, 39}, {30, 32}}, mark);
    p.polygon({{17, 36}, {18, 32}, {22, 39}}, mark);
    switch (f.index % 4) {
        case 1:
            flower(p, 24, 9);
            break;
        case 2:
            herb(p, 24, 8);
            break;
        case 3:
            leaf(p, 24, 9);
            break;
        default:
            bone(p, 24, 10);
            break;
    }
    p.outline();
}

}  // namespace

void add_recycling_routines(RoutineTable& t) { t["recycling_bin"] = recycling_bin; }

}  // namespace art
