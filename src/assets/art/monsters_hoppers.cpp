// The looks of the hopping slimes and the eye. A hopper's strip is one hop: resting, squashed,
// in the air, landing (the game moves it when the strip ends). The eye has one strip a facing,
// open then closed; a small shadow stays on the ground under it.
#include <algorithm>
#include <cmath>
#include <string>

#include "assets/art/routines.hpp"
#include "engine/core/mathx.hpp"

namespace art {

namespace {

using engine::rgba;

// Body width and height and how far above the ground it is, for each frame of the hop.
struct Pose {
    double rx, ry, lift;
};
constexpr Pose kHop[] = {{14, 11, 0}, {16.5, 8, 0}, {11.5, 13.5, 7}, {15, 10, 2}};

// Colours: body, belly and eyes' glint, crest. "crest": 0 none, 1 a lightning streak and a
// curl on top, 2 a row of horns.
void hopper(Frame& f) {
    Painter p(f.img);
    const Pixel body = f.look.color(0, rgba(70, 170, 200)),
                belly = f.look.color(1, rgba(200, 240, 250)),
                crest = f.look.color(2, rgba(250, 230, 90));
    const int kind = f.look.integer("crest", 0);
    const Pose& pose = kHop[std::clamp(f.index, 0, 3) % 4];
    const double cx = f.img.width / 2.0, ground = f.img.height - 2.0;
    const double cy = ground - pose.ry - pose.lift;
    if (kind == 2)
        for (int k = -2; k <= 2; ++k) {
            const double hx = cx + k * pose.rx * 0.38, hy = cy - pose.ry * (0.9 - 0.06 * k * k);
            p.polygon({{hx - 3, hy + 3}, {hx + 3, hy + 3}, {hx + k * 0.8, hy - 6}}, crest);
        }
    if (kind == 1) p.thick_line(cx + 1, cy - pose.ry + 1, cx + 4, cy - pose.ry - 6, 1.6, crest);
    p.ball(cx, cy, pose.rx, pose.ry, body);
    p.ellipse(cx, cy + pose.ry * 0.45, pose.rx * 0.6, pose.ry * 0.35, with_alpha(belly, 150));
    if (kind == 1)
        p.polygon({{cx - pose.rx * 0.7, cy - 1},
                   {cx - pose.rx * 0.3, cy - 4},
                   {cx - pose.rx * 0.35, cy},
                   {cx + pose.rx * 0.1, cy - 3}},
                  crest);
    // Eyes and a mouth, wide open in the air.
    const double ey = cy - pose.ry * 0.2;
    for (double side : {-1.0, 1.0}) {
        p.ellipse(cx + side * pose.rx * 0.38, ey, 3, 3.4, rgba(250, 250, 250));
        p.ellipse(cx + side * pose.rx * 0.38 + 0.6, ey + 0.6, 1.6, 2, rgba(30, 20, 40));
    }
    if (kind == 2)
        for (double side : {-1.0, 1.0})
            p.line(cx + side * pose.rx * 0.2, ey - 4.5, cx + side * pose.rx * 0.58, ey - 3,
                   rgba(30, 20, 40));
    const double my = cy + pose.ry * 0.4;
    if (pose.lift > 4)
        p.ellipse(cx, my, 2.6, 2.2, rgba(60, 20, 30));
    else
        p.line(cx - 3, my, cx + 3, my, rgba(60, 20, 30));
    p.outline();
}

// "facing": side (looking right), up, down. Frame 1 is the eye shut. Colours: flesh, iris, the
// little wings.
void eye(Frame& f) {
    Painter p(f.img);
    const Pixel flesh = f.look.color(0, rgba(150, 70, 150)),
                iris = f.look.color(1, rgba(220, 60, 40)),
                wing = f.look.color(2, rgba(90, 50, 110));
    const std::string facing = f.look.str("facing", "side");
    const double cx = f.img.width / 2.0, cy = f.img.height / 2.0, R = f.img.width / 2.0 - 7;
    const double flap = f.index == 1 ? 2 : 0;
    // Wings behind the ball, seen from the front or the back unless it faces sideways.
    if (facing == "side") {
        p.polygon({{cx - 2, cy - 2}, {cx - R - 6, cy - R + flap}, {cx - R - 2, cy + 4}}, wing);
    } else {
        for (double side : {-1.0, 1.0})
            p.polygon({{cx + side * (R - 3), cy - 3},
                       {cx + side * (R + 6), cy - R + 1 + flap},
                       {cx + side * (R + 4), cy + 5}},
                      wing);
    }
    p.ball(cx, cy, R, R, flesh);
    // The eye itself: white, shifted toward where it looks; its lid when shut.
    double ox = 0, oy = 0;
    if (facing == "side") ox = R * 0.3;
    if (facing == "up") oy = -R * 0.3;
    if (facing == "down") oy = R * 0.22;
    const double er = R * 0.62;
    if (facing == "up") {
        // Seen from behind but for a rim of the eye over its top.
        p.ellipse(cx, cy - R * 0.55, er * 0.9, er * 0.35,
                  f.index == 1 ? shade(flesh, 0.7) : rgba(245, 240, 235));
        p.ellipse(cx - R * 0.1, cy + R * 0.25, R * 0.5, R * 0.3, shade(flesh, 0.85));
    } else if (f.index == 1) {
        p.ellipse(cx + ox, cy + oy, er, er * 0.85, shade(flesh, 0.8));
        p.thick_line(cx + ox - er, cy + oy, cx + ox + er, cy + oy, 1.2, rgba(40, 15, 40));
        for (int k = -1; k <= 1; ++k)
            p.line(cx + ox + k * er * 0.5, cy + oy + 1, cx + ox + k * er * 0.6, cy + oy + 4,
                   rgba(40, 15, 40));
    } else {
        p.ellipse(cx + ox, cy + oy, er, er * 0.85, rgba(245, 240, 235));
        p.line(cx + ox - er * 0.8, cy + oy + er * 0.3, cx + ox - er * 0.4, cy + oy + er * 0.1,
               rgba(210, 90, 90));
        const double ix = cx + ox * 1.6, iy = cy + oy * 1.4;
        p.ellipse(ix, iy, er * 0.5, er * 0.5, iris);
        p.ellipse(ix, iy, er * 0.24, er * 0.3, rgba(20, 10, 20));
        p.ellipse(ix - er * 0.2, iy - er * 0.22, 1.3, 1.3, rgba(255, 255, 255));
    }
    p.outline();
}

}  // namespace

void add_hopper_routines(RoutineTable& t) {
    t["hopper"] = hopper;
    t["floating_eye"] = eye;
}

}  // namespace art
