// Dadad walking into a rock or a key lock: the push count, the slide it starts, what beyond the
// rock stops it, and the lock that only a keyed dungeon's key opens.
#include <gtest/gtest.h>

#include "frame/ctrl.hpp"
#include "frame/effects.hpp"
#include "player/contacts_fixture.hpp"
#include "world/doors.hpp"
#include "world/ground_marks.hpp"

using game::Chara0;
using game::global;
using game::Roca;
namespace key = engine::key;

namespace {

// She stands at (480, 480) facing a rock at (490, 456): one step right and her mask meets it.
// The rock's next cell starts at x 538.
class PushTest : public testing_support::ContactsTest {
  protected:
    PushTest() { enter(); }
};

// The twelfth frame starts the slide without moving the rock. The next 48 frames move it one pixel
// each, from 490 to 538, and one more ends the slide and gives control back. From the first push
// that is 12 + 48 + 1 = 61 frames.
TEST_F(PushTest, ElevenFramesOnlyCountAndTheTwelfthStartsAFortyEightFrameSlide) {
    Chara0& p = player(480, 480);
    Roca& r = rock(490, 456);
    hold(key::right);
    frames(11);
    EXPECT_EQ(r.ratiomove, 11);
    EXPECT_EQ(r.x, 490);
    EXPECT_EQ(global.ok, 1);
    EXPECT_EQ(int(p.sprite_index), p.spdo_lado) << "the walking pose while she pushes";
    EXPECT_EQ(p.sub, 1);
    EXPECT_EQ(plays(game::S_Empujar), 0);

    frames(1);
    EXPECT_EQ(plays(game::S_Empujar), 1);
    EXPECT_EQ(global.ok, 0);
    EXPECT_EQ(r.move, 1);
    EXPECT_EQ(r.direction, 0);
    EXPECT_EQ(int(p.sprite_index), p.spdo_e_lado) << "the push pose";
    EXPECT_EQ(p.xs, 1);

    frames(47);
    EXPECT_EQ(r.x, 537);
    frames(1);
    EXPECT_EQ(r.x, 538) << "one pixel a frame, 48 frames";
    EXPECT_EQ(r.move, 1);
    EXPECT_EQ(global.ok, 0);
    frames(1);
    EXPECT_EQ(r.x, 538);
    EXPECT_EQ(r.move, 0);
    EXPECT_EQ(global.ok, 1);
    EXPECT_EQ(int(p.sprite_index), p.spdo_lado) << "the push pose gives way to the side pose";
    EXPECT_EQ(p.x, 480) << "she does not follow the rock";
}

// Five frames of pushing plus the release frame make 6. After a pause of two frames the next push
// counts 7; after three the count has been cleared and the same push counts 1.
TEST_F(PushTest, ThreeFramesWithoutAPushStartTheCountAgainAndTwoDoNot) {
    struct Case {
        int pause;
        double count_after;  // after the pause and one push more
    };
    for (const Case c : {Case{2, 7}, Case{3, 1}}) {
        Chara0& p = player(480, 480);
        Roca& r = rock(490, 456);
        hold(key::right);
        frames(5);
        // The release reaches her in the key phase: the frame she lets go she still pushes.
        let_go(key::right);
        frames(1);
        ASSERT_EQ(r.ratiomove, 6);
        frames(c.pause);
        hold(key::right);
        frames(1);
        EXPECT_EQ(r.ratiomove, c.count_after) << "pause of " << c.pause;
        let_go(key::right);
        frames(1);
        // Both cases use the same places, so player and rock must be gone, with a frame run,
        // before the next pair is created.
        rt().destroy(p);
        rt().destroy(r);
        frames(1);
    }
}

TEST_F(PushTest, WhatLiesBeyondTheRockKeepsItWhereItIs) {
    // The cell beyond the rock is (538, 456) to (585, 503).
    for (const char* beyond : {"NoRoca", "Tapado", "wall"}) {
        player(480, 480);
        Roca& r = rock(490, 456);
        // The two branches return different reference types, so one is cast to give the
        // conditional a common type.
        engine::Instance& block = std::string(beyond) == "wall"
                                      ? static_cast<engine::Instance&>(wall(538, 456, 586, 504))
                                      : cell_of(beyond, 538, 456);
        hold(key::right);
        // This is over three times the 12 frames that would start a slide. The count ends at 0, so
        // pushing a blocked rock stores up nothing for later.
        frames(40);
        EXPECT_EQ(r.x, 490) << beyond;
        EXPECT_EQ(r.ratiomove, 0) << beyond;
        EXPECT_EQ(global.ok, 1) << beyond;
        let_go(key::right);
        frames(1);
        rt().destroy(block);
        // No reference to the player was kept in this loop, so she is found by her type.
        rt().with<Chara0>([&](Chara0& c) { rt().destroy(c); });
        rt().destroy(r);
        frames(1);
    }
}

TEST_F(PushTest, AHoleBeyondTheRockLetsItGoWhereHerMaskWouldNotFit) {
    player(480, 480);
    // The rock is destroyed during the test, so its end is checked through the id and not through
    // the reference.
    const engine::InstanceId rock_id = rock(490, 456).id();
    Roca& r = *rt().get<Roca>(rock_id);
    // A sliver of wall across the place her mask is tried at, and the hole beyond.
    wall(560, 470, 566, 500);
    hole(562, 480);
    hold(key::right);
    frames(12);
    EXPECT_EQ(r.move, 1);
    frames(49);
    EXPECT_FALSE(rt().exists(rock_id)) << "the rock has gone into the hole";
    EXPECT_EQ(rt().count<game::Tapar>(), 1);
}

// Each slide covers 48 pixels, for example 424 to 376. The rocks' starts are not symmetric around
// her because her feet box lies below her position: at y 480 it spans rows 492 to 507, so the
// upper rock ends just above 492 and the lower one starts at 509.
TEST_F(PushTest, PushesInEachDirectionSlideTheRockThatWay) {
    struct Case {
        int key;
        double px, py;  // her start
        double rx, ry;  // the rock's
        double dir;
        double to_x, to_y;
    };
    const Case cases[] = {
        {key::left, 480, 480, 424, 456, 180, 376, 456},
        {key::up, 480, 480, 456, 442, 90, 456, 394},
        {key::down, 480, 480, 456, 509, 270, 456, 557},
    };
    for (const Case& c : cases) {
        Chara0& p = player(c.px, c.py);
        Roca& r = rock(c.rx, c.ry);
        hold(c.key);
        frames(12);
        EXPECT_EQ(r.direction, c.dir);
        // These are the 48 moving frames and the one that ends the slide.
        frames(49);
        EXPECT_EQ(r.x, c.to_x) << c.dir;
        EXPECT_EQ(r.y, c.to_y) << c.dir;
        let_go(c.key);
        frames(1);
        rt().destroy(p);
        rt().destroy(r);
        frames(1);
    }
}

class LockTest : public testing_support::ContactsTest {
  protected:
    LockTest() { enter(); }
};

// mostrar_llaves selects the entry of llaves that pays for the lock. At -1 no entry is selected,
// so the 3 keys held in entry 2 do not help; at 2 with one key the lock opens, the entry drops to
// 0 and cerradura[7], the lock's own idc, becomes 1.
TEST_F(LockTest, OnlyAKeyOfTheKeyedDungeonShownOpensTheLock) {
    struct Case {
        double mostrar_llaves;
        double keys;
        bool opens;
    };
    const Case cases[] = {{-1, 3, false}, {2, 0, false}, {2, 1, true}};
    for (const Case& c : cases) {
        game::CTRL& ctrl = rt().create<game::CTRL>(0, 0);
        ctrl.mostrar_llaves = c.mostrar_llaves;
        global.llaves[2] = c.keys;
        global.cerradura[7] = 0;
        global.ok = 1;
        Chara0& p = player(480, 480);
        auto& lock = rt().create<game::Cerradura>(490, 456);
        lock.idc = 7;
        const engine::InstanceId lock_id = lock.id();
        hold(key::right);
        // A lock needs no long push: three frames of walking into it are enough, against twelve
        // for a rock.
        frames(3);
        EXPECT_EQ(rt().exists(lock_id), !c.opens) << c.mostrar_llaves << " " << c.keys;
        EXPECT_EQ(global.cerradura[7], c.opens ? 1 : 0);
        EXPECT_EQ(global.llaves[2], c.opens ? c.keys - 1 : c.keys);
        EXPECT_EQ(rt().count<game::FX_Boom>(), c.opens ? 1 : 0);
        EXPECT_EQ(global.ok, 1) << "opening takes no control";
        let_go(key::right);
        frames(1);
        // A leftover FX_Boom would be counted in the next case. The lock is destroyed only if it
        // survived, since an opened one has already gone.
        rt().destroy_kind(game::FX_Boom::static_kind());
        if (rt().exists(lock_id)) rt().destroy(lock_id);
        rt().destroy(p);
        rt().destroy(ctrl);
        frames(1);
    }
}

}  // namespace
