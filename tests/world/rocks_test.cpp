// Rocks, holes, barriers, the first door and the wall markers, from the fixtures' side: a rock's
// slide and what it fills or crushes, a solved rock puzzle on the next visit, the barrier's
// removals, the door that opens once for good, and the light walls the markers lay.
#include <gtest/gtest.h>

#include "frame/effects.hpp"
#include "player/contacts_fixture.hpp"
#include "puzzles/rock_puzzle.hpp"
#include "rooms/setup_routines.hpp"
#include "world/first_door.hpp"
#include "world/walls.hpp"

using game::Agujero;
using game::AgujeroTapado;
using game::global;
using game::Roca;
namespace key = engine::key;

namespace {

// Rocks, doors and markers are put into a bare test room, set going by an alarm, a held key or a
// destroyed monster, and checked after counted frames. Objects that may vanish are followed by
// instance id, since a reference is no use once its object is destroyed. Lasting results go
// through `global`: a solved puzzle sets its flag there, and restarting the room shows whether the
// objects obey it. This helper sets a placement's kind and position and leaves the rest at its
// defaults, so scale and creation step are added by the tests that need them.
engine::Placement placed(const char* kind, double x, double y) {
    engine::Placement p;
    p.kind = kind;
    p.x = x;
    p.y = y;
    return p;
}

class RockTest : public testing_support::ContactsTest {
  protected:
    RockTest() { enter(); }
    // The push's hand-over: a slide to the right from the next frame on.
    void send_right(Roca& r) {
        // A push takes control from her before the rock moves, and the slide's end is what gives
        // it back. The tests skip the push itself, so they must set this state by hand.
        global.ok = 0;
        r.direction = 0;
        r.alarm[Roca::kPushStart] = 1;
    }
    // Rock puzzle 4's rock, two cells left of a hole of puzzle `hole_idp`, sent rolling to it.
    struct Shot {
        engine::InstanceId holder, rock;
    };
    Shot roll_to_hole(int hole_idp) {
        auto& holder = rt().create<game::PuzleRoca>(0, 0);
        holder.idp = 4;
        Roca& r = rock(490, 456);
        r.idp = 4;
        // The rock reports to the instance named in `avisar`. Without it the puzzle's holder would
        // not learn that the hole was filled.
        r.avisar = holder.id();
        // The slide carries the rock 48 pixels, from 490 to 538. A rock's position lies 24 up and
        // left of the hole's, so a rock at (538, 456) covers the hole at (562, 480).
        hole(562, 480).idp = hole_idp;
        send_right(r);
        return {holder.id(), r.id()};
    }
};

TEST_F(RockTest, ARockOnItsOwnHoleFillsItTellsItsHolderAndControlComesBackWithTheFill) {
    const auto [holder_id, rock_id] = roll_to_hole(4);
    frames(50);
    EXPECT_FALSE(rt().exists(rock_id));
    EXPECT_EQ(rt().count<game::Tapar>(), 1);
    EXPECT_EQ(global.ok, 0) << "control waits for the fill";
    // The rock is already gone one frame before the flag is set and the holder leaves. The counts
    // of 50 and 1 pin that order.
    frames(1);
    EXPECT_EQ(global.puzzleRoca[4], 1);
    EXPECT_FALSE(rt().exists(holder_id));
    frames(60);
    EXPECT_EQ(rt().count<Agujero>(), 0);
    EXPECT_EQ(rt().count<AgujeroTapado>(), 1);
    EXPECT_EQ(global.ok, 1);
}

TEST_F(RockTest, ARockOnAnotherPuzzlesHoleFillsItAndTellsNobody) {
    const auto [holder_id, rock_id] = roll_to_hole(5);
    // This is one frame more than the matching rock needs to set its flag, so the zeros below are
    // not just a matter of checking too early.
    frames(52);
    EXPECT_FALSE(rt().exists(rock_id));
    EXPECT_TRUE(rt().exists(holder_id));
    EXPECT_EQ(global.puzzleRoca[4], 0);
    EXPECT_EQ(global.puzzleRoca[5], 0);
}

TEST_F(RockTest, AtZeroHitPointsTheSlideEndsWithNothingMore) {
    Roca& r = rock(490, 456);
    const engine::InstanceId rock_id = r.id();
    hole(562, 480);
    send_right(r);
    frames(10);
    // Her points run out in mid-slide. The rock still finishes its cell, but it neither fills the
    // hole nor returns control.
    global.HP = 0;
    frames(45);
    EXPECT_TRUE(rt().exists(rock_id));
    EXPECT_EQ(r.x, 538);
    EXPECT_EQ(rt().count<game::Tapar>(), 0);
    EXPECT_EQ(global.ok, 0);
}

TEST_F(RockTest, ASlidingRockCrushesAMonsterAndARestingOneOnlyStandsInItsWay) {
    Roca& moving = rock(490, 456);
    const engine::InstanceId in_path = monster(545, 456).id();
    Roca& resting = rock(490, 600);
    // This monster is 48 pixels from a rock that does not move, while the other stands in the path
    // of one that does. Only movement makes a rock crush.
    const engine::InstanceId beside = monster(538, 600).id();
    send_right(moving);
    frames(20);
    EXPECT_FALSE(rt().exists(in_path));
    EXPECT_TRUE(rt().exists(beside));
    EXPECT_EQ(resting.move, 0);
}

TEST_F(RockTest, ARockMadeToAppearFadesInATenthAFrame) {
    Roca& r = rock(490, 456);
    r.image_alpha = 0;
    // The alarm fires on the next frame and each frame adds a tenth, so five frames give 0.5. Ten
    // more would reach 1.5, and the check for exactly 1 shows that the fade stops there.
    r.alarm[Roca::kAppear] = 1;
    frames(5);
    EXPECT_NEAR(r.image_alpha, 0.5, 1e-9);
    frames(10);
    EXPECT_DOUBLE_EQ(r.image_alpha, 1);
}

TEST_F(RockTest, HolesSetOnACellCornerStandOnTheCellCentre) {
    struct Case {
        double x, y, cx, cy;
    };
    // (192, 384) is a corner, 4 and 8 cells of 48, and moves by 24 to (216, 408). 120 is 2 cells
    // plus 24, already a centre, and must stay. The `x` is read from an open hole and the `y` from
    // a filled one, so both kinds have to do this.
    for (const Case c :
         {Case{192, 384, 216, 408}, Case{120, 120, 120, 120}, Case{504, 552, 504, 552}}) {
        EXPECT_EQ(hole(c.x, c.y).x, c.cx);
        EXPECT_EQ(rt().create<AgujeroTapado>(c.x, c.y).y, c.cy);
    }
}

// A room with a rock puzzle set up as the level data does, her in front of its rock.
class RockPuzzleRoomTest : public testing_support::ContactsTest {
  protected:
    RockPuzzleRoomTest() {
        engine::RoomDef r;
        r.number = 0;
        r.name = "room0";
        r.width = 1440;
        r.height = 960;
        engine::Placement holder = placed("PuzleRoca", 562, 480);
        // The step runs each time the room is built, so the second visit goes through the same
        // setup with the puzzle's flag already set. That flag decides between a rock with an open
        // hole and a filled hole alone.
        holder.creation_step = [](engine::Instance& i) {
            game::check_proca(static_cast<game::PuzleRoca&>(i), 4, 490, 456);
        };
        r.placements.push_back(holder);
        r.placements.push_back(placed("Chara0", 480, 480));
        rt().add_room(std::move(r));
        rt().start(0);
    }
};

TEST_F(RockPuzzleRoomTest, TheFilledHoleStaysFilledOnTheNextVisit) {
    ASSERT_EQ(rt().count<Roca>(), 1);
    hold(key::right);
    // The key is held for 122 frames, enough for the push, the slide and the fill. The flag is
    // asserted before the restart, so a push that never started fails there and not as a wrong
    // second visit.
    frames(12 + 49 + 61);
    let_go(key::right);
    ASSERT_EQ(global.puzzleRoca[4], 1);
    rt().restart_room();
    frames(1);
    EXPECT_EQ(rt().count<Roca>(), 0);
    EXPECT_EQ(rt().count<Agujero>(), 0);
    EXPECT_EQ(rt().count<AgujeroTapado>(), 1);
}

class BarrierTest : public testing_support::ContactsTest {
  protected:
    BarrierTest() { enter(); }
};

TEST_F(BarrierTest, AFadedBarrierStaysSolidForTwentyFramesAndGoes) {
    auto& b = rt().create<game::Bloqueo>(240, 240);
    const engine::InstanceId b_id = b.id(), other_id = rt().create<game::Bloqueo>(288, 240).id();
    game::bloqueo_fade_all();
    frames(10);
    // The fade takes 0.05 a frame, so ten frames leave 0.5. After nineteen the barrier still
    // exists and the twentieth removes it. It stays solid meanwhile, so she cannot walk through a
    // half-faded one.
    EXPECT_NEAR(b.a, 0.5, 1e-9);
    EXPECT_TRUE(b.solid);
    frames(9);
    EXPECT_TRUE(rt().exists(b_id));
    frames(1);
    EXPECT_FALSE(rt().exists(b_id));
    EXPECT_FALSE(rt().exists(other_id));
}

TEST_F(BarrierTest, ABurstLeavesAPuffAtEachBarriersCentre) {
    rt().create<game::Bloqueo>(240, 240);
    rt().create<game::Bloqueo>(288, 240);
    game::bloqueo_burst_all();
    EXPECT_EQ(rt().count<game::Bloqueo>(), 0);
    const auto puffs = rt().all_of(game::FX_Boom::static_kind());
    ASSERT_EQ(puffs.size(), 2u);
    // Barriers are placed by their corner, so the puff is at 240 + 24 = 264, and the second at 288
    // + 24 = 312.
    EXPECT_EQ(puffs[0]->x, 264);
    EXPECT_EQ(puffs[0]->y, 264);
    EXPECT_EQ(puffs[1]->x, 312);
}

class FirstDoorTest : public testing_support::ContactsTest {
  protected:
    void enter_door_room() {
        engine::RoomDef r;
        r.number = 0;
        r.name = "room0";
        r.width = 960;
        r.height = 480;
        // The watcher comes before its doors, as in the level.
        r.placements = {placed("CTRL_Puerta1", 0, 0), placed("Puerta", 432, 48),
                        placed("Puerta", 480, 48)};
        rt().add_room(std::move(r));
        rt().start(0);
    }
};

TEST_F(FirstDoorTest, TheDoorOpensOnceTheLastSlimeIsGoneAndNeverComesBack) {
    const engine::KindId mocus = testing_support::kind_or_plain("Mocus");
    enter_door_room();
    // The slime must exist before the first frame runs. The watcher opens the doors as soon as it
    // finds none left, so an earlier frame would solve the room.
    engine::Instance* slime = rt().create_kind(mocus, 200, 200);
    frames(5);
    ASSERT_EQ(rt().count<game::Puerta>(), 2);
    for (engine::Instance* d : rt().all_of(game::Puerta::static_kind())) {
        EXPECT_EQ(d->image_speed, 0);
        EXPECT_TRUE(d->solid);
    }
    rt().destroy(*slime);
    frames(1);
    EXPECT_EQ(global.puzzle[0], 1);
    EXPECT_EQ(rt().count<game::CTRL_Puerta1>(), 0);
    // Once the flag is set the doors play their opening picture and remove themselves at its end,
    // which the 40 frames below allow for.
    for (engine::Instance* d : rt().all_of(game::Puerta::static_kind()))
        EXPECT_DOUBLE_EQ(d->image_speed, 0.15);
    frames(40);
    EXPECT_EQ(rt().count<game::Puerta>(), 0);

    // The restart rebuilds the watcher and both doors from the placements. `global.puzzle[0]`
    // outlives the room, and it makes them all go within one frame.
    rt().restart_room();
    frames(1);
    EXPECT_EQ(rt().count<game::Puerta>(), 0);
    EXPECT_EQ(rt().count<game::CTRL_Puerta1>(), 0);
}

// Markers scaled 2 by 3 cells in the room editor, one per column.
class WallMarkerTest : public testing_support::ContactsTest {};

TEST_F(WallMarkerTest, EachMarkerLaysALightWallOverItsPartOfItsBox) {
    struct Case {
        const char* kind;
        double width, height;
    };
    // The marker's box is 2 by 3 cells, 96 by 144. The first kind covers it whole, the second half
    // its height (72) and the third half its width (48). All three walls start at the box's top
    // left corner.
    const Case cases[] = {{"COL_Abajo", 96, 144}, {"COL_Arriba", 96, 72}, {"COL_Derecha", 48, 144}};
    engine::RoomDef r;
    r.number = 0;
    r.name = "room0";
    for (int i = 0; i < 3; ++i) {
        engine::Placement p = placed(cases[i].kind, 192.0 * i, 48);
        p.xscale = 2;
        p.yscale = 3;
        r.placements.push_back(p);
    }
    rt().add_room(std::move(r));
    rt().start(0);
    const auto walls = rt().all_of(game::ColisionLigera::static_kind());
    // The walls are matched to the cases by position, which relies on `all_of` giving them in the
    // order their markers were placed.
    ASSERT_EQ(walls.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const engine::Box b = rt().box_of(*walls[std::size_t(i)]);
        EXPECT_EQ(b.x1, 192.0 * i) << cases[i].kind;
        EXPECT_EQ(b.y1, 48) << cases[i].kind;
        EXPECT_EQ(b.x2 - b.x1, cases[i].width) << cases[i].kind;
        EXPECT_EQ(b.y2 - b.y1, cases[i].height) << cases[i].kind;
        EXPECT_TRUE(walls[std::size_t(i)]->solid);
    }
}

}  // namespace
