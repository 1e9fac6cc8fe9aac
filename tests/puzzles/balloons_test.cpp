// The balloons: a wind push sets one off only when the cell ahead is free and only while it
// rests; a flame catches it on the grid or where it stops; a burning balloon waits in view, rises
// and fades, sets its flag and hands over to the barrier cut-in. The fuse makes one flame.
#include "puzzles/balloons.hpp"

#include <gtest/gtest.h>

#include <string>

#include "frame/ctrl.hpp"
#include "player/contacts_fixture.hpp"
#include "state/global.hpp"

namespace {

using game::global;
using game::GloboP;
using game::LlamaGlobo;

constexpr double kWest = 288;  // the west wall covers 288..336

// The west wall's right side is 288 + 48 = 336, so a balloon that travels west along its row ends
// with x at 336.
class Balloons : public testing_support::ContactsTest {
  protected:
    Balloons() {
        enter();
        wall(kWest, 384, kWest + 48, 624);
    }
    // Making the balloon by kind name lets one helper serve both GloboP and GloboBug; the
    // static_cast holds only for kinds that derive from GloboP. The flag goes into pid, the index
    // in global.puzzle that is set once the balloon has burnt.
    GloboP& balloon(const char* kind, double x, double y, int flag = 24) {
        auto& g = static_cast<GloboP&>(*rt().create_kind(engine::kinds().find(kind), x, y));
        g.usable = 1;
        g.pid = flag;
        return g;
    }
    // The event takes no argument, so the direction must be on the balloon before it is raised. 0
    // is east, 180 is west.
    void push(GloboP& g, double dir) {
        g.direction = dir;
        rt().perform_user(g, game::Blanco::kUserTocado);
    }
};

struct Case {
    const char* what;
    const char* kind;
    double y;              // start row; the start column is 480
    double east_wall;      // the east wall's left side
    double flame_x;        // -1 none; the flame sits in row 480
    // -1 stands for no second push, because 0 is a real direction.
    double first, second;  // the wind's directions: at frame 0 and, when >= 0, at frame 5
    // Against the east wall this is the wall's left side less the balloon's 48, as in 720 - 48 =
    // 672. On a flame it is the flame's column.
    double end_x;
    bool ignites;
};
// clang-format off
constexpr Case kCases[] = {
    {"blocked: stays put, then pushable",   "GloboP",   480, 528, -1,  0, 180, 336, false},
    {"moving: ignores a second push",       "GloboP",   480, 720, -1,  0, 180, 672, false},
    {"over a flame off the grid: passes",   "GloboP",   490, 720, 576, 0, -1,  672, false},
    {"over a flame on the grid: ignites",   "GloboP",   480, 720, 576, 0, -1,  576, true},
    {"stopped on a flame by a wall",        "GloboP",   490, 672, 624, 0, -1,  624, true},
    {"the bug balloon pushed east",         "GloboBug", 480, 720, -1,  0, -1,  336, false},
};
// clang-format on

TEST_F(Balloons, AWindPushMovesABalloonUntilAWallOrAFlameOnItsCell) {
    for (const Case& c : kCases) {
        global.ok = 1;
        auto& east = wall(c.east_wall, 384, c.east_wall + 48, 624);
        LlamaGlobo* flame = c.flame_x >= 0 ? &rt().create<LlamaGlobo>(c.flame_x, 480) : nullptr;
        GloboP& g = balloon(c.kind, 480, c.y);
        push(g, c.first);
        frames(5);
        if (c.second >= 0) push(g, c.second);
        // The burning test below covers 48 pixels in 24 frames, so the longest trip here, 480 to
        // 672, needs about 96 of these 115 frames. The balloon is read afterwards, so an ignited
        // one must still exist by then.
        frames(110);
        EXPECT_EQ(g.x, c.end_x) << c.what;
        EXPECT_EQ(g.y, c.y) << c.what;
        EXPECT_EQ(g.ok, c.ignites ? 0 : 1) << c.what;
        EXPECT_EQ(global.ok, c.ignites ? 0 : 1) << c.what;
        EXPECT_EQ(g.depth, -(c.y + 24)) << c.what;
        game::activar(g);
        // The balloon, east wall and flame would stand in the next case's row, so they go; the
        // west wall belongs to the fixture and stays.
        rt().destroy(g);
        rt().destroy(east);
        if (flame) rt().destroy(*flame);
    }
}

TEST_F(Balloons, ABurningBalloonRisesAfterItsWaitInViewThenSetsItsFlagAndHandsOver) {
    const engine::KindId cutin = testing_support::kind_or_plain("EGlobo1");
    wall(720, 384, 768, 624);
    rt().create<LlamaGlobo>(528, 480);
    GloboP& g = balloon("GloboP", 480, 480, 74);
    // The balloon destroyed itself by the end of the test, so its end is followed by id and not
    // through the reference.
    const engine::InstanceId id = g.id();
    push(g, 0);
    // The loop counts frames until the balloon catches fire and takes control away. Its cap of 100
    // turns a balloon that never ignites into a failed check instead of an endless loop.
    int f = 0;
    while (global.ok == 1 && f < 100) frames(1), ++f;
    ASSERT_EQ(g.x, 528) << "on the flame";
    EXPECT_EQ(f, 24);
    int waited = 0;
    while (g.yext == 0 && waited < 400) frames(1), ++waited;
    EXPECT_EQ(waited, GloboP::kSondeoVista + GloboP::kEsperaSubida);
    EXPECT_EQ(global.puzzle[74], 0);
    // Starts at 1 because the loop above has already run the first rising frame; 20 therefore
    // means 19 more.
    int rising = 1;
    while (rt().exists(id) && rising < 100) frames(1), ++rising;
    EXPECT_EQ(rising, 20);
    EXPECT_EQ(global.puzzle[74], 1);
    ASSERT_EQ(rt().count(cutin), 1);
    EXPECT_EQ(rt().first(cutin)->x, 528);
    EXPECT_EQ(global.ok, 0) << "control stays with the cut-in";
}

TEST_F(Balloons, AFuseLightsOnceAndItsFlameFadesIn) {
    auto& fuse = rt().create<game::Mecha>(480, 480);
    rt().perform_user(fuse, game::Blanco::kUserTocado);
    EXPECT_EQ(fuse.ok, 0);
    LlamaGlobo* flame = rt().find<LlamaGlobo>();
    ASSERT_NE(flame, nullptr);
    EXPECT_EQ(flame->x, 480);
    EXPECT_EQ(flame->image_alpha, 0);
    // Nine frames leave the fade short of full and the tenth completes it, which pins its length
    // from both sides.
    frames(9);
    EXPECT_LT(flame->image_alpha, 1);
    frames(1);
    EXPECT_DOUBLE_EQ(flame->image_alpha, 1);
    rt().perform_user(fuse, game::Blanco::kUserTocado);
    EXPECT_EQ(rt().count<LlamaGlobo>(), 1);
    // This adds a second flame, so it has to come after the count above.
    EXPECT_EQ(rt().create<LlamaGlobo>(96, 96).image_alpha, 1) << "a placed flame shows at once";
}

class BalloonHint : public Balloons {
  protected:
    BalloonHint() : c(rt().create<game::CTRL>(0, 0)) { global.lugar = -10; }
    // Runs the room-start handler again on each call, so the answer reflects what stands in the
    // room at that moment.
    bool hint() {
        c.on_room_start();
        return c.hayPuzzleC == 1;
    }
    // Hides the base helper and leaves usable as created, so that the test can see the hint before
    // and after the balloon is set up.
    GloboP& balloon(const char* kind) {
        return static_cast<GloboP&>(*rt().create_kind(engine::kinds().find(kind), 480, 240));
    }
    game::CTRL& c;
};

TEST_F(BalloonHint, ABalloonIsAnOpenPuzzleWhileSetUpAndAFlameOrFuseStands) {
    for (const char* kind : {"GloboP", "GloboBug"}) {
        GloboP& g = balloon(kind);
        EXPECT_FALSE(hint()) << kind << " alone";
        auto& fuse = rt().create<game::Mecha>(96, 96);
        EXPECT_FALSE(hint()) << kind << " not set up";
        g.usable = 1;
        EXPECT_TRUE(hint()) << kind << " with a fuse";
        rt().destroy(fuse);
        auto& flame = rt().create<LlamaGlobo>(96, 96);
        EXPECT_TRUE(hint()) << kind << " with a flame";
        rt().destroy(g);
        EXPECT_FALSE(hint()) << kind << " burnt";
        // Without this the next kind's "alone" check would start with a flame in the room.
        rt().destroy(flame);
    }
}

}  // namespace
