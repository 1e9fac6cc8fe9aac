// Backgrounds and tile sets: seamless ground textures (grass, earth, sand, snow, cave floor,
// water, wooden floor), tile sets of 48 x 48 tiles (walls, paving) and the regions' tile sets
// that dress the rooms' maps. Noise comes from a hash of the pixel's place in its tile, so
// textures tile without seams.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string_view>

#include "assets/art/routines.hpp"
#include "assets/art/zone_shapes.hpp"
#include "engine/core/mathx.hpp"

namespace art {

namespace {

using engine::rgba;

std::uint32_t cell_hash(int number, int x, int y) {
    return hash32(std::uint32_t(number) * 0x9E3779B1u ^
                  hash32(std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u));
}

// "a,b,c" as its parts.
std::vector<std::string> split_list(const std::string& text) {
    std::vector<std::string> parts;
    for (std::size_t s = 0, e; s <= text.size(); s = e + 1) {
        e = text.find(',', s);
        if (e == std::string::npos) e = text.size();
        parts.push_back(text.substr(s, e - s));
    }
    return parts;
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
    const std::vector<std::string> rows = split_list(f.look.str("rows", "brick,cave,paving,hedge"));
    for (int ty = 0; ty < f.img.height / 48; ++ty)
        for (int tx = 0; tx < f.img.width / 48; ++tx) {
            const Pixel base = f.look.color(std::size_t(ty), rgba(150, 140, 130));
            wall_tile(p, tx, ty, rows[std::size_t(ty) % rows.size()],
                      shade(base, 0.85 + 0.06 * (tx % 4)), f.number);
        }
}

// ---- Region tile sets -------------------------------------------------------------------------
// Every region dresses its rooms from one sheet of 8 x 4 tiles (src/rooms/room_map.hpp): floor,
// wall, path and decoration rows. Each tile is drawn alone on a 48-pixel scratch picture so that
// nothing spills into its neighbour, and whatever crosses a tile's edge (a wall lump, a paving
// stone) is drawn the same in every variant of the row, so that the variants tile in any order.

constexpr int kTile = 48, kZoneColumns = 8, kZoneRows = 4;
// The rows in the order the rooms' maps use them (TileRow in src/rooms/room_map.hpp).
enum class ZoneRow { Floor, Wall, Path, Decoration };

ZoneTones tones_of(const Look& look) {
    ZoneTones t{};
    t.floor = look.color(0, rgba(90, 160, 70));
    t.wall = look.color(1, rgba(110, 100, 90));
    t.path = look.color(2, rgba(200, 168, 120));
    t.accent = look.color(3, rgba(240, 210, 80));
    t.accent2 = look.color(4, rgba(220, 90, 90));
    t.gap = look.color(5, shade(t.wall, 0.55));
    return t;
}

// Per-pixel noise for one tile, taken in row order: far cheaper than hashing every pixel, and
// as free of pattern at a tile's scale.
class Grains {
  public:
    explicit Grains(std::uint32_t seed) : state_(hash32(seed) | 1u) {}
    int next() {  // 0-99
        state_ ^= state_ << 13, state_ ^= state_ >> 17, state_ ^= state_ << 5;
        return int((std::uint64_t(state_) * 100) >> 32);
    }

