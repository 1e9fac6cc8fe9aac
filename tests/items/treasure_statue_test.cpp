// A treasure statue's set-up: it remembers its place and flags, wakes when its artefact flag is
// set, and goes while its required flag is clear or the story has not reached its step.
#include "items/treasure_statue.hpp"

#include <gtest/gtest.h>

#include "world/placed_fixture.hpp"

namespace {

using game::global;

class TreasureStatue : public testing_support::PlacedTest {};

// The four numbers differ, so two arguments stored in each other's field would show.
TEST_F(TreasureStatue, StoresWhereItStandsAndWhatItWaitsFor) {
    game::THunter& t = rt().create<game::THunter>(0, 0);
    game::set_artifact(t, 4, 120, 0, 200);
    EXPECT_EQ(t.idplace, 4);
    EXPECT_EQ(t.idpuzzle, 120);
    EXPECT_EQ(t.idhacer, 0);
    EXPECT_EQ(t.idart, 200);
}

// A statue stands when its needed flag is set, or is -1, and global.hacer has reached its step.
// With step 5, a story at 5 or 9 passes and one at 4 does not, even with the flag set.
TEST_F(TreasureStatue, StandsOrGoesByItsFlagsAndTheStoryStep) {
    constexpr int kFlag = 200, kNeeds = 120;
    struct Case {
        const char* what;
        int needs;
        bool needs_set;
        double hacer;
        int step;
        bool stands;
    };
    for (const Case& c : {
             Case{"no flag needed, story at its step", -1, false, 5, 5, true},
             Case{"no flag needed, story past its step", -1, false, 9, 5, true},
             Case{"story one step short", -1, false, 4, 5, false},
             Case{"needed flag clear", kNeeds, false, 5, 5, false},
             Case{"needed flag set", kNeeds, true, 5, 5, true},
             Case{"needed flag set, story short", kNeeds, true, 4, 5, false},
         }) {
        game::carga();
        // Story and flag are written after carga() and before set_artifact, which decides at once:
        // alive() is read without running a frame.
        global.hacer = c.hacer;
        if (c.needs_set) global.puzzle[kNeeds] = 1;
        game::THunter& t = rt().create<game::THunter>(0, 0);
        game::set_artifact(t, 1, c.needs, c.step, kFlag);
        EXPECT_EQ(t.alive(), c.stands) << c.what;
    }
}

TEST_F(TreasureStatue, WakesWhenItsArtefactFlagIsSet) {
    game::THunter& asleep = rt().create<game::THunter>(0, 0);
    game::set_artifact(asleep, 2, -1, 0, 200);
    EXPECT_EQ(int(asleep.sprite_index), sprite("sp_thunt"));
    EXPECT_EQ(asleep.image_speed, 1);
    // Both statues get the same arguments, so this flag alone accounts for the other sprite and
    // the slower animation, 0.05 instead of 1. It is read at set-up, hence a second statue.
    global.puzzle[200] = 1;
    game::THunter& awake = rt().create<game::THunter>(0, 0);
    game::set_artifact(awake, 2, -1, 0, 200);
    EXPECT_EQ(int(awake.sprite_index), sprite("sp_thuntact"));
    EXPECT_DOUBLE_EQ(awake.image_speed, 0.05);
    EXPECT_TRUE(awake.alive());
}

}  // namespace
