// The looks of the slimes, the fairy slime.
#include "assets/art/routines.hpp"

namespace art {

namespace {

using engine::rgba;

// A jelly dome with eyes, squashed on the odd frame (the step it takes at a loop's end); with
// "wings" 1 a pair of fairy wings, raised on frame 0 and lowered on frame 1. Saturated colours
// and a dark edge keep it readable when the hit fades it to 0.6.
void slime(Frame& f) {
    Painter p(f.img);
    const Pixel body = f.look.color(0, rgba(60, 150, 255));
    const Pixel eye = f.look.color(1, rgba(250, 250, 255));
    const Pixel pupil = f.look.color(2, rgba(20, 24, 60));
    const double w = f.img.width, h = f.img.height;
    const bool squash = f.index % 2 == 1;
    const double cx = w / 2.0, bottom = h - 3.0;
    const double rx = squash ? 16 : 14, ry = squash ? 9.5 : 12;
    const double cy = bottom - ry;

    if (f.look.integer("wings", 0) != 0) {
        const Pixel wing = f.look.color(3, rgba(210, 240, 255, 220));
        const double lift = squash ? 2 : -3;
        for (double side : {-1.0, 1.0}) {
            const double wx = cx + side * (rx + 2);
            p.ellipse(wx, cy - 6 + lift, 7, 4.5, wing);
            p.ellipse(wx - side * 1, cy + 1 + lift, 5, 3, shade(wing, 0.92));
        }
    }

    p.ball(cx, cy, rx, ry, body);
    // A flat, darker underside where it sits on the ground.
    p.ellipse(cx, bottom - 2, rx - 2, 2.2, shade(body, 0.7));
    p.ellipse(cx - rx * 0.45, cy - ry * 0.45, 3, 2, shade(body, 1.7));

    const double ey = cy - ry * 0.1;
    for (double side : {-1.0, 1.0}) {
        p.ellipse(cx + side * 5, ey, 3, 3.5, eye);
        p.ellipse(cx + side * 5 + 0.5, ey + 0.8, 1.6, 2, pupil);
    }
    p.outline(0.3);
}

}  // namespace

void add_slime_routines(RoutineTable& t) { t["slime"] = slime; }

}  // namespace art