  private:
    std::uint32_t state_;
};

// Light and dark grains over a flat colour.
void grain(Image& t, Pixel base, int amount, std::uint32_t seed) {
    const Pixel light = shade(base, 1.12), dark = shade(base, 0.86);
    Grains g(seed);
    for (Pixel& px : t.pixels) {
        const int v = g.next();
        px = v < amount ? light : v >= 100 - amount ? dark : base;
    }
}

// The same grains over whatever is drawn already. Tiles are mostly runs of one colour, so the
// last shades worked out are kept.
void roughen(Image& t, int amount, std::uint32_t seed) {
    Grains g(seed);
    Pixel from = 0, light = shade(from, 1.08), dark = shade(from, 0.92);
    for (Pixel& px : t.pixels) {
        const int v = g.next();
        if (v >= amount && v < 100 - amount) continue;
        if (px != from) from = px, light = shade(px, 1.08), dark = shade(px, 0.92);
        px = v < amount ? light : dark;
    }
}

// ---- Surfaces: the floor and path rows. `shared` seeds what every variant of the row draws
// alike (plank and stone shades), `own` the variant's grain and details.

struct Surface {
    Pixel base;
    int grain;
    std::string detail;  // scattered over speckled ground
    const ZoneTones* tones;
    std::uint32_t shared, own;
};

const char* const kScatters[] = {"none", "tufts", "pebbles", "ripples", "sparkles", "embers"};

void scatter(Image& t, const Surface& s) {
    Painter p(t);
    Lcg rng(s.own + 1);
    const Pixel light = shade(s.base, 1.2), dark = shade(s.base, 0.75);
    for (int k = 0; k < 4 && s.detail != "none"; ++k) {
        const int x = 4 + rng.below(38), y = 6 + rng.below(36);
        if (s.detail == "tufts")
            p.line(x, y, x - 1, y - 3, dark), p.line(x + 2, y, x + 3, y - 3, dark),
                p.line(x + 1, y, x + 1, y - 4, light);
        else if (s.detail == "pebbles")
            p.ellipse(x, y, 1.6, 1.2, shade(s.base, 0.65)), p.dot(x - 1, y - 1, light);
        else if (s.detail == "ripples")
            p.rect(x, y, 5, 1, light);
        else if (s.detail == "sparkles")
            p.dot(x, y, rgba(255, 255, 255));
        else if (s.detail == "embers")
            p.dot(x, y, s.tones->accent), p.dot(x + 1, y, shade(s.tones->accent, 0.7));
    }
}

void speckle(Image& t, const Surface& s) {
    grain(t, s.base, s.grain, s.own);
    scatter(t, s);
}

// Planks across, a butt joint somewhere along each; each plank's shade is the row's.
void planks(Image& t, const Surface& s) {
    Painter p(t);
    Lcg rng(s.own);
    const Pixel seam = shade(s.base, 0.6);
    for (int r = 0; r < 4; ++r) {
        const Pixel plank =
            shade(s.base, 0.92 + (hash32(s.shared + std::uint32_t(r)) % 16) / 100.0);
        p.rect(0, r * 12, kTile, 11, plank);
        p.rect(0, r * 12 + 11, kTile, 1, seam);
        for (int k = 0; k < 2; ++k)
            p.rect(3 + rng.below(30), r * 12 + 2 + rng.below(7), 6 + rng.below(8), 1,
                   shade(plank, 0.9));
        const int joint = 6 + rng.below(36);
        p.rect(joint, r * 12, 1, 11, seam);
        p.dot(joint - 3, r * 12 + 5, shade(s.base, 0.45));
        p.dot(joint + 3, r * 12 + 5, shade(s.base, 0.45));
    }
    roughen(t, 8, s.own);
}

// Square flagstones in a running bond; a stone that crosses the tile's side takes one shade in
// every variant.
void flags(Image& t, const Surface& s) {
    Painter p(t);
    p.rect(0, 0, kTile, kTile, shade(s.base, 0.72));
    for (int r = 0; r < 2; ++r)
        for (int c = -1; c < 2; ++c) {
            const std::uint32_t key = std::uint32_t(r * 7 + (c + 2) % 2 * 3);
            const Pixel stone = shade(s.base, 0.94 + (hash32(s.shared + key) % 10) / 100.0);
            p.rect(c * 24 + r * 12 + 1, r * 24 + 1, 23, 23, stone);
        }
    roughen(t, 14, s.own);
}

// Small raised cobbles in a running bond.
void cobbles(Image& t, const Surface& s) {
    Painter p(t);
    const Pixel mortar = shade(s.base, 0.6);
    p.rect(0, 0, kTile, kTile, mortar);
    for (int r = 0; r < 4; ++r)
        for (int c = -1; c < 4; ++c) {
            const int x = c * 12 + (r % 2) * 6 + 1, y = r * 12 + 1;
            const std::uint32_t key = std::uint32_t(r * 5 + (c + 4) % 4 * 11);
            p.block(x, y, 10, 10, shade(s.base, 0.9 + (hash32(s.shared + key) % 16) / 100.0));
            for (const auto& [dx, dy] : {std::pair{0, 0}, {9, 0}, {0, 9}, {9, 9}})
                p.dot(x + dx, y + dy, mortar);
        }
    roughen(t, 10, s.own);
}

// A woven rug: a lattice of diamonds in the accent colour.
void rug(Image& t, const Surface& s) {
    const Pixel line = mix(s.base, s.tones->accent, 0.65), knot = s.tones->accent;
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            const int a = (x + y) % 24, b = (x - y + kTile) % 24;
            t.at(x, y) = a == 0 || b == 0                                 ? line
                         : std::abs(a - 12) <= 2 && std::abs(b - 12) <= 2 ? knot
                                                                          : s.base;
        }
    roughen(t, 8, s.own);
}

// Boards laid along the way with the dark water between them.
void boards(Image& t, const Surface& s) {
    Painter p(t);
    Lcg rng(s.own);
    const Pixel gap = shade(s.tones->wall, 0.55), nail = shade(s.base, 0.45);
    for (int c = 0; c < 4; ++c) {
        const Pixel board =
            shade(s.base, 0.92 + (hash32(s.shared + std::uint32_t(c)) % 14) / 100.0);
        p.rect(c * 12, 0, 11, kTile, board);
        p.rect(c * 12 + 11, 0, 1, kTile, gap);
        for (const int y : {3, 44}) p.dot(c * 12 + 2, y, nail), p.dot(c * 12 + 8, y, nail);
        if (rng.below(2)) p.rect(c * 12, 8 + rng.below(32), 11, 1, shade(s.base, 0.6));
    }
    roughen(t, 10, s.own);
}

using SurfaceStyle = void (*)(Image&, const Surface&);

const std::map<std::string, SurfaceStyle, std::less<>>& surfaces() {
    static const std::map<std::string, SurfaceStyle, std::less<>> table = {
        {"speckle", speckle}, {"planks", planks}, {"flags", flags},
        {"cobbles", cobbles}, {"rug", rug},       {"boards", boards},
    };
    return table;
}

// ---- Walls, as seen from above.

struct WallSeeds {
    int column;
    std::uint32_t shared, own;
};

// Masses of lumps over a darker ground: rounded (hedge, tree crowns, clouds, flesh) or broken
// into facets (rock, ice). A lump on the corner and on each side is shared by every variant and
// wraps to the opposite side; the variant's own lumps keep clear of the sides and of each other.
struct LumpLook {
    const char* name;
    double size;
    int per_side, inner;
    int texture;  // grain over the lumps, in hundredths of the pixels
    bool facets, veins, glints;
};

const LumpLook kLumpLooks[] = {
    {"rock", 12, 2, 2, 10, true, false, false},    {"ice", 12, 2, 2, 5, true, false, true},
    {"hedge", 8, 2, 5, 18, false, false, false},   {"crowns", 12, 1, 3, 18, false, false, false},
    {"canopy", 15, 1, 2, 20, false, false, false}, {"clouds", 12, 1, 3, 4, false, false, false},
    {"flesh", 10, 1, 3, 10, false, true, false},
};

struct Lump {
    double x, y, r;
    Pixel c;
    std::uint32_t seed;  // the outline of a faceted lump
};

void draw_lump(Painter& p, const Lump& l, bool facets) {
    if (!facets) {
        p.ellipse(l.x, l.y + 1, l.r, l.r * 0.85, shade(l.c, 0.68));
        p.ellipse(l.x - l.r * 0.08, l.y - l.r * 0.1, l.r * 0.9, l.r * 0.74, l.c);
        p.ellipse(l.x - l.r * 0.32, l.y - l.r * 0.36, l.r * 0.34, l.r * 0.22, shade(l.c, 1.2));
        return;
    }
    Lcg rng(l.seed);
    const int corners = 6 + rng.below(2);
    const double start = rng.below(100) / 100.0;
    Points outline, shadow, top;
    for (int k = 0; k < corners; ++k) {
        const double a = (k + start) * 2 * engine::kPi / corners,
                     d = l.r * (0.8 + rng.below(28) / 100.0);
        const double x = std::cos(a) * d, y = std::sin(a) * d * 0.85;
        outline.push_back({l.x + x, l.y + y});
        shadow.push_back({l.x + x, l.y + y + 2});
        top.push_back({l.x + x * 0.5 - l.r * 0.15, l.y + y * 0.5 - l.r * 0.2});
    }
    p.polygon(shadow, shade(l.c, 0.55));
    p.slab(outline, l.c);
    p.polygon(top, shade(l.c, 1.1));
}

void lumps(Image& t, const ZoneTones& tn, const LumpLook& look, const WallSeeds& s) {
    std::vector<Lump> all;
    Lcg shared(s.shared), own(s.own);
    auto make = [&](Lcg& rng, double x, double y) {
        return Lump{x, y, look.size * (0.85 + rng.below(30) / 100.0),
                    shade(tn.wall, 0.9 + rng.below(20) / 100.0), rng.next()};
    };
    std::vector<Lump> edge{make(shared, 0, 0)};
    for (int k = 0; k < look.per_side; ++k) {
        const int span = 36 / look.per_side;
        edge.push_back(make(shared, 6 + k * span + shared.below(span), 0));
        edge.push_back(make(shared, 0, 6 + k * span + shared.below(span)));
    }
    for (const Lump& l : edge)
        for (int dy = 0; dy <= kTile; dy += kTile)
            for (int dx = 0; dx <= kTile; dx += kTile) {
                const double reach = l.r * 1.1 + 2;
                if (l.x + dx - reach < kTile && l.y + dy - reach < kTile)
                    all.push_back({l.x + dx, l.y + dy, l.r, l.c, l.seed});
            }
    const int margin = int(std::ceil(look.size * 1.25)) + 3;
    for (int k = 0, tries = 0; k < look.inner && tries < 12 * look.inner; ++tries) {
        const Lump l = make(own, margin + own.below(kTile - 2 * margin),
                            margin + own.below(kTile - 2 * margin));
        const bool crowded = std::any_of(all.begin(), all.end(), [&](const Lump& o) {
            return std::hypot(o.x - l.x, o.y - l.y) < 0.6 * (o.r + l.r);
        });
        if (!crowded) all.push_back(l), ++k;
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const Lump& a, const Lump& b) { return a.y < b.y; });
    grain(t, tn.gap, 10, s.own);
    Painter p(t);
    for (const Lump& l : all) draw_lump(p, l, look.facets);
    roughen(t, look.texture, s.own + 7);
    if (look.veins)
        for (int k = 0; k < 2; ++k) {
            double x = 10 + own.below(12), y = 10 + own.below(28);
            for (int step = 0; step < 4; ++step) {
                const double nx = std::min(x + 4 + own.below(4), 40.0),
                             ny = std::clamp(y + own.below(9) - 4, 8.0, 40.0);
                p.line(x, y, nx, ny, shade(tn.wall, 0.55));
                x = nx, y = ny;
            }
        }
    if (look.glints)
        for (int k = 0; k < 3; ++k) {
            const int gx = 8 + own.below(32), gy = 8 + own.below(32);
            p.dot(gx, gy, rgba(255, 255, 255));
            p.dot(gx + 1, gy, shade(tn.wall, 1.5)), p.dot(gx, gy + 1, shade(tn.wall, 1.5));
        }
}

