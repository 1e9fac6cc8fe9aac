// Backgrounds and tile sets: seamless ground textures (grass, earth, sand, snow, cave floor,
// water, wooden floor) and tile sets of 48 x 48 tiles (walls, paving). Noise comes from a hash
// of the pixel's place in its tile, so textures tile without seams.
#include <cmath>

#include "assets/art/routines.hpp"

namespace art {

namespace {

using engine::rgba;

std::uint32_t cell_hash(int number, int x, int y) {
    return hash32(std::uint32_t(number) * 0x9E3779B1u ^
                  hash32(std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u));
}

// Speckled ground: base colour with light and dark grains, and tufts or pebbles.
void ground(Frame& f) {
    Painter p(f.img);
    const Pixel base = f.look.color(0, rgba(90, 160, 70)),
                light = f.look.color(1, shade(base, 1.2)), dark = f.look.color(2, shade(base, 0.8));
    const int grain = std::max(f.look.integer("grain", 12), 2);
    const std::string detail = f.look.str("detail");
    for (int y = 0; y < f.img.height; ++y)
        for (int x = 0; x < f.img.width; ++x) {
            const std::uint32_t h =
                cell_hash(f.number, x % 48, y % 48 + (x / 48) * 48 + (y / 48) * 4096);
            const int v = int(h % 100);
            f.img.at(x, y) = v < grain ? light : v >= 100 - grain ? dark : base;
        }
    Lcg rng(std::uint32_t(f.number));
    const int count = f.img.width * f.img.height / 600;
    for (int k = 0; k < count; ++k) {
        const int x = 2 + rng.below(f.img.width - 4), y = 2 + rng.below(f.img.height - 4);
        if (detail == "tufts")
            p.line(x, y, x - 1, y - 3, dark), p.line(x + 2, y, x + 3, y - 3, dark),
                p.line(x + 1, y, x + 1, y - 4, light);
        else if (detail == "pebbles")
            p.ellipse(x, y, 1.6, 1.2, shade(base, 0.65)), p.dot(x - 1, y - 1, light);
        else if (detail == "ripples")
            p.rect(x, y, 5, 1, light);
        else if (detail == "sparkles")
            p.dot(x, y, rgba(255, 255, 255));
    }
}

// Still water with wave marks; the look's options set depth tones.
void water(Frame& f) {
    Painter p(f.img);
    const Pixel base = f.look.color(0, rgba(50, 110, 200)),
                light = f.look.color(1, rgba(120, 180, 240));
    p.rect(0, 0, f.img.width, f.img.height, base);
    for (int y = 6; y < f.img.height; y += 12)
        for (int x = (y / 12 % 2) * 12; x < f.img.width; x += 24)
            p.rect(x, y, 8, 1, light), p.rect(x + 2, y - 1, 4, 1, light);
}

// Planks running across, with nails and a seeded grain.
void wood_floor(Frame& f) {
    Painter p(f.img);
    const Pixel base = f.look.color(0, rgba(170, 116, 66));
    for (int y = 0; y < f.img.height; y += 12) {
        const Pixel plank = shade(base, 0.92 + (hash32(std::uint32_t(y) + 7) % 16) / 100.0);
        p.rect(0, y, f.img.width, 12, plank);
        p.rect(0, y + 11, f.img.width, 1, shade(base, 0.6));
        const int off = (y / 12 % 2) * 24;
        for (int x = off; x < f.img.width; x += 48)
            p.rect(x, y, 1, 11, shade(base, 0.6)), p.dot(x + 3, y + 5, shade(base, 0.45));
    }
}

// One wall or paving tile at (tx, ty) in 48-pixel units, by style.
void wall_tile(Painter& p, int tx, int ty, const std::string& style, Pixel base, int seed) {
    const int x0 = tx * 48, y0 = ty * 48;
    if (style == "brick") {
        p.rect(x0, y0, 48, 48, shade(base, 0.55));
        for (int r = 0; r < 4; ++r)
            for (int c = -1; c < 3; ++c)
                p.block(x0 + c * 24 + (r % 2) * 12 + 1, y0 + r * 12 + 1, 22, 10,
                        shade(base, 0.9 + ((r + c) % 3) * 0.08));
    } else if (style == "cave") {
        p.rect(x0, y0, 48, 48, shade(base, 0.6));
        Lcg rng(std::uint32_t(seed * 97 + tx * 7 + ty));
        for (int k = 0; k < 5; ++k)
            p.ball(x0 + 6 + rng.below(36), y0 + 6 + rng.below(36), 7 + rng.below(5),
                   6 + rng.below(4), base);
    } else if (style == "hedge") {
        p.rect(x0, y0, 48, 48, shade(base, 0.6));
        for (int k = 0; k < 9; ++k)
            p.ball(x0 + 8 + (k % 3) * 16, y0 + 8 + (k / 3) * 16, 9, 9, base);
    } else {  // paving
        p.rect(x0, y0, 48, 48, shade(base, 0.7));
        for (int k = 0; k < 4; ++k)
            p.block(x0 + (k % 2) * 24 + 1, y0 + (k / 2) * 24 + 1, 22, 22,
                    shade(base, 0.95 + (hash32(std::uint32_t(seed + k + tx * 5 + ty * 11)) % 10) /
                                           100.0));
    }
}

// A tile set: a grid of 48-pixel tiles; each row takes one style from "rows" (comma list) and
// each column a shade of the row's colour.
void tileset(Frame& f) {
    Painter p(f.img);
    std::vector<std::string> rows;
    const std::string rows_text = f.look.str("rows", "brick,cave,paving,hedge");
    for (std::size_t s = 0, e; s <= rows_text.size(); s = e + 1) {
        e = rows_text.find(',', s);
        if (e == std::string::npos) e = rows_text.size();
        rows.push_back(rows_text.substr(s, e - s));
    }
    for (int ty = 0; ty < f.img.height / 48; ++ty)
        for (int tx = 0; tx < f.img.width / 48; ++tx) {
            const Pixel base = f.look.color(std::size_t(ty), rgba(150, 140, 130));
            wall_tile(p, tx, ty, rows[std::size_t(ty) % rows.size()],
                      shade(base, 0.85 + 0.06 * (tx % 4)), f.number);
        }
}

}  // namespace

void add_ground_routines(RoutineTable& t) {
    t["ground"] = ground;
    t["water"] = water;
    t["wood_floor"] = wood_floor;
    t["tileset"] = tileset;
}

}  // namespace art
