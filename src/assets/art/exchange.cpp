// The exchange chain's items, one icon a frame in the chain's order: the old boot, the fishing
// rod, the big fish, the ball of wool, the scarf, the clay pot, the honey jar, the music box, the
// painted fan, the silver spoon and the wishing stone. Each is drawn in proportion to the frame,
// so the strip reads at any size. Also the red flowers that the desert's gardener grows.
#include <array>
#include <cmath>

#include "assets/art/routines.hpp"
#include "engine/core/mathx.hpp"

namespace art {

namespace {

using engine::kPi;
using engine::rgba;

// Draws small pictures by frame: the caller's table gets two named routines, and the exchange one
// uses the frame's index to pick a drawing function from a fixed array. It wraps the frame's
// painter and size in this struct, so that the drawing functions can place shapes by fractions and
// convert them to pixels as they draw. Those functions keep no state between calls, and within
// each one the later shapes cover the earlier, so the order of calls is the layering. The flower
// patch works apart from that array and seeds its leaves from the frame's number. Both routines
// outline the picture last.
struct Canvas {
    Painter& p;
    double w, h;
    // X scales by the width and Y by the height, so 0.5 is pixel 24 on a 48-pixel side, and a
    // frame that is not square stretches the shape.
    double X(double t) const { return w * t; }
    double Y(double t) const { return h * t; }
};

void boot(const Canvas& c) {
    const Pixel leather = rgba(120, 78, 42);
    c.p.slab({{c.X(0.3), c.Y(0.15)},
              {c.X(0.58), c.Y(0.15)},
              {c.X(0.58), c.Y(0.6)},
              {c.X(0.85), c.Y(0.7)},
              {c.X(0.85), c.Y(0.84)},
              {c.X(0.3), c.Y(0.84)}},
             leather);
    // The + 1 keeps the sole visible on tiny frames: at a height of 16, 0.06 of it truncates to 0.
    // At 48 it gives 2 + 1 = 3 pixels.
    c.p.rect(int(c.X(0.28)), int(c.Y(0.84)), int(c.X(0.6)), int(c.Y(0.06)) + 1, rgba(60, 40, 24));
    c.p.rect(int(c.X(0.28)), int(c.Y(0.13)), int(c.X(0.32)), int(c.Y(0.06)) + 1, rgba(90, 58, 32));
    c.p.dot(int(c.X(0.62)), int(c.Y(0.66)), rgba(30, 20, 10));  // the hole in its toe
}

void rod(const Canvas& c) {
    c.p.thick_line(c.X(0.2), c.Y(0.85), c.X(0.78), c.Y(0.12), 1.6, rgba(150, 100, 50));
    // The grip starts at the shaft's own foot and has nearly its slope, so the thicker stroke lies
    // over the shaft's lower end.
    c.p.thick_line(c.X(0.2), c.Y(0.85), c.X(0.32), c.Y(0.7), 2.4, rgba(70, 45, 25));
    c.p.ball(c.X(0.34), c.Y(0.68), c.X(0.07), c.Y(0.07), rgba(170, 170, 180));  // the reel
    c.p.line(c.X(0.78), c.Y(0.12), c.X(0.78), c.Y(0.6), rgba(230, 230, 230));
    c.p.ring(c.X(0.74), c.Y(0.64), c.X(0.05), c.Y(0.06), 1, rgba(200, 200, 210));
}

void fish(const Canvas& c) {
    const Pixel scales = rgba(90, 150, 200);
    // The tail goes first because its point at 0.72 lies under the body, which reaches 0.45 + 0.32
    // = 0.77.
    c.p.polygon({{c.X(0.72), c.Y(0.5)}, {c.X(0.92), c.Y(0.3)}, {c.X(0.92), c.Y(0.7)}},
                shade(scales, 0.8));
    c.p.ball(c.X(0.45), c.Y(0.5), c.X(0.32), c.Y(0.2), scales);
    c.p.ellipse(c.X(0.25), c.Y(0.46), 2, 2, rgba(255, 255, 255));
    c.p.dot(int(c.X(0.25)), int(c.Y(0.46)), rgba(20, 20, 30));
    c.p.line(c.X(0.36), c.Y(0.36), c.X(0.36), c.Y(0.64), shade(scales, 0.7));  // the gill
}

void wool(const Canvas& c) {
    const Pixel yarn = rgba(200, 90, 170);
    c.p.ball(c.X(0.48), c.Y(0.52), c.X(0.3), c.Y(0.3), yarn);
    // Five parallel strands, each 0.06 of the width further right: k = -2 runs from 0.18 to 0.48,
    // k = 2 from 0.42 to 0.72.
    for (int k = -2; k <= 2; ++k)
        c.p.line(c.X(0.3 + 0.06 * k), c.Y(0.28), c.X(0.6 + 0.06 * k), c.Y(0.78), shade(yarn, 0.75));
    c.p.thick_line(c.X(0.72), c.Y(0.7), c.X(0.9), c.Y(0.88), 1, yarn);  // the loose end
}

void scarf(const Canvas& c) {
    const Pixel red = rgba(200, 50, 50), stripe = rgba(240, 220, 200);
    c.p.slab({{c.X(0.15), c.Y(0.2)},
              {c.X(0.85), c.Y(0.2)},
              {c.X(0.85), c.Y(0.4)},
              {c.X(0.15), c.Y(0.4)}},
             red);
    // The hanging end starts at 0.35, above the band's lower edge at 0.4, so the two overlap
    // without a gap.
    c.p.slab({{c.X(0.55), c.Y(0.35)},
              {c.X(0.75), c.Y(0.35)},
              {c.X(0.7), c.Y(0.85)},
              {c.X(0.5), c.Y(0.85)}},
             red);
    for (double y : {0.55, 0.7}) c.p.line(c.X(0.52), c.Y(y), c.X(0.72), c.Y(y), stripe);
    for (double x : {0.52, 0.58, 0.64, 0.7})
        c.p.line(c.X(x), c.Y(0.85), c.X(x), c.Y(0.93), stripe);  // the fringe
}

void pot(const Canvas& c) {
    const Pixel clay = rgba(190, 100, 60);
    c.p.ball(c.X(0.5), c.Y(0.6), c.X(0.3), c.Y(0.26), clay);
    // The neck ends at 0.36, just below the top of the belly at 0.6 - 0.26 = 0.34, which joins the
    // two.
    c.p.rect(int(c.X(0.36)), int(c.Y(0.2)), int(c.X(0.28)), int(c.Y(0.16)), shade(clay, 0.9));
    c.p.rect(int(c.X(0.32)), int(c.Y(0.16)), int(c.X(0.36)), int(c.Y(0.06)) + 1, shade(clay, 1.2));
    c.p.line(c.X(0.25), c.Y(0.58), c.X(0.75), c.Y(0.58), shade(clay, 0.7));
}

void honey(const Canvas& c) {
    c.p.rect(int(c.X(0.28)), int(c.Y(0.3)), int(c.X(0.44)), int(c.Y(0.58)), rgba(230, 160, 30));
    c.p.rect(int(c.X(0.32)), int(c.Y(0.34)), int(c.X(0.08)), int(c.Y(0.4)),
             rgba(255, 220, 120));  // the glass's shine
    c.p.rect(int(c.X(0.24)), int(c.Y(0.18)), int(c.X(0.52)), int(c.Y(0.12)),
             rgba(200, 60, 50));  // the cloth lid
    // This covers the seam where the lid ends and the jar begins, both at 0.3.
    c.p.line(c.X(0.26), c.Y(0.3), c.X(0.74), c.Y(0.3), rgba(120, 30, 30));
    c.p.rect(int(c.X(0.4)), int(c.Y(0.5)), int(c.X(0.22)), int(c.Y(0.16)), rgba(250, 240, 210));
}

void music_box(const Canvas& c) {
    const Pixel wood = rgba(150, 80, 120);
    c.p.block(int(c.X(0.18)), int(c.Y(0.45)), int(c.X(0.64)), int(c.Y(0.35)), wood);
    // The lid's lower edge matches the box's top edge, 0.18 to 0.82 at height 0.45; its upper edge
    // is shifted right by 0.12 to look tilted.
    c.p.slab({{c.X(0.18), c.Y(0.45)},
              {c.X(0.3), c.Y(0.22)},
              {c.X(0.94), c.Y(0.22)},
              {c.X(0.82), c.Y(0.45)}},
             shade(wood, 1.25));                                                     // the open lid
    c.p.thick_line(c.X(0.1), c.Y(0.6), c.X(0.18), c.Y(0.6), 1, rgba(220, 190, 80));  // its key
    c.p.ellipse(c.X(0.5), c.Y(0.62), 2, 2, rgba(240, 210, 90));
    c.p.line(c.X(0.72), c.Y(0.1), c.X(0.72), c.Y(0.2), rgba(60, 40, 80));  // a note
    c.p.ellipse(c.X(0.69), c.Y(0.2), 1.5, 1.2, rgba(60, 40, 80));
}

void fan(const Canvas& c) {
    // The radius comes from the width alone, so the fan stays circular on any frame.
    const double cx = c.X(0.5), cy = c.Y(0.82), r = c.X(0.42);
    Points pts{{cx, cy}};
    for (int i = 0; i <= 8; ++i) {
        // Y grows downwards, so angles from pi to 2 pi sweep the upper half: i = 0 points left, 4
        // straight up, 8 right. With the hub as first point, the polygon closes into a half disc.
        const double a = kPi * (1.0 + i / 8.0);
        pts.emplace_back(cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    c.p.polygon(pts, rgba(240, 230, 200));
    for (int i = 0; i <= 8; ++i) {
        // These must stay the same angles as above, so that each rib ends on a corner of the
        // paper's edge.
        const double a = kPi * (1.0 + i / 8.0);
        c.p.line(cx, cy, cx + std::cos(a) * r, cy + std::sin(a) * r, rgba(150, 110, 70));
    }
    // The painted birds.
    for (const auto& [bx, by] : {std::pair{0.36, 0.55}, std::pair{0.6, 0.45}}) {
        c.p.line(c.X(bx - 0.05), c.Y(by - 0.03), c.X(bx), c.Y(by), rgba(60, 90, 170));
        c.p.line(c.X(bx), c.Y(by), c.X(bx + 0.05), c.Y(by - 0.03), rgba(60, 90, 170));
    }
    c.p.ball(cx, cy, 2.5, 2.5, rgba(170, 60, 60));
}

void spoon(const Canvas& c) {
    const Pixel silver = rgba(210, 215, 225);
    c.p.thick_line(c.X(0.3), c.Y(0.85), c.X(0.58), c.Y(0.42), 1.6, silver);
    // The bowl is painted over the handle's upper end, which lies inside it, and so hides the
    // joint.
    c.p.ball(c.X(0.66), c.Y(0.3), c.X(0.14), c.Y(0.18), silver);
    c.p.dot(int(c.X(0.62)), int(c.Y(0.24)), rgba(255, 255, 255));
}

void stone(const Canvas& c) {
    const Pixel glow = rgba(120, 230, 200);
    c.p.ball(c.X(0.5), c.Y(0.56), c.X(0.3), c.Y(0.26), glow);
    // Four rays, a quarter turn apart. The 0.01 margin keeps rounding in the summed angle from
    // letting a fifth pass redraw the first ray.
    for (double a = 0; a < 2 * kPi - 0.01; a += kPi / 2)
        c.p.line(c.X(0.5) + std::cos(a) * c.X(0.36), c.Y(0.2) + std::sin(a) * c.Y(0.1),
                 c.X(0.5) + std::cos(a) * c.X(0.42), c.Y(0.2) + std::sin(a) * c.Y(0.14),
                 rgba(255, 255, 200));
    c.p.polygon({{c.X(0.5), c.Y(0.08)},
                 {c.X(0.54), c.Y(0.18)},
                 {c.X(0.5), c.Y(0.28)},
                 {c.X(0.46), c.Y(0.18)}},
                rgba(255, 250, 190));  // the wish's sparkle
}

using Item = void (*)(const Canvas&);
// The order is what a frame's index selects, so moving an entry changes which icon each frame
// shows. Keep the size equal to the list: a shorter list would leave null pointers to be called.
constexpr std::array<Item, 11> kItems{boot,  rod,       fish, wool,  scarf, pot,
                                      honey, music_box, fan,  spoon, stone};

// Option colour 0: the petals. A thick clump of blossoms on leaves, so that the patch reads on
// grass and on sand alike.
void flower_patch(Frame& f) {
    Painter p(f.img);
    const double w = f.img.width, h = f.img.height;
    const Pixel petal = f.look.color(0, rgba(224, 48, 60)), leaf = rgba(50, 120, 45);
    // The seed depends only on the frame's number, so a patch gets the same leaves whenever it is
    // redrawn. The blossoms' places are fixed and do not use it.
    Lcg rng(std::uint32_t(f.number) * 7 + 3);
    for (int k = 0; k < 9; ++k)
        p.ellipse(w * (0.2 + 0.6 * rng.below(100) / 100.0),
                  h * (0.45 + 0.4 * rng.below(100) / 100.0), w * 0.09, h * 0.05,
                  shade(leaf, 0.9 + 0.2 * (k % 2)));
    // Blossoms from the back row to the front, so the nearer ones overlap the farther.
    constexpr std::array<std::pair<double, double>, 7> kBlossoms{{{0.3, 0.3},
                                                                  {0.62, 0.26},
                                                                  {0.46, 0.44},
                                                                  {0.2, 0.58},
                                                                  {0.76, 0.52},
                                                                  {0.4, 0.72},
                                                                  {0.64, 0.76}}};
    for (const auto& [bx, by] : kBlossoms) {
        const double cx = w * bx, cy = h * by, r = w * 0.075;
        for (int q = 0; q < 5; ++q) {
            // Petals stand 72 degrees apart, the first pointing straight up because of the - pi /
            // 2. Their centres are about 1.18 r apart and their radii 0.8 r, so neighbours
            // overlap.
            const double a = q * 2 * kPi / 5 - kPi / 2;
            p.ball(cx + std::cos(a) * r, cy + std::sin(a) * r, r * 0.8, r * 0.8, petal);
        }
        // Petals stop 0.2 r short of the middle; this disc of 0.5 r fills that gap and must follow
        // them.
        p.ellipse(cx, cy, r * 0.5, r * 0.5, rgba(250, 210, 70));
    }
    p.outline();
}

void exchange_item(Frame& f) {
    Painter p(f.img);
    const Canvas c{p, double(f.img.width), double(f.img.height)};
    // The index wraps round the array, so frame 11 shows the boot again and no frame past the end
    // reads outside it.
    kItems[std::size_t(f.index) % kItems.size()](c);
    p.outline();
}

}  // namespace

void add_exchange_routines(RoutineTable& t) {
    t["exchange_item"] = exchange_item;
    t["flower_patch"] = flower_patch;
}

}  // namespace art