// Blocks in a running bond (castle brick) or, chipped and notched, old sandstone.
void masonry(Image& t, const ZoneTones& tn, const WallSeeds& s, bool broken) {
    Painter p(t);
    const Pixel mortar = broken ? tn.gap : shade(tn.wall, 0.55);
    p.rect(0, 0, kTile, kTile, mortar);
    for (int r = 0; r < 4; ++r)
        for (int c = -1; c < 2; ++c) {
            const int x = c * 24 + (r % 2) * 12 + 1, y = r * 12 + 1;
            if (x + 22 <= 0) continue;
            const bool crosses = x < 0 || x + 22 > kTile;
            const std::uint32_t key = std::uint32_t(r * 2 + (c + 2) % 2) * 977u;
            const std::uint32_t h = hash32((crosses ? s.shared : s.own) + key);
            p.block(x, y, 22, 10, shade(tn.wall, 0.88 + (h % 4) * 0.05));
            if (!broken) continue;
            for (const auto& [dx, dy] : {std::pair{0, 0}, {21, 0}, {0, 9}, {21, 9}})
                p.dot(x + dx, y + dy, mortar);
            if (!crosses && h % 5 == 0)
                p.polygon({{x + 13, y}, {x + 22, y}, {x + 22, y + 7}}, mortar);
        }
    roughen(t, broken ? 16 : 10, s.own);
}

