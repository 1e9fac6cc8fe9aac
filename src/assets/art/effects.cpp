// Short-lived effects and spell pictures: puffs, explosions, sparks, flames, leaves, shards,
// the three spell shots, the bomb, the boss's bullet, and the effect spells (dig, bubble,
// filler, nova, shield, hero aura, healing ring). Animations run from frame 0 to the last,
// growing and fading.
#include <algorithm>
#include <cmath>
#include <string>

#include "assets/art/routines.hpp"
#include "engine/core/mathx.hpp"

namespace art {

namespace {

using engine::rgba;

using engine::kPi;

double progress(const Frame& f) { return f.count > 1 ? double(f.index) / (f.count - 1) : 0.5; }
double cx_of(const Frame& f) { return f.img.width / 2.0; }
double cy_of(const Frame& f) { return f.img.height / 2.0; }

// A puff of smoke: round clouds that swell and thin out.
void puff(Frame& f) {
    Painter p(f.img);
    const Pixel c = f.look.color(0, rgba(236, 236, 240));
    const double t = progress(f), R = f.img.width / 2.0 - 3;
    const int alpha = int(255 * (1 - t * 0.7));
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * kPi / 5 + 0.4, d = R * (0.2 + 0.5 * t);
        p.ball(cx_of(f) + std::cos(a) * d, cy_of(f) + std::sin(a) * d,
               R * (0.35 + 0.2 * t) * (1 - t * 0.4), R * (0.35 + 0.2 * t) * (1 - t * 0.4),
               with_alpha(c, alpha));
    }
}

// A fiery explosion: a bright core inside an orange ball, breaking into smoke at the end.
void explosion(Frame& f) {
    Painter p(f.img);
    const double t = progress(f), R = f.img.width / 2.0 - 2;
    const Pixel outer = f.look.color(0, rgba(255, 120, 30)),
                inner = f.look.color(1, rgba(255, 240, 140));
    if (t > 0.7) {
        p.ball(cx_of(f), cy_of(f), R * 0.9, R * 0.9,
               with_alpha(rgba(90, 80, 80), int(255 * (1.2 - t))));
        return;
    }
    p.ellipse(cx_of(f), cy_of(f), R * (0.4 + t), R * (0.4 + t), outer);
    p.ellipse(cx_of(f), cy_of(f), R * (0.25 + t * 0.6), R * (0.25 + t * 0.6), inner);
    Lcg rng(std::uint32_t(f.number * 31 + f.index));
    for (int k = 0; k < 6; ++k) {
        const double a = rng.below(360) * kPi / 180, d = R * (0.5 + t * 0.5);
        p.ellipse(cx_of(f) + std::cos(a) * d, cy_of(f) + std::sin(a) * d, 2.5, 2.5, inner);
    }
}

// A hit spark: a star of rays that opens and closes.
void spark(Frame& f) {
    Painter p(f.img);
    const Pixel c = f.look.color(0, rgba(255, 250, 190)),
                edge = f.look.color(1, rgba(255, 190, 60));
    const double t = progress(f),
                 R = (f.img.width / 2.0 - 2) * std::sin((0.2 + t * 0.8) * kPi / 1.2);
    for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4, r = k % 2 ? R * 0.55 : R;
        p.thick_line(cx_of(f), cy_of(f), cx_of(f) + std::cos(a) * r, cy_of(f) + std::sin(a) * r,
                     0.8, edge);
    }
    p.ellipse(cx_of(f), cy_of(f), R * 0.35 + 1, R * 0.35 + 1, c);
}

// A flame: a teardrop whose tip sways.
void flame(Frame& f) {
    Painter p(f.img);
    const Pixel outer = f.look.color(0, rgba(255, 110, 30)),
                inner = f.look.color(1, rgba(255, 230, 110));
    const double w = f.img.width, h = f.img.height, sway = std::sin(f.index * 2.3) * w * 0.12;
    p.polygon(
        {{w * 0.15, h * 0.7}, {w * 0.5 + sway, h * 0.05}, {w * 0.85, h * 0.7}, {w * 0.5, h * 0.98}},
        outer);
    p.ellipse(w / 2, h * 0.7, w * 0.36, h * 0.26, outer);
    p.polygon({{w * 0.32, h * 0.72}, {w * 0.5 + sway * 0.6, h * 0.3}, {w * 0.68, h * 0.72}}, inner);
    p.ellipse(w / 2, h * 0.74, w * 0.2, h * 0.16, inner);
}

