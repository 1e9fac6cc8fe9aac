// The looks of the flying monsters: the bats, the bomb, the hover-shooters and their ring shots,
// the fog ghost and the wind bird. A look's "facing" is side, up or down; the side faces right
// (the game mirrors it for the left).
#include <cmath>
#include <string>

#include "assets/art/routines.hpp"
#include "engine/core/mathx.hpp"

namespace art {

namespace {

using engine::kPi;
using engine::rgba;

std::string facing(const Frame& f) { return f.look.str("facing", "down"); }
double wave(const Frame& f) { return std::sin(f.index * 2 * kPi / std::max(f.count, 1)); }

// A bat: a round body with two ribbed wings that beat up and down over the frames.
void bat(Frame& f) {
    Painter p(f.img);
    const Pixel fur = f.look.color(0, rgba(96, 64, 140)), wing = f.look.color(1, rgba(70, 46, 110));
    const double w = f.img.width, h = f.img.height, cx = w / 2, cy = h / 2;
    const double beat = wave(f) * h * 0.22;
    const std::string face = facing(f);
    const double spread = face == "side" ? 0.75 : 1.0;
    for (double s : {-1.0, 1.0}) {
        const double tip = cx + s * w * 0.47 * spread;
        p.polygon({{cx + s * 4, cy - 3},
                   {tip, cy - 6 - beat},
                   {cx + s * w * 0.36 * spread, cy + 4 - beat * 0.4},
                   {cx + s * w * 0.22, cy + 2},
                   {cx + s * 4, cy + 4}},
                  wing);
        p.line(cx + s * 4, cy - 2, tip, cy - 6 - beat, shade(wing, 1.4));
    }
    p.ball(cx, cy, 7, 7, fur);
    p.polygon({{cx - 6, cy - 4}, {cx - 4, cy - 11}, {cx - 1, cy - 5}}, fur);
    p.polygon({{cx + 6, cy - 4}, {cx + 4, cy - 11}, {cx + 1, cy - 5}}, fur);
    if (face != "up") {
        const double ex = face == "side" ? 3 : 0;
        p.dot(int(cx - 3 + ex), int(cy - 1), rgba(255, 230, 80));
        p.dot(int(cx + 2 + ex), int(cy - 1), rgba(255, 230, 80));
        p.dot(int(cx - 1 + ex), int(cy + 3), rgba(250, 250, 250));
    }
    p.outline();
}

// The bomb: a dark round body with a burning fuse and a red band that swells and flashes, so
// that it reads as about to burst.
void bomb_flyer(Frame& f) {
    Painter p(f.img);
    const Pixel body = f.look.color(0, rgba(70, 60, 90));
    const double w = f.img.width, h = f.img.height, cx = w / 2, cy = h / 2 + 3;
    const double swell = 1 + 0.06 * wave(f);
    const double r = (w / 2 - 5) * swell;
    const std::string face = facing(f);
    p.ball(cx, cy, r, r, body);
    const bool flash = f.index % 2 == 1;
    p.ring(cx, cy, r - 2, r - 2, 2, flash ? rgba(255, 80, 60) : rgba(200, 40, 40));
    const double fx = face == "side" ? cx + 5 : cx;
    p.thick_line(cx, cy - r + 1, fx + 2, cy - r - 5, 1.2, rgba(150, 120, 80));
    p.ellipse(fx + 2, cy - r - 6, 2.5, 2.5, flash ? rgba(255, 250, 160) : rgba(255, 170, 40));
    if (face != "up") {
        const double ex = face == "side" ? 3 : 0;
        p.rect(int(cx - 5 + ex), int(cy - 2), 3, 3, rgba(255, 220, 90));
        p.rect(int(cx + 2 + ex), int(cy - 2), 3, 3, rgba(255, 220, 90));
        p.line(cx - 4 + ex, cy + 4, cx + 4 + ex, cy + 4, rgba(20, 10, 20));
    }
    p.outline();
}

// A hover-shooter: a winged eye-mask in its colour; one picture serves every direction.
void hover_shooter(Frame& f) {
    Painter p(f.img);
    const Pixel body = f.look.color(0, rgba(140, 60, 170)),
                eye = f.look.color(1, rgba(255, 240, 90));
    const double w = f.img.width, h = f.img.height, cx = w / 2, cy = h / 2;
    const double beat = wave(f) * 4;
    for (double s : {-1.0, 1.0})
        p.slab({{cx + s * 6, cy - 4},
                {cx + s * (w / 2 - 1), cy - 10 - beat},
                {cx + s * (w / 2 - 4), cy + 6 - beat * 0.5},
                {cx + s * 6, cy + 6}},
               shade(body, 0.8));
    p.ball(cx, cy, w * 0.26, h * 0.3, body);
    for (double s : {-1.0, 1.0})
        p.polygon(
            {{cx + s * 3, cy - h * 0.26}, {cx + s * 8, cy - h * 0.45}, {cx + s * 8, cy - h * 0.2}},
            body);
    p.ellipse(cx, cy - 1, w * 0.13, h * 0.11, rgba(250, 250, 250));
    p.ellipse(cx + 1, cy - 1, w * 0.06, h * 0.08, eye);
    p.dot(int(cx + 1), int(cy - 1), rgba(20, 10, 20));
    p.outline();
}

// The fog ghost: a pale sheet with a wavy hem; "what" is its startled look (round eyes and mouth).
void fog_ghost(Frame& f) {
    Painter p(f.img);
    const Pixel sheet = f.look.color(0, rgba(200, 220, 235));
    const double w = f.img.width, h = f.img.height, cx = w / 2;
    const std::string face = facing(f);
    const bool what = f.look.str("pose") == "what";
    const double bob = what ? 0 : wave(f) * 1.5;
    const double top = 6 + bob, hem = h - 6 + bob;
    Points body{{cx - w * 0.34, hem}};
    for (int k = 0; k <= 6; ++k) {
        const double a = kPi + kPi * k / 6.0;
        body.push_back({cx + std::cos(a) * w * 0.34, top + w * 0.34 + std::sin(a) * w * 0.34});
    }
    body.push_back({cx + w * 0.34, hem});
    for (int k = 1; k < 6; ++k)
        body.push_back({cx + w * 0.34 - k * w * 0.68 / 6, hem - ((k + f.index) % 2 ? 5 : 0)});
    p.slab(body, sheet);
    const double ey = top + w * 0.3;
    const Pixel dark = rgba(40, 50, 80);
    if (what) {
        p.ring(cx - 6, ey, 3.5, 3.5, 1.3, dark);
        p.ring(cx + 6, ey, 3.5, 3.5, 1.3, dark);
        p.ring(cx, ey + 9, 3, 4, 1.3, dark);
        p.polygon({{cx + 13, top - 2}, {cx + 16, top - 2}, {cx + 15, top + 6}}, rgba(250, 200, 60));
    } else if (face != "up") {
        const double ex = face == "side" ? 4 : 0;
        p.ellipse(cx - 5 + ex, ey, 2.2, 3.2, dark);
        p.ellipse(cx + 5 + ex, ey, 2.2, 3.2, dark);
        p.line(cx - 3 + ex, ey + 8, cx + 3 + ex, ey + 8, dark);
    }
    p.outline(0.45);
}

// The wind bird: perched, its wings folded and feet showing; flying, its wings spread and beat.
void bird(Frame& f) {
    Painter p(f.img);
    const Pixel feather = f.look.color(0, rgba(90, 170, 210)), belly = rgba(240, 236, 210);
    const double w = f.img.width, h = f.img.height, cx = w / 2;
    const bool flying = f.look.str("pose") == "fly";
    const std::string face = facing(f);
    const double cy = flying ? h / 2 : h * 0.5;
    if (flying) {
        const double beat = wave(f) * h * 0.25;
        for (double s : {-1.0, 1.0})
            p.slab(
                {{cx + s * 3, cy - 4}, {cx + s * (w / 2 - 1), cy - 6 - beat}, {cx + s * 5, cy + 5}},
                shade(feather, 0.85));
    } else {
        p.line(cx - 3, cy + 9, cx - 3, cy + 13, rgba(230, 150, 40));
        p.line(cx + 3, cy + 9, cx + 3, cy + 13, rgba(230, 150, 40));
    }
    p.ball(cx, cy, 8, 9, feather);
    if (face != "up") p.ball(cx + (face == "side" ? 2 : 0), cy + 2, 5, 6, belly);
    if (face == "side") {
        p.polygon({{cx + 7, cy - 4}, {cx + 13, cy - 2}, {cx + 7, cy}}, rgba(240, 170, 40));
        p.dot(int(cx + 4), int(cy - 4), rgba(20, 20, 30));
        if (!flying)
            p.slab({{cx - 7, cy - 2}, {cx + 2, cy + 1}, {cx - 8, cy + 6}}, shade(feather, 0.8));
    } else if (face == "down") {
        p.polygon({{cx - 2, cy - 2}, {cx + 2, cy - 2}, {cx, cy + 2}}, rgba(240, 170, 40));
        p.dot(int(cx - 4), int(cy - 5), rgba(20, 20, 30));
        p.dot(int(cx + 3), int(cy - 5), rgba(20, 20, 30));
    } else {
        p.polygon({{cx - 3, cy + 7}, {cx + 3, cy + 7}, {cx, cy + 12}}, shade(feather, 0.7));
    }
    p.polygon({{cx - 2, cy - 8}, {cx, cy - 13}, {cx + 2, cy - 8}}, shade(feather, 1.3));
    p.outline();
}

// A ring shot: a glowing orb in the shooter's colour that pulses between its two frames.
void ring_shot(Frame& f) {
    Painter p(f.img);
    const Pixel c = f.look.color(0, rgba(200, 90, 230));
    const double w = f.img.width, h = f.img.height, r = w / 2 - 2 - (f.index % 2);
    p.ellipse(w / 2, h / 2, r + 1, r + 1, with_alpha(c, 110));
    p.ball(w / 2, h / 2, r - 1, r - 1, c);
    p.ellipse(w / 2 - 1, h / 2 - 1, r * 0.4, r * 0.4, rgba(255, 255, 255));
}

}  // namespace

void add_flyer_routines(RoutineTable& t) {
    t["flyer_bat"] = bat;
    t["flyer_bomb"] = bomb_flyer;
    t["flyer_hover"] = hover_shooter;
    t["flyer_ghost"] = fog_ghost;
    t["flyer_bird"] = bird;
    t["flyer_shot"] = ring_shot;
}

}  // namespace art
