// The monster auras' pictures: the glowing wisp a kill leaves (it flickers and its sparks circle
// over the strip), the suit's warning over Dadad's head, the challenge's bar frame and fill, and
// the caught-monster icon of the win's notice (the wisp held in a glass sphere).
#include <cmath>

#include "assets/art/routines.hpp"
#include "engine/core/mathx.hpp"

namespace art {

namespace {

using engine::kPi;
using engine::rgba;

double phase(const Frame& f) { return f.count > 0 ? double(f.index) / f.count : 0; }

// A teardrop flame of light pointing up, centred on (cx, cy), radius r.
void wisp_body(Painter& p, double cx, double cy, double r, double sway, Pixel c) {
    p.ellipse(cx, cy, r * 1.7, r * 1.7, with_alpha(c, 70));
    p.ellipse(cx, cy, r * 1.25, r * 1.25, with_alpha(c, 130));
    p.polygon({{cx - r * 0.8, cy}, {cx + sway, cy - r * 1.9}, {cx + r * 0.8, cy}},
              with_alpha(c, 200));
    p.ellipse(cx, cy, r * 0.8, r * 0.8, with_alpha(c, 220));
    p.ellipse(cx, cy + r * 0.05, r * 0.45, r * 0.45, mix(c, rgba(255, 255, 255), 0.7));
    p.ellipse(cx - r * 0.18, cy - r * 0.2, r * 0.14, r * 0.12, rgba(255, 255, 255));
}

// The wisp: its tip sways and its core pulses once over the strip; three sparks circle it,
// moving on by a third of a turn so that the loop joins.
void aura_wisp(Frame& f) {
    Painter p(f.img);
    const Pixel c = f.look.color(0, rgba(176, 112, 255));
    const Pixel spark = f.look.color(1, rgba(240, 220, 255));
    const double t = phase(f), cx = f.img.width / 2.0, cy = f.img.height * 0.58;
    const double r = f.img.width * (0.2 + 0.02 * std::sin(t * 2 * kPi));
    wisp_body(p, cx, cy, r, r * 0.5 * std::sin(t * 2 * kPi), c);
    for (int k = 0; k < 3; ++k) {
        const double a = (k + t) * 2 * kPi / 3;
        const double sx = cx + std::cos(a) * r * 1.9, sy = cy + std::sin(a) * r * 0.9 - r * 0.3;
        p.ellipse(sx, sy, 2, 2, spark);
    }
}

// The warning: a rounded tag with a purple eye of light over a small down-pointing tail.
void aura_detect(Frame& f) {
    Painter p(f.img);
    const Pixel c = f.look.color(0, rgba(176, 112, 255));
    const double w = f.img.width, h = f.img.height;
    p.ellipse(w * 0.5, h * 0.42, w * 0.46, h * 0.4, rgba(250, 246, 255));
    p.polygon({{w * 0.38, h * 0.72}, {w * 0.62, h * 0.72}, {w * 0.5, h * 0.98}},
              rgba(250, 246, 255));
    p.ellipse(w * 0.5, h * 0.42, w * 0.3, h * 0.2, c);
    p.ellipse(w * 0.5, h * 0.42, w * 0.12, h * 0.16, shade(c, 0.4));
    p.ellipse(w * 0.44, h * 0.36, w * 0.05, h * 0.05, rgba(255, 255, 255));
    p.outline(0.5);
}

// The bar's panel: a dark slate with a bright rim, and the trough of the fill in its lower part
// ("slot": the trough's top and height, the fill sits 2 pixels inside it).
void aura_bar_frame(Frame& f) {
    Painter p(f.img);
    const Pixel rim = f.look.color(0, rgba(200, 170, 255));
    const int w = f.img.width, h = f.img.height;
    const int slot = f.look.integer("slot", h / 2), slot_h = f.look.integer("slot_h", 26);
    p.rect(1, 1, w - 2, h - 2, rgba(26, 18, 44, 235));
    p.frame(0, 0, w, h, rim);
    p.frame(2, 2, w - 4, h - 4, shade(rim, 0.55));
    p.rect(4, slot, w - 8, slot_h, rgba(8, 6, 14));
    p.frame(4, slot, w - 8, slot_h, shade(rim, 0.75));
    for (int x = 4 + (w - 8) / 4; x < w - 8; x += (w - 8) / 4)
        p.rect(x, slot + slot_h, 1, 4, shade(rim, 0.75));
}

// The fill: a violet band, lighter along its top, stretched by the share met.
void aura_bar_fill(Frame& f) {
    Painter p(f.img);
    const Pixel c = f.look.color(0, rgba(170, 90, 250));
    const int w = f.img.width, h = f.img.height;
    for (int y = 0; y < h; ++y) {
        const double d = std::abs(y - h * 0.35) / h;
        p.rect(0, y, w, 1, shade(c, 1.35 - d * 1.2));
    }
    p.rect(0, 1, w, 2, mix(c, rgba(255, 255, 255), 0.55));
}

// The caught-monster icon: a glass sphere on a small stand with the wisp inside.
void caught_monster(Frame& f) {
    Painter p(f.img);
    const Pixel c = f.look.color(0, rgba(176, 112, 255));
    const double w = f.img.width, h = f.img.height, cx = w / 2, cy = h * 0.44;
    const double R = w * 0.38;
    p.block(int(w * 0.28), int(h * 0.8), int(w * 0.44), int(h * 0.14), rgba(150, 100, 55));
    p.ellipse(cx, cy, R, R, rgba(200, 225, 250, 110));
    wisp_body(p, cx, cy + R * 0.25, R * 0.38, R * 0.12, c);
    p.ring(cx, cy, R, R, 1.5, rgba(230, 240, 255, 230));
    p.ellipse(cx - R * 0.45, cy - R * 0.45, R * 0.18, R * 0.12, rgba(255, 255, 255, 220));
    p.outline(0.45);
}

}  // namespace

void add_aura_routines(RoutineTable& t) {
    t["aura_wisp"] = aura_wisp;
    t["aura_detect"] = aura_detect;
    t["aura_bar_frame"] = aura_bar_frame;
    t["aura_bar_fill"] = aura_bar_fill;
    t["caught_monster"] = caught_monster;
}

}  // namespace art