// A leaf; turned by its object, so drawn pointing right.
void leaf(Frame& f) {
    Painter p(f.img);
    const Pixel c = f.look.color(0, rgba(90, 170, 60));
    const double w = f.img.width, h = f.img.height;
    p.polygon({{1, h / 2}, {w * 0.45, 1}, {w - 1, h / 2}, {w * 0.45, h - 1}}, c);
    p.line(1, h / 2, w - 1, h / 2, shade(c, 0.6));
    p.outline(0.5);
}

// A splinter of a broken barrel.
void shard(Frame& f) {
    Painter p(f.img);
    const Pixel c = f.look.color(0, rgba(170, 110, 60));
    p.polygon({{2, 4},
               {f.img.width - 2.0, 2},
               {f.img.width - 4.0, f.img.height - 3.0},
               {5, f.img.height - 2.0}},
              c);
    p.line(3, f.img.height / 2.0, f.img.width - 3.0, f.img.height / 2.0 - 1, shade(c, 0.7));
    p.outline();
}

// The wind shot: pale curls flying right.
void wind_shot(Frame& f) {
    Painter p(f.img);
    const Pixel c = f.look.color(0, rgba(200, 250, 255));
    const double cy = cy_of(f), w = f.img.width, ph = f.index * 0.9;
    for (int k = 0; k < 3; ++k) {
        const double x = w * (0.3 + k * 0.22), r = 3 + k * 1.5;
        p.ring(x, cy + std::sin(ph + k) * 2, r, r, 1.4, with_alpha(c, 160 + k * 40));
    }
    p.thick_line(2, cy, w - 6, cy, 0.7, with_alpha(c, 120));
}

// The fire shot: a fireball with its tail behind it (to the left).
void fire_shot(Frame& f) {
    Painter p(f.img);
    const double cy = cy_of(f), w = f.img.width, h = f.img.height, flick = (f.index % 2) * 1.5;
    p.polygon({{2, cy - 2 + flick},
               {w * 0.6, cy - h * 0.4},
               {w * 0.6, cy + h * 0.4},
               {2, cy + 2 - flick}},
              rgba(255, 110, 30, 200));
    p.ellipse(w * 0.66, cy, h * 0.42, h * 0.42, rgba(255, 130, 30));
    p.ellipse(w * 0.7, cy, h * 0.26, h * 0.26, rgba(255, 240, 140));
}

// The lightning shot: a yellow zigzag bolt.
void bolt_shot(Frame& f) {
    Painter p(f.img);
    const double cy = cy_of(f), w = f.img.width, h = f.img.height;
    Lcg rng(std::uint32_t(f.number + f.index * 17));
    double x = 2, y = cy;
    while (x < w - 3) {
        const double nx = std::min(x + 4 + rng.below(3), w - 2.0),
                     ny = cy + (rng.below(2) ? 1 : -1) * (h * 0.3);
        p.thick_line(x, y, nx, ny, 1.3, rgba(255, 240, 90));
        p.line(x, y, nx, ny, rgba(255, 255, 235));
        x = nx, y = ny;
    }
    p.ellipse(w - 4, cy, 3, 3, with_alpha(rgba(255, 255, 200), 200));
}

// A round bomb with a lit fuse; an enemy shot look.
void bomb(Frame& f) {
    Painter p(f.img);
    const double cx = cx_of(f), cy = cy_of(f) + 2, r = f.img.width / 2.0 - 4;
    p.ball(cx, cy, r, r, f.look.color(0, rgba(60, 60, 76)));
    p.line(cx + r * 0.5, cy - r * 0.8, cx + r * 0.9, cy - r * 1.2, rgba(200, 170, 120));
    p.ellipse(cx + r * 0.95, cy - r * 1.25, 2, 2,
              f.index % 2 ? rgba(255, 240, 120) : rgba(255, 120, 30));
    p.outline();
}

