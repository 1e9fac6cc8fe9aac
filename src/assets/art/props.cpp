// Standing props of rooms: chests, switches, signs, doors, save points, fountains, stairs,
// locks, statues and the animated scenery (torches, flowers, coast, glints, the exit arrow).
#include <cmath>

#include "assets/art/routines.hpp"
#include "engine/core/mathx.hpp"

namespace art {

namespace {

using engine::rgba;

using engine::kPi;

// Frame 0 closed, frame 1 open with its gold showing.
void chest(Frame& f) {
    Painter p(f.img);
    const Pixel wood = f.look.color(0, rgba(164, 100, 44)),
                band = f.look.color(1, rgba(232, 196, 72));
    const bool open = f.index % 2 == 1;
    p.ellipse(24, 44, 18, 3, rgba(0, 0, 0, 70));
    p.block(7, 24, 34, 19, wood);
    p.rect(7, 30, 34, 3, band);
    if (open) {
        p.block(7, 10, 34, 9, shade(wood, 0.8));
        p.rect(9, 19, 30, 6, rgba(40, 24, 16));
        p.ball(17, 23, 4, 3, rgba(255, 220, 80)), p.ball(27, 22, 4, 3, rgba(255, 236, 120));
    } else {
        p.block(7, 15, 34, 11, shade(wood, 1.1));
        p.rect(7, 21, 34, 2, band);
        p.block(21, 24, 6, 8, band);
        p.dot(24, 28, rgba(40, 24, 16));
    }
    p.outline();
}

// A floor switch: a round plate, sunk and lit when on (frame 1).
void floor_switch(Frame& f) {
    Painter p(f.img);
    const bool on = f.index % 2 == 1;
    const Pixel off_c = f.look.color(0, rgba(150, 60, 50)),
                on_c = f.look.color(1, rgba(90, 240, 120));
    p.block(8, 16, 32, 24, rgba(110, 106, 112));
    p.ellipse(24, on ? 29 : 27, 11, 8, shade(on ? on_c : off_c, 0.7));
    p.ball(24, on ? 29 : 26, 9, 6.5, on ? on_c : off_c);
    if (on) p.ring(24, 29, 13, 10, 1.2, with_alpha(on_c, 170));
    p.outline();
}

// A wind switch: a pinwheel on a post; thrown (frame 1) it is turned and bright.
void wind_switch(Frame& f) {
    Painter p(f.img);
    const bool on = f.index % 2 == 1;
    const Pixel c =
        on ? f.look.color(1, rgba(120, 230, 255)) : f.look.color(0, rgba(150, 170, 190));
    p.rect(23, 22, 3, 22, rgba(120, 86, 50));
    for (int k = 0; k < 4; ++k) {
        const double a = k * kPi / 2 + (on ? kPi / 4 : 0);
        p.polygon({{24, 18},
                   {24 + std::cos(a) * 13, 18 + std::sin(a) * 13},
                   {24 + std::cos(a + 0.6) * 8, 18 + std::sin(a + 0.6) * 8}},
                  k % 2 ? c : shade(c, 0.75));
    }
    p.ball(24, 18, 2.5, 2.5, rgba(240, 220, 120));
    p.outline();
}

// A wooden signpost with a board.
void sign(Frame& f) {
    Painter p(f.img);
    const Pixel wood = f.look.color(0, rgba(176, 120, 64)), ink = f.look.color(1, rgba(90, 56, 30));
    p.rect(22, 28, 5, 16, shade(wood, 0.75));
    p.block(6, 8, 36, 22, wood);
    for (int r = 0; r < 3; ++r) p.rect(11, 13 + r * 5, 26 - (r == 2 ? 8 : 0), 2, ink);
    if (f.look.integer("warning", 0)) p.rect(6, 8, 36, 3, rgba(240, 200, 40));
    p.outline();
}

// A door in a wall; the frames open it (or close it when "closing" is set).
void door(Frame& f) {
    Painter p(f.img);
    const Pixel wood = f.look.color(0, rgba(130, 78, 40)),
                frame_c = f.look.color(1, rgba(110, 104, 116));
    const double t = f.count > 1 ? double(f.index) / (f.count - 1) : 0.0;
    const double open = f.look.integer("closing", 0) ? 1 - t : t;
    p.block(2, 2, 44, 46, frame_c);
    p.rect(8, 8, 32, 40, rgba(20, 14, 18));
    const int leaf = int(std::lround(32 * (1 - open)));
    if (leaf > 0) {
        p.block(8, 8, leaf, 40, wood);
        for (int x = 8 + 7; x < 8 + leaf; x += 8) p.rect(x, 9, 1, 38, shade(wood, 0.7));
        if (leaf > 26) p.ball(8 + leaf - 5, 30, 2, 2, rgba(240, 200, 80));
    }
    p.outline();
}

// The save point: a floating crystal over a pedestal; frames bob and glint.
void save_point(Frame& f) {
    Painter p(f.img);
    const Pixel gem = f.look.color(0, rgba(80, 230, 160));
    const double bob = std::sin(f.index * 2 * kPi / std::max(f.count, 1)) * 2;
    p.block(10, 34, 28, 10, rgba(150, 146, 160));
    p.ellipse(24, 33, 14, 3, rgba(190, 186, 200));
    p.ellipse(24, 31, 9, 2, with_alpha(gem, 90));
    p.slab({{24, 6 + bob}, {32, 18 + bob}, {24, 30 + bob}, {16, 18 + bob}}, gem);
    p.line(24, 8 + bob, 24, 28 + bob, shade(gem, 1.4));
    if (f.index % 2 == 0) p.dot(20, 14 + int(bob), rgba(255, 255, 255));
    p.outline();
}

// A fountain: a basin with a jet whose drops move with the frames.
void fountain(Frame& f) {
    Painter p(f.img);
    const Pixel stone = f.look.color(0, rgba(170, 168, 180)),
                water = f.look.color(1, rgba(90, 170, 240));
    p.ball(24, 38, 21, 8, stone);
    p.ellipse(24, 36, 17, 5, water);
    p.rect(22, 16, 4, 20, shade(stone, 0.9));
    p.ellipse(24, 16, 8, 3, stone);
    for (int k = 0; k < 4; ++k) {
        const double ph = std::fmod(k * 0.25 + double(f.index) / std::max(f.count, 1), 1.0);
        const double x = 24 + (k % 2 ? 1 : -1) * ph * 12,
                     y = 12 - std::sin(ph * kPi) * 10 + ph * 22;
        p.ellipse(x, y, 1.5, 2, shade(water, 1.3));
    }
    p.ellipse(24, 10, 2, 5, shade(water, 1.3));
    p.outline();
}

// Stairs going down into the floor.
void stairs(Frame& f) {
    Painter p(f.img);
    const Pixel stone = f.look.color(0, rgba(150, 140, 130));
    for (int s = 0; s < 5; ++s)
        p.block(4 + s * 2, 6 + s * 8, 40 - s * 4, 8, shade(stone, 1.1 - s * 0.15));
    p.outline();
}

// A padlock fixture (shape "padlock") or a keyhole plate (shape "lock").
void lock(Frame& f) {
    Painter p(f.img);
    const Pixel metal = f.look.color(0, rgba(220, 180, 60));
    if (f.look.str("shape") == "lock") {
        p.block(10, 6, 28, 36, shade(metal, 0.8));
    } else {
        p.ring(24, 18, 9, 10, 3, rgba(170, 170, 180));
        p.block(11, 18, 26, 22, metal);
    }
    p.ellipse(24, 26, 3, 3, rgba(30, 20, 20));
    p.rect(23, 27, 3, 7, rgba(30, 20, 20));
    p.outline();
}

// A stone statue of a figure on a plinth; colour and head shape tell the statues apart.
void statue(Frame& f) {
    Painter p(f.img);
    const Pixel stone = f.look.color(0, rgba(170, 170, 164));
    const bool awake = f.look.integer("awake", 0) != 0;
    p.block(8, 48, 32, 14, shade(stone, 0.85));
    p.slab({{16, 26}, {32, 26}, {36, 48}, {12, 48}}, stone);
    p.ball(24, 18, 8, 8, stone);
    if (f.look.str("head") == "horns")
        p.slab({{14, 8}, {18, 14}, {16, 4}}, stone), p.slab({{34, 8}, {30, 14}, {32, 4}}, stone);
    if (f.look.str("head") == "hat") p.slab({{13, 13}, {35, 13}, {24, -2}}, stone);
    const Pixel eye = awake ? rgba(255, 90, 60) : shade(stone, 0.6);
    p.rect(20, 18, 2, 2, eye), p.rect(26, 18, 2, 2, eye);
    if (awake && f.index % 2) p.ring(24, 18, 11, 11, 1, rgba(255, 160, 80, 160));
    // A bolt cut in the plinth tells the player which spell the statue answers to.
    if (f.look.str("mark") == "bolt") {
        const Pixel bolt = awake ? rgba(255, 236, 90) : shade(stone, 0.55);
        p.polygon({{26, 49}, {19, 56}, {24, 56}, {21, 61}, {29, 53}, {24, 53}}, bolt);
        if (awake) p.ring(24, 55, 7, 6, 1, rgba(255, 240, 140, f.index % 2 ? 170 : 90));
    }
    p.outline();
}

// A fallen log.
void log_prop(Frame& f) {
    Painter p(f.img);
    const Pixel bark = f.look.color(0, rgba(120, 80, 44));
    p.ball(24, 28, 22, 10, bark);
    p.ellipse(41, 28, 5, 9, rgba(200, 160, 100));
    p.ring(41, 28, 3, 6, 1, shade(bark, 0.8));
    p.outline();
}

// A wall torch; the flame flickers through the frames.
void torch(Frame& f) {
    Painter p(f.img);
    const double flick = std::sin(f.index * 2.1) * 1.5;
    p.rect(22, 24, 5, 18, rgba(110, 72, 40));
    p.rect(20, 22, 9, 3, rgba(90, 90, 96));
    p.ellipse(24.5, 14 + flick * 0.3, 5 + flick * 0.4, 9, rgba(255, 140, 40));
    p.ellipse(24.5, 16, 3, 5, rgba(255, 230, 120));
    p.outline(0.5);
}

// Flowers: frame parity sways the heads.
void flowers(Frame& f) {
    Painter p(f.img);
    const Pixel petal = f.look.color(0, rgba(250, 220, 60));
    Lcg rng(std::uint32_t(f.number) * 3 + 11);
    for (int k = 0; k < 3; ++k) {
        const double x = 10 + k * 13 + rng.below(4), y = 22 + rng.below(12),
                     sway = (f.index % 2) ? 1.5 : -1.5;
        p.line(x, y + 3, x + sway * 0.5, y + 12, rgba(60, 140, 50));
        for (int q = 0; q < 4; ++q)
            p.ellipse(x + sway + std::cos(q * kPi / 2) * 2.5, y + std::sin(q * kPi / 2) * 2.5, 2, 2,
                      petal);
        p.dot(int(x + sway), int(y), rgba(200, 110, 30));
    }
}

// Coast: a strip of foam that rolls in and out.
void coast(Frame& f) {
    Painter p(f.img);
    const double t = std::sin(f.index * 2 * kPi / std::max(f.count, 1));
    p.rect(0, 0, f.img.width, f.img.height / 2 + int(t * 3), rgba(70, 150, 220, 150));
    for (int x = 0; x < f.img.width; x += 6)
        p.ellipse(x + 3, f.img.height / 2.0 + t * 3, 4, 2, rgba(235, 248, 255, 220));
}

// A sparkle (water glint, truffle glint): a four-point star that grows and fades.
void glint(Frame& f) {
    Painter p(f.img);
    const Pixel c = f.look.color(0, rgba(255, 255, 255));
    const double t = f.count > 1 ? double(f.index) / (f.count - 1) : 0.5;
    const double r = 2 + std::sin(t * kPi) * (f.img.width / 2.0 - 3);
    const double cx = f.img.width / 2.0, cy = f.img.height / 2.0;
    p.polygon({{cx - r, cy},
               {cx - 1, cy - 1},
               {cx, cy - r},
               {cx + 1, cy - 1},
               {cx + r, cy},
               {cx + 1, cy + 1},
               {cx, cy + r},
               {cx - 1, cy + 1}},
              with_alpha(c, int(120 + 135 * std::sin(t * kPi))));
    p.ellipse(cx, cy, 1.5, 1.5, rgba(255, 255, 255));
}

// The exit arrow, pointing right (angle 0); the frames push it forward and back.
void arrow(Frame& f) {
    Painter p(f.img);
    const Pixel c = f.look.color(0, rgba(255, 230, 90));
    const double dx = std::sin(f.index * 2 * kPi / std::max(f.count, 1)) * 3;
    const double cy = f.img.height / 2.0;
    p.rect(int(8 + dx), int(cy) - 4, 16, 8, c);
    p.polygon({{22 + dx, cy - 11}, {38 + dx, cy}, {22 + dx, cy + 11}}, c);
    p.outline();
}

// A watcher: a stone eye on a post; calm it looks ahead, alarmed it glares red. Frames blink.
void watcher(Frame& f) {
    Painter p(f.img);
    const bool alert = f.look.integer("alert", 0) != 0;
    p.rect(21, 30, 6, 14, rgba(110, 100, 96));
    p.ball(24, 44, 10, 3, rgba(90, 84, 80));
    p.ball(24, 20, 14, 12, rgba(150, 140, 136));
    p.ellipse(24, 20, 10, f.index == 1 && !alert ? 1.5 : 7, rgba(250, 250, 240));
    if (f.index != 1 || alert) p.ball(24, 20, 4, 4, alert ? rgba(240, 40, 40) : rgba(60, 120, 200));
    p.outline();
}

// A burrowing worm risen out of its hole (centred); the frames sway it.
void worm(Frame& f) {
    Painter p(f.img);
    const Pixel body = f.look.color(0, rgba(200, 110, 150));
    p.ellipse(24, 36, 14, 6, rgba(40, 28, 24));
    const double sway = std::sin(f.index * kPi / 2) * 3;
    for (int k = 0; k < 4; ++k)
        p.ball(24 + sway * k / 3.0, 32 - k * 6, 7 - k * 0.5, 5, shade(body, 1 - k * 0.05));
    p.rect(int(21 + sway), 12, 2, 2, rgba(20, 20, 20)),
        p.rect(int(26 + sway), 12, 2, 2, rgba(20, 20, 20));
    p.outline();
}

}  // namespace

void add_prop_routines(RoutineTable& t) {
    t["chest"] = chest;
    t["switch"] = floor_switch;
    t["wind_switch"] = wind_switch;
    t["sign"] = sign;
    t["door"] = door;
    t["save_point"] = save_point;
    t["fountain"] = fountain;
    t["stairs"] = stairs;
    t["lock"] = lock;
    t["statue"] = statue;
    t["log"] = log_prop;
    t["torch"] = torch;
    t["flowers"] = flowers;
    t["coast"] = coast;
    t["glint"] = glint;
    t["arrow"] = arrow;
    t["watcher"] = watcher;
    t["worm"] = worm;
}

}  // namespace art
