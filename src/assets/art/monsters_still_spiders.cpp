// The looks of the still monsters and the spiders. The still ones sway over their frames (the
// flower's head, Bobus's squash, Rocky's glowing eyes). A spider is drawn from above along its
// facing (look "facing": side looks right, up, down), frame 0 mid-stride and frame 1 standing
// with its front legs raised, poised to spit; its shot is a glob pointing right, which the
// shot's drawing turns along its flight.
#include <cmath>
#include <string>

#include "assets/art/routines.hpp"
#include "engine/core/mathx.hpp"

namespace art {

namespace {

using engine::rgba;

// One full sine turn over the strip, from -1 to 1: four frames give 0, 1, 0, -1, and the next
// would be 0 again, so the loop closes smoothly. The lower limit of 1 keeps a count of 0 from
// dividing by zero. The product is already a double, so no integer division occurs.
double swing(const Frame& f) { return std::sin(2 * engine::kPi * f.index / std::max(1, f.count)); }

// --- the poison flower ------------------------------------------------------------------------

void still_flower(Frame& f) {
    Painter p(f.img);
    const double w = f.img.width, h = f.img.height;
    const Pixel stem = f.look.color(0, rgba(60, 140, 60));
    const Pixel petal = f.look.color(1, rgba(150, 60, 190));
    const Pixel spot = f.look.color(2, rgba(170, 240, 60));
    // The head sways by up to 6% of the width. Petals, heart, spots and drop are placed from hx,
    // so they move together, while the leaves and the stem's foot stay put.
    const double lean = swing(f) * w * 0.06;
    const double hx = w * 0.5 + lean, hy = h * 0.36;
    p.polygon({{w * 0.5, h * 0.92}, {w * 0.16, h * 0.7}, {w * 0.34, h * 0.66}}, stem);
    p.polygon({{w * 0.5, h * 0.92}, {w * 0.84, h * 0.68}, {w * 0.66, h * 0.64}}, stem);
    p.thick_line(w * 0.5, h * 0.94, hx, hy, w * 0.045, shade(stem, 0.8));
    for (int k = 0; k < 5; ++k) {
        // Petals stand 72 degrees apart. Subtracting a quarter turn puts the first one straight
        // up, since y grows downward.
        const double ang = 2 * engine::kPi * k / 5 - engine::kPi / 2;
        p.ball(hx + std::cos(ang) * w * 0.2, hy + std::sin(ang) * h * 0.17, w * 0.16, h * 0.14,
               petal);
    }
    // The dark heart must follow the petals, whose inner parts it hides, and precede the spots
    // that lie on it.
    p.ball(hx, hy, w * 0.15, h * 0.13, shade(petal, 0.6));
    for (auto [dx, dy] : {std::pair{-0.06, -0.03}, {0.05, 0.02}, {-0.01, 0.06}})
        p.ellipse(hx + w * dx, hy + h * dy, w * 0.035, h * 0.03, spot);
    // A drop of poison hanging from the lowest petal.
    p.ellipse(hx + w * 0.02, hy + h * 0.24 + swing(f) * 1.0, w * 0.04, h * 0.05, spot);
    p.outline();
}

// --- Bobus ------------------------------------------------------------------------------------

void still_bobus(Frame& f) {
    Painter p(f.img);
    const double w = f.img.width, h = f.img.height;
    const Pixel body = f.look.color(0, rgba(240, 140, 60));
    const Pixel belly = f.look.color(1, rgba(255, 210, 140));
    const Pixel eye = f.look.color(2, rgba(40, 30, 30));
    const double squash = swing(f) * 0.06;
    // Width and height change in opposition, so the body seems to keep its volume: at swing 1 rx
    // is 0.46 of the width and ry 0.30 of the height, at swing -1 they are 0.34 and 0.42.
    const double rx = w * (0.4 + squash), ry = h * (0.36 - squash);
    // The centre is derived from ry so that the underside stays at 0.96 of the height. With ry at
    // 0.30 the centre sits at 0.66, and the squash never lifts the body off the ground.
    const double cx = w * 0.5, cy = h * 0.96 - ry;
    // The three spikes are drawn before the body, which covers their bases. Their tips follow ry
    // and so rise and sink with the squash.
    for (double dx : {-0.22, 0.0, 0.22})
        p.polygon({{cx + w * (dx - 0.07), cy - ry * 0.8},
                   {cx + w * dx, cy - ry - h * 0.12},
                   {cx + w * (dx + 0.07), cy - ry * 0.8}},
                  shade(body, 0.8));
    p.ball(cx, cy, rx, ry, body);
    p.ellipse(cx, cy + ry * 0.35, rx * 0.6, ry * 0.45, belly);
    for (double dx : {-0.14, 0.14}) {
        p.ellipse(cx + w * dx, cy - ry * 0.25, w * 0.08, h * 0.09, rgba(255, 255, 255));
        // The pupils sit slightly lower than the whites, and both are placed from ry, so the face
        // moves with the body.
        p.ellipse(cx + w * dx, cy - ry * 0.2, w * 0.04, h * 0.05, eye);
    }
    p.rect(int(cx - w * 0.08), int(cy + ry * 0.15), int(w * 0.16), 2, eye);
    p.outline();
}

// --- Rocky ------------------------------------------------------------------------------------

void still_rocky(Frame& f) {
    Painter p(f.img);
    const double w = f.img.width, h = f.img.height;
    const Pixel rock = f.look.color(0, rgba(130, 124, 118));
    const Pixel glow = f.look.color(1, rgba(255, 150, 40));
    // Only the four upper left and top corners of the slab take the tilt; the other three are
    // fixed, so the stone rocks without sliding. Details on the upper part must add the tilt too.
    const double tilt = swing(f) * w * 0.03;
    p.slab({{w * 0.08, h * 0.9},
            {w * 0.04 + tilt, h * 0.5},
            {w * 0.22 + tilt, h * 0.16},
            {w * 0.55 + tilt, h * 0.06},
            {w * 0.86 + tilt, h * 0.2},
            {w * 0.97, h * 0.58},
            {w * 0.9, h * 0.92}},
           rock);
    p.line(w * 0.3 + tilt, h * 0.28, w * 0.42 + tilt, h * 0.46, shade(rock, 0.6));
    // This crack lies by the fixed lower right corners, so unlike the first one it has no tilt.
    p.line(w * 0.72, h * 0.7, w * 0.84, h * 0.56, shade(rock, 0.6));
    // Maps the swing from -1..1 to a brightness of 0.75..1; a swing of 0 gives 0.875. The eyes
    // therefore dim but never go out.
    const double bright = 0.75 + 0.25 * (1 + swing(f)) / 2;
    for (double dx : {0.36, 0.62}) {
        // A wider ellipse at half the brightness makes a halo around the brighter core.
        p.ellipse(w * dx + tilt, h * 0.5, w * 0.07, h * 0.06, shade(glow, bright * 0.5));
        p.ellipse(w * dx + tilt, h * 0.5, w * 0.045, h * 0.04, shade(glow, bright));
    }
    p.rect(int(w * 0.4 + tilt), int(h * 0.7), int(w * 0.2), 2, shade(rock, 0.45));
    p.outline();
}

// --- spiders ----------------------------------------------------------------------------------

// Local coordinates along the spider: u forward, v to its right; the picture's foreshortened
// from above.
struct Ejes {
    // Screen position of the spider's origin, and the pixels per local unit.
    double cx, cy, s;
    int facing;  // 0 side (right), 1 up, 2 down
    // Turns a local point into a screen point, so that one set of leg and body measures serves the
    // three facings. The factor 0.85 belongs to the screen's vertical, whichever local axis falls
    // on it. With the centre at (16, 16) and s = 1, the point u = 10, v = 0 lands at (16, 7.5)
    // facing up and at (26, 16) facing sideways.
    std::pair<double, double> at(double u, double v) const {
        switch (facing) {
            case 1:
                return {cx + v * s, cy - u * s * 0.85};
            case 2:
                return {cx - v * s, cy + u * s * 0.85};
            default:
                return {cx + u * s, cy + v * s * 0.85};
        }
    }
};

void spider_legs(Painter& p, const Ejes& e, int frame, Pixel leg) {
    // Root along the head, knee, foot; the stride moves alternate legs back and forth.
    constexpr double kRoot[4] = {5, 3.5, 2, 0.5};
    // Feet along u from the front pair to the back pair; the indices match kRoot.
    constexpr double kFoot[4] = {11, 5, -3, -9};
    for (int side : {-1, 1})
        for (int k = 0; k < 4; ++k) {
            // The parity of leg number plus side makes neighbours on one side, and the two legs of
            // a pair, move in opposite directions: the front feet land at 11 - 2 = 9 on the left
            // and 11 + 2 = 13 on the right.
            double stride = frame == 0 ? ((k + (side > 0)) % 2 ? 2.0 : -2.0) : 0;
            double foot = kFoot[k] + stride, reach = 12.5;
            // In the spitting pose the front feet go forward to 14 and draw in to a reach of 8.
            if (frame == 1 && k == 0) foot += 3, reach = 8;  // raised to the front
            auto [rx, ry] = e.at(kRoot[k], side * 2.5);
            // The knee is halfway along u but only 2 units short of the full reach sideways, so
            // the leg bends instead of running straight.
            auto [kx, ky] = e.at((kRoot[k] + foot) / 2, side * (reach - 2));
            // The first and last pairs reach only 80% as far out, 10 units instead of 12.5, which
            // rounds off the spider's outline.
            auto [fx, fy] = e.at(foot, side * reach * (k == 0 || k == 3 ? 0.8 : 1));
            p.thick_line(rx, ry, kx, ky, e.s * 0.9, leg);
            p.thick_line(kx, ky, fx, fy, e.s * 0.7, leg);
        }
}

void spider_body(Painter& p, const Ejes& e, int frame, const Look& look) {
    // The fallback for colour 0 is the same as the one spider() uses for the legs; change both
    // together or an uncoloured spider's legs and body will differ.
    const Pixel body = look.color(0, rgba(170, 100, 60));
    const Pixel mark = look.color(1, rgba(240, 200, 80));
    const Pixel eye = look.color(2, rgba(255, 60, 40));
    // The abdomen swells by a tenth while the spider is poised to spit.
    const double lift = frame == 1 ? 1.1 : 1.0;
    // Abdomen and head are lambdas so that their drawing order can depend on the facing.
    auto abdomen = [&] {
        auto [ax, ay] = e.at(-5.5, 0);
        p.ball(ax, ay, 7 * e.s * lift, 6 * e.s * lift, body);
        auto [mx, my] = e.at(-5.5, 0);
        p.ellipse(mx, my, 2.2 * e.s, 2.2 * e.s, mark);
        auto [m2x, m2y] = e.at(-8.5, 0);
        p.ellipse(m2x, m2y, 1.3 * e.s, 1.3 * e.s, mark);
    };
    auto head = [&] {
        auto [hx, hy] = e.at(3.5, 0);
        p.ball(hx, hy, 4.6 * e.s, 4.2 * e.s, shade(body, 0.85));
        // Returning here skips the fangs as well as the eyes.
        if (e.facing == 1) return;  // from behind the eyes are hidden
        for (double v : {-1.6, 1.6}) {
            auto [ex, ey] = e.at(6, v);
            p.ellipse(ex, ey, 1.1 * e.s, 1.1 * e.s, eye);
        }
        if (frame == 1)
            for (double v : {-1.2, 1.2}) {  // fangs bared
                auto [f0x, f0y] = e.at(7.5, v);
                // Scaling v by 0.4 brings the fang tips together, from 1.2 at the root to 0.48.
                auto [f1x, f1y] = e.at(9.5, v * 0.4);
                p.thick_line(f0x, f0y, f1x, f1y, e.s * 0.6, rgba(250, 250, 240));
            }
    };
    // Facing up, the head is the far end, so the abdomen is painted over it. In the other facings
    // the head lies on top.
    if (e.facing == 1) {
        head();
        abdomen();
    } else {
        abdomen();
        head();
    }
}

void spider(Frame& f) {
    Painter p(f.img);
    const double w = f.img.width, h = f.img.height;
    const std::string facing = f.look.str("facing", "side");
    // The measures suit a frame 32 pixels wide, where one unit is one pixel; wider frames scale
    // up. Any facing but "up" or "down" counts as side.
    const Ejes e{w / 2, h / 2, w / 32.0, facing == "up" ? 1 : facing == "down" ? 2 : 0};
    const Pixel leg = shade(f.look.color(0, rgba(170, 100, 60)), 0.55);
    const int frame = f.index % 2;
    // Legs go first so that the body covers their roots.
    spider_legs(p, e, frame, leg);
    spider_body(p, e, frame, f.look);
    p.outline(0.3);
}

void spider_shot(Frame& f) {
    Painter p(f.img);
    const double w = f.img.width, h = f.img.height;
    const Pixel c = f.look.color(0, rgba(150, 230, 60));
    // On odd frames the glob grows to radii of 0.36 and 0.42. Its right edge then reaches 0.6 +
    // 0.36 = 0.96 of the width, so a bigger pulse would soon run out of the frame.
    const double pulse = f.index % 2 ? 0.08 : 0;
    // The two translucent blobs trail to the left, behind the flight direction, and the farther
    // one is fainter.
    p.ellipse(w * 0.3, h * 0.5, w * 0.22, h * 0.22, with_alpha(c, 150));
    p.ball(w * 0.6, h * 0.5, w * (0.28 + pulse), h * (0.34 + pulse), c);
    p.ellipse(w * 0.12, h * 0.5, w * 0.08, h * 0.1, with_alpha(c, 110));
    p.outline(0.4);
}

}  // namespace

// The drawing functions are local to this file, so other code reaches them through these table
// names.
void add_still_and_spider_routines(RoutineTable& t) {
    t["still_flower"] = still_flower;
    t["still_bobus"] = still_bobus;
    t["still_rocky"] = still_rocky;
    t["spider"] = spider;
    t["spider_shot"] = spider_shot;
}

}  // namespace art
