// The floor fixtures the player acts on: rocks, holes and their fillings, barriers, teleport
// pads and world portals, cracks and dug ground. Each keeps one silhouette whatever its colours.
#include <cmath>

#include "assets/art/routines.hpp"
#include "engine/core/mathx.hpp"

namespace art {

namespace {

using engine::rgba;

using engine::kPi;

// A boulder filling one tile, with seeded cracks so that rocks of different numbers differ.
void rock(Frame& f) {
    Painter p(f.img);
    const Pixel base = f.look.color(0, rgba(140, 132, 120));
    const double w = f.img.width, h = f.img.height;
    p.ellipse(w / 2, h - 7, w / 2 - 3, 5, rgba(0, 0, 0, 80));
    p.ball(w / 2, h / 2 + 1, w / 2 - 4, h / 2 - 5, base);
    Lcg rng(std::uint32_t(f.number));
    for (int k = 0; k < 3; ++k) {
        const double x = 14 + rng.below(int(w) - 28), y = 14 + rng.below(int(h) - 28);
        p.line(x, y, x + rng.below(7) - 3, y + 3 + rng.below(4), shade(base, 0.6));
    }
    p.outline();
}

// A round pit; its position is its centre. Frame 1 and on pulse slightly darker.
void hole(Frame& f) {
    Painter p(f.img);
    const double cx = f.img.width / 2.0, cy = f.img.height / 2.0, r = f.img.width / 2.0 - 3;
    const Pixel rim = f.look.color(0, rgba(96, 70, 48));
    p.ellipse(cx, cy, r, r * 0.9, rim);
    p.ellipse(cx, cy + 1, r - 3, r * 0.9 - 3, rgba(30, 20, 18));
    p.ellipse(cx, cy + 2, r - 7, r * 0.9 - 7, rgba(6, 4, 8));
    p.ring(cx, cy, r, r * 0.9, 1.5, shade(rim, 1.3));
    p.outline(0.5);
}

// Loose earth where a hole was (filled hole, cover of the filler spell, dug patch).
void filled(Frame& f) {
    Painter p(f.img);
    const Pixel base = f.look.color(0, rgba(128, 96, 62));
    const double cx = f.img.width / 2.0, cy = f.img.height / 2.0, r = f.img.width / 2.0 - 5;
    p.ellipse(cx, cy, r, r * 0.85, shade(base, 0.8));
    p.ellipse(cx - 1, cy - 1, r - 3, r * 0.85 - 3, base);
    Lcg rng(std::uint32_t(f.number) * 7 + 1);
    for (int k = 0; k < 14; ++k)
        p.dot(int(cx - r + 4 + rng.below(int(2 * r) - 8)),
              int(cy - r * 0.6 + rng.below(int(r * 1.2))), shade(base, k % 2 ? 1.3 : 0.65));
    if (f.look.integer("glow", 0)) p.ring(cx, cy, r, r * 0.85, 1.5, rgba(170, 230, 255, 200));
}

// A hole closing: the pit shrinks frame by frame under earth.
void filling(Frame& f) {
    Painter p(f.img);
    const double cx = f.img.width / 2.0, cy = f.img.height / 2.0, r = f.img.width / 2.0 - 5;
    const double t = f.count > 1 ? double(f.index) / (f.count - 1) : 1.0;
    const Pixel earth = f.look.color(0, rgba(128, 96, 62));
    p.ellipse(cx, cy, r, r * 0.85, earth);
    p.ellipse(cx, cy + 1, (r - 3) * (1 - t), (r * 0.85 - 3) * (1 - t), rgba(10, 6, 8));
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3 + t * 2;
        p.ellipse(cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.5 - 6 * (1 - t), 2.5, 2,
                  shade(earth, 1.25));
    }
}

// A glowing barrier post across one tile; frames pulse.
void barrier(Frame& f) {
    Painter p(f.img);
    const Pixel glow = f.look.color(0, rgba(200, 90, 255));
    const Pixel stone = f.look.color(1, rgba(88, 80, 100));
    const double pulse = 0.5 + 0.5 * std::sin(f.index * 2 * kPi / std::max(f.count, 1));
    p.block(4, 30, 40, 14, stone);
    for (int i = 0; i < 4; ++i) p.block(6 + i * 10, 4 + (i % 2) * 3, 6, 30, shade(stone, 1.1));
    for (int i = 0; i < 4; ++i)
        p.rect(8 + i * 10, 8 + (i % 2) * 3, 2, 22, mix(glow, rgba(255, 255, 255), pulse * 0.6));
    p.rect(4, 36, 40, 2, with_alpha(glow, 200));
    p.outline();
}

// A teleport pad: a rune circle on the floor whose ring turns with the frames.
void pad(Frame& f) {
    Painter p(f.img);
    const Pixel c = f.look.color(0, rgba(80, 200, 230));
    const double cx = f.img.width / 2.0, cy = f.img.height / 2.0 + 4;
    p.ellipse(cx, cy, 21, 13, rgba(60, 64, 80));
    p.ellipse(cx, cy, 18, 10.5, shade(c, 0.45));
    p.ring(cx, cy, 18, 10.5, 1.6, c);
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3 + f.index * kPi / (3.0 * std::max(f.count, 1));
        p.rect(int(cx + std::cos(a) * 13), int(cy + std::sin(a) * 7), 2, 2, shade(c, 1.4));
    }
    p.ellipse(cx, cy, 5, 3, shade(c, 1.2));
    p.outline(0.5);
}