void bricks(Image& t, const ZoneTones& tn, const WallSeeds& s) { masonry(t, tn, s, false); }
void sandstone(Image& t, const ZoneTones& tn, const WallSeeds& s) { masonry(t, tn, s, true); }

void deep_water(Image& t, const ZoneTones& tn, const WallSeeds& s) {
    grain(t, tn.wall, 4, s.own);
    Painter p(t);
    Lcg rng(s.own);
    const Pixel light = shade(tn.wall, 1.35);
    for (int k = 0; k < 3; ++k) {
        const int x = 4 + rng.below(30), y = 6 + rng.below(36);
        p.rect(x, y, 10, 1, light), p.rect(x + 3, y - 1, 4, 1, light);
    }
}

// Dune ridges: a lit windward slope, a bright crest, a shaded lee. The lower ridge is the same in
// every variant; the upper one meets the sides at the same height in all of them.
void dunes(Image& t, const ZoneTones& tn, const WallSeeds& s) {
    Lcg rng(s.own);
    const double amp = rng.below(9) - 4.0, waves = 1 + rng.below(2);
    const Pixel light = shade(tn.wall, 1.12), crest = shade(tn.wall, 1.28),
                lee = shade(tn.wall, 0.8);
    for (int x = 0; x < kTile; ++x) {
        const double turn = 2 * engine::kPi * x / kTile;
        const double upper = 14 + amp * std::sin(turn * waves), lower = 38 + 3 * std::sin(turn);
        for (int y = 0; y < kTile; ++y) {
            const double since = y >= lower   ? y - lower
                                 : y >= upper ? y - upper
                                              : y - lower + kTile;
            const double until = y < upper ? upper - y : y < lower ? lower - y : 99;
            t.at(x, y) = since < 1.2 ? crest : since < 6 ? lee : until < 7 ? light : tn.wall;
        }
    }
    roughen(t, 8, s.own);
}

