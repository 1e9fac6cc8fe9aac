// The museum's exhibits: a stone plinth, empty on frame 0, and on frame n the figure of exhibit
// n ("set": "kinds" the 28 monster kinds, "races" the ten peoples, "bosses" the ten bosses, the
// last on a double-size plinth). Each figure has its family's shape and its own colours, so that
// two exhibits never look alike. The signs are the plain wooden sign of the props.
#include <array>
#include <cmath>

#include "assets/art/routines.hpp"

namespace art {

namespace {

using engine::rgba;

// Sizes are fractions of the frame, so a frame twice as large gets a plinth twice as large. On a
// 100 by 100 frame the block spans about 12 to 88 across and 74 to 96 down.
void plinth(Painter& p, int w, int h) {
    const Pixel stone = rgba(170, 164, 176);
    p.block(int(w * 0.12), int(h * 0.74), int(w * 0.76), int(h * 0.22), stone);
    // The cap goes on after the block, covers its upper edge and juts out by 4% of the width on
    // both sides. Its top, at 0.72 of the height, is the level the figures stand on.
    p.rect(int(w * 0.08), int(h * 0.72), int(w * 0.84), int(h * 0.06), shade(stone, 1.2));
    // The minimum of two rows keeps the plaque visible on small frames: at a height of 32, 6% is
    // 1.92, which would truncate to a single row.
    p.rect(int(w * 0.3), int(h * 0.82), int(w * 0.4), std::max(2, int(h * 0.06)),
           rgba(200, 168, 70));  // the brass plaque
}

// The figure's shape, per monster family.
enum class Shape {
    // Several kinds share a shape and differ by body colour. A value added here also needs a case
    // in figure(), whose switch has no default and would draw nothing for it.
    Spider,
    Bird,
    Horned,
    Crab,
    Sprout,
    Ghost,
    Imp,
    Eye,
    Slime,
    Bat,
    Worm,
    Flower,
    Bomb,
    Rock
};

struct KindLook {
    Shape shape;
    Pixel body;
};

// Kinds 0 to 27, in the order of the monster table.
const std::array<KindLook, 28>& kinds() {
    // Built once, on the first call, and handed out by reference. The position is the identity:
    // frame n reads entry n - 1, so inserting or moving a row changes which exhibit shows which
    // monster.
    static const std::array<KindLook, 28> k{{
        {Shape::Spider, rgba(120, 90, 70)},  {Shape::Spider, rgba(90, 90, 110)},
        {Shape::Spider, rgba(110, 170, 60)}, {Shape::Spider, rgba(150, 40, 40)},
        {Shape::Bird, rgba(220, 230, 240)},  {Shape::Horned, rgba(200, 140, 70)},
        {Shape::Horned, rgba(210, 70, 60)},  {Shape::Horned, rgba(60, 50, 70)},
        {Shape::Crab, rgba(230, 110, 70)},   {Shape::Crab, rgba(120, 120, 140)},
        {Shape::Sprout, rgba(140, 110, 80)}, {Shape::Sprout, rgba(90, 60, 110)},
        {Shape::Ghost, rgba(200, 210, 240)}, {Shape::Ghost, rgba(150, 230, 170)},
        {Shape::Imp, rgba(240, 170, 60)},    {Shape::Imp, rgba(90, 160, 230)},
        {Shape::Eye, rgba(240, 240, 240)},   {Shape::Slime, rgba(90, 200, 90)},
        {Shape::Slime, rgba(80, 140, 230)},  {Shape::Slime, rgba(230, 80, 100)},
        {Shape::Slime, rgba(235, 190, 50)},  {Shape::Bat, rgba(90, 70, 110)},
        {Shape::Worm, rgba(210, 150, 120)},  {Shape::Sprout, rgba(230, 200, 60)},
        {Shape::Flower, rgba(190, 60, 200)}, {Shape::Bomb, rgba(240, 120, 180)},
        {Shape::Imp, rgba(120, 200, 200)},   {Shape::Rock, rgba(150, 130, 110)},
    }};
    return k;
}

// Parts are placed as multiples of r around the centre (cx, cy), with y growing downwards, so a
// figure scales with its frame, though eye gaps and a few offsets stay fixed in pixels. Later
// parts paint over earlier ones, which makes the order within a case the depth order.
void figure(Painter& p, Shape s, Pixel c, double cx, double cy, double r) {
    const Pixel dark = rgba(30, 20, 30), white = rgba(250, 250, 250);
    // Two single dark pixels at the same height, gap columns either side of the centre: with cx 24
    // and gap 2 they land on columns 22 and 26.
    auto eyes = [&](double y, double gap) {
        p.dot(int(cx - gap), int(y), dark);
        p.dot(int(cx + gap), int(y), dark);
    };
    switch (s) {
        case Shape::Spider:
            for (int i = -2; i <= 2; i += 1) {
                // Skipping the middle leaves i at -2, -1, 1 and 2, each with one leg down and one
                // up: eight legs, the outer ones reaching r to the side. They are drawn first so
                // that the body hides the point where they meet.
                if (i == 0) continue;
                p.line(cx, cy, cx + i * r * 0.5, cy + r * 0.9, shade(c, 0.6));
                p.line(cx, cy, cx + i * r * 0.5, cy - r * 0.5, shade(c, 0.6));
            }
            p.ball(cx, cy, r * 0.6, r * 0.5, c);
            eyes(cy - 1, 2);
            break;
        case Shape::Bird:
            p.ball(cx, cy, r * 0.6, r * 0.55, c);
            // There is a beak on the right only and a wing on the left, so the bird looks to the
            // right.
            p.polygon({{cx + r * 0.5, cy}, {cx + r, cy + 2}, {cx + r * 0.5, cy + 3}},
                      rgba(240, 180, 50));
            p.ellipse(cx - r * 0.4, cy + 1, r * 0.35, r * 0.2, shade(c, 0.85));
            eyes(cy - 2, 2);
            break;
        case Shape::Horned:
            p.ball(cx, cy + 1, r * 0.7, r * 0.6, c);
            // The two horns are mirror images, with tips 0.7 r out and a full r up; change both
            // together to keep the head even.
            p.polygon({{cx - r * 0.5, cy - r * 0.3},
                       {cx - r * 0.7, cy - r},
                       {cx - r * 0.2, cy - r * 0.5}},
                      white);
            p.polygon({{cx + r * 0.5, cy - r * 0.3},
                       {cx + r * 0.7, cy - r},
                       {cx + r * 0.2, cy - r * 0.5}},
                      white);
            eyes(cy, 3);
            break;
        case Shape::Crab:
            p.ball(cx, cy + 2, r * 0.75, r * 0.45, c);
            p.ball(cx - r * 0.85, cy - r * 0.3, r * 0.3, r * 0.25, shade(c, 1.1));
            p.ball(cx + r * 0.85, cy - r * 0.3, r * 0.3, r * 0.25, shade(c, 1.1));
            eyes(cy, 3);
            break;
        case Shape::Sprout:
            p.thick_line(cx, cy + r * 0.8, cx, cy - r * 0.3, 1.2, rgba(70, 130, 60));
            p.ball(cx, cy - r * 0.3, r * 0.55, r * 0.5, c);
            p.ellipse(cx - r * 0.5, cy + r * 0.4, r * 0.35, r * 0.15, rgba(90, 170, 70));
            eyes(cy - r * 0.35, 2);
            break;
        case Shape::Ghost:
            p.ball(cx, cy - r * 0.2, r * 0.6, r * 0.6, c);
            // This flat skirt has the ball's base colour and starts at the ball's centre line, so
            // it covers the shaded lower half and the two read as one body. The alternating 0.8
            // and 0.55 make the ragged hem.
            p.polygon({{cx - r * 0.6, cy - r * 0.2},
                       {cx + r * 0.6, cy - r * 0.2},
                       {cx + r * 0.6, cy + r * 0.8},
                       {cx + r * 0.2, cy + r * 0.55},
                       {cx - r * 0.2, cy + r * 0.8},
                       {cx - r * 0.6, cy + r * 0.55}},
                      c);
            eyes(cy - r * 0.3, 3);
            break;
        case Shape::Imp:
            p.ball(cx, cy + r * 0.3, r * 0.5, r * 0.5, c);
            p.ball(cx, cy - r * 0.45, r * 0.45, r * 0.4, shade(c, 1.1));
            // A single horn, left of the centre. Its tip, 1.1 r above the centre, is the highest
            // point of this shape.
            p.polygon(
                {{cx - r * 0.4, cy - r * 0.7}, {cx - r * 0.2, cy - r * 1.1}, {cx, cy - r * 0.8}},
                shade(c, 0.7));
            eyes(cy - r * 0.45, 2);
            break;
        case Shape::Eye:
            p.ball(cx, cy, r * 0.8, r * 0.8, c);
            // White, iris and pupil are stacked balls of shrinking radius, so they must be painted
            // from the largest to the smallest.
            p.ball(cx, cy, r * 0.4, r * 0.4, rgba(200, 40, 40));
            p.ball(cx, cy, r * 0.18, r * 0.18, dark);
            break;
        case Shape::Slime:
            p.slab({{cx - r * 0.8, cy + r * 0.7},
                    {cx - r * 0.5, cy - r * 0.3},
                    {cx, cy - r * 0.7},
                    {cx + r * 0.5, cy - r * 0.3},
                    {cx + r * 0.8, cy + r * 0.7}},
                   c);
            eyes(cy, 3);
            break;
        case Shape::Bat:
            // Both wings start at the body's centre, and the ball painted afterwards covers the
            // joint.
            p.polygon({{cx, cy}, {cx - r, cy - r * 0.5}, {cx - r * 0.7, cy + r * 0.3}}, c);
            p.polygon({{cx, cy}, {cx + r, cy - r * 0.5}, {cx + r * 0.7, cy + r * 0.3}}, c);
            p.ball(cx, cy, r * 0.35, r * 0.35, shade(c, 1.2));
            eyes(cy - 1, 1);
            break;
        case Shape::Worm:
            // Segments sit 0.4 r apart with a radius of 0.3 r, so they overlap without gaps. The
            // sine gives about 0, 1, 0 and -1, which dips the second segment and lifts the last
            // one, the lighter head.
            for (int i = 0; i < 4; ++i)
                p.ball(cx - r * 0.6 + i * r * 0.4, cy + std::sin(i * 1.6) * r * 0.25, r * 0.3,
                       r * 0.3, i == 3 ? shade(c, 1.15) : c);
            p.dot(int(cx + r * 0.65), int(cy - 1), dark);
            break;
        case Shape::Flower:
            for (int i = 0; i < 6; ++i) {
                // Steps of 60 degrees put six petals evenly round the circle; the centre is
                // painted last, over their inner edges.
                const double a = i * 3.14159 / 3;
                p.ball(cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5, r * 0.3, r * 0.3, c);
            }
            p.ball(cx, cy, r * 0.3, r * 0.3, rgba(80, 200, 60));
            break;
        case Shape::Bomb:
            p.ball(cx, cy + 1, r * 0.65, r * 0.65, c);
            p.thick_line(cx + r * 0.3, cy - r * 0.5, cx + r * 0.6, cy - r * 0.9, 1,
                         rgba(90, 60, 40));
            // The spark has a fixed radius of 1.5 pixels and sits at the end of the fuse, so the
            // two positions have to move together.
            p.ball(cx + r * 0.65, cy - r * 0.95, 1.5, 1.5, rgba(255, 220, 60));
            eyes(cy, 3);
            break;
        case Shape::Rock:
            // The right shoulder is wider and its height differs from the left, which gives the
            // stone an uneven outline where the slime is symmetrical.
            p.slab({{cx - r * 0.8, cy + r * 0.6},
                    {cx - r * 0.6, cy - r * 0.4},
                    {cx, cy - r * 0.7},
                    {cx + r * 0.7, cy - r * 0.3},
                    {cx + r * 0.8, cy + r * 0.6}},
                   c);
            eyes(cy, 3);
            break;
    }
}

// A person's bust: skin, hair and clothes per people, with a mark for those who wear one.
struct RaceLook {
    // Pointed ears are painted in the skin colour and animal ears in the hair colour; round ears
    // add no part of their own.
    Pixel skin, hair, cloth;
    int ears;  // 0 round, 1 pointed, 2 animal
};

const std::array<RaceLook, 10>& races() {
    // As with the kinds, frame n reads entry n - 1, so the row order is what ties a people to its
    // exhibit.
    static const std::array<RaceLook, 10> r{{
        {rgba(250, 210, 230), rgba(240, 120, 180), rgba(150, 90, 200), 1},   // Enfy
        {rgba(190, 230, 250), rgba(60, 110, 200), rgba(40, 80, 150), 1},     // Cejuy
        {rgba(220, 190, 150), rgba(230, 230, 230), rgba(120, 60, 40), 0},    // Daymir
        {rgba(150, 180, 110), rgba(60, 80, 40), rgba(120, 100, 60), 2},      // Ungra
        {rgba(243, 201, 160), rgba(74, 46, 30), rgba(91, 58, 142), 0},       // witches
        {rgba(230, 230, 250), rgba(250, 220, 120), rgba(200, 200, 220), 0},  // the hero's spirit
        {rgba(240, 200, 160), rgba(110, 70, 40), rgba(70, 130, 80), 0},      // humans
        {rgba(180, 170, 160), rgba(70, 70, 80), rgba(160, 130, 60), 0},      // portal guardians
        {rgba(200, 150, 100), rgba(150, 90, 50), rgba(90, 140, 170), 2},     // Derrys
        {rgba(210, 170, 120), rgba(90, 60, 40), rgba(140, 90, 50), 2},       // truffle seekers
    }};
    return r;
}

// Painted from back to front: clothes, ears, head, hair, eyes. The ears must come before the head,
// which covers their inner ends.
void bust(Painter& p, const RaceLook& l, double cx, double cy, double r) {
    p.slab({{cx - r, cy + r * 1.1},
            {cx - r * 0.7, cy + r * 0.4},
            {cx + r * 0.7, cy + r * 0.4},
            {cx + r, cy + r * 1.1}},
           l.cloth);
    if (l.ears == 1) {
        p.polygon({{cx - r * 0.5, cy - r * 0.1},
                   {cx - r * 0.95, cy - r * 0.5},
                   {cx - r * 0.5, cy + r * 0.2}},
                  l.skin);
        p.polygon({{cx + r * 0.5, cy - r * 0.1},
                   {cx + r * 0.95, cy - r * 0.5},
                   {cx + r * 0.5, cy + r * 0.2}},
                  l.skin);
    } else if (l.ears == 2) {
        p.ball(cx - r * 0.45, cy - r * 0.6, r * 0.2, r * 0.25, l.hair);
        p.ball(cx + r * 0.45, cy - r * 0.6, r * 0.2, r * 0.25, l.hair);
    }
    p.ball(cx, cy, r * 0.55, r * 0.55, l.skin);
    // The hair is as wide as the head and reaches 0.6 r above the centre, just past the head's
    // 0.55 r, so it caps the skull without a rim of skin on top.
    p.ellipse(cx, cy - r * 0.35, r * 0.55, r * 0.25, l.hair);
    p.dot(int(cx - r * 0.2), int(cy + 1), rgba(30, 20, 30));
    p.dot(int(cx + r * 0.2), int(cy + 1), rgba(30, 20, 30));
}

// A boss: a great figure with horns or a crown, its colours its own.
const std::array<Pixel, 10>& bosses() {
    static const std::array<Pixel, 10> b{{rgba(120, 80, 60), rgba(200, 210, 240), rgba(60, 140, 70),
                                          rgba(90, 90, 140), rgba(220, 120, 40), rgba(150, 40, 60),
                                          rgba(60, 60, 70), rgba(160, 90, 210), rgba(230, 200, 80),
                                          rgba(140, 220, 230)}};
    return b;
}

// The frame number n chooses only the headgear, horns for odd and a crown for even, so
// neighbouring bosses differ in outline as well as in colour c.
void boss(Painter& p, int n, Pixel c, double cx, double cy, double r) {
    p.slab({{cx - r, cy + r},
            {cx - r * 0.8, cy - r * 0.2},
            {cx, cy - r * 0.6},
            {cx + r * 0.8, cy - r * 0.2},
            {cx + r, cy + r}},
           c);
    p.ball(cx, cy - r * 0.55, r * 0.45, r * 0.4, shade(c, 1.15));
    if (n % 2 == 1) {
        // The sign s mirrors one horn to both sides. That reverses the order of the corners, which
        // polygon() does not mind.
        for (double s : {-1.0, 1.0})
            p.polygon({{cx + s * r * 0.3, cy - r * 0.8},
                       {cx + s * r * 0.65, cy - r * 1.3},
                       {cx + s * r * 0.1, cy - r * 0.9}},
                      rgba(240, 236, 220));
    } else {
        // Seven corners make three spikes, the middle one the tallest. The base lies at 0.85 r,
        // below the top of the head at 0.95 r, so the crown sits on the head and does not float.
        p.polygon({{cx - r * 0.35, cy - r * 0.85},
                   {cx - r * 0.35, cy - r * 1.2},
                   {cx - r * 0.15, cy - r * 1.0},
                   {cx, cy - r * 1.25},
                   {cx + r * 0.15, cy - r * 1.0},
                   {cx + r * 0.35, cy - r * 1.2},
                   {cx + r * 0.35, cy - r * 0.85}},
                  rgba(240, 200, 60));
    }
    p.ball(cx - r * 0.17, cy - r * 0.55, r * 0.08, r * 0.08, rgba(255, 60, 40));
    p.ball(cx + r * 0.17, cy - r * 0.55, r * 0.08, r * 0.08, rgba(255, 60, 40));
}

// Paints the plinth, then at most one figure in front of it, then the outline. An unknown set, or
// a frame number beyond its table, leaves the plinth bare.
void museum_exhibit(Frame& f) {
    Painter p(f.img);
    const int w = f.img.width, h = f.img.height;
    plinth(p, w, h);
    const int n = f.index;
    if (n > 0) {
        const std::string set = f.look.str("set", "kinds");
        // The centre plus r comes to 0.72 of the height, exactly the top of the plinth's cap: at
        // height 100 the centre is 42, r is 30 and the feet stand at 72. Change these together
        // with plinth().
        const double cx = w * 0.5, cy = h * 0.42, r = h * 0.3;
        // The tables are indexed without a check of their own, so these upper limits, with n > 0
        // above, keep n - 1 inside them. Each limit must follow its table's size.
        if (set == "races" && n <= 10)
            bust(p, races()[std::size_t(n - 1)], cx, cy, r);
        else if (set == "bosses" && n <= 10)
            boss(p, n, bosses()[std::size_t(n - 1)], cx, cy + r * 0.1, r);
        else if (set == "kinds" && n <= 28)
            figure(p, kinds()[std::size_t(n - 1)].shape, kinds()[std::size_t(n - 1)].body, cx, cy,
                   r);
    }
    // Comes last because it works from the finished silhouette; anything painted later would have
    // no dark edge.
    p.outline();
}

}  // namespace

void add_museum_routines(RoutineTable& t) { t["museum_exhibit"] = museum_exhibit; }

}  // namespace art
