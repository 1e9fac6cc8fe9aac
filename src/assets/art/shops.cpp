// The shops' pictures: the quantity chooser's up and down arrows (frame 1 lit) and the wooden
// counters of the potion seller, each with its ware on top: a potion of the look's colour, or
// for the information counter a small board with a question mark.
#include "assets/art/routines.hpp"

namespace art {

namespace {

using engine::rgba;

// A fat triangle pointing up or down ("dir": "up" or "down"); lit, it is a light gold.
void chooser_arrow(Frame& f) {
    Painter p(f.img);
    const double w = f.img.width, h = f.img.height;
    const bool up = f.look.str("dir", "up") == "up";
    const bool lit = f.index % 2 == 1;
    const Pixel c =
        lit ? f.look.color(1, rgba(255, 236, 120)) : f.look.color(0, rgba(235, 235, 240));
    const double tip = up ? h * 0.12 : h * 0.88, base = up ? h * 0.88 : h * 0.12;
    p.polygon({{w * 0.5, tip}, {w * 0.1, base}, {w * 0.9, base}}, c);
    p.outline(0.6);
}

void potion(Painter& p, double cx, double cy, double s, Pixel liquid) {
    p.ball(cx, cy + s * 0.2, s * 0.55, s * 0.5, liquid);
    p.rect(int(cx - s * 0.16), int(cy - s * 0.55), int(s * 0.32), int(s * 0.35),
           rgba(200, 220, 235));
    p.rect(int(cx - s * 0.2), int(cy - s * 0.7), int(s * 0.4), int(s * 0.16), rgba(150, 100, 60));
}

void question_board(Painter& p, double cx, double cy, double s) {
    p.block(int(cx - s * 0.6), int(cy - s * 0.6), int(s * 1.2), int(s * 1.1), rgba(230, 210, 160));
    const Pixel ink = rgba(70, 40, 30);
    p.ring(cx, cy - s * 0.22, s * 0.25, s * 0.2, s * 0.1, ink);
    p.rect(int(cx - s * 0.05), int(cy - s * 0.05), int(s * 0.12), int(s * 0.22), ink);
    p.rect(int(cx - s * 0.05), int(cy + s * 0.3), int(s * 0.12), int(s * 0.12), ink);
}

// A counter seen from the front: a plank top over a panelled front, the ware ("ware": "potion"
// or "info") standing on the top; colour 0 is the potion's.
void shop_counter(Frame& f) {
    Painter p(f.img);
    const int w = f.img.width, h = f.img.height;
    const Pixel wood = f.look.color(1, rgba(150, 100, 55));
    p.block(2, h / 2, w - 4, h / 2 - 2, shade(wood, 0.8));
    p.block(0, h / 2 - 4, w, 8, wood);
    for (int x = 8; x < w - 4; x += 12) p.rect(x, h / 2 + 8, 2, h / 2 - 14, shade(wood, 0.6));
    const double s = h * 0.36;
    if (f.look.str("ware", "potion") == "info")
        question_board(p, w * 0.5, h * 0.3, s * 0.7);
    else
        potion(p, w * 0.5, h * 0.28, s * 0.6, f.look.color(0, rgba(60, 120, 232)));
    p.outline();
}

}  // namespace

void add_shop_routines(RoutineTable& t) {
    t["chooser_arrow"] = chooser_arrow;
    t["shop_counter"] = shop_counter;
}

}  // namespace art
