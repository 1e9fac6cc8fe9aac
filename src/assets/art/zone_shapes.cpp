// The shapes of the regions' tile sets, flat and shaded in the style of the fixtures, with
// fixed colours for what is always the same (leaves, wood, bone, wax) and the look's accents
// for what changes from region to region (gems, glass, glow, petals, caps).
#include "assets/art/zone_shapes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/core/mathx.hpp"

namespace art {

namespace {

using engine::rgba;

// Shapes rarely use these tones as they are: they shade them for light and depth, or mix them with
// the ground colour so the shape fits its region.
const Pixel kLeaf = rgba(74, 138, 58), kWood = rgba(154, 104, 58), kBone = rgba(232, 224, 204),
            kStone = rgba(138, 132, 126), kWax = rgba(240, 232, 212), kInk = rgba(34, 20, 16);

// Every shape shares this signature so that all fit one table: x and y are the middle of the
// shape, "on" is the colour it lies on, and r supplies the variation. Unused parameters are left
// unnamed. The crack wanders from left to right in five steps of 3 to 5 pixels, and the clamp
// keeps it within 8 of y.
void crack(Painter& p, double x, double y, const ZoneTones&, Pixel on, Lcg& r) {
    double px = x - 10, py = y - 3 + r.below(5);
    for (int k = 0; k < 5; ++k) {
        const double nx = px + 3 + r.below(3), ny = std::clamp(py + r.below(7) - 3, y - 8, y + 8);
        // The light edge is set one pixel down and right and drawn first, so the dark line stays
        // whole where they touch and the crack looks sunken.
        p.line(px + 1, py + 1, nx + 1, ny + 1, shade(on, 1.12));
        p.line(px, py, nx, ny, shade(on, 0.5));
        // Each segment starts where the last one ended, which keeps the line unbroken.
        px = nx, py = ny;
    }
}

void stain(Painter& p, double x, double y, const ZoneTones&, Pixel on, Lcg& r) {
    // The two outer blobs share one tone so that they merge without a seam; the darker one on top
    // gives the stain its middle.
    p.ellipse(x, y, 9, 6, shade(on, 0.86));
    p.ellipse(x + 5, y - 3 + r.below(3), 4, 3, shade(on, 0.86));
    p.ellipse(x - 2, y + 1, 5, 3, shade(on, 0.8));
}

void tuft(Painter& p, double x, double y, const ZoneTones&, Pixel on, Lcg&) {
    const Pixel blade = mix(on, kLeaf, 0.35), d = shade(blade, 0.66), l = shade(blade, 1.25);
    // The second pass repeats the blades one pixel to the right, which makes each of them two
    // pixels thick. Dark and light blades alternate so they stay distinct.
    for (int w = 0; w < 2; ++w) {
        p.line(x - 1 + w, y, x - 5 + w, y - 6, d);
        p.line(x + w, y, x - 1 + w, y - 9, l);
        p.line(x + 1 + w, y, x + 3 + w, y - 8, d);
        p.line(x + 2 + w, y, x + 6 + w, y - 5, l);
    }
}

void flower(Painter& p, double x, double y, const ZoneTones& t, Pixel, Lcg&) {
    p.line(x, y + 2, x, y + 8, shade(kLeaf, 0.8));
    p.ellipse(x + 2.5, y + 6, 2.5, 1.2, kLeaf);
    for (int k = 0; k < 5; ++k) {
        // Subtracting a quarter turn puts the first petal straight up, since y grows downwards;
        // the others follow every 72 degrees.
        const double a = k * 2 * engine::kPi / 5 - engine::kPi / 2;
        p.ellipse(x + std::cos(a) * 3, y + std::sin(a) * 3, 2.3, 2.3, t.accent2);
    }
    // Petals of radius 2.3 sit 3 away from the middle and leave a gap there, so the heart has to
    // be drawn after them.
    p.ellipse(x, y, 1.7, 1.7, t.accent);
}

// The lowest flower comes last and so stands in front of the other two.
void flowers(Painter& p, double x, double y, const ZoneTones& t, Pixel on, Lcg& r) {
    flower(p, x - 7, y - 4, t, on, r);
    flower(p, x + 6, y - 7, t, on, r);
    flower(p, x + 1, y + 3, t, on, r);
}

void pebbles(Painter& p, double x, double y, const ZoneTones&, Pixel on, Lcg& r) {
    const Pixel c = mix(kStone, on, 0.35);
    for (int k = 0; k < 4; ++k) {
        const double px = x + r.below(17) - 8, py = y + r.below(13) - 6;
        // Gives a size of 1.6, 2.2 or 2.8. The dark ellipse below is 0.6 wider and forms a rim,
        // and each later pebble is a little lighter so that overlapping ones stay apart.
        const double size = 1.6 + r.below(3) * 0.6;
        p.ellipse(px, py, size + 0.6, size, shade(c, 0.7));
        p.ellipse(px - 0.4, py - 0.4, size, size - 0.5, shade(c, 0.9 + k * 0.06));
        p.dot(int(px) - 1, int(py) - 1, shade(c, 1.3));
    }
}

void rock(Painter& p, double x, double y, const ZoneTones&, Pixel on, Lcg&) {
    // Mixing in the ground colour ties the stone to its region, as it does for the pebbles.
    const Pixel c = mix(kStone, on, 0.4);
    p.ball(x, y, 9, 7, c);
    p.line(x - 1, y - 1, x + 3, y + 3, shade(c, 0.6));
}

void moss(Painter& p, double x, double y, const ZoneTones&, Pixel, Lcg& r) {
    for (int k = 0; k < 4; ++k) {
        const double mx = x + r.below(15) - 7, my = y + r.below(11) - 5;
        // The patches brighten from 0.75 to 1.05 of the leaf colour in drawing order, so the upper
        // ones look closer to the light.
        p.ellipse(mx, my, 4 + r.below(2), 3, shade(kLeaf, 0.75 + 0.1 * k));
        p.dot(int(mx) - 1, int(my) - 1, shade(kLeaf, 1.3));
    }
}

void gem(Painter& p, double x, double y, const ZoneTones& t, Pixel, Lcg&) {
    p.slab({{x, y - 8}, {x + 5, y - 1}, {x, y + 6}, {x - 5, y - 1}}, t.accent);
    // The bright line runs along the upper left facet only, which sets the light on that side.
    p.line(x - 1, y - 6, x - 3, y - 1, shade(t.accent, 1.5));
}

void crystal(Painter& p, double x, double y, const ZoneTones& t, Pixel, Lcg&) {
    // The side shards are darker and drawn first; the tall middle one overlaps each by a pixel, so
    // the three read as one cluster.
    p.slab({{x - 9, y + 7}, {x - 8, y - 3}, {x - 5, y - 7}, {x - 3, y + 7}}, shade(t.accent, 0.85));
    p.slab({{x + 3, y + 7}, {x + 5, y - 5}, {x + 9, y - 2}, {x + 9, y + 7}}, shade(t.accent, 0.9));
    p.slab({{x - 4, y + 8}, {x - 3, y - 8}, {x, y - 13}, {x + 3, y - 8}, {x + 4, y + 8}}, t.accent);
    p.line(x - 1, y - 10, x - 1, y + 5, shade(t.accent, 1.5));
}

void hole(Painter& p, double x, double y, const ZoneTones&, Pixel on, Lcg&) {
    p.ellipse(x, y, 9, 7, shade(on, 0.65));
    // The dark inside is smaller and one pixel lower, leaving 2.5 pixels of rim at the top and
    // half a pixel at the bottom. That unevenness gives the depth.
    p.ellipse(x, y + 1, 7.5, 5.5, shade(on, 0.28));
}

// A hanging cloth with the look's colours and a round badge.
void banner(Painter& p, double x, double y, const ZoneTones& t, Pixel, Lcg&) {
    const int l = int(x) - 7, top = int(y) - 13;
    p.rect(l - 2, top, 18, 2, shade(kWood, 0.8));
    // The middle point of the lower edge is 5 higher than the corners and cuts the swallowtail.
    // The rod above is 18 wide for a cloth of 14, so it sticks out by 2 on each side.
    p.polygon(
        {{l, top + 2}, {l + 14, top + 2}, {l + 14, top + 25}, {l + 7, top + 20}, {l, top + 25}},
        t.accent2);
    // The stripes stop at top + 22, before the slanted lower edge, so they never hang below the
    // cloth.
    p.rect(l + 1, top + 2, 1, 20, t.accent), p.rect(l + 12, top + 2, 1, 20, t.accent);
    p.rect(l + 2, top + 2, 2, 18, shade(t.accent2, 1.2));
    p.ball(x, y - 3, 3.2, 3.2, t.accent);
}

void window(Painter& p, double x, double y, const ZoneTones& t, Pixel on, Lcg&) {
    const int l = int(x) - 9, top = int(y) - 8;
    const Pixel frame = shade(on, 0.5);
    p.block(l, top, 18, 16, frame);
    p.rect(l + 2, top + 2, 14, 12, t.accent);
    // The bars go over the glass and split its 14 by 12 into four panes of 6 by 5. The highlight
    // after them fits inside the upper left pane.
    p.rect(l + 8, top + 2, 2, 12, frame);
    p.rect(l + 2, top + 7, 14, 2, frame);
    p.rect(l + 3, top + 3, 3, 2, shade(t.accent, 1.4));
    p.rect(l - 1, top + 16, 20, 2, shade(on, 0.7));
}

void glints(Painter& p, double x, double y, const ZoneTones&, Pixel on, Lcg& r) {
    for (int k = 0; k < 3; ++k) {
        const int gx = int(x) + r.below(21) - 10, gy = int(y) + r.below(17) - 8;
        const Pixel c = shade(on, 1.6);
        // Four dots in a light tone of the ground surround a white one, making a tiny plus sign.
        p.dot(gx - 1, gy, c), p.dot(gx + 1, gy, c), p.dot(gx, gy - 1, c), p.dot(gx, gy + 1, c);
        p.dot(gx, gy, rgba(255, 255, 255));
    }
}

void spots(Painter& p, double x, double y, const ZoneTones& t, Pixel, Lcg& r) {
    // Places are picked independently within a box of 21 by 17, so spots may overlap.
    for (int k = 0; k < 5; ++k)
        p.ball(x + r.below(21) - 10, y + r.below(17) - 8, 2.6, 2.6, t.accent2);
}

void vines(Painter& p, double x, double y, const ZoneTones&, Pixel, Lcg&) {
    for (int v = 0; v < 2; ++v) {
        const double vx = x - 6 + v * 11;
        for (int s = 0; s < 26; ++s) {
            // Adding v shifts the second strand's wave, so the two do not sway in parallel.
            const double yy = y - 13 + s, xx = vx + 2.5 * std::sin(s * 0.5 + v);
            p.rect(int(xx), int(yy), 2, 1, shade(kLeaf, 0.7));
            // Leaves grow on rows 2, 7, 12, 17 and 22. Five is odd, so the row's parity flips from
            // leaf to leaf and they alternate between left and right.
            if (s % 5 == 2) p.ellipse(xx + (s % 2 ? 3 : -2), yy, 2.4, 1.5, kLeaf);
        }
    }
}

void ripple(Painter& p, double x, double y, const ZoneTones&, Pixel on, Lcg&) {
    // Both rings are half as high as they are wide, so they look flat on the water.
    p.ring(x, y, 10, 5, 1.2, shade(on, 1.3));
    p.ring(x, y, 5, 2.5, 1, shade(on, 1.25));
}

void lily(Painter& p, double x, double y, const ZoneTones& t, Pixel, Lcg&) {
    Points pad{{x, y}};
    for (int k = 0; k <= 12; ++k) {
        // The angles run from 0.45 to 2 pi - 0.45 in twelve steps, leaving 0.9 radians open on the
        // right. As the outline starts at the centre, that opening becomes the pad's notch.
        const double a = 0.45 + k * (2 * engine::kPi - 0.9) / 12;
        pad.push_back({x + std::cos(a) * 9, y + std::sin(a) * 6});
    }
    p.polygon(pad, kLeaf);
    p.line(x, y, x - 7, y - 1, shade(kLeaf, 0.75));
    p.ellipse(x - 3, y - 2, 2.4, 2, t.accent2);
    p.dot(int(x) - 3, int(y) - 2, rgba(255, 240, 160));
}

void glow(Painter& p, double x, double y, const ZoneTones& t, Pixel, Lcg& r) {
    double px = x - 11, py = y - 2 + r.below(5);
    for (int k = 0; k < 5; ++k) {
        const double nx = px + 4 + r.below(2), ny = std::clamp(py + r.below(7) - 3, y - 8, y + 8);
        // Same walk as in crack, with steps of 4 or 5. The wide line must come before the thin
        // one, which would otherwise vanish under it.
        p.thick_line(px, py, nx, ny, 1.4, t.accent);
        p.line(px, py, nx, ny, t.accent2);
        px = nx, py = ny;
    }
}

void footprints(Painter& p, double x, double y, const ZoneTones&, Pixel on, Lcg&) {
    for (int k = 0; k < 3; ++k) {
        // Prints alternate between x - 4 and x + 4, each 8 further down. The smaller heel lies
        // below the sole, so the track leads up the tile.
        const double fx = x - 4 + (k % 2) * 8, fy = y - 10 + k * 8;
        p.ellipse(fx, fy, 2, 3, shade(on, 0.78));
        p.ellipse(fx, fy + 4.5, 1.6, 1.4, shade(on, 0.78));
    }
}

void leaves(Painter& p, double x, double y, const ZoneTones&, Pixel, Lcg& r) {
    for (int k = 0; k < 4; ++k) {
        const double lx = x + r.below(21) - 10, ly = y + r.below(15) - 7;
        // Fixed autumn colours, alternating by index and the same in every region.
        const Pixel c = k % 2 ? rgba(206, 142, 52) : rgba(176, 98, 42);
        p.ellipse(lx, ly, 3.4, 2, c);
        p.line(lx - 2, ly, lx + 2, ly, shade(c, 0.7));
    }
}

void star(Painter& p, double x, double y, const ZoneTones& t, Pixel, Lcg&) {
    // Points at distance 7 alternate with inner ones 1.8 off on both axes, which pinches the shape
    // into four thin rays.
    p.polygon({{x, y - 7},
               {x + 1.8, y - 1.8},
               {x + 7, y},
               {x + 1.8, y + 1.8},
               {x, y + 7},
               {x - 1.8, y + 1.8},
               {x - 7, y},
               {x - 1.8, y - 1.8}},
              shade(t.accent, 1.2));
    p.ellipse(x, y, 1.5, 1.5, rgba(255, 255, 255));
}

void bones(Painter& p, double x, double y, const ZoneTones&, Pixel, Lcg&) {
    p.thick_line(x - 7, y + 3, x + 7, y - 3, 1.4, kBone);
    // Two knobs sit across the shaft at each end; moving an end of the shaft means moving its pair
    // as well.
    for (const auto& [bx, by] : Points{{-8.5, 1.5}, {-7, 4.5}, {7, -4.5}, {8.5, -1.5}})
        p.ellipse(x + bx, y + by, 2.1, 2.1, kBone);
    p.line(x - 6, y + 4, x + 6, y - 1, shade(kBone, 0.8));
}

void skull(Painter& p, double x, double y, const ZoneTones&, Pixel, Lcg&) {
    p.ball(x, y - 2, 7, 6, kBone);
    p.rect(int(x) - 4, int(y) + 3, 9, 4, shade(kBone, 0.9));
    p.ellipse(x - 3, y - 1, 1.8, 2, kInk);
    p.ellipse(x + 3, y - 1, 1.8, 2, kInk);
    p.dot(int(x), int(y) + 2, kInk);
    // Three thin gaps, at x - 2, x and x + 2, divide the jaw into teeth, so they follow the jaw.
    for (int k = -2; k <= 2; k += 2) p.rect(int(x) + k, int(y) + 4, 1, 3, shade(kBone, 0.6));
}

void puddle(Painter& p, double x, double y, const ZoneTones& t, Pixel, Lcg&) {
    p.ellipse(x, y, 11, 6, shade(t.accent, 0.8));
    // The surface is smaller than the darker rim and shifted up and left, so more of the rim shows
    // at the lower right.
    p.ellipse(x - 1, y - 0.5, 9.5, 4.8, t.accent);
    p.ellipse(x - 4, y - 2, 3.5, 1.2, shade(t.accent, 1.4));
}

void eye(Painter& p, double x, double y, const ZoneTones& t, Pixel on, Lcg&) {
    // Built from the outside in, each layer leaving a border of the one before. The lids take the
    // ground's colour and only the iris takes the region's accent.
    p.ellipse(x, y, 9.5, 5.5, shade(on, 0.5));
    p.ellipse(x, y, 8, 4.2, rgba(236, 224, 206));
    p.ball(x, y, 3.4, 3.4, t.accent2);
    p.ellipse(x, y, 1.5, 1.5, kInk);
    p.dot(int(x) - 1, int(y) - 2, rgba(255, 255, 255));
}

void veins(Painter& p, double x, double y, const ZoneTones& t, Pixel on, Lcg&) {
    const Points main{{x - 12, y + 4}, {x - 3, y}, {x + 4, y - 5}, {x + 11, y - 9}};
    // Written as k + 1 < size because each step needs a following point: four points give three
    // segments.
    for (std::size_t k = 0; k + 1 < main.size(); ++k)
        p.thick_line(main[k].first, main[k].second, main[k + 1].first, main[k + 1].second, 0.9,
                     shade(on, 0.5));
    // The branch starts at the second point of the main vein, so the two have to move together.
    p.thick_line(x - 3, y, x + 2, y + 8, 0.8, shade(on, 0.5));
    // A tinted line one pixel above the middle segment, which makes the vein look raised.
    p.line(x - 3, y - 1, x + 4, y - 6, mix(on, t.accent2, 0.5));
}

void mushroom(Painter& p, double x, double y, const ZoneTones& t, Pixel, Lcg&) {
    p.rect(int(x) - 2, int(y) - 2, 5, 9, kWax);
    p.rect(int(x) + 1, int(y) - 2, 2, 9, shade(kWax, 0.85));
    // The stem is 5 pixels wide from x - 2, so its true middle is x + 0.5 and the cap is centred
    // there. It is drawn after the stem to hide its top.
    p.ball(x + 0.5, y - 3, 7, 4.5, t.accent2);
    p.ellipse(x - 2, y - 5, 1.3, 1, kWax);
    p.ellipse(x + 3, y - 4, 1.2, 1, kWax);
}

void mushrooms(Painter& p, double x, double y, const ZoneTones& t, Pixel on, Lcg& r) {
    // The upper mushroom goes first, so the lower one stands in front of it.
    mushroom(p, x + 6, y - 3, t, on, r);
    mushroom(p, x - 5, y + 4, t, on, r);
}

void shell(Painter& p, double x, double y, const ZoneTones& t, Pixel, Lcg&) {
    const Pixel c = mix(t.accent2, rgba(255, 240, 230), 0.55);
    p.slab({{x, y + 6}, {x - 8, y - 1}, {x - 5, y - 6}, {x, y - 8}, {x + 5, y - 6}, {x + 8, y - 1}},
           c);
    // Ribs fan out from the hinge at the bottom. std::abs(k) ends the outer ones lower, at y - 4
    // against y - 6 in the middle, to follow the rounded edge.
    for (int k = -2; k <= 2; ++k)
        p.line(x, y + 5, x + k * 3.2, y - 6 + std::abs(k), shade(c, 0.75));
    p.rect(int(x) - 2, int(y) + 5, 5, 2, shade(c, 0.85));
}

void starfish(Painter& p, double x, double y, const ZoneTones& t, Pixel, Lcg&) {
    Points pts;
    for (int k = 0; k < 10; ++k) {
        // Even points are tips at radius 9.5 and odd ones the notches at 3.6, each 36 degrees on,
        // with the first tip straight up.
        const double a = k * engine::kPi / 5 - engine::kPi / 2, r = k % 2 ? 3.6 : 9.5;
        pts.push_back({x + std::cos(a) * r, y + std::sin(a) * r});
    }
    p.polygon(pts, t.accent2);
    for (int k = 0; k < 5; ++k) {
        // Same start and twice the step of the outline, so every dot falls on the middle line of
        // an arm. Change one angle and the other must follow.
        const double a = k * 2 * engine::kPi / 5 - engine::kPi / 2;
        p.dot(int(x + std::cos(a) * 5), int(y + std::sin(a) * 5), shade(t.accent2, 1.4));
    }
}

void seaweed(Painter& p, double x, double y, const ZoneTones&, Pixel, Lcg&) {
    const Pixel c = rgba(58, 118, 72);
    // Strands are 18, 15 and 12 tall, all rooted at y + 8 and growing upwards. The phase k makes
    // each one bend differently.
    for (int k = 0; k < 3; ++k)
        for (int s = 0; s < 18 - k * 3; ++s)
            p.rect(int(x - 6 + k * 6 + 2 * std::sin(s * 0.6 + k)), int(y + 8 - s), 2, 1,
                   shade(c, 0.85 + 0.15 * k));
}

void driftwood(Painter& p, double x, double y, const ZoneTones&, Pixel, Lcg&) {
    const Pixel c = rgba(168, 138, 100);
    p.thick_line(x - 10, y + 2, x + 9, y - 3, 3.6, c);
    p.line(x - 9, y, x + 8, y - 5, shade(c, 1.2));
    // The sawn end covers the tip of the log, and the darker ellipse inside it suggests the core.
    p.ellipse(x + 9.5, y - 3.2, 3.2, 3.4, shade(c, 1.15));
    p.ellipse(x + 9.5, y - 3.2, 1.4, 1.5, shade(c, 0.7));
}

void crate(Painter& p, double x, double y, const ZoneTones&, Pixel, Lcg&) {
    const int l = int(x) - 10, top = int(y) - 10;
    p.block(l, top, 20, 20, kWood);
    p.frame(l + 2, top + 2, 16, 16, shade(kWood, 0.7));
    // The single brace runs from corner to corner inside the inner frame, so it depends on the
    // frame's inset.
    p.thick_line(l + 4, top + 4, l + 15, top + 15, 1, shade(kWood, 0.75));
}

void barrel(Painter& p, double x, double y, const ZoneTones&, Pixel, Lcg&) {
    const Pixel c = shade(kWood, 0.9);
    p.ball(x, y + 1, 9, 10, c);
    for (const int dy : {-4, 5}) {
        // Half the barrel's width at the hoop's height, from the ellipse of the body: centre y +
        // 1, radii 9 and 10. For dy -4 that is 9 * sqrt(0.75), about 7.8; for dy 5 about 8.2. The
        // max keeps the root from a negative value if a hoop were placed beyond the body.
        const double half = 9 * std::sqrt(std::max(0.0, 1 - (dy - 1) * (dy - 1) / 100.0));
        p.rect(int(x - half) + 1, int(y) + dy, int(2 * half) - 1, 2, shade(c, 0.55));
    }
    p.ellipse(x, y - 7, 6.5, 2.5, shade(c, 1.15));
    p.ring(x, y - 7, 6.5, 2.5, 1, shade(c, 0.6));
}

void sack(Painter& p, double x, double y, const ZoneTones&, Pixel, Lcg&) {
    const Pixel c = rgba(196, 170, 122);
    p.ball(x, y + 3, 9, 8, c);
    p.ellipse(x, y - 5, 4, 2.5, shade(c, 0.9));
    // The dark tie hides the seam where the neck meets the body.
    p.rect(int(x) - 3, int(y) - 4, 7, 2, shade(c, 0.6));
    p.ellipse(x, y - 8, 3, 2, c);
}

void pot(Painter& p, double x, double y, const ZoneTones&, Pixel, Lcg&) {
    const Pixel c = rgba(180, 100, 62);
    p.ball(x, y + 2, 8.5, 8, c);
    p.ellipse(x, y - 6, 5.5, 2.2, shade(c, 0.75));
    // The dark opening is smaller than the rim, so a ring of clay remains around it.
    p.ellipse(x, y - 6, 4, 1.3, kInk);
}

void flowerpot(Painter& p, double x, double y, const ZoneTones& t, Pixel on, Lcg& r) {
    const Pixel c = rgba(180, 100, 62);
    // The shade grows with height: 0.93 for the leaf at -1 and 1.05 for the one at -5. Leaves come
    // first, so the flower rises in front of them and the pot covers their lower edges.
    for (const auto& [lx, ly] : Points{{-5, -1}, {5, -2}, {0, -5}})
        p.ellipse(x + lx, y + ly, 4, 2.6, shade(kLeaf, 0.9 + ly * -0.03));
    flower(p, x + 1, y - 9, t, on, r);
    p.ball(x, y + 6, 6.5, 5.5, c);
    p.rect(int(x) - 6, int(y) + 1, 13, 2, shade(c, 1.15));
}

void books(Painter& p, double x, double y, const ZoneTones& t, Pixel, Lcg&) {
    const Pixel covers[3] = {t.accent2, rgba(70, 104, 160), rgba(90, 140, 80)};
    for (int k = 0; k < 3; ++k) {
        // Stacked from the bottom: tops at y + 4, y - 2 and y - 8 for books 6 high, so they touch
        // without gaps. The small sideways shifts make the pile untidy.
        const int l = int(x) - 9 + (k == 1 ? 2 : k == 2 ? -1 : 0), top = int(y) + 4 - k * 6;
        p.block(l, top, 18, 6, covers[k]);
        p.rect(l + 14, top + 1, 3, 4, kWax);
    }
}

void candle(Painter& p, double x, double y, const ZoneTones& t, Pixel, Lcg&) {
    p.ellipse(x, y + 8, 7, 2.5, shade(kStone, 0.9));
    p.rect(int(x) - 2, int(y) - 4, 5, 12, kWax);
    p.rect(int(x) + 2, int(y) - 4, 1, 12, shade(kWax, 0.8));
    // Centred on x + 0.5, the middle of the five-pixel stick, with its lower end just reaching the
    // wax.
    p.ellipse(x + 0.5, y - 8, 2.4, 3.8, t.accent);
    p.ellipse(x + 0.5, y - 7.5, 1.1, 2, shade(t.accent, 1.6));
}

void ember(Painter& p, double x, double y, const ZoneTones& t, Pixel, Lcg&) {
    p.ball(x - 4, y + 2, 3.2, 2.6, t.accent);
    p.ball(x + 3, y - 1, 2.6, 2.2, t.accent2);
    p.ball(x + 1, y + 5, 2.2, 1.8, t.accent);
    // Two loose dots above the coals are the sparks.
    p.dot(int(x) - 6, int(y) - 5, t.accent2), p.dot(int(x) + 6, int(y) - 7, t.accent);
}

// Drifting haze: see-through, so only ever a decoration.
void wisp(Painter& p, double x, double y, const ZoneTones& t, Pixel, Lcg&) {
    // The layers get smaller and less transparent, 60, 90 and then 110, so the haze thins out
    // towards its edge.
    p.ellipse(x, y, 14, 5, with_alpha(shade(t.accent, 1.3), 60));
    p.ellipse(x + 3, y - 2, 8, 3.5, with_alpha(shade(t.accent, 1.5), 90));
    p.ellipse(x - 4, y + 1, 5, 2, with_alpha(rgba(255, 255, 255), 110));
}

void cactus(Painter& p, double x, double y, const ZoneTones& t, Pixel, Lcg&) {
    const Pixel c = rgba(84, 150, 72);
    const int cx = int(x), cy = int(y);
    // Each arm is an upright and a crossbar that reaches one column into the trunk. The trunk is
    // drawn afterwards and hides the joint.
    p.rect(cx - 9, cy - 4, 3, 7, c), p.rect(cx - 9, cy + 1, 7, 3, c);
    p.rect(cx + 6, cy - 7, 3, 8, c), p.rect(cx + 3, cy, 6, 3, c);
    p.rect(cx - 3, cy - 8, 7, 17, c);
    p.ellipse(x + 0.5, y - 8, 3.5, 3, c);
    p.rect(cx - 3, cy - 8, 2, 17, shade(c, 1.2));
    for (int k = 0; k < 4; ++k) p.dot(cx + 2, cy - 6 + k * 4, shade(c, 0.6));
    p.ellipse(x + 0.5, y - 11, 1.8, 1.5, t.accent2);
}

void shrub(Painter& p, double x, double y, const ZoneTones&, Pixel on, Lcg&) {
    const Pixel c = mix(kLeaf, on, 0.25);
    // The two side bushes are darker and lie behind the middle one, which is drawn last.
    p.ball(x - 5, y + 2, 6, 5, shade(c, 0.85));
    p.ball(x + 5, y + 2, 6, 5, shade(c, 0.9));
    p.ball(x, y - 2, 7.5, 6, c);
}

void reeds(Painter& p, double x, double y, const ZoneTones&, Pixel, Lcg& r) {
    for (int k = 0; k < 4; ++k) {
        const double rx = x - 7 + k * 4.5 + r.below(2), top = y - 9 - r.below(5);
        // The height is worked out from the random top, so every stalk ends at y + 9 whatever its
        // length.
        p.rect(int(rx), int(top), 2, int(y + 9 - top), shade(kLeaf, 0.8 + 0.12 * (k % 2)));
        // Only every other reed carries a brown head, placed directly on top of its stalk.
        if (k % 2 == 0) p.rect(int(rx), int(top) - 5, 2, 5, rgba(122, 78, 42));
    }
}

void rubble(Painter& p, double x, double y, const ZoneTones& t, Pixel, Lcg&) {
    // Rubble takes the region's wall colour, so it looks broken from the walls around it; column
    // does the same.
    p.slab({{x - 10, y + 6}, {x - 9, y}, {x - 4, y - 2}, {x - 2, y + 6}}, t.wall);
    p.slab({{x + 1, y + 7}, {x + 2, y - 1}, {x + 8, y - 3}, {x + 10, y + 7}}, shade(t.wall, 0.9));
    p.slab({{x - 5, y - 3}, {x - 3, y - 9}, {x + 3, y - 8}, {x + 2, y - 2}}, shade(t.wall, 1.05));
}

void column(Painter& p, double x, double y, const ZoneTones& t, Pixel, Lcg&) {
    p.rect(int(x) - 10, int(y) + 7, 20, 3, shade(t.wall, 0.8));
    p.slab({{x - 8, y - 6}, {x + 8, y - 6}, {x + 8, y + 8}, {x - 8, y + 8}}, t.wall);
    for (int k = -4; k <= 4; k += 4) p.rect(int(x) + k, int(y) - 4, 1, 11, shade(t.wall, 0.8));
    // The jagged outline starts and ends at the shaft's upper corners, so the break sits on it
    // without a gap.
    p.polygon({{x - 8, y - 6}, {x - 3, y - 9}, {x + 1, y - 7}, {x + 5, y - 10}, {x + 8, y - 6}},
              shade(t.wall, 1.2));
}

void stump(Painter& p, double x, double y, const ZoneTones&, Pixel, Lcg&) {
    const Pixel bark = rgba(132, 92, 54);
    p.slab({{x - 10, y + 8}, {x - 8, y - 4}, {x + 8, y - 4}, {x + 10, y + 8}}, bark);
    // The pale cut face is as wide as the trunk's top and covers its straight edge, which turns it
    // round.
    p.ellipse(x, y - 4, 8, 3.2, rgba(206, 170, 116));
    p.ring(x, y - 4, 5, 2, 0.8, rgba(170, 128, 80));
}

void scroll(Painter& p, double x, double y, const ZoneTones& t, Pixel, Lcg&) {
    const Pixel c = rgba(236, 222, 180);
    p.rect(int(x) - 9, int(y) - 4, 18, 8, c);
    p.ellipse(x - 9, y, 2.5, 4.5, shade(c, 0.8));
    p.ellipse(x + 9, y, 2.5, 4.5, shade(c, 0.8));
    p.rect(int(x) - 6, int(y) - 2, 12, 1, shade(c, 0.6));
    p.rect(int(x) - 6, int(y) + 1, 9, 1, shade(c, 0.6));
    // The ribbon is drawn last because it crosses both lines of writing.
    p.rect(int(x) - 1, int(y) - 4, 2, 8, t.accent2);
}

void stool(Painter& p, double x, double y, const ZoneTones&, Pixel, Lcg&) {
    p.rect(int(x) - 6, int(y), 2, 9, shade(kWood, 0.7));
    p.rect(int(x) + 5, int(y), 2, 9, shade(kWood, 0.7));
    // The middle leg sits one pixel lower than the others and so reads as the nearest. The seat
    // comes after all three to cover their tops.
    p.rect(int(x) - 1, int(y) + 1, 2, 9, shade(kWood, 0.6));
    p.ellipse(x, y - 1, 8, 3.5, kWood);
    p.ellipse(x, y - 2, 7, 2.5, shade(kWood, 1.15));
}

void bubble(Painter& p, double x, double y, const ZoneTones& t, Pixel, Lcg&) {
    // Rings only, so the ground stays visible through the bubbles.
    p.ring(x - 2, y + 2, 6, 6, 1.3, shade(t.accent, 1.2));
    p.ring(x + 7, y - 6, 3, 3, 1, shade(t.accent, 1.2));
    p.dot(int(x) - 4, int(y) - 1, rgba(255, 255, 255));
}

// A steaming vent: its plume is see-through, so only ever a decoration.
void vent(Painter& p, double x, double y, const ZoneTones&, Pixel on, Lcg&) {
    p.ellipse(x, y + 6, 8, 4, shade(mix(kStone, on, 0.4), 0.8));
    p.ellipse(x, y + 6, 5.5, 2.5, kInk);
    // The puffs fade from 100 to 75 to 50 as they rise, and shift from side to side so the steam
    // seems to drift.
    p.ellipse(x, y - 1, 5, 4, with_alpha(rgba(255, 255, 255), 100));
    p.ellipse(x + 2, y - 7, 6, 4, with_alpha(rgba(255, 255, 255), 75));
    p.ellipse(x - 1, y - 12, 5, 3, with_alpha(rgba(255, 255, 255), 50));
}

void bottles(Painter& p, double x, double y, const ZoneTones& t, Pixel, Lcg&) {
    for (int k = 0; k < 3; ++k) {
        // Heights are 10, 13 and 10. The body starts at y + 6 - h, so all bottles stand on one
        // line and only their necks differ in height.
        const int bx = int(x) - 7 + k * 7, h = 10 + (k % 2) * 3;
        const Pixel c = k == 1 ? t.accent2 : t.accent;
        p.rect(bx - 2, int(y) + 6 - h, 5, h, shade(c, 0.8));
        p.rect(bx - 1, int(y) + 3 - h, 3, 3, shade(c, 0.6));
        p.rect(bx - 1, int(y) + 8 - h, 1, h - 4, shade(c, 1.3));
    }
}

// The table is built once, on the first call. std::less<> lets find take a string_view without
// making a std::string. A new shape needs its function and an entry here; of two entries with the
// same name only one would survive, with no error. The kind is chosen by hand and must fit the
// drawing: the two Haze entries are the ones painted with see-through layers.
const std::map<std::string, ZoneShape, std::less<>>& shapes() {
    static const std::map<std::string, ZoneShape, std::less<>> table = {
        {"banner", {banner, ShapeKind::Object}},
        {"barrel", {barrel, ShapeKind::Object}},
        {"bones", {bones, ShapeKind::Object}},
        {"books", {books, ShapeKind::Object}},
        {"bottles", {bottles, ShapeKind::Object}},
        {"bubble", {bubble, ShapeKind::Object}},
        {"cactus", {cactus, ShapeKind::Object}},
        {"candle", {candle, ShapeKind::Object}},
        {"column", {column, ShapeKind::Object}},
        {"crack", {crack, ShapeKind::Flat}},
        {"crate", {crate, ShapeKind::Object}},
        {"crystal", {crystal, ShapeKind::Object}},
        {"driftwood", {driftwood, ShapeKind::Object}},
        {"ember", {ember, ShapeKind::Object}},
        {"eye", {eye, ShapeKind::Object}},
        {"flower", {flower, ShapeKind::Object}},
        {"flowerpot", {flowerpot, ShapeKind::Object}},
        {"flowers", {flowers, ShapeKind::Object}},
        {"footprints", {footprints, ShapeKind::Flat}},
        {"gem", {gem, ShapeKind::Object}},
        {"glints", {glints, ShapeKind::Flat}},
        {"glow", {glow, ShapeKind::Flat}},
        {"hole", {hole, ShapeKind::Flat}},
        {"leaves", {leaves, ShapeKind::Flat}},
        {"lily", {lily, ShapeKind::Object}},
        {"moss", {moss, ShapeKind::Flat}},
        {"mushroom", {mushroom, ShapeKind::Object}},
        {"mushrooms", {mushrooms, ShapeKind::Object}},
        {"pebbles", {pebbles, ShapeKind::Object}},
        {"pot", {pot, ShapeKind::Object}},
        {"puddle", {puddle, ShapeKind::Flat}},
        {"reeds", {reeds, ShapeKind::Object}},
        {"ripple", {ripple, ShapeKind::Flat}},
        {"rock", {rock, ShapeKind::Object}},
        {"rubble", {rubble, ShapeKind::Object}},
        {"sack", {sack, ShapeKind::Object}},
        {"scroll", {scroll, ShapeKind::Object}},
        {"seaweed", {seaweed, ShapeKind::Object}},
        {"shell", {shell, ShapeKind::Object}},
        {"shrub", {shrub, ShapeKind::Object}},
        {"skull", {skull, ShapeKind::Object}},
        {"spots", {spots, ShapeKind::Flat}},
        {"stain", {stain, ShapeKind::Flat}},
        {"star", {star, ShapeKind::Object}},
        {"starfish", {starfish, ShapeKind::Object}},
        {"stool", {stool, ShapeKind::Object}},
        {"stump", {stump, ShapeKind::Object}},
        {"tuft", {tuft, ShapeKind::Object}},
        {"veins", {veins, ShapeKind::Flat}},
        {"vent", {vent, ShapeKind::Haze}},
        {"vines", {vines, ShapeKind::Flat}},
        {"window", {window, ShapeKind::Flat}},
        {"wisp", {wisp, ShapeKind::Haze}},
    };
    return table;
}

}  // namespace

// The name must match exactly, case included; an unknown one gives nullptr, which the caller has
// to check. The pointer leads into the static table, so it stays valid while the program runs and
// must not be deleted.
const ZoneShape* find_zone_shape(std::string_view name) {
    const auto it = shapes().find(name);
    return it == shapes().end() ? nullptr : &it->second;
}

}  // namespace art