// The stationary boss's bullet: a hot core in a pulsing halo with sparks circling it; round,
// so it reads the same whichever way it flies.
void glow_bullet(Frame& f) {
    Painter p(f.img);
    const Pixel halo = f.look.color(0, rgba(220, 80, 255)),
                core = f.look.color(1, rgba(255, 240, 255));
    const double cx = cx_of(f), cy = cy_of(f), R = f.img.width / 2.0 - 1;
    const double phase = double(f.index) / std::max(f.count, 1),
                 pulse = 0.5 + 0.5 * std::cos(phase * 2 * kPi);
    p.ellipse(cx, cy, R * (0.8 + 0.2 * pulse), R * (0.8 + 0.2 * pulse), with_alpha(halo, 70));
    p.ellipse(cx, cy, R * 0.62, R * 0.62, with_alpha(halo, 200));
    p.ellipse(cx, cy, R * (0.34 + 0.08 * pulse), R * (0.34 + 0.08 * pulse), core);
    for (int k = 0; k < 3; ++k) {
        const double a = (k / 3.0 + phase / 3) * 2 * kPi;
        p.ellipse(cx + std::cos(a) * R * 0.78, cy + std::sin(a) * R * 0.78, 1.3, 1.3, core);
    }
}

// Each point is a dot on the ring: past a few dozen they only merge, and a count in the
// thousands would stall the start-up drawing them.
constexpr int kMostAuraPoints = 64;

std::string check_aura(const Look& look, int, int) {
    const double n = look.num("points", 8);
    if (n >= 0 && n <= kMostAuraPoints) return {};
    return "aura points " + std::to_string(n) + " outside 0 .. " + std::to_string(kMostAuraPoints);
}

// A ring of light (hero aura, healing ring): rotating sparkles on a soft halo.
void aura(Frame& f) {
    Painter p(f.img);
    const Pixel c = f.look.color(0, rgba(255, 220, 90));
    const double cx = cx_of(f), cy = cy_of(f), R = f.img.width / 2.0 - 3;
    p.ellipse(cx, cy, R, R, with_alpha(c, 50));
    p.ring(cx, cy, R, R, 2, with_alpha(c, 170));
    // Over the strip the sparkles move on by exactly one gap, so the loop joins without a jump.
    const int n = f.look.integer("points", 8);
    for (int k = 0; k < n; ++k) {
        const double a = (k + double(f.index) / std::max(f.count, 1)) * 2 * kPi / n;
        p.ellipse(cx + std::cos(a) * (R - 1), cy + std::sin(a) * (R - 1), 2, 2,
                  rgba(255, 255, 240));
    }
    if (f.look.integer("cross", 0)) {
        p.rect(int(cx) - 2, int(cy) - 7, 4, 14, with_alpha(c, 220));
        p.rect(int(cx) - 7, int(cy) - 2, 14, 4, with_alpha(c, 220));
    }
}

// The dig: clods of earth thrown up from the cell's centre.
void dig(Frame& f) {
    Painter p(f.img);
    const Pixel earth = f.look.color(0, rgba(140, 100, 60));
    const double t = progress(f), cx = cx_of(f), cy = cy_of(f);
    p.ellipse(cx, cy + 4, 10 + t * 4, 5 + t * 2, shade(earth, 0.6));
    for (int k = 0; k < 6; ++k) {
        const double a = -kPi * (0.15 + k * 0.14), d = 4 + t * 16;
        p.ball(cx + std::cos(a) * d, cy + std::sin(a) * d * 0.9 + t * t * 10, 2.5, 2.5, earth);
    }
}

// The bubble: a soap bubble that swells and pops on the last frame.
void bubble(Frame& f) {
    Painter p(f.img);
    const Pixel c = f.look.color(0, rgba(120, 200, 255));
    const double t = progress(f), cx = cx_of(f), cy = cy_of(f),
                 R = (f.img.width / 2.0 - 3) * (0.4 + 0.6 * t);
    if (f.index == f.count - 1) {
        for (int k = 0; k < 8; ++k)
            p.ellipse(cx + std::cos(k * kPi / 4) * R, cy + std::sin(k * kPi / 4) * R, 1.5, 1.5, c);
        return;
    }
    p.ellipse(cx, cy, R, R, with_alpha(c, 70));
    p.ring(cx, cy, R, R, 1.5, with_alpha(c, 220));
    p.ellipse(cx - R * 0.4, cy - R * 0.4, R * 0.2, R * 0.15, rgba(255, 255, 255, 230));
}

