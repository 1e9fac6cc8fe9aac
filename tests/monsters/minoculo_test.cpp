// The floating eye: the fade-in that waits for her control, the chase from afar, the bump and its
// minute without a chase, the bob, the blink, its facings and the flyers' push-out.
#include "monsters/minoculo.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "monsters/monster_fixture.hpp"
#include "world/ground_marks.hpp"
#include "world/walls.hpp"

using game::global;
using game::Minoculo;

namespace {

// Drives the eye frame by frame on the headless runtime and checks its state after each stretch.
// Tests get an eye from eye() while it is still fading in, or from gliding() once it is under way
// with its own decisions switched off. decides_to_chase() then forces one decision exactly when a
// test wants it, and block() puts obstacles in its path.
class OjoTest : public testing_support::MonsterTest {
  protected:
    OjoTest() { enter(); }

    Minoculo& eye(double x, double y) { return rt().create<Minoculo>(x, y); }
    // Faded in with control, no decision due, gliding at `speed` in `dir`.
    Minoculo& gliding(double x, double y, double dir, double speed) {
        Minoculo& m = eye(x, y);
        frames(20);
        // The fade-in leaves a decision pending; -1 stops that alarm, so the heading and speed set
        // below last until a test arms it again.
        m.alarm[game::Enemigo::kDecide] = -1;
        m.direction = dir;
        m.sp = m.speed = speed;
        return m;
    }
    // A thing of the kind covering x1 <= x < x2, y1 <= y < y2.
    engine::Instance& block(const std::string& kind, double x1, double y1, double x2, double y2) {
        engine::Instance* b = rt().create_kind(testing_support::kind_or_plain(kind), x1, y1);
        b->mask_index = sprite("sp_roca");
        // Position is written again after creation so the box starts at exactly (x1, y1). The
        // scales assume a 48-pixel sprite: 316 to 340 gives 24 / 48 = 0.5.
        b->x = x1;
        b->y = y1;
        b->image_xscale = (x2 - x1) / 48;
        b->image_yscale = (y2 - y1) / 48;
        return *b;
    }
    // Decides now: true when it chose to chase her.
    bool decides_to_chase(Minoculo& m) {
        // An alarm of 1 fires within the next frame, so each call costs one frame, which tests
        // that count frames must include. A chase shows by the alarm being re-armed to 5;
        // otherwise the heading must be a quarter turn.
        m.alarm[game::Enemigo::kDecide] = 1;
        frames(1);
        const bool chase = m.alarm[game::Enemigo::kDecide] == 5;
        EXPECT_EQ(m.speed, m.sp);
        if (chase) {
            EXPECT_EQ(m.sp, 2);
        } else {
            EXPECT_EQ(std::fmod(m.direction, 90), 0);
        }
        return chase;
    }
};

TEST_F(OjoTest, NeverStirsWhileAMessageHoldsControl) {
    global.ok = 0;
    Minoculo& m = eye(300, 300);
    frames(400);
    EXPECT_EQ(m.a, 1) << "it shows itself all the same";
    EXPECT_EQ(m.ok, 0);
    EXPECT_EQ(m.imu, 1);
    EXPECT_EQ(m.speed, 0);
    EXPECT_EQ(m.x, 300);
    EXPECT_EQ(m.y, 300);
    global.ok = 1;
    frames(20);
    EXPECT_EQ(m.ok, 1) << "it looks again every 20 frames";
    EXPECT_EQ(m.imu, 0);
    EXPECT_EQ(m.sub, -1);
    EXPECT_GE(m.alarm[game::Enemigo::kDecide], 40);
}

TEST_F(OjoTest, ChasesFromNearerThan240UnlessAWallCutsTheLine) {
    struct Case {
        const char* what;
        double dx, dy;
        const char* across;  // a thin thing across the line to her feet, or nothing
        double perseguir;
        bool chase;
    };
    const std::vector<Case> cases{
        {"diagonal", 100, -100, nullptr, 1, true},
        {"at 239", 239, 0, nullptr, 1, true},
        {"at 240", 240, 0, nullptr, 1, false},
        {"wall", 200, 0, "Colision", 1, false},
        {"light wall", 200, 0, "ColisionLigera", 1, true},
        {"after her hit", 100, 0, nullptr, 0, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& k = cases[i];
        const double x = 100, y = 150 + 120 * double(i);
        Minoculo& m = gliding(x, y, 0, 0);
        // The box runs from y - 20 to y + 30, so it cuts the line at the eye's own height as well
        // as lower down, towards her feet.
        if (k.across) block(k.across, x + 100, y - 20, x + 104, y + 30);
        game::Chara0& her = player(x + k.dx, y + k.dy);
        m.perseguir = k.perseguir;
        EXPECT_EQ(decides_to_chase(m), k.chase) << k.what;
        // Straight at her, not at her feet.
        if (k.chase) {
            // Up is negative y, so (100, -100) is 45 degrees. An aim 12 pixels lower would give
            // about 41 and fail.
            EXPECT_NEAR(m.direction, k.dy < 0 ? 45 : 0, 1e-9) << k.what;
        }
        // Both must be gone before the next case, or a second player could be the one it sees.
        game::remove_monster_silently(m);
        rt().destroy(her);
        frames(1);
    }
}

TEST_F(OjoTest, ABumpTurnsItToItsOwnSideEveryTime) {
    for (const char* kind : {"ColisionVoladores", "Escalar", "Colision", "ColisionLigera"})
        for (double side : {1.0, -1.0}) {
            Minoculo& m = gliding(300, 300, 0, 2);
            m.whdir = side;
            engine::Instance& b = block(kind, 316, 270, 340, 330);
            double before = m.x;
            // Stops at the frame that turns it, with `before` holding x from just before that
            // frame; equality below means the bump took back the whole step. The limit of 20 ends
            // the loop if it never turns.
            for (int f = 0; f < 20 && m.direction == 0; ++f) {
                before = m.x;
                frames(1);
            }
            EXPECT_EQ(m.x, before) << kind << " stays out";
            EXPECT_FALSE(rt().place_meeting(m, m.x, m.y, b.kind())) << kind;
            EXPECT_EQ(m.direction, side > 0 ? 90 : 270) << kind;
            EXPECT_EQ(m.sprite_index, sprite(side > 0 ? "sp_minoculo_arriba" : "sp_minoculo_abajo"))
                << kind;
            EXPECT_EQ(m.perseguir, 0) << kind;
            frames(5);
            EXPECT_NEAR(m.x, before, 1e-9) << kind << " glides off sideways";
            // Five frames at speed 2 make 10 pixels: side 1 heads up to y 290, side -1 down to
            // 310. The block spans 270 to 330, so it is still alongside.
            EXPECT_EQ(m.y, 300 - side * 10) << kind;
            game::remove_monster_silently(m);
            rt().destroy(b);
            frames(1);
        }
}

TEST_F(OjoTest, AfterABumpItLeavesHerAloneFor60Frames) {
    // A light wall bumps it but hides nothing: the chase ran it into the wall.
    Minoculo& m = eye(300, 300);
    block("ColisionLigera", 330, 270, 340, 330);
    player(460, 300);
    frames(20);
    ASSERT_TRUE(decides_to_chase(m));
    int since = 0;
    while (m.perseguir == 1 && since < 30) {
        frames(1);
        ++since;
    }
    ASSERT_EQ(m.perseguir, 0);
    // The loop ended on the bump frame. These 58 frames plus the one inside decides_to_chase make
    // 59; the single frame and second decision below make 61.
    frames(58);
    EXPECT_FALSE(decides_to_chase(m)) << "59 frames after";
    // It may have wandered meanwhile, so it goes back to 160 pixels from her, well within range,
    // leaving the wait as the only thing that can prevent a chase.
    m.x = 300;
    m.y = 300;
    frames(1);
    EXPECT_TRUE(decides_to_chase(m)) << "61 frames after";
}

TEST_F(OjoTest, BobsThreePixelsEvery15FramesBetween0AndMinus6) {
    Minoculo& m = eye(300, 300);
    std::vector<double> seen;
    int last = -1;
    for (int f = 0; f < 200; ++f) {
        const double before = m.desp_y;
        frames(1);
        if (m.desp_y == before) continue;
        // The first change has no earlier one to measure from, so only later gaps are checked.
        if (last >= 0) {
            EXPECT_EQ(f - last, 15);
        }
        last = f;
        seen.push_back(m.desp_y);
    }
    const std::vector<double> cycle{-3, -6, -3, 0};
    // Twelve changes span 11 x 15 = 165 frames, so 200 leave room for a late first one and still
    // cover three full cycles.
    ASSERT_GE(seen.size(), 12u);
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], cycle[i % 4]) << i;
}

