// Dadad, the young witch: every pose of every suit, drawn from parts (boots, dress, arms, head,
// pointed hat) placed by a small pose table, so eight suits share one routine and differ only
// in their colours.
#include <cmath>

#include "assets/art/routines.hpp"

namespace art {

namespace {

using engine::rgba;

// Side is a single profile drawn looking right: the face details sit right of centre and the hat's
// tip trails to the left.
enum class Facing { Down, Up, Side };

// The member order matters: colors_of fills this struct by position, so swapping two members would
// swap their colours without a compile error.
struct Colors {
    Pixel hat, dress, trim, hair, skin, boots, eye;
};

// Slots 0 to 5 of the look override the defaults one by one; the eye colour is fixed and no look
// can change it.
Colors colors_of(const Look& look) {
    return {look.color(0, rgba(90, 58, 142)),
            look.color(1, rgba(123, 79, 184)),
            look.color(2, rgba(240, 192, 64)),
            look.color(3, rgba(107, 62, 30)),
            look.color(4, rgba(243, 201, 160)),
            look.color(5, rgba(74, 46, 30)),
            rgba(40, 24, 40)};
}

// Any word other than "up" or "side", misspellings included, ends up as Down.
Facing facing_of(const Look& look) {
    const std::string f = look.str("facing", "down");
    return f == "up" ? Facing::Up : f == "side" ? Facing::Side : Facing::Down;
}

// Where the limbs go in one frame: hands relative to the shoulders, feet lift, body bob.
struct Stance {
    // In the front and back views draw_arms adds x offsets to the body centre 24 and pushes them 2
    // further out, so the default left hand lands at x 13. Smaller y is higher, so a negative lhy
    // or rhy is a hand above the shoulder.
    double lhx = -9, lhy = 10, rhx = 9, rhy = 10;  // hand offsets from the shoulder line (y 37)
    int lfoot = 0, rfoot = 0;                      // pixels a foot is lifted
    // Drawing code subtracts this from y, so a negative value lowers her; draw_sitting uses -4
    // that way. The boots ignore it.
    int bob = 0;                                   // whole body raised
    bool wand = false, sparkle = false, tears = false, hat = true, prize = false;
    int hat_lift = 0;  // the hat flies up off her head when she is caught
    // draw_eyes matches these words. "none" makes draw_head skip the face, and a word without its
    // own case, such as "focus", gets open eyes and a dot for a mouth.
    std::string face = "smile";
};

// A four-frame cycle: frames 0 and 2 lift opposite feet, raise the body by 1 and swing the arms,
// while 1 and 3 keep the default stance.
Stance walk_stance(int frame) {
    Stance s;
    switch (frame % 4) {
        case 0:
            s.lfoot = 3, s.bob = 1, s.lhy = 8, s.rhy = 11;
            break;
        case 2:
            s.rfoot = 3, s.bob = 1, s.lhy = 11, s.rhy = 8;
            break;
        default:
            break;
    }
    return s;
}

// Only "walk" and "climb" take feet and bob from the cycle; other poses pass frame 1, which is the
// plain stand. The chain then overrides what differs, so an unknown pose simply stands and smiles.
Stance pose_stance(const std::string& pose, int frame) {
    Stance s = walk_stance(pose == "walk" || pose == "climb" ? frame : 1);
    // Commas keep each pose a single statement, so the else-if chain needs no braces. Hands in
    // "fall" move in opposite directions: frame 0 gives lhy -2 and rhy -6, frame 1 gives -6 and
    // -2, with the hat lifted by 4 and then 6.
    if (pose == "cast")
        s.rhx = 12, s.rhy = -6, s.wand = true, s.sparkle = frame == 0, s.face = "focus";
    else if (pose == "climb")
        s.lhy = frame % 2 ? -8 : -3, s.rhy = frame % 2 ? -3 : -8, s.face = "none";
    else if (pose == "fall")
        s.lhx = -13, s.lhy = -2 - frame * 4, s.rhx = 13, s.rhy = -6 + frame * 4, s.face = "shock",
        s.hat_lift = 4 + frame * 2;
    else if (pose == "fanfare")
        s.lhx = -11, s.lhy = 4, s.rhx = 12, s.rhy = -17, s.face = "joy", s.prize = true;
    else if (pose == "throw")
        s.rhx = 10 + frame * 2, s.rhy = frame ? 2 : -6, s.face = "focus";
    else if (pose == "receive")
        s.lhx = -4, s.lhy = 7 - frame, s.rhx = 4, s.rhy = 7 - frame, s.face = "joy";
    else if (pose == "neutral")
        s.face = "flat";
    else if (pose == "surprised")
        s.face = "shock", s.lhy = 6, s.rhy = 6;
    else if (pose == "cry")
        s.lhx = -4, s.lhy = -7, s.rhx = 4, s.rhy = -7, s.tears = true, s.face = "cry";
    else if (pose == "sad")
        s.face = "sad";
    return s;
}

// Feet are placed from y 52 without the bob, so the body rises over planted boots instead of the
// whole figure jumping.
void draw_boots(Painter& p, const Colors& c, Facing f, const Stance& s) {
    const double spread = f == Facing::Side ? 3.5 : 5.0;
    p.ball(24 - spread, 52 - s.lfoot, 3.2, 2.4, c.boots);
    p.ball(24 + spread, 52 - s.rfoot, 3.2, 2.4, c.boots);
}

void draw_dress(Painter& p, const Colors& c, Facing f, int bob) {
    const double top = 33 - bob, bottom = 50 - bob;
    const double half_top = f == Facing::Side ? 5 : 6, half_bot = f == Facing::Side ? 9 : 11;
    p.slab({{24 - half_top, top},
            {24 + half_top, top},
            {24 + half_bot, bottom},
            {24 - half_bot, bottom}},
           c.dress);
    // The hem is cut one pixel in from the left edge to stay within the dress. In the front view
    // half_bot is 11, so it starts at x 14 and is 21 wide, inside a dress that runs from 13 to 35.
    p.rect(int(24 - half_bot) + 1, int(bottom) - 2, int(half_bot * 2) - 1, 2, c.trim);
    p.rect(int(24 - half_top), int(top) + 5, int(half_top * 2), 1, shade(c.trim, 0.8));
    if (f == Facing::Down) p.dot(24, int(top) + 2, c.trim);
}

// The sleeve is a darker tone of the dress, so an arm still shows where it crosses it. The hand
// goes on last, over the sleeve's end.
void draw_arm(Painter& p, const Colors& c, double sx, double sy, double hx, double hy) {
    p.thick_line(sx, sy, hx, hy, 2.2, shade(c.dress, 0.85));
    p.ball(hx, hy, 2.0, 2.0, c.skin);
}

void draw_wand(Painter& p, double hx, double hy, bool sparkle) {
    p.thick_line(hx, hy, hx + 4, hy - 7, 0.6, rgba(92, 56, 28));
    if (!sparkle) return;
    const Pixel star = rgba(255, 244, 150);
    // The cross is centred on (hx + 5, hy - 8), one pixel beyond the wand's tip.
    p.line(hx + 1, hy - 8, hx + 9, hy - 8, star);
    p.line(hx + 5, hy - 12, hx + 5, hy - 4, star);
    p.ellipse(hx + 5, hy - 8, 1.6, 1.6, rgba(255, 255, 255));
}

void draw_arms(Painter& p, const Colors& c, Facing f, const Stance& s) {
    const double sy = 36 - s.bob;
    if (f == Facing::Side) {
        // Seen from the side only the near arm shows; a raised hand reaches forward instead.
        const double hx = s.rhy < 0 ? 35 : 25 + (s.rhx - 9) * 0.8,
                     hy = s.rhy < 0 ? sy - 1 : sy + s.rhy;
        // With the defaults the hand hangs at x 25, y 46. A negative rhy, as in "cast", puts it at
        // x 35, one pixel above the shoulder. The left hand's offsets play no part in this view.
        draw_arm(p, c, 24, sy, hx, hy);
        if (s.wand) draw_wand(p, hx, hy, s.sparkle);
        return;
    }
    // Shoulders sit 6 either side of the centre. Casting from the front, the right hand reaches 24
    // + 12 + 2 = 38 and y 30.
    draw_arm(p, c, 18, sy, 24 + s.lhx - 2, sy + s.lhy);
    draw_arm(p, c, 30, sy, 24 + s.rhx + 2, sy + s.rhy);
    if (s.wand) draw_wand(p, 24 + s.rhx + 2, sy + s.rhy, s.sparkle);
}

void draw_eyes(Painter& p, const Colors& c, double cx, double cy, const std::string& face,
               bool side) {
    const Pixel white = rgba(255, 255, 255), blush = mix(c.skin, rgba(230, 90, 110), 0.45);
    const double xs[2] = {side ? cx + 3 : cx - 3, cx + 3};
    // Index 0 is the left eye and 1 the right. In profile the loop starts at 1, leaving one eye
    // and its blush on the right-hand side.
    for (int i = side ? 1 : 0; i < 2; ++i) {
        const int ex = int(xs[i]), ey = int(cy);
        if (face == "flat" || face == "joy" || face == "cry") {
            // Closed eyes are one row of two pixels, drawn a row higher for "joy" than for "flat"
            // and "cry".
            p.rect(ex - 1, ey + (face == "joy" ? 0 : 1), 2, 1, c.eye);
        } else if (face == "sad") {
            p.rect(ex - 1, ey + 1, 2, 1, c.eye), p.dot(ex - (i ? 0 : 1), ey, c.eye);
        } else {
            // Shock adds a row on top, making the eye 3 tall instead of 2; the white glint moves
            // up with it.
            p.rect(ex - 1, ey - (face == "shock" ? 1 : 0), 2, face == "shock" ? 3 : 2, c.eye);
            p.dot(ex - 1, ey - (face == "shock" ? 1 : 0), white);
        }
        // The blush falls one pixel outside the eye: ex - 2 on the left, ex + 1 on the right.
        p.dot(ex + (i ? 1 : -2), ey + 2, blush);
    }
    const int mx = side ? int(cx) + 4 : int(cx), my = int(cy) + 4;
    if (face == "shock")
        p.rect(mx - 1, my, 2, 2, rgba(120, 40, 50));
    else if (face == "joy" || face == "smile")
        p.rect(mx - (face == "joy" ? 1 : 0), my, face == "joy" ? 3 : 2, 1, rgba(150, 60, 60));
    else
        p.dot(mx, my, rgba(150, 60, 60));
}

// Parts are layered from back to front: loose hair, skin, fringe and side locks, then the face.
// From behind there is only hair, so that branch returns before the face and tears.
void draw_head(Painter& p, const Colors& c, Facing f, const Stance& s) {
    const double cx = f == Facing::Side ? 25 : 24, cy = 26 - s.bob;
    if (f == Facing::Up) {
        p.ball(24, cy + 5, 6.5, 5.0, c.hair);  // hair falls down the back
        p.ball(cx, cy, 8.2, 7.6, c.hair);
        return;
    }
    if (f == Facing::Side) p.ball(cx - 5, cy + 4, 4.5, 5.5, c.hair);
    p.ball(cx, cy, 7.6, 7.4, c.skin);
    p.ellipse(cx - (f == Facing::Side ? 2 : 0), cy - 4.5, f == Facing::Side ? 7 : 8, 3.4, c.hair);
    if (f == Facing::Down)
        p.ellipse(cx - 7, cy + 1, 2.2, 5, c.hair), p.ellipse(cx + 7, cy + 1, 2.2, 5, c.hair);
    if (f == Facing::Side) p.dot(int(cx) + 8, int(cy) + 1, shade(c.skin, 0.85));
    if (s.face != "none") draw_eyes(p, c, cx, cy + 1, s.face, f == Facing::Side);
    // Tears hang on their own flag, not on the face word, so they stay when a sad mood replaces
    // the face of "cry".
    if (s.tears) {
        const Pixel tear = rgba(110, 190, 255);
        p.rect(int(cx) - 4, int(cy) + 4, 1, 3, tear), p.rect(int(cx) + 3, int(cy) + 4, 1, 3, tear);
    }
}

void draw_hat(Painter& p, const Colors& c, Facing f, int bob) {
    // The tip leans by the full amount and the points below it by 0.3 of that, which bends the
    // cone: in profile the tip is at x 17, otherwise at x 28.
    const double brim = 19 - bob, lean = f == Facing::Side ? -7 : 4;
    p.ball(24, brim, 15, 3.2, c.hat);
    p.slab({{15, brim - 1},
            {33, brim - 1},
            {27 + lean * 0.3, brim - 11},
            {24 + lean, brim - 17},
            {21 + lean * 0.3, brim - 10}},
           c.hat);
    p.rect(16, int(brim) - 3, 16, 2, c.trim);
    if (f != Facing::Up) p.dot(27, int(brim) - 3, shade(c.trim, 1.4));
}

void draw_standing(Painter& p, const Colors& c, Facing f, const Stance& s) {
    draw_boots(p, c, f, s);
    // From behind, hands held low are hidden by the body, so the arms go under the dress; raised
    // ones go over the head. Only the left hand is tested: "climb" and "cry" draw in front, "cast"
    // and "fanfare" behind.
    const bool arms_behind = f == Facing::Up && s.lhy > 0;
    if (arms_behind) draw_arms(p, c, f, s);
    draw_dress(p, c, f, s.bob);
    if (!arms_behind && f != Facing::Up) draw_arms(p, c, f, s);
    draw_head(p, c, f, s);
    if (f == Facing::Up && !arms_behind) draw_arms(p, c, f, s);
    // draw_hat knows a single raise amount, so the lift of a flying hat is simply added to the
    // bob. It comes after the head to cover the top of the hair.
    if (s.hat) draw_hat(p, c, f, s.bob + s.hat_lift);
    if (s.prize) {  // what she found, held high above the hat
        // The prize floats 7 above the raised hand: in "fanfare" from the front the hand is at
        // (38, 19) and the prize at (38, 12).
        const double px = 24 + s.rhx + 2, py = 36 - s.bob + s.rhy - 7;
        p.line(px - 6, py, px + 6, py, rgba(255, 255, 220)),
            p.line(px, py - 6, px, py + 6, rgba(255, 255, 220));
        p.ball(px, py, 4, 4, rgba(255, 226, 90));
    }
}

// Seated: the dress spreads, the boots point at the viewer.
void draw_sitting(Painter& p, const Colors& c) {
    // Only the bob and the face of this stance are used; boots, dress and arms have fixed places.
    // The bob of -4 brings head and hat down to meet the lowered dress.
    Stance s;
    s.bob = -4;
    s.face = "sad";
    p.ball(19, 53, 3.2, 2.2, c.boots), p.ball(29, 53, 3.2, 2.2, c.boots);
    p.slab({{18, 37}, {30, 37}, {36, 51}, {12, 51}}, c.dress);
    p.rect(13, 49, 22, 2, c.trim);
    draw_arm(p, c, 18, 40, 17, 47), draw_arm(p, c, 30, 40, 31, 47);
    draw_head(p, c, Facing::Down, s);
    draw_hat(p, c, Facing::Down, s.bob);
}

// Lying on her back across the tile, the hat fallen beside her.
void draw_lying(Painter& p, const Colors& c) {
    p.ball(38, 48, 2.4, 3.0, c.boots), p.ball(38, 53, 2.4, 3.0, c.boots);
    p.slab({{19, 44}, {19, 55}, {36, 54}, {36, 45}}, c.dress);
    p.rect(33, 45, 2, 9, c.trim);
    draw_arm(p, c, 21, 44, 26, 41), draw_arm(p, c, 21, 55, 26, 54);
    // Her head points left, so the eyes are stacked one above the other instead of side by side.
    p.ball(13, 49, 6.5, 6.5, c.skin);
    p.ellipse(9, 49, 3.5, 7, c.hair);
    p.rect(14, 47, 1, 2, c.eye), p.rect(14, 51, 1, 2, c.eye);
    p.ball(8, 38, 9, 2.5, c.hat);
    p.slab({{1, 37}, {15, 37}, {6, 27}}, c.hat);
}

void witch(Frame& f) {
    Painter p(f.img);
    const Colors c = colors_of(f.look);
    const std::string pose = f.look.str("pose", "walk");
    if (pose == "lie")
        draw_lying(p, c);
    else if (pose == "sit")
        draw_sitting(p, c);
    else {
        Stance s = pose_stance(pose, f.index);
        // A sad mood overrides the face chosen by the pose, even "none", but leaves the limbs
        // alone. It must come after pose_stance, and it does not affect "lie" or "sit".
        if (f.look.str("mood") == "sad") s.face = "sad";
        if (f.look.integer("hat", 1) == 0) s.hat = false;
        draw_standing(p, c, facing_of(f.look), s);
    }
    // Runs after the last part, so it works on the finished figure and not on single pieces.
    p.outline();
}

// A tailor's dummy: one frame per suit on a stand, then the two looks of a suit not yet owned
// (frame 8 bare, waiting for a suit on sale; frame 9 under a sheet, for a suit still lost).
void mannequin(Frame& f) {
    Painter p(f.img);
    const Pixel wood = rgba(150, 104, 60);
    p.rect(23, 40, 3, 14, wood);
    p.ball(24, 54, 9, 2, shade(wood, 0.8));
    const int suit = f.index;
    // Colours come in threes and the division drops an incomplete trio. With 12 colours there are
    // 4 suits, so frame 5 falls through to the sheet, as does any frame other than 8 that has no
    // suit.
    if (suit < int(f.look.colors.size()) / 3 && suit < 8) {
        const Pixel hat = f.look.colors[suit * 3], dress = f.look.colors[suit * 3 + 1],
                    trim = f.look.colors[suit * 3 + 2];
        p.slab({{18, 22}, {30, 22}, {35, 42}, {13, 42}}, dress);
        p.rect(14, 40, 20, 2, trim);
        p.ball(24, 18, 5, 5, rgba(214, 190, 150));
        p.ball(24, 13, 12, 2.5, hat);
        p.slab({{17, 12}, {31, 12}, {26, 1}}, hat);
    } else if (suit == 8) {
        p.slab({{18, 22}, {30, 22}, {35, 42}, {13, 42}}, rgba(196, 178, 150));
        p.ball(24, 18, 5, 5, rgba(214, 190, 150));
    } else {
        p.slab({{15, 10}, {33, 10}, {37, 44}, {11, 44}}, rgba(220, 220, 228));
        p.ball(24, 12, 9, 6, rgba(230, 230, 236));
        const Pixel q = rgba(120, 120, 150);
        // Four small bars form a question mark on the sheet, with a two-pixel gap above its dot.
        p.rect(21, 25, 6, 2, q), p.rect(26, 27, 2, 3, q), p.rect(23, 30, 3, 2, q),
            p.rect(23, 34, 3, 2, q);
    }
    p.outline();
}

// The ground shadow under the player's feet.
void shadow(Frame& f) {
    Painter p(f.img);
    // Sizes follow the image: one 48 wide gives radii of 21 for the faint outer ellipse and 17 for
    // the stronger inner one.
    const double cx = f.img.width / 2.0, cy = f.img.height - 6.0;
    p.ellipse(cx, cy, f.img.width / 2.0 - 3, 4, rgba(0, 0, 0, 70));
    p.ellipse(cx, cy, f.img.width / 2.0 - 7, 2.6, rgba(0, 0, 0, 100));
}

}  // namespace

// These three are the entry points; the helpers above are in the unnamed namespace and are reached
// only through them.
void add_witch_routines(RoutineTable& t) {
    t["witch"] = witch;
    t["mannequin"] = mannequin;
    t["shadow"] = shadow;
}

}  // namespace art