// The nova: a blast that gathers to a point, then bursts outward. The burst starts at frame
// "burst" (half the strip by default): the spell's blast goes off a fixed time after the cast,
// and the picture must burst with it at the strip's animation speed.
void nova(Frame& f) {
    Painter p(f.img);
    const Pixel c = f.look.color(0, rgba(255, 120, 220)),
                core = f.look.color(1, rgba(255, 250, 255));
    const int burst = std::clamp(f.look.integer("burst", f.count / 2), 1, std::max(f.count - 1, 1));
    const double cx = cx_of(f), cy = cy_of(f), R = f.img.width / 2.0 - 2;
    if (f.index < burst) {
        const double g = burst > 1 ? double(f.index) / (burst - 1) : 1.0;
        for (int k = 0; k < 8; ++k) {
            const double a = k * kPi / 4, d = R * (1 - g) + 4;
            p.ellipse(cx + std::cos(a) * d, cy + std::sin(a) * d, 2.5, 2.5, c);
        }
        p.ellipse(cx, cy, 3 + g * 6, 3 + g * 6, core);
    } else {
        // Brightest as it bursts, then a spreading ring whose middle cools to the blast's colour.
        const int left = f.count - burst;
        const double fade = left > 1 ? double(f.index - burst) / (left - 1) : 0.0,
                     g = 0.4 + 0.6 * fade;
        const int alpha = int(230 * (1 - fade * 0.65));
        p.ellipse(cx, cy, R * g, R * g, with_alpha(c, alpha));
        p.ellipse(cx, cy, R * g * 0.65, R * g * 0.65, with_alpha(mix(c, core, 1 - fade), alpha));
        p.ring(cx, cy, R * g, R * g, 2, with_alpha(core, 230));
    }
}

// The shield: a ring of six plates around the hero.
void shield(Frame& f) {
    Painter p(f.img);
    const Pixel c = f.look.color(0, rgba(140, 220, 255));
    const double cx = cx_of(f), cy = cy_of(f), R = f.img.width / 2.0 - 6;
    p.ring(cx, cy, R + 3, R + 3, 1.5, with_alpha(c, 140));
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3;
        p.ball(cx + std::cos(a) * R, cy + std::sin(a) * R, 4.5, 4.5, with_alpha(c, 220));
    }
}

// A ball of earth rolling into a hole (hole filler spell).
void earth_ball(Frame& f) {
    Painter p(f.img);
    const Pixel earth = f.look.color(0, rgba(150, 110, 64));
    const double cx = cx_of(f), cy = cy_of(f), r = f.img.width / 2.0 - 8;
    p.ball(cx, cy, r, r, earth);
    for (int k = 0; k < 4; ++k) {
        const double a = (k + double(f.index) / std::max(f.count, 1)) * kPi / 2;
        p.dot(int(cx + std::cos(a) * r * 0.5), int(cy + std::sin(a) * r * 0.5), shade(earth, 0.6));
    }
    p.outline();
}

// The touch-stick marker, pointing right.
void pointer(Frame& f) {
    Painter p(f.img);
    const Pixel c = f.look.color(0, rgba(255, 255, 255, 200));
    const double cy = cy_of(f), w = f.img.width;
    p.ring(w * 0.35, cy, w * 0.3, w * 0.3, 2, c);
    p.polygon({{w * 0.7, cy - 6}, {w - 1, cy}, {w * 0.7, cy + 6}}, c);
}

}  // namespace

void add_effect_routines(RoutineTable& t) {
    t["puff"] = puff;
    t["explosion"] = explosion;
    t["spark"] = spark;
    t["flame"] = flame;
    t["leaf"] = leaf;
    t["shard"] = shard;
    t["wind_shot"] = wind_shot;
    t["fire_shot"] = fire_shot;
    t["bolt_shot"] = bolt_shot;
    t["bomb"] = bomb;
    t["glow_bullet"] = glow_bullet;
    t["aura"] = {aura, check_aura};
    t["dig"] = dig;
    t["bubble"] = bubble;
    t["nova"] = nova;
    t["shield"] = shield;
    t["earth_ball"] = earth_ball;
    t["pointer"] = pointer;
}

}  // namespace art