// A world portal: a stone arch with a swirl that only shows when the portal is open.
void portal(Frame& f) {
    Painter p(f.img);
    const Pixel stone = f.look.color(0, rgba(120, 116, 132));
    const Pixel swirl = f.look.color(1, rgba(140, 90, 255));
    const bool open = f.look.integer("open", 1) != 0;
    const double cx = f.img.width / 2.0;
    p.ellipse(cx, 40, 22, 7, rgba(50, 46, 60));
    p.ellipse(cx, 40, 19, 5.5, open ? shade(swirl, 0.6) : rgba(40, 38, 48));
    if (open) {
        for (int k = 0; k < 3; ++k) {
            const double a = k * 2 * kPi / 3 + f.index * 0.7;
            p.thick_line(cx, 40, cx + std::cos(a) * 15, 40 + std::sin(a) * 4.5, 1.2,
                         shade(swirl, 1.3));
        }
        p.ellipse(cx, 24, 9, 12, with_alpha(swirl, 110));
    }
    p.block(2, 8, 7, 34, stone), p.block(39, 8, 7, 34, stone);
    p.block(2, 3, 44, 7, shade(stone, 1.1));
    p.rect(21, 4, 6, 5, open ? swirl : rgba(70, 66, 80));
    p.outline();
}

// A crack in a wall that the nova can open.
void crack(Frame& f) {
    Painter p(f.img);
    const Pixel dark = f.look.color(0, rgba(30, 24, 28));
    Lcg rng(std::uint32_t(f.number) + 5);
    double x = f.img.width / 2.0, y = 4;
    while (y < f.img.height - 4) {
        const double nx = x + rng.below(9) - 4, ny = y + 4 + rng.below(4);
        p.thick_line(x, y, nx, ny, 1.4, dark);
        if (rng.below(3) == 0) p.line(nx, ny, nx + rng.below(11) - 5, ny + 5, dark);
        x = nx, y = ny;
    }
}

// Invisible-in-play shapes (blast masks, centred hole mask): only a faint dashed frame, so the
// contact sheet still shows their size.
void mask(Frame& f) {
    Painter p(f.img);
    const Pixel c = rgba(255, 80, 80, 110);
    for (int x = 0; x < f.img.width; x += 4) p.dot(x, 0, c), p.dot(x, f.img.height - 1, c);
    for (int y = 0; y < f.img.height; y += 4) p.dot(0, y, c), p.dot(f.img.width - 1, y, c);
    p.dot(f.xorigin, f.yorigin, rgba(255, 80, 80, 200));
}

}  // namespace

void add_fixture_routines(RoutineTable& t) {
    t["rock"] = rock;
    t["hole"] = hole;
    t["filled_hole"] = filled;
    t["hole_filling"] = filling;
    t["barrier"] = barrier;
    t["pad"] = pad;
    t["portal"] = portal;
    t["crack"] = crack;
    t["mask"] = mask;
}

}  // namespace art
