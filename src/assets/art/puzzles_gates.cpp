// The pieces the puzzle gates take out of the way: the library's bookshelf that stands across a
// passage, and the cracked stretch of wall that the mountain entrance blows up. Both fill their
// cell, since each blocks it as a wall does.
#include <algorithm>
#include <cstdint>

#include "assets/art/routines.hpp"

namespace art {

namespace {

using engine::rgba;

// A tall bookcase: a wooden frame, three shelves of book spines in seeded colours and heights.
void shelf(Frame& f) {
    Painter p(f.img);
    const int w = f.img.width, h = f.img.height;
    const Pixel wood = f.look.color(0, rgba(120, 78, 44));
    const Pixel back = shade(wood, 0.45);
    p.block(2, 1, w - 4, h - 3, wood);
    p.rect(5, 4, w - 10, h - 9, back);
    const Pixel spines[] = {rgba(178, 52, 48), rgba(52, 96, 170), rgba(60, 140, 70),
                            rgba(200, 170, 60), rgba(120, 60, 140)};
    Lcg rng(std::uint32_t(f.number) * 7 + 3);
    const int shelves = 3, row = (h - 9) / shelves;
    for (int s = 0; s < shelves; ++s) {
        const int floor_y = 4 + (s + 1) * row;
        for (int x = 6; x < w - 7;) {
            const int bw = 2 + rng.below(3), bh = row - 3 - rng.below(4);
            if (x + bw > w - 6) break;
            p.block(x, floor_y - bh, bw, bh, spines[rng.below(5)]);
            x += bw + (rng.below(4) == 0 ? 1 : 0);
        }
        p.rect(4, floor_y, w - 8, 2, shade(wood, 1.15));
    }
    p.outline();
}

// A stretch of stone wall split by a dark crack, with loose chips at its foot.
void cracked_wall(Frame& f) {
    Painter p(f.img);
    const int w = f.img.width, h = f.img.height;
    const Pixel stone = f.look.color(0, rgba(132, 124, 140));
    const Pixel dark = rgba(34, 28, 36);
    for (int row = 0; row < 4; ++row) {
        const int y = row * h / 4, offset = (row % 2) * (w / 4);
        for (int x = -offset; x < w; x += w / 2)
            p.block(std::max(x, 0), y, std::min(w / 2, w - std::max(x, 0)) - 1, h / 4 - 1,
                    shade(stone, 0.9 + 0.05 * ((row + x / 8) % 3)));
    }
    Lcg rng(std::uint32_t(f.number) + 11);
    double x = w / 2.0 - 4, y = 2;
    while (y < h - 6) {
        const double nx = x + rng.below(9) - 4, ny = y + 4 + rng.below(4);
        p.thick_line(x, y, nx, ny, 1.3, dark);
        if (rng.below(3) == 0) p.line(nx, ny, nx + rng.below(13) - 6, ny + 4, dark);
        x = nx, y = ny;
    }
    for (int k = 0; k < 3; ++k) p.rect(8 + rng.below(w - 16), h - 4, 3, 2, shade(stone, 0.7));
    p.outline();
}

}  // namespace

void add_gate_routines(RoutineTable& t) {
    t["bookshelf"] = shelf;
    t["cracked_wall"] = cracked_wall;
}

}  // namespace art
