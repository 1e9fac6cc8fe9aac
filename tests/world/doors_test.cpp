// The doors: the touch, her walk into the doorway, the closing sound of each kind and the room
// change that ends the scene; the heroine's house door that moves with the story.
#include "world/doors.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "state/sounds.hpp"
#include "world/roomer.hpp"
#include "world/travel_fixture.hpp"

namespace {

using game::Chara0;
using game::global;
using game::PuertaC;

// Plays a door from the touch to the arrival by stepping the runtime frame by frame, then reading
// the player, the door, the sound log and the global record. The doors stand at (240, 240), so the
// positions expected below are offsets from that corner. global.ok links the parts: it is 1 while
// she has control and 0 once the touch has taken it, and the walking helper uses that drop as its
// stop signal. Each test enters a room before it makes a door or a player.
class Doors : public testing_support::TravelTest {
  protected:
    static constexpr double kDoorX = 240, kDoorY = 240;

    PuertaC& door(const std::string& kind, int room = kThere) {
        // The cast is unchecked, so the name must be that of PuertaC or a kind derived from it.
        // rom is filled in after creation, so nothing the door does while being created can depend
        // on it.
        auto* d =
            static_cast<PuertaC*>(rt().create_kind(engine::kinds().find(kind), kDoorX, kDoorY));
        d->rom = room;
        return *d;
    }
    // Below the door, walking up into it until the touch takes control.
    Chara0& walk_up_into_it() {
        Chara0& p = player(kDoorX + 24, kDoorY + 80);
        hold(engine::key::up);
        // Ends at the touch or after 30 frames without telling which, so callers check global.ok
        // themselves. If ok is not 1 on entry, no frame runs at all.
        for (int f = 0; f < 30 && global.ok == 1; ++f) rt().frame();
        let_go(engine::key::up);
        return p;
    }
};

TEST_F(Doors, ATouchOpensTheDoorAndTakesControlOnce) {
    enter();
    PuertaC& d = door("PuertaC");
    // Seeded with another facing, so the 90 read below must have been written by the touch.
    global.chara_dir = 270;
    Chara0& p = walk_up_into_it();
    ASSERT_EQ(global.ok, 0);
    EXPECT_EQ(plays(game::S_PuertaAbre), 1);
    EXPECT_EQ(global.X, -1);
    EXPECT_EQ(global.Y, -1);
    EXPECT_EQ(global.chara_dir, 90);
    EXPECT_EQ(int(p.sprite_index), p.spdo_arriba);
    EXPECT_EQ(p.sub, 1);
    EXPECT_EQ(p.y, p.yprevious);
    EXPECT_DOUBLE_EQ(d.image_speed, 0.1);
    EXPECT_EQ(int(d.sprite_index), rt().sprites().number_of("sp_puerta_abre"));
    frames(10);
    EXPECT_EQ(plays(game::S_PuertaAbre), 1) << "the contact goes on, the door opens once";
}

TEST_F(Doors, SheWalksUpTwoPixelsAFramePulledIntoTheMiddleOfTheDoorway) {
    struct Case {
        const char* kind;
        double x0, x_in, y_in;
    };
    // The band runs from x 262 to 266, and she drifts 2 pixels a frame toward it while climbing
    // from y 340. From 290 she reaches 266 after 12 frames; from 200 the 14 frames up to y 312
    // give 28 pixels, so she is in at 228.
    const std::vector<Case> cases = {
        {"PuertaC", 250, kDoorX + 22, kDoorY + 72},
        {"PuertaC", 290, kDoorX + 26, kDoorY + 72},
        {"PuertaC", 264, 264, kDoorY + 72},
        {"PuertaC", 200, 228, kDoorY + 72},  // still left of the band when she is in
        {"PuertaCasas", 290, kDoorX + 26, kDoorY + 64},
    };
    enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " from x " + std::to_string(c.x0));
        PuertaC& d = door(c.kind);
        // Too low to touch the door: the opening's end starts her walk from here.
        Chara0& p = player(c.x0, kDoorY + 100);
        global.ok = 0;
        d.on_animation_end();
        EXPECT_EQ(int(d.sprite_index), rt().sprites().number_of("sp_puerta_cierra"));
        EXPECT_EQ(d.image_speed, 0);
        EXPECT_EQ(p.sub, -1) << "walking";
        EXPECT_DOUBLE_EQ(p.image_speed, 0.15);
        rt().frame();
        EXPECT_EQ(p.y, kDoorY + 98);
        while (p.y > c.y_in) {
            const double y = p.y;
            rt().frame();
            // An ASSERT because it leaves the test: after a mere EXPECT, a stalled walk would keep
            // this loop running forever.
            ASSERT_EQ(p.y, y - 2);
        }
        rt().frame();
        EXPECT_EQ(p.x, c.x_in);
        EXPECT_EQ(p.y, c.y_in);
        EXPECT_EQ(p.sub, 1) << "in, standing";
        rt().frame();
        EXPECT_NEAR(p.a, 0.9, 1e-9) << "and fading";
        rt().destroy(p);
        rt().destroy(d);
    }
}

