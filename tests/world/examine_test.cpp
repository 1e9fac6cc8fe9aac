// The examine rule: which places beside a fixture's square let the player read it, how she is
// turned toward it, and that she is stopped and loses control.
#include "world/examine.hpp"

#include <gtest/gtest.h>

#include "world/examine_fixture.hpp"

namespace {

using game::global;

// A fixture with no picture of its own that counts its readings.
class LetreroPrueba : public game::Examinable {
    ENGINE_KIND(LetreroPrueba, game::Examinable)
  public:
    int reads = 0;

  protected:
    void examined(game::Chara0& /*p*/) override { ++reads; }
};

class Examine : public testing_support::ExamineTest {
  protected:
    LetreroPrueba& fixture() { return rt().create<LetreroPrueba>(kFx, kFy); }
};

TEST_F(Examine, OnlyAPlayerInLineAndWithinReachReadsAndSheTurnsTowardIt) {
    enum Facing { None, Right, Left, Up, Down };
    struct Case {
        const char* where;
        double x, y;
        Facing faces;  // None: no reading
    };
    const double fx = kFx, fy = kFy;
    for (const Case& c : {
             Case{"left, 7 px", fx - 17, fy + 14, Right},
             Case{"left, 8 px", fx - 18, fy + 14, None},
             Case{"right, 7 px", fx + 64, fy + 14, Left},
             Case{"right, 8 px", fx + 65, fy + 14, None},
             Case{"below, 7 px", fx + 24, fy + 43, Up},
             Case{"below, 8 px", fx + 24, fy + 44, None},
             Case{"above, 7 px", fx + 24, fy - 35, Down},
             Case{"above, 8 px", fx + 24, fy - 36, None},
             Case{"touching from the left", fx - 10, fy + 14, Right},
             // 2 px off the corner, but neither her x nor her feet line up with the square.
             Case{"off the upper-left corner", fx - 12, fy - 11, None},
             Case{"off the lower-right corner", fx + 59, fy + 39, None},
             // The square's edges count as in line.
             Case{"below, x on the right edge", fx + 48, fy + 39, Up},
             Case{"below, x one past the right edge", fx + 49, fy + 39, None},
             Case{"left, feet on the top edge", fx - 12, fy - 10, Right},
             Case{"left, feet on the bottom edge", fx - 12, fy + 38, Right},
         }) {
        SCOPED_TRACE(c.where);
        global.ok = 1;
        LetreroPrueba& f = fixture();
        game::Chara0& p = hero();
        p.face_down();
        p.sprite_index = p.spdo_abajo;
        at(c.x, c.y);
        press_z();
        EXPECT_EQ(f.reads, c.faces == None ? 0 : 1);
        EXPECT_EQ(global.ok, c.faces == None ? 1 : 0);
        switch (c.faces) {
            case None:
            case Down:
                EXPECT_EQ(p.sprite_index, p.spdo_abajo);
                break;
            case Up:
                EXPECT_EQ(p.sprite_index, p.spdo_arriba);
                break;
            case Right:
            case Left:
                EXPECT_EQ(p.sprite_index, p.spdo_lado);
                EXPECT_EQ(p.xs, c.faces == Right ? 1 : -1);
                break;
        }
        rt().destroy(f);
    }
}

TEST_F(Examine, NothingHappensWithoutControlOrForAnotherKey) {
    LetreroPrueba& f = fixture();
    stand_left(0);
    global.ok = 0;
    press_z();
    EXPECT_EQ(f.reads, 0);
    global.ok = 1;
    press(engine::key::x);
    press(engine::key::enter);
    EXPECT_EQ(f.reads, 0);
    EXPECT_EQ(global.ok, 1);
}

TEST_F(Examine, SheStopsWalkingAndStandsStillThoughTheKeyIsStillHeld) {
    LetreroPrueba& f = fixture();
    stand_left(20);
    rt().input().key_down(engine::key::right);
    frames(3);
    ASSERT_GT(hero().x, kFx - 30) << "she walked toward it";
    ASSERT_NE(hero().image_speed, 0) << "on her walking frames";
    press_z();
    ASSERT_EQ(f.reads, 1);
    const double walked_to = hero().x;
    frames(3);
    EXPECT_EQ(hero().x, walked_to);
    EXPECT_EQ(hero().sub, 1) << "standing, not on a walking frame";
    EXPECT_EQ(hero().image_speed, 0);
    EXPECT_EQ(hero().sprite_index, hero().spdo_lado);
    EXPECT_EQ(hero().xs, 1);
}

TEST_F(Examine, OfTwoFixturesSideBySideOnlyOneIsRead) {
    LetreroPrueba& a = fixture();
    LetreroPrueba& b = rt().create<LetreroPrueba>(kFx + 48, kFy);
    stand_below(0);
    at(kFx + 48, hero().y);  // in line with both squares' shared edge
    press_z();
    EXPECT_EQ(a.reads + b.reads, 1);
}

}  // namespace