TEST_F(OjoTest, ABlinkShutsTheEyeFor5Frames) {
    Minoculo& m = gliding(300, 300, 0, 0);
    m.alarm[Minoculo::kParpadeo] = 1;
    frames(1);
    // The frame above fired the blink, so the first reading is already shut; five readings, each
    // followed by a frame, lead to the open eye.
    for (int f = 0; f < 5; ++f) {
        EXPECT_EQ(m.image_index, 1) << f;
        frames(1);
    }
    EXPECT_EQ(m.image_index, 0);
    EXPECT_GE(m.alarm[Minoculo::kParpadeo], 30);
    EXPECT_LE(m.alarm[Minoculo::kParpadeo], 270);
}

TEST_F(OjoTest, ItFacesByItsDirectionTakenRoundToAWholeTurn) {
    struct Case {
        double dir;
        const char* sprite;
        double xs;
    };
    // Lower bounds belong to the new facing at 45, 135 and 225, but 315 itself still faces down.
    // -90 becomes 270 and 450 becomes 90 before the facing is chosen.
    const std::vector<Case> cases{
        {0, "sp_minoculo_lado", 1},     {44.9, "sp_minoculo_lado", 1},
        {45, "sp_minoculo_arriba", 1},  {134.9, "sp_minoculo_arriba", 1},
        {135, "sp_minoculo_lado", -1},  {224.9, "sp_minoculo_lado", -1},
        {225, "sp_minoculo_abajo", 1},  {315, "sp_minoculo_abajo", 1},
        {315.5, "sp_minoculo_lado", 1}, {-90, "sp_minoculo_abajo", 1},
        {450, "sp_minoculo_arriba", 1},
    };
    Minoculo& m = gliding(300, 300, 0, 0);
    for (const Case& k : cases) {
        m.direction = k.dir;
        frames(1);
        EXPECT_EQ(m.sprite_index, sprite(k.sprite)) << k.dir;
        EXPECT_EQ(m.xs, k.xs) << k.dir;
        EXPECT_GE(m.direction, 0) << k.dir;
        EXPECT_LT(m.direction, 360) << k.dir;
    }
}