// Two shelves of books between the uprights of the case.
void shelves(Image& t, const ZoneTones& tn, const WallSeeds& s) {
    Painter p(t);
    Lcg rng(s.own);
    const Pixel spines[] = {tn.accent2,         rgba(70, 100, 150), rgba(70, 120, 70),
                            rgba(150, 110, 60), rgba(120, 60, 110), tn.accent};
    p.rect(0, 0, kTile, kTile, shade(tn.wall, 0.42));
    for (int shelf = 0; shelf < 2; ++shelf) {
        const int board = shelf * 24 + 21;
        for (int x = 3;;) {
            const int w = 3 + rng.below(3), h = 12 + rng.below(7);
            if (x + w > 45) break;
            const Pixel c = shade(spines[rng.below(6)], 0.8 + rng.below(30) / 100.0);
            p.rect(x, board - h, w, h, c);
            p.rect(x, board - h, 1, h, shade(c, 1.25));
            p.rect(x, board - h + 3, w, 1, shade(c, 0.6));
            x += w + (rng.below(6) == 0 ? 2 : 0);
        }
        p.rect(0, board, kTile, 3, tn.wall);
        p.rect(0, board, kTile, 1, shade(tn.wall, 1.25));
    }
    p.rect(0, 0, 3, kTile, tn.wall), p.rect(45, 0, 3, kTile, shade(tn.wall, 0.85));
    roughen(t, 6, s.own);
}