TEST_F(Doors, EachKindLeadsToItsRoomFacingUpAndOnlyTheHouseDoorsCloseSilently) {
    struct Case {
        const char* kind;
        int closing_sounds;
    };
    const std::vector<Case> cases = {
        {"PuertaC", 1}, {"PuertaDadad", 1}, {"PuertaBug", 1}, {"PuertaCasas", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        if (rt().room() == -1) {
            enter();
        } else {
            // The change of room is carried out by the next frame, so the door must not be created
            // before that frame has run.
            rt().goto_room(kHere);
            rt().frame();
        }
        global.ok = 1;
        rt().audio().clear_log();
        door(c.kind);
        walk_up_into_it();
        ASSERT_EQ(global.ok, 0);
        // Opening 60 frames, the walk-in, 30, closing 60, 30, the changer's 13.
        const int frames = frames_until_room(kThere);
        // The fixed parts add up to 193 frames, which leaves about 16 for the walk-in below the
        // upper bound.
        EXPECT_GT(frames, 190);
        EXPECT_LT(frames, 210);
        EXPECT_EQ(plays(game::S_PuertaCierra), c.closing_sounds);
        ASSERT_NE(her(), nullptr);
        EXPECT_EQ(her()->x, kPlacedX);
        EXPECT_EQ(her()->y, kPlacedY);
        EXPECT_EQ(int(her()->sprite_index), her()->spdo_arriba);
    }
}

TEST_F(Doors, TheHeroinesHouseDoorLeadsHomeFromStoryStep34) {
    struct Case {
        double hacer;
        const char* kind;
        int rom;
    };
    enter();
    for (const Case& c : std::vector<Case>{{33, "PuertaDadad", 85}, {34, "PuertaC", 105}}) {
        SCOPED_TRACE(c.hacer);
        global.hacer = c.hacer;
        // The returned door is not kept, because from step 34 a plain PuertaC stands in its place.
        // Looking up by the base kind finds either one.
        rt().create<game::PuertaDadad>(kDoorX, kDoorY);
        const auto* d = rt().find<PuertaC>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(rt().count<PuertaC>(), 1);
        EXPECT_EQ(d->kind_name(), c.kind);
        EXPECT_EQ(d->rom, c.rom);
        EXPECT_EQ(d->x, kDoorX);
        rt().destroy_kind(PuertaC::static_kind());
    }
}

TEST_F(Doors, AHouseDoorTheRoomGaveNoHouseLetsHerWalkOn) {
    enter();
    rt().create<game::PuertaCasas>(kDoorX, kDoorY);
    // With rom unset the touch is ignored, so ok stays 1 and the helper runs its full 30 frames.
    walk_up_into_it();
    EXPECT_EQ(global.ok, 1);
    EXPECT_EQ(plays(game::S_PuertaAbre), 0);
    EXPECT_EQ(rt().count<game::Roomer>(), 0);
}

}  // namespace