TEST_F(OjoTest, TheFirstFrameTakesItToItsStartAndOutOfAFlyerBlockOnly) {
    struct Case {
        const char* what;
        const char* kind;
        double y1, y2;  // rows of a block across the eye, relative to its start
        double moved;
    };
    // The way out is upward in threes: a block top at 10 is cleared by 3 pixels, one at 7 needs 6.
    // The solid wall lies right across the eye and still moves it by nothing.
    const std::vector<Case> cases{
        {"in a flyer block's edge", "ColisionVoladores", 10, 12, -3},
        {"deeper in", "ColisionVoladores", 7, 12, -6},
        {"in something solid", "solid", -2, 2, 0},
        {"clear", nullptr, 0, 0, 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& k = cases[i];
        const double x = 100 + 120 * double(i), y = 300;
        // The null check comes first because comparing a null pointer with a std::string is
        // undefined. "solid" is only a marker here, sent to wall() rather than looked up as a
        // kind.
        if (k.kind && k.kind == std::string("solid"))
            wall(x - 2, y + k.y1, x + 2, y + k.y2);
        else if (k.kind)
            block(k.kind, x - 2, y + k.y1, x + 2, y + k.y2);
        Minoculo& m = eye(x, y);
        m.x = x + 30;  // off its start before its first frame
        frames(1);
        EXPECT_EQ(m.x, x) << k.what;
        EXPECT_EQ(m.y, y + k.moved) << k.what;
    }
}

}  // namespace
