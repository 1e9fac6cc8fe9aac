// Backdrops of the logo screen: a starry night sky and a band of soft clouds drawn on a clear
// picture, so it can drift over the sky. The band wraps left to right without a seam, because the
// screen scrolls it and repeats it every picture width.
#include <algorithm>
#include <cmath>

#include "assets/art/routines.hpp"

namespace art {

namespace {

using engine::rgba;

double unit(std::uint32_t h) { return (h & 0xFFFFu) / 65535.0; }

// Deep blue at the top easing to a lighter blue at the bottom, with stars that thin out toward
// the bottom, where the sky meets the haze.
void night_sky(Frame& f) {
    const Pixel top = f.look.color(0, rgba(6, 8, 28)), bottom = f.look.color(1, rgba(30, 44, 98));
    const int w = f.img.width, h = f.img.height;
    for (int y = 0; y < h; ++y) {
        const double t = h > 1 ? double(y) / (h - 1) : 0;
        const Pixel row = mix(top, bottom, t * t * (3 - 2 * t));
        for (int x = 0; x < w; ++x) f.img.at(x, y) = row;
    }
    Lcg rng(std::uint32_t(f.number));
    const int count = w * h / 700;
    for (int k = 0; k < count; ++k) {
        const int x = rng.below(w), y = rng.below(h), kind = rng.below(100);
        if (rng.below(h) < y * 3 / 4) continue;  // fewer stars low in the sky
        const Pixel sky = f.img.at(x, y);
        const Pixel star = mix(sky, rgba(255, 250, 230), 0.35 + unit(rng.next()) * 0.6);
        f.img.at(x, y) = star;
        if (kind >= 92) {  // a few bright ones with a small cross of light
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                if (f.img.contains(x + dx, y + dy)) f.img.at(x + dx, y + dy) = mix(sky, star, 0.5);
        }
    }
}

struct Puff {
    double x, y, rx, ry, weight;
};

// Cloud puffs in long clusters along the band's rows; every x is taken modulo the width.
std::vector<Puff> cloud_puffs(int number, int w, int h) {
    std::vector<Puff> puffs;
    Lcg rng(std::uint32_t(number) * 31u + 5u);
    const double rows[] = {0.14, 0.24, 0.72, 0.82, 0.9};
    const int clusters = std::max(1, w / 90);
    for (int c = 0; c < clusters; ++c) {
        const double cx = rng.below(w), cy = h * rows[rng.below(5)] + rng.below(21) - 10;
        const int n = 4 + rng.below(5);
        for (int k = 0; k < n; ++k) {
            const double rx = 22 + rng.below(30);
            puffs.push_back({cx + (k - n / 2.0) * rx * 0.9 + rng.below(11) - 5, cy - rng.below(12),
                             rx, rx * (0.45 + unit(rng.next()) * 0.2),
                             0.7 + unit(rng.next()) * 0.5});
        }
    }
    return puffs;
}

// Adds one puff's soft density, wrapping across the left and right edges.
void add_puff(std::vector<double>& density, int w, int h, const Puff& p) {
    const int y0 = std::max(0, int(p.y - p.ry)), y1 = std::min(h - 1, int(p.y + p.ry) + 1);
    const int x0 = int(std::floor(p.x - p.rx)), x1 = int(std::ceil(p.x + p.rx));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double dx = (x + 0.5 - p.x) / p.rx, dy = (y + 0.5 - p.y) / p.ry;
            const double d2 = dx * dx + dy * dy;
            if (d2 >= 1) continue;
            const int wx = ((x % w) + w) % w;
            density[std::size_t(y) * w + wx] += p.weight * (1 - d2) * (1 - d2);
        }
}

// Translucent clouds on a clear picture: lit pale tops, blue-grey undersides. The top and bottom
// rows stay clear, so the picture also repeats downward without a visible edge.
void cloud_band(Frame& f) {
    const Pixel lit = f.look.color(0, rgba(214, 222, 246)),
                under = f.look.color(1, rgba(92, 108, 160));
    const int w = f.img.width, h = f.img.height,
              most = std::clamp(f.look.integer("alpha", 150), 0, 255);
    if (w <= 0 || h <= 0) return;
    std::vector<double> density(std::size_t(w) * h, 0.0);
    for (const Puff& p : cloud_puffs(f.number, w, h)) add_puff(density, w, h, p);
    for (int y = 1; y + 1 < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double d = density[std::size_t(y) * w + x];
            if (d <= 0.02) continue;
            const double above = density[std::size_t(y - 1) * w + x];
            const double a = 1 - std::exp(-d * 1.6);
            const Pixel c =
                mix(lit, under, std::clamp((d - above) * -6 + 0.35 + d * 0.15, 0.0, 1.0));
            f.img.at(x, y) = with_alpha(c, int(most * a));
        }
}

}  // namespace

void add_sky_routines(RoutineTable& t) {
    t["night_sky"] = night_sky;
    t["cloud_band"] = cloud_band;
}

}  // namespace art
