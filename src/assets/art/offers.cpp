// The portal guards: a soldier of the ring in a crested helmet and a short cape, a spear upright
// in his right hand, walking on the witch's four-step cycle. Seen from behind ("up") he shows his
// cape and the back of his helmet; from the front, his face under the visor.
#include "assets/art/routines.hpp"

namespace art {

namespace {

using engine::rgba;

struct GuardColors {
    Pixel tunic, cape, metal, crest, skin, boots, shaft;
};

GuardColors guard_colors(const Look& look) {
    return {look.color(0, rgba(40, 70, 130)),   look.color(1, rgba(150, 40, 40)),
            look.color(2, rgba(175, 180, 190)), look.color(3, rgba(220, 60, 50)),
            look.color(4, rgba(230, 190, 150)), look.color(5, rgba(70, 45, 30)),
            look.color(6, rgba(130, 90, 50))};
}

void guard(Frame& f) {
    Painter p(f.img);
    const GuardColors c = guard_colors(f.look);
    const bool back = f.look.str("facing", "up") == "up";
    // Feet lift in turn on frames 0 and 2, the body bobs with them.
    const int step = f.index % 4;
    const int lfoot = step == 0 ? 3 : 0, rfoot = step == 2 ? 3 : 0;
    const int bob = step % 2 == 0 ? 1 : 0;
    const int top = 6 - bob;

    p.ball(19, 52 - lfoot, 3.4, 2.6, c.boots);
    p.ball(29, 52 - rfoot, 3.4, 2.6, c.boots);
    p.rect(17, 44 - bob, 4, 7 - lfoot, shade(c.tunic, 0.7));
    p.rect(27, 44 - bob, 4, 7 - rfoot, shade(c.tunic, 0.7));
    // Tunic with a belt, and the breastplate or the cape over it.
    p.slab({{16, 28.0 - bob}, {32, 28.0 - bob}, {34, 46.0 - bob}, {14, 46.0 - bob}}, c.tunic);
    p.rect(15, 39 - bob, 18, 2, shade(c.boots, 1.2));
    if (back)
        p.slab({{15, 27.0 - bob}, {33, 27.0 - bob}, {35, 44.0 - bob}, {13, 44.0 - bob}}, c.cape);
    else
        p.block(18, 29 - bob, 12, 9, c.metal);
    // Arms: the left swings with the step, the right holds the spear.
    const int swing = step == 0 ? -2 : step == 2 ? 2 : 0;
    p.thick_line(15, 30.0 - bob, 13, 40.0 - bob + swing, 2.2, back ? c.cape : c.tunic);
    p.ball(13, 41.0 - bob + swing, 2.2, 2.2, c.skin);
    p.thick_line(33, 30.0 - bob, 36, 37.0 - bob, 2.2, back ? c.cape : c.tunic);
    // The spear, upright beside him, its head above the helmet.
    p.thick_line(37, 4.0 - bob, 37, 52.0 - bob, 1.0, c.shaft);
    p.slab({{37, 0.0 - bob + 1}, {40, 6.0 - bob}, {37, 9.0 - bob}, {34, 6.0 - bob}}, c.metal);
    p.ball(36, 37.0 - bob, 2.4, 2.4, c.skin);
    // Head and helmet with its crest running front to back.
    p.ball(24, top + 14, 7, 7, back ? c.metal : c.skin);
    p.ball(24, top + 10, 8, 6, c.metal);
    p.rect(16, top + 13, 16, 2, shade(c.metal, 0.75));
    p.slab({{22, top + 1.0}, {26, top + 1.0}, {27, top + 10.0}, {21, top + 10.0}}, c.crest);
    if (!back) {
        p.rect(20, top + 16, 2, 2, rgba(40, 24, 40));
        p.rect(26, top + 16, 2, 2, rgba(40, 24, 40));
    }
    p.outline();
}

}  // namespace

void add_offer_routines(RoutineTable& t) { t["guard"] = guard; }

}  // namespace art
