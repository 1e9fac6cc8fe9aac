// The looks of the dark rooms: the candles, unlit and lit; the soft round glows whose alpha is what
// a light takes out of the darkness; the barrier's square glow; and the lava backgrounds, five
// moments of one flow.
#include <algorithm>
#include <cmath>

#include "assets/art/routines.hpp"
#include "engine/core/mathx.hpp"

namespace art {

namespace {

using engine::kPi;
using engine::rgba;

// A candle on a 48-pixel cell: a wax stick on a little dish, its wick at (23, 13) where the flame
// stands. Frame 0 unlit (a dark wick, smooth top), frame 1 lit (a glowing wick and a drip).
void candle(Frame& f) {
    Painter p(f.img);
    const Pixel wax = f.look.color(0, rgba(236, 226, 196)),
                dish = f.look.color(1, rgba(150, 120, 70));
    const bool lit = f.index % 2 == 1;
    p.ellipse(24, 42, 14, 4, shade(dish, 0.8));
    p.ellipse(24, 41, 12, 3, dish);
    p.block(18, 16, 11, 25, wax);
    p.ellipse(23.5, 16, 5.5, 2, shade(wax, 1.08));
    if (lit) {
        p.rect(26, 17, 2, 7, shade(wax, 1.12));
        p.ellipse(27, 24, 1.5, 1.5, shade(wax, 1.12));
        p.rect(23, 12, 1, 4, rgba(255, 200, 80));
    } else {
        p.rect(23, 12, 1, 4, rgba(40, 30, 30));
    }
    p.outline();
}

// A round glow of white (or the look's colour) whose alpha falls from the middle to nothing at
// the edge. Each frame is a little smaller than the one before, so an animated light flickers.
// "radius" is the outer radius of frame 0 (default: half the frame), "shrink" the pixels each
// later frame loses.
void glow(Frame& f) {
    const Pixel c = f.look.color(0, rgba(255, 255, 255));
    const double w = f.img.width, h = f.img.height, cx = w / 2, cy = h / 2;
    const double r0 = f.look.num("radius", std::min(w, h) / 2);
    const double r = std::max(1.0, r0 - f.look.num("shrink", 4) * f.index);
    const double core = f.look.num("core", 0.35);  // share of the radius at full strength
    for (int y = 0; y < f.img.height; ++y)
        for (int x = 0; x < f.img.width; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
            if (d >= 1) continue;
            const double t = d <= core ? 1 : 1 - (d - core) / (1 - core);
            const double s = t * t * (3 - 2 * t);
            f.img.set(x, y, with_alpha(c, int(std::lround(255 * s))));
        }
}

// The light a barrier gives: a square that is solid on its 48-pixel cell and fades out a few
// pixels beyond it, so that a barrier reads in the dark.
void block_glow(Frame& f) {
    const Pixel c = f.look.color(0, rgba(255, 255, 255));
    const int pad = f.look.integer("pad", 8);
    const double w = f.img.width, h = f.img.height;
    for (int y = 0; y < f.img.height; ++y)
        for (int x = 0; x < f.img.width; ++x) {
            const double dx = std::max({0.0, pad - (x + 0.5), x + 0.5 - (w - pad)});
            const double dy = std::max({0.0, pad - (y + 0.5), y + 0.5 - (h - pad)});
            const double t = std::max(0.0, 1 - std::hypot(dx, dy) / pad);
            f.img.set(x, y, with_alpha(c, int(std::lround(255 * t * t))));
        }
}

// Lava: dark crust cells between glowing seams that drift with "phase" (0 to 4), so that the five
// images played in a swing look like a slow flow. Tiles seamlessly.
void lava(Frame& f) {
    const Pixel hot = f.look.color(0, rgba(255, 150, 40)),
                seam = f.look.color(1, rgba(220, 60, 20)),
                crust = f.look.color(2, rgba(70, 30, 26));
    const double phase = f.look.num("phase", 0) / 5.0;
    const int w = f.img.width, h = f.img.height;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double u = 2 * kPi * x / w, v = 2 * kPi * y / h, ph = 2 * kPi * phase;
            const double n = std::sin(u * 2 + std::sin(v * 3 + ph) * 1.1) +
                             std::sin(v * 2 + std::sin(u * 3 - ph) * 1.1 + ph) +
                             0.5 * std::sin((u + v) * 3 + ph * 2);
            const double seamness = std::exp(-n * n * 2.2);  // bright where the waves cross zero
            Pixel px = mix(crust, seam, std::min(1.0, seamness * 1.4));
            if (seamness > 0.55) px = mix(px, hot, (seamness - 0.55) / 0.45);
            const std::uint32_t grain = hash32(std::uint32_t(f.number * 977 + y * w + x)) % 9;
            f.img.set(x, y, shade(px, 0.96 + grain * 0.01));
        }
}

}  // namespace

void add_light_routines(RoutineTable& t) {
    t["candle"] = candle;
    t["glow"] = glow;
    t["block_glow"] = block_glow;
    t["lava"] = lava;
}

}  // namespace art
