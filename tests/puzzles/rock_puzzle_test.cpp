// The rock puzzle's holder: when its rock reaches the hole, its alarm marks the puzzle solved in
// the game state and the holder goes.
#include "puzzles/rock_puzzle.hpp"

#include <gtest/gtest.h>

#include "world/placed_fixture.hpp"

namespace {

using game::global;
using game::PuzleRoca;

class RockPuzzle : public testing_support::PlacedTest {};

TEST_F(RockPuzzle, TheSolvedAlarmMarksItsPuzzleAndRemovesTheHolder) {
    PuzleRoca& p = rt().create<PuzleRoca>(0, 0);
    p.idp = 17;  // the last of the table
    p.alarm[PuzleRoca::kSolved] = 2;
    const engine::InstanceId id = p.id();
    frames(1);
    EXPECT_EQ(global.puzzleRoca[17], 0);
    EXPECT_TRUE(rt().exists(id));
    frames(1);
    EXPECT_EQ(global.puzzleRoca[17], 1);
    EXPECT_FALSE(rt().exists(id));
    for (int i = 0; i < 17; ++i) EXPECT_EQ(global.puzzleRoca[i], 0) << i;
}

}  // namespace