// Upright planks; the joints line up in every variant, the knots are the variant's own.
void plank_wall(Image& t, const ZoneTones& tn, const WallSeeds& s) {
    Painter p(t);
    Lcg rng(s.own);
    const Pixel seam = shade(tn.wall, 0.55);
    for (int c = 0; c < 6; ++c) {
        const Pixel plank =
            shade(tn.wall, 0.9 + (hash32(s.shared + std::uint32_t(c)) % 16) / 100.0);
        p.rect(c * 8, 0, 7, kTile, plank);
        p.rect(c * 8, 0, 1, kTile, shade(plank, 1.12));
        p.rect(c * 8 + 7, 0, 1, kTile, seam);
        const int joint = int(hash32(s.shared + 40 + std::uint32_t(c)) % kTile);
        p.rect(c * 8, joint, 7, 1, seam);
        p.dot(c * 8 + 3, (joint + 2) % kTile, shade(tn.wall, 0.4));
        if (rng.below(3) == 0)
            p.ellipse(c * 8 + 3.5, 8 + rng.below(32), 1.6, 2.2, shade(plank, 0.65));
    }
    roughen(t, 8, s.own);
}

// Half-timbered house walls: plaster panels in a frame of posts and rails, the columns taking
// turns at a brace, a cross or a middle post.
void house(Image& t, const ZoneTones& tn, const WallSeeds& s) {
    grain(t, tn.wall, 8, s.own);
    Painter p(t);
    const Pixel beam = tn.gap;
    switch (s.column % 4) {
        case 1:
            p.thick_line(4, 43, 43, 4, 1.3, beam);
            break;
        case 2:
            p.thick_line(4, 4, 43, 43, 1.3, beam);
            p.thick_line(4, 43, 43, 4, 1.3, beam);
            break;
        case 3:
            p.rect(22, 0, 4, kTile, beam);
            p.thick_line(4, 22, 21, 4, 1.2, beam), p.thick_line(26, 4, 43, 22, 1.2, beam);
            break;
        default:
            break;
    }
    p.rect(0, 0, 3, kTile, beam), p.rect(45, 0, 3, kTile, beam);
    p.rect(0, 0, kTile, 3, beam), p.rect(0, 45, kTile, 3, beam);
    p.rect(3, 3, 39, 1, shade(tn.wall, 0.85));  // the rail's shadow on the plaster
    roughen(t, 6, s.own + 3);
}

using WallStyle = void (*)(Image&, const ZoneTones&, const WallSeeds&);

const std::map<std::string, WallStyle, std::less<>>& walls() {
    static const std::map<std::string, WallStyle, std::less<>> table = {
        {"bricks", bricks},   {"sandstone", sandstone}, {"water", deep_water}, {"dunes", dunes},
        {"shelves", shelves}, {"planks", plank_wall},   {"house", house},
    };
    return table;
}

const LumpLook* lump_look(std::string_view style) {
    for (const LumpLook& l : kLumpLooks)
        if (style == l.name) return &l;
    return nullptr;
}

void draw_wall(Image& t, const std::string& style, const ZoneTones& tn, const WallSeeds& s) {
    if (const LumpLook* l = lump_look(style)) return lumps(t, tn, *l, s);
    walls().at(style)(t, tn, s);
}

// ---- The sheet.

struct ZoneLook {
    ZoneTones tones;
    std::string floor, wall, path;
    Surface floor_surface, path_surface;
    std::vector<std::string> floor_marks, wall_marks, decor;
};

