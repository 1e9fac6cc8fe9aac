// The floor fixtures the player acts on: rocks, holes and their fillings, barriers, teleport
// pads and world portals, cracks and dug ground, the breakables (bushes, barrels) and the stub a
// burnt bush leaves. Each keeps one silhouette whatever its colours.
#include <cmath>
#include <string>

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

// A hole closing: the pit shrinks frame by frame under earth. With "glow" the cover's light
// ring rises as it closes, so that the last frame hands over to the glowing cover unseen.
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
    if (f.look.integer("glow", 0))
        p.ring(cx, cy, r, r * 0.85, 1.5, rgba(170, 230, 255, int(200 * t)));
}

// A bush filling its cell: a leafy mound of three lumps. "blossom" marks the kinds that act
// differently when broken or burnt: "heart" (a red heart flower), "bulb" (a swollen red seed
// pod, the bush that explodes), "eyes" (two pale eyes peering out, the one a ghost lives in).
std::string check_bush(const Look& look, int, int) {
    const std::string b = look.str("blossom");
    if (b.empty() || b == "heart" || b == "bulb" || b == "eyes") return {};
    return "bush blossom \"" + b + "\" is none of heart, bulb, eyes";
}

void bush(Frame& f) {
    Painter p(f.img);
    const Pixel leaf = f.look.color(0, rgba(70, 150, 60)),
                bloom = f.look.color(1, rgba(230, 50, 70));
    p.ellipse(24, 42, 20, 4, rgba(0, 0, 0, 70));
    p.ball(13, 29, 11, 11, shade(leaf, 0.85));
    p.ball(35, 29, 11, 11, shade(leaf, 0.9));
    p.ball(24, 21, 14, 13, leaf);
    p.ball(24, 33, 13, 9, shade(leaf, 0.95));
    Lcg rng(std::uint32_t(f.number) * 13 + 3);
    for (int k = 0; k < 7; ++k)
        p.rect(8 + rng.below(30), 12 + rng.below(26), 2, 1, shade(leaf, k % 2 ? 1.3 : 0.65));
    const std::string b = f.look.str("blossom");
    if (b == "heart") {
        p.ellipse(21, 18, 3.5, 3.5, bloom), p.ellipse(27, 18, 3.5, 3.5, bloom);
        p.polygon({{17.5, 19}, {30.5, 19}, {24, 27}}, bloom);
        p.dot(21, 17, shade(bloom, 1.6));
    } else if (b == "bulb") {
        p.ball(24, 19, 7, 7, bloom);
        p.rect(23, 10, 2, 3, shade(leaf, 0.6));
        for (int k = 0; k < 4; ++k) p.dot(20 + k * 3, 23, shade(bloom, 0.55));
    } else if (b == "eyes") {
        p.ellipse(24, 25, 9, 5, shade(leaf, 0.35));
        p.ellipse(20, 25, 2, 2.5, bloom), p.ellipse(28, 25, 2, 2.5, bloom);
    }
    p.outline();
}

// A wooden barrel standing in its cell, two iron hoops, the lid seen from above.
void barrel(Frame& f) {
    Painter p(f.img);
    const Pixel wood = f.look.color(0, rgba(160, 104, 56)),
                hoop = f.look.color(1, rgba(96, 92, 100));
    p.ellipse(24, 43, 16, 4, rgba(0, 0, 0, 80));
    p.slab({{11, 12}, {37, 12}, {40, 26}, {37, 41}, {11, 41}, {8, 26}}, wood);
    for (int x = 16; x <= 32; x += 8) p.line(x, 14, x, 40, shade(wood, 0.75));
    for (const int y : {18, 33}) p.rect(9, y, 31, 3, hoop), p.rect(9, y, 31, 1, shade(hoop, 1.4));
    p.ellipse(24, 12, 13, 4.5, shade(wood, 1.15));
    p.ring(24, 12, 13, 4.5, 1, shade(wood, 0.6));
    p.line(16, 12, 32, 12, shade(wood, 0.85));
    p.outline();
}

// What a burnt bush leaves: a low ring of charred stalks in a patch of ash, a last ember or two.
void stub(Frame& f) {
    Painter p(f.img);
    const Pixel ash = f.look.color(0, rgba(96, 90, 86)), char_c = f.look.color(1, rgba(40, 30, 26));
    p.ellipse(24, 32, 19, 10, with_alpha(shade(ash, 0.7), 200));
    p.ellipse(24, 31, 15, 7.5, ash);
    Lcg rng(std::uint32_t(f.number) * 5 + 9);
    for (int k = 0; k < 9; ++k) {
        const double a = kPi * (1.05 + k * 0.1), x = 24 + std::cos(a) * 12,
                     y = 31 + std::sin(a) * 5 + (k % 2) * 4, h = 4 + rng.below(6);
        p.thick_line(x, y, x + rng.below(3) - 1, y - h, 0.9, char_c);
    }
    for (int k = 0; k < 6; ++k)
        p.thick_line(14 + k * 4, 34, 14 + k * 4 + (k % 3) - 1, 28 - rng.below(4), 0.9, char_c);
    p.dot(19, 30, rgba(255, 140, 40)), p.dot(30, 33, rgba(255, 190, 70));
    p.dot(26, 29, shade(ash, 1.5)), p.dot(15, 33, shade(ash, 1.5));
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
    t["bush"] = {bush, check_bush};
    t["barrel"] = barrel;
    t["burnt_stub"] = stub;
}

}  // namespace art
