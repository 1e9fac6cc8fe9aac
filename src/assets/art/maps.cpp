// World-map pieces (one per overworld place, in the place's own terrain colours) and the cells
// of the dungeon maps (frame 0 a visited room, frame 1 the room the player is in).
#include <cmath>

#include "assets/art/routines.hpp"

namespace art {

namespace {

using engine::rgba;

// A piece of the parchment world map: the place's ground with seeded marks of its terrain.
void map_piece(Frame& f) {
    Painter p(f.img);
    const Pixel ground = f.look.color(0, rgba(120, 180, 90)),
                mark = f.look.color(1, rgba(70, 120, 60));
    const int w = f.img.width, h = f.img.height;
    p.rect(1, 1, w - 2, h - 2, ground);
    Lcg rng(std::uint32_t(f.number) * 13 + 3);
    const std::string terrain = f.look.str("terrain", "hills");
    for (int k = 0; k < w * h / 140; ++k) {
        const int x = 4 + rng.below(std::max(w - 8, 1)), y = 4 + rng.below(std::max(h - 8, 1));
        if (terrain == "mountains")
            p.polygon({{x - 4.0, y + 3.0}, {x + 0.5, y - 4.0}, {x + 5.0, y + 3.0}}, mark);
        else if (terrain == "water")
            p.rect(x, y, 5, 1, mark);
        else if (terrain == "town")
            p.block(x, y, 4, 3, mark);
        else if (terrain == "trees")
            p.ellipse(x, y, 2.5, 2.5, mark);
        else
            p.rect(x, y, 2, 2, mark);
    }
    p.frame(0, 0, w, h, shade(ground, 0.55));
}

// A dungeon-map cell: a room outline; the player's room is filled bright.
void map_cell(Frame& f) {
    Painter p(f.img);
    const Pixel wall = f.look.color(0, rgba(230, 220, 190)),
                floor = f.look.color(1, rgba(90, 80, 120));
    const Pixel here = f.look.color(2, rgba(255, 200, 60));
    const int w = f.img.width, h = f.img.height;
    p.rect(1, 1, w - 2, h - 2, f.index == 1 ? here : floor);
    p.frame(1, 1, w - 2, h - 2, wall);
    // Door stubs, seeded by the cell number, so that different cells look different.
    const std::uint32_t doors = hash32(std::uint32_t(f.number)) | 1u;
    if (doors & 1u) p.rect(w / 2 - 2, 0, 4, 2, wall);
    if (doors & 2u) p.rect(w / 2 - 2, h - 2, 4, 2, wall);
    if (doors & 4u) p.rect(0, h / 2 - 2, 2, 4, wall);
    if (doors & 8u) p.rect(w - 2, h / 2 - 2, 2, 4, wall);
    const std::string mark = f.look.str("mark");
    if (mark == "stairs")
        for (int i = 0; i < 3; ++i) p.rect(w / 2 - 4, h / 2 - 3 + i * 2, 8 - i * 2, 1, wall);
    if (mark == "boss") p.ellipse(w / 2.0, h / 2.0, 3, 3, rgba(230, 60, 60));
    if (mark == "entry")
        p.polygon({{w / 2.0 - 3, h / 2.0 + 2}, {w / 2.0, h / 2.0 - 3}, {w / 2.0 + 3, h / 2.0 + 2}},
                  wall);
    if (f.index == 1) p.ellipse(w / 2.0, h / 2.0, 2.5, 2.5, rgba(255, 255, 255));
}

// A map marker: a pin (the player's icon) or a flag (the target).
void map_marker(Frame& f) {
    Painter p(f.img);
    const Pixel c = f.look.color(0, rgba(230, 50, 60));
    const double w = f.img.width, h = f.img.height;
    if (f.look.str("shape") == "flag") {
        p.rect(int(w * 0.3), int(h * 0.1), 2, int(h * 0.85), rgba(90, 60, 40));
        p.polygon({{w * 0.35, h * 0.1}, {w * 0.9, h * 0.25}, {w * 0.35, h * 0.45}}, c);
    } else {
        p.ball(w / 2, h * 0.38, w * 0.35, h * 0.3, c);
        p.polygon({{w * 0.2, h * 0.45}, {w * 0.8, h * 0.45}, {w / 2, h * 0.95}}, c);
        p.ellipse(w / 2, h * 0.36, w * 0.12, h * 0.1, rgba(255, 255, 255));
    }
    p.outline();
}

}  // namespace

void add_map_routines(RoutineTable& t) {
    t["map_piece"] = map_piece;
    t["map_cell"] = map_cell;
    t["map_marker"] = map_marker;
}

}  // namespace art
