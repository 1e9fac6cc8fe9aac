// The looks of the room puzzles' own pieces: the flame that bars a path, a wall of fire on one
// cell that flickers, and the turning screen, a framed panel whose four pictures differ at a
// glance in shape and colour.
#include <cmath>

#include "assets/art/routines.hpp"
#include "engine/core/mathx.hpp"

namespace art {

namespace {

using engine::rgba;

// Three tongues of fire over a bed of embers; each frame sways them a little differently.
void path_flame(Frame& f) {
    Painter p(f.img);
    const Pixel outer = f.look.color(0, rgba(240, 80, 20)),
                inner = f.look.color(1, rgba(255, 220, 90));
    const double w = f.img.width, h = f.img.height;
    p.ellipse(w / 2, h * 0.88, w * 0.46, h * 0.1, rgba(120, 30, 10, 200));
    for (int k = 0; k < 3; ++k) {
        const double cx = w * (0.22 + 0.28 * k);
        const double sway = std::sin(f.index * 1.7 + k * 2.1) * w * 0.05;
        const double top = h * (k == 1 ? 0.06 : 0.2);
        p.polygon({{cx - w * 0.16, h * 0.86}, {cx + sway, top}, {cx + w * 0.16, h * 0.86}}, outer);
        p.polygon({{cx - w * 0.08, h * 0.86},
                   {cx + sway * 0.6, top + h * 0.3},
                   {cx + w * 0.08, h * 0.86}},
                  inner);
    }
    p.outline(0.25);
}

// Frame k shows picture k: a sun, a moon, a star and a drop, each on its own colour.
void turning_screen(Frame& f) {
    Painter p(f.img);
    const double w = f.img.width, h = f.img.height;
    const int k = f.index % 4;
    const Pixel grounds[4] = {rgba(240, 190, 60), rgba(90, 110, 200), rgba(200, 80, 170),
                              rgba(60, 170, 190)};
    p.block(2, 2, int(w) - 4, int(h) - 4, rgba(96, 84, 72));
    p.rect(6, 6, int(w) - 12, int(h) - 12, shade(grounds[k], 0.55));
    const double cx = w / 2, cy = h / 2, r = w * 0.24;
    const Pixel c = grounds[k];
    switch (k) {
        case 0:
            p.ball(cx, cy, r * 0.7, r * 0.7, c);
            for (int i = 0; i < 8; ++i) {
                const double a = i * engine::kPi / 4;
                p.line(cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8,
                       cx + std::cos(a) * r * 1.2, cy + std::sin(a) * r * 1.2, c);
            }
            break;
        case 1:
            p.ellipse(cx, cy, r, r, c);
            p.ellipse(cx + r * 0.45, cy - r * 0.2, r * 0.8, r * 0.8, shade(grounds[k], 0.55));
            break;
        case 2: {
            Points star;
            for (int i = 0; i < 10; ++i) {
                const double a = -engine::kPi / 2 + i * engine::kPi / 5;
                const double rr = i % 2 == 0 ? r * 1.2 : r * 0.5;
                star.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
            }
            p.polygon(star, c);
            break;
        }
        default:
            p.polygon(
                {{cx, cy - r * 1.2}, {cx + r * 0.8, cy + r * 0.2}, {cx - r * 0.8, cy + r * 0.2}},
                c);
            p.ball(cx, cy + r * 0.3, r * 0.8, r * 0.8, c);
            break;
    }
    p.outline();
}

}  // namespace

void add_puzzle_arena_routines(RoutineTable& t) {
    t["path_flame"] = path_flame;
    t["turning_screen"] = turning_screen;
}

}  // namespace art