// The options of a region's look, with what a record leaves out.
std::string zone_option(const Look& look, std::string_view key) {
    static const std::map<std::string_view, const char*> defaults = {
        {"floor", "speckle"},
        {"floor_detail", "none"},
        {"floor_marks", "crack,stain,pebbles,crack"},
        {"wall", "rock"},
        {"wall_marks", "crack,moss,hole,crack"},
        {"path", "speckle"},
        {"path_detail", "none"},
        {"decor", "tuft,flower,pebbles,rock,tuft,flowers,pebbles,shrub"},
    };
    return look.str(std::string(key), defaults.at(key));
}

ZoneLook read_zone(const Look& look) {
    const ZoneTones tones = tones_of(look);
    auto surface = [&](Pixel base, const char* grain, const char* detail) {
        return Surface{
            base, std::clamp(look.integer(grain, 12), 0, 50), zone_option(look, detail), nullptr, 0,
            0};
    };
    return {tones,
            zone_option(look, "floor"),
            zone_option(look, "wall"),
            zone_option(look, "path"),
            surface(tones.floor, "grain", "floor_detail"),
            surface(tones.path, "path_grain", "path_detail"),
            split_list(zone_option(look, "floor_marks")),
            split_list(zone_option(look, "wall_marks")),
            split_list(zone_option(look, "decor"))};
}

std::uint32_t row_seed(int number, int row) {
    return hash32(std::uint32_t(number) * 2654435761u + std::uint32_t(row + 1) * 0x9E3779B9u);
}
std::uint32_t tile_seed(int number, int row, int column) {
    return hash32(row_seed(number, row) + std::uint32_t(column + 1) * 0x85EBCA6Bu);
}

// A tile's detail near its middle. Things take the outline they have as decorations, drawn on
// a clear scratch tile first; flat marks are painted straight into the surface.
void mark(Image& t, const std::string& name, const ZoneTones& tn, Pixel on, std::uint32_t seed) {
    const ZoneShape& shape = *find_zone_shape(name);
    Lcg rng(seed);
    const double x = 24 + rng.below(9) - 4, y = 24 + rng.below(9) - 4;
    if (shape.kind == ShapeKind::Flat) {
        Painter p(t);
        return shape.draw(p, x, y, tn, on, rng);
    }
    Image thing(kTile, kTile, 0);
    Painter p(thing);
    shape.draw(p, x, y, tn, on, rng);
    p.outline();
    for (std::size_t k = 0; k < thing.pixels.size(); ++k)
        if (engine::pixel_a(thing.pixels[k]) > 0) t.pixels[k] = thing.pixels[k];
}

void draw_surface(Image& t, const std::string& style, Surface s, const ZoneTones& tn, int number,
                  int row, int column) {
    s.tones = &tn;
    s.shared = row_seed(number, row);
    s.own = tile_seed(number, row, column);
    surfaces().find(style)->second(t, s);
}

// Columns 4-7 of the path row: the path meeting the floor on its top, bottom, left or right
// side. A speckled path frays into the floor along a wave that is flat at the tile's corners;
// laid paths end straight on a kerb (a rug on its border band).
void path_edge(Image& t, const ZoneLook& z, int number, int side) {
    Image floor(kTile, kTile, 0);
    draw_surface(floor, z.floor, z.floor_surface, z.tones, number, 0, 4 + side);
    const bool soft = z.path == "speckle";
    const Pixel kerb = z.path == "rug" ? z.tones.accent : shade(z.tones.path, 0.65);
    double edge[kTile];
    for (int along = 0; along < kTile; ++along) {
        const double turn = 2 * engine::kPi * along / kTile;
        edge[along] = soft ? 11 + 2.5 * std::sin(turn * 2) + 1.5 * std::sin(turn * 3) : 10;
    }
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            const double e = edge[side < 2 ? x : y];
            const int depth = side == 0   ? y
                              : side == 1 ? kTile - 1 - y
                              : side == 2 ? x
                                          : kTile - 1 - x;
            if (depth < e)
                t.at(x, y) = floor.at(x, y);
            else if (!soft && depth < e + 2)
                t.at(x, y) = kerb;
            else if (soft && depth < e + 1)
                t.at(x, y) = shade(t.at(x, y), 0.85);
        }
}

