// The pieces of the switch and balloon puzzles: the timed switch and the punishment cave's
// switch, each with an off and an on that read apart at a glance (dark and sunk against lit and
// ringed), the balloons bobbing over their shadow, the balloon flame in its brazier and the fuse
// with its burnt frame.
#include <cmath>

#include "assets/art/routines.hpp"
#include "engine/core/mathx.hpp"

namespace art {

namespace {

using engine::kPi;
using engine::rgba;

bool on_frame(const Frame& f) { return f.index % 2 == 1; }

// A stone plate on the floor, the base the two switches share.
void plate(Painter& p) {
    p.block(7, 14, 34, 28, rgba(104, 100, 108));
    p.rect(10, 17, 28, 22, rgba(84, 80, 90));
}

// The timed switch: a clock face set in the plate. Off, a dim face with its hand at twelve; on,
// the face glows amber with the hand swept round and a ring of light.
void timed_switch(Frame& f) {
    Painter p(f.img);
    const bool on = on_frame(f);
    const Pixel off_c = f.look.color(0, rgba(120, 110, 96)),
                on_c = f.look.color(1, rgba(255, 196, 60));
    plate(p);
    const Pixel face = on ? on_c : off_c;
    p.ball(24, on ? 29 : 27, 11, 9, face);
    for (int k = 0; k < 4; ++k) {
        const double a = k * kPi / 2;
        p.dot(int(24 + std::cos(a) * 8), int((on ? 29 : 27) + std::sin(a) * 6.5),
              shade(face, 0.45));
    }
    const double cy = on ? 29 : 27, hand = on ? kPi * 0.25 : -kPi / 2;
    p.thick_line(24, cy, 24 + std::cos(hand) * 7, cy + std::sin(hand) * 5.5, 0.9, rgba(40, 30, 24));
    if (on) p.ring(24, 29, 14, 11, 1.3, with_alpha(on_c, 170));
    p.outline();
}

// The punishment cave's switch: a skull-marked plate. Off, grey and sunk in shadow; on, the
// eyes burn red and the plate glows.
void cave_switch(Frame& f) {
    Painter p(f.img);
    const bool on = on_frame(f);
    const Pixel bone =
        on ? f.look.color(1, rgba(236, 224, 200)) : f.look.color(0, rgba(140, 136, 128));
    plate(p);
    p.ball(24, 26, 10, 9, bone);
    p.rect(19, 32, 11, 5, bone);
    const Pixel eye = on ? rgba(255, 60, 40) : rgba(40, 36, 40);
    p.ellipse(20, 25, 2.6, 2.6, eye);
    p.ellipse(28, 25, 2.6, 2.6, eye);
    for (int k = 0; k < 3; ++k) p.rect(21 + k * 3, 34, 1, 3, shade(bone, 0.5));
    if (on) p.ring(24, 28, 15, 13, 1.3, rgba(255, 80, 50, 160));
    p.outline();
}

// A balloon over its cell, bobbing a pixel up and down over the frames, its string hanging to
// the cell's foot. With "bug" it is patched with mismatched squares.
void balloon(Frame& f) {
    Painter p(f.img);
    const Pixel c = f.look.color(0, rgba(230, 70, 80));
    const double bob = std::sin(f.index * kPi / 2) * 1.5;
    const double cy = 18 + bob;
    p.line(24, cy + 14, 23, 40, rgba(220, 220, 210));
    p.polygon({{21, cy + 13}, {27, cy + 13}, {24, cy + 16}}, shade(c, 0.7));
    p.ball(24, cy, 13, 14, c);
    p.ellipse(19, cy - 6, 3, 4, with_alpha(rgba(255, 255, 255), 170));
    if (f.look.integer("bug", 0)) {
        Lcg rng(std::uint32_t(f.number) * 3 + std::uint32_t(f.index));
        for (int k = 0; k < 4; ++k)
            p.rect(14 + rng.below(16), int(cy) - 8 + rng.below(14), 4, 4,
                   k % 2 ? rgba(60, 230, 90) : rgba(80, 90, 240));
    }
    p.outline();
}

// The shadow a balloon casts at the foot of its cell.
void balloon_shadow(Frame& f) {
    Painter p(f.img);
    p.ellipse(24, 41, 12, 4, rgba(0, 0, 0, 90));
}

// The balloon flame: an iron brazier with a tall flame whose tongues sway over the frames.
void balloon_flame(Frame& f) {
    Painter p(f.img);
    const Pixel outer = f.look.color(0, rgba(250, 120, 30)), inner = rgba(255, 230, 110);
    p.polygon({{12, 34}, {36, 34}, {31, 44}, {17, 44}}, rgba(70, 64, 70));
    p.rect(12, 32, 24, 3, rgba(110, 100, 110));
    const double sway = std::sin(f.index * kPi / 2) * 2.5;
    p.polygon({{14, 33}, {34, 33}, {28 + sway, 16}, {24 + sway, 6}, {20 + sway, 16}}, outer);
    p.polygon({{18, 33}, {30, 33}, {26 - sway * 0.5, 20}, {24 - sway * 0.5, 13}, {22, 21}}, inner);
    p.outline(0.25);
}

// The fuse: a coil of cord ending in a little powder pile. Frame 1, lit and spent: the cord is
// charred black and the pile smoulders.
void fuse(Frame& f) {
    Painter p(f.img);
    const bool burnt = f.index >= 1;
    const Pixel cord = burnt ? rgba(50, 44, 40) : f.look.color(0, rgba(200, 170, 110));
    for (int k = 0; k < 12; ++k) {
        const double a0 = k * kPi / 4, a1 = (k + 1) * kPi / 4;
        const double r0 = 4 + k * 0.9, r1 = 4 + (k + 1) * 0.9;
        p.thick_line(24 + std::cos(a0) * r0, 26 + std::sin(a0) * r0 * 0.7, 24 + std::cos(a1) * r1,
                     26 + std::sin(a1) * r1 * 0.7, 1.2, cord);
    }
    p.ellipse(38, 36, 5, 3, burnt ? rgba(90, 60, 50) : rgba(70, 70, 78));
    if (burnt) p.ellipse(38, 34, 2, 2, rgba(255, 120, 40));
    p.outline(0.3);
}

}  // namespace

void add_puzzle_switch_routines(RoutineTable& t) {
    t["timed_switch"] = timed_switch;
    t["cave_switch"] = cave_switch;
    t["balloon"] = balloon;
    t["balloon_shadow"] = balloon_shadow;
    t["balloon_flame"] = balloon_flame;
    t["fuse"] = fuse;
}

}  // namespace art
