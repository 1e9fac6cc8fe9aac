// The buried spot: the dig on its square brings up a truffle at the square's centre, which marks
// the spot emptied when she picks it up; a dig beside it leaves it buried.
#include "items/buried.hpp"

#include <gtest/gtest.h>

#include "families/objeto.hpp"
#include "player/spell_effects.hpp"
#include "world/examine_fixture.hpp"

namespace {

using game::global;
using game::OOculto;

class BuriedSpot : public testing_support::ExamineTest {
  protected:
    static constexpr double kSx = 480, kSy = 528;  // the spot's square
    static constexpr int kPid = 30;

    OOculto& spot() {
        OOculto& s = rt().create<OOculto>(kSx, kSy);
        s.pid = kPid;
        return s;
    }
    void dig(double x, double y) { rt().create<game::AT_Excavarr>(x, y); }
};

TEST_F(BuriedSpot, TheDigBringsUpATruffleAtTheCentreThatEmptiesTheSpotWhenTaken) {
    spot();
    dig(kSx + 5, kSy + 40);  // anywhere on the square
    EXPECT_EQ(rt().count<OOculto>(), 0) << "the spot gives up what it held once";
    game::Objeto* truffle = rt().find<game::Objeto>();
    ASSERT_NE(truffle, nullptr);
    EXPECT_EQ(truffle->x, kSx + 24);
    EXPECT_EQ(truffle->y, kSy + 24);
    EXPECT_EQ(truffle->entid, kPid);
    EXPECT_EQ(int(truffle->idx) + 11, 16) << "item 16, the truffle";
    frames(2);
    ASSERT_EQ(rt().count<game::Objeto>(), 1) << "it stays on open ground";
    EXPECT_EQ(global.enterrado[kPid], 0) << "not emptied until she takes it";

    const double truffles = global.objeto[16];
    at(kSx + 24, kSy + 10);
    frames(2);
    EXPECT_EQ(rt().count<game::Objeto>(), 0);
    EXPECT_EQ(global.enterrado[kPid], 1);
    EXPECT_EQ(global.objeto[16], std::max(truffles, 0.0) + 1);
}

TEST_F(BuriedSpot, ADigOnTheNextSquareLeavesItBuried) {
    spot();
    dig(kSx + 24 + 48, kSy + 24);
    EXPECT_EQ(rt().count<OOculto>(), 1);
    EXPECT_EQ(global.enterrado[kPid], 0);
}

}  // namespace
