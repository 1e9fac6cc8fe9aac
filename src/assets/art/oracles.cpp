// The two oracle sisters and their table. A seer is the witch figure in her own colours with a
// hood in place of the pointed hat and a crystal ball held before her (colour 6 is the ball's
// glow); the table is a round one under a long cloth, the counter the oracles sit behind.
#include "assets/art/routines.hpp"

namespace art {

namespace {

using engine::rgba;

void crystal_ball(Painter& p, double cx, double cy, double r, Pixel glow) {
    p.rect(int(cx - r * 0.8), int(cy + r * 0.7), int(r * 1.6), 2, rgba(110, 80, 50));
    p.ellipse(cx, cy, r + 1, r + 1, shade(glow, 0.3));
    p.ellipse(cx, cy, r, r, shade(glow, 0.75));
    p.ellipse(cx, cy + r * 0.15, r * 0.7, r * 0.6, glow);
    p.ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.25, r * 0.22, rgba(255, 255, 255));
}

void hood(Painter& p, Pixel cloth) {
    p.ring(24, 25, 10.5, 10, 3, cloth);
    p.slab({{13, 26}, {16, 26}, {18, 37}, {12, 37}}, cloth);
    p.slab({{32, 26}, {35, 26}, {36, 37}, {30, 37}}, cloth);
}

void seer(Frame& f) {
    if (Routine witch = find_routine("witch")) witch(f);
    Painter p(f.img);
    hood(p, f.look.color(0, rgba(70, 50, 120)));
    crystal_ball(p, 24, 44, 5.5, f.look.color(6, rgba(150, 200, 255)));
}

// A round table under a cloth that falls to the floor, seen from the front.
void seer_table(Frame& f) {
    Painter p(f.img);
    const int w = f.img.width, h = f.img.height;
    const Pixel cloth = f.look.color(0, rgba(96, 60, 140));
    const Pixel trim = f.look.color(1, rgba(230, 190, 90));
    p.slab({{4.0, h * 0.42}, {w - 4.0, h * 0.42}, {w - 1.0, h - 3.0}, {1.0, h - 3.0}},
           shade(cloth, 0.85));
    p.ball(w * 0.5, h * 0.4, w * 0.46, h * 0.14, cloth);
    for (int x = 6; x < w - 4; x += 9)
        p.rect(x, int(h * 0.56), 1, int(h * 0.38), shade(cloth, 0.6));
    p.rect(2, h - 6, w - 4, 2, trim);
    p.outline();
}

}  // namespace

void add_oracle_routines(RoutineTable& t) {
    t["seer"] = seer;
    t["seer_table"] = seer_table;
}

}  // namespace art