void draw_zone_tile(Image& t, const ZoneLook& z, int number, int row, int column) {
    const std::uint32_t seed = tile_seed(number, row, column) ^ 0x5bd1e995u;
    const int detail = column - kZoneColumns / 2;
    switch (ZoneRow(row)) {
        case ZoneRow::Floor:
            draw_surface(t, z.floor, z.floor_surface, z.tones, number, row, column);
            if (detail >= 0)
                mark(t, z.floor_marks[std::size_t(detail) % z.floor_marks.size()], z.tones,
                     z.tones.floor, seed);
            break;
        case ZoneRow::Wall:
            draw_wall(t, z.wall, z.tones,
                      {column, row_seed(number, row), tile_seed(number, row, column)});
            if (detail >= 0)
                mark(t, z.wall_marks[std::size_t(detail) % z.wall_marks.size()], z.tones,
                     z.tones.wall, seed);
            break;
        case ZoneRow::Path:
            draw_surface(t, z.path, z.path_surface, z.tones, number, row, column);
            if (detail >= 0) path_edge(t, z, number, detail);
            break;
        case ZoneRow::Decoration: {
            Painter p(t);
            Lcg rng(seed);
            const std::string& name = z.decor[std::size_t(column) % z.decor.size()];
            find_zone_shape(name)->draw(p, 24, 25, z.tones, z.tones.floor, rng);
            p.outline();
            break;
        }
    }
}

// A region's tile set, 8 x 4 tiles: floor, wall, path and decoration rows (see ZoneRow).
void zone_tileset(Frame& f) {
    const ZoneLook z = read_zone(f.look);
    Image tile(kTile, kTile, 0);
    for (int row = 0; row < kZoneRows; ++row)
        for (int column = 0; column < kZoneColumns; ++column) {
            std::fill(tile.pixels.begin(), tile.pixels.end(), 0);
            draw_zone_tile(tile, z, f.number, row, column);
            for (int y = 0; y < kTile; ++y)
                std::copy_n(&tile.pixels[std::size_t(y) * kTile], kTile,
                            &f.img.at(column * kTile, row * kTile + y));
        }
}

std::string check_zone_tileset(const Look& look, int width, int height) {
    if (width != kZoneColumns * kTile || height != kZoneRows * kTile)
        return "a region tile set is 384 x 192 (8 x 4 tiles of 48)";
    for (const char* key : {"floor", "path"})
        if (!surfaces().count(zone_option(look, key)))
            return std::string("unknown ") + key + " style \"" + zone_option(look, key) + "\"";
    if (const std::string w = zone_option(look, "wall"); !lump_look(w) && !walls().count(w))
        return "unknown wall style \"" + w + "\"";
    for (const char* key : {"floor_detail", "path_detail"}) {
        const std::string d = zone_option(look, key);
        if (std::find(std::begin(kScatters), std::end(kScatters), d) == std::end(kScatters))
            return std::string("unknown ") + key + " \"" + d + "\"";
    }
    for (const char* key : {"floor_marks", "wall_marks", "decor"})
        for (const std::string& name : split_list(zone_option(look, key))) {
            const ZoneShape* shape = find_zone_shape(name);
            if (!shape) return std::string("unknown shape \"") + name + "\" in " + key;
            if (shape->kind == ShapeKind::Haze && std::string_view(key) != "decor")
                return "\"" + name + "\" is see-through and cannot mark a floor or wall tile";
        }
    return {};
}

}  // namespace

void add_ground_routines(RoutineTable& t) {
    t["ground"] = ground;
    t["water"] = water;
    t["wood_floor"] = wood_floor;
    t["tileset"] = tileset;
    t["zone_tileset"] = {zone_tileset, check_zone_tileset};
}

}  // namespace art
