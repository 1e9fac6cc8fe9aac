// The looks of the chargers and the hole ghost.
#include <cmath>
#include <string>

#include "assets/art/routines.hpp"
#include "engine/core/mathx.hpp"

namespace art {

namespace {

using engine::kPi;
using engine::rgba;

// A stocky horned beast with its feet at the frame's bottom. Frame 1 is the resting pose (legs
// together, head low); the others are the steps of its trot.
void charger(Frame& f) {
    Painter p(f.img);
    // The fallback colours apply when the look gives none. Positions below are fixed pixels around
    // x = 24 and do not scale with the image.
    const Pixel body = f.look.color(0, rgba(150, 90, 50));
    const Pixel horn = f.look.color(1, rgba(240, 230, 200));
    const Pixel eye = f.look.color(2, rgba(250, 220, 60));
    const std::string facing = f.look.str("facing", "side");
    const bool resting = f.index == 1;
    // Signed stride in pixels: frame 3 gives sin(3π/2) * 3 = -3.
    const double step = resting ? 0 : std::sin(f.index * kPi / 2) * 3;
    // y grows downward, so bob lowers the body: 2 pixels at rest, 1 at full stride. The side
    // view's feet stay at y = 45, so its legs shorten as the body sinks.
    const double bob = resting ? 2 : std::fabs(step) / 3;
    const Pixel leg = shade(body, 0.7);
    if (facing == "side") {
        for (double lx : {14.0, 20.0, 29.0, 35.0}) {
            // Hind legs (left of 24) and front legs swing in opposite directions: at step -3 the
            // hind feet go 3 left and the front feet 3 right.
            const double s = (lx < 24 ? step : -step) * (resting ? 0 : 1);
            p.thick_line(lx, 36 + bob, lx + s, 45, 2.2, leg);
        }
        p.ball(24, 31 + bob, 15, 10, body);
        // The head takes one and a half times the bob, so at rest it drops 3 pixels while the body
        // drops 2.
        p.ball(37, 29 + bob * 1.5, 8, 7, shade(body, 1.08));
        p.polygon({{37, 24 + bob}, {42, 14 + bob}, {44, 23 + bob}}, horn);
        p.polygon({{33, 24 + bob}, {33, 15 + bob}, {38, 23 + bob}}, horn);
        p.ellipse(43, 32 + bob * 1.5, 2.5, 2, shade(body, 0.6));
        // A resting beast gets a dark body shade instead of the eye colour, which reads as a
        // closed eye.
        p.rect(39, int(27 + bob * 1.5), 2, 2, resting ? shade(body, 0.5) : eye);
        p.rect(9, int(27 + bob), 3, 2, shade(body, 0.6));
    } else {
        const bool up = facing == "up";
        for (double lx : {15.0, 33.0}) {
            const double s = (lx < 24 ? step : -step);
            // From the front or behind a stride shows as a shorter leg, not a sideways one: a
            // stride of 3 ends the foot at 43.5. The sign is dropped, so both legs lift alike.
            p.thick_line(lx, 36 + bob, lx, 45 - std::fabs(s) / 2, 2.4, leg);
        }
        p.ball(24, 31 + bob, 14, 11, body);
        if (up) {
            p.ellipse(24, 22 + bob, 5, 3, shade(body, 0.8));
            p.polygon({{17, 24 + bob}, {12, 14 + bob}, {20, 21 + bob}}, horn);
            p.polygon({{31, 24 + bob}, {36, 14 + bob}, {28, 21 + bob}}, horn);
        } else {
            // Only the view from the front gets a face. It is painted over the body, and the horns
            // over both.
            p.ball(24, 30 + bob, 9, 8, shade(body, 1.08));
            p.polygon({{17, 26 + bob}, {9, 16 + bob}, {19, 22 + bob}}, horn);
            p.polygon({{31, 26 + bob}, {39, 16 + bob}, {29, 22 + bob}}, horn);
            const Pixel e = resting ? shade(body, 0.5) : eye;
            p.rect(19, int(27 + bob), 3, 2, e);
            p.rect(27, int(27 + bob), 3, 2, e);
            p.ellipse(24, 35 + bob, 4, 2.5, shade(body, 0.6));
        }
    }
    p.outline();
}

// A pale wisp rising out of its hole with one big eye: frame 0 open, 1 blinking, 2 glowing red
// with its mouth lit, about to shoot.
void hole_ghost(Frame& f) {
    Painter p(f.img);
    const Pixel body = f.look.color(0, rgba(200, 215, 255));
    const Pixel glow = f.look.color(1, rgba(255, 90, 40));
    const bool shooting = f.index == 2;
    // The hole comes first so that the ghost's hem at y 35 to 39 overlaps it and seems to rise
    // from inside.
    p.ellipse(24, 38, 16, 6, rgba(10, 10, 20, 200));
    // A quarter of the glow colour tints the whole body before a shot.
    const Pixel b = shooting ? mix(body, glow, 0.25) : body;
    p.polygon({{11, 38}, {13, 20}, {24, 8}, {35, 20}, {37, 38}, {31, 35}, {24, 39}, {17, 35}},
              shade(b, 0.9));
    p.ball(24, 22, 11, 12, b);
    if (f.index == 1) {
        p.thick_line(17, 22, 31, 22, 1.2, rgba(40, 40, 70));
    } else {
        p.ellipse(24, 21, 7, 6, rgba(255, 255, 255));
        p.ellipse(24, 21, 3.5, 3.5, shooting ? glow : rgba(40, 40, 90));
        p.rect(23, 19, 1, 1, rgba(255, 255, 255));
    }
    if (shooting) {
        // The dark mouth is larger than the glow painted on it, which leaves a rim.
        p.ellipse(24, 31, 4, 3, rgba(60, 10, 10));
        p.ellipse(24, 31, 2.5, 2, glow);
    }
    p.outline();
}

}  // namespace

void add_charger_routines(RoutineTable& t) {
    t["charger"] = charger;
    t["charger_hole_ghost"] = hole_ghost;
}

}  // namespace art
