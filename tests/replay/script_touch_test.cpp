// Replay scripts: the touch lines and their errors.
#include <gtest/gtest.h>

#include <string>

#include "replay/script.hpp"

namespace {

using Type = replay::ScriptEvent::Type;

TEST(ReplayScriptTouch, ReadsDownWithItsPointAndUpWithout) {
    std::string error;
    // The release is written first but belongs to frame 20, so the down of frame 10 must come out
    // at place 0.
    auto events = replay::parse_script("20 touch 4 up\n10 TOUCH 0 Down 96.5 383\n", error);
    ASSERT_TRUE(events) << error;
    ASSERT_EQ(events->size(), 2u);
    const replay::ScriptEvent& down = (*events)[0];
    EXPECT_EQ(down.frame, 10);
    EXPECT_EQ(down.type, Type::TouchDown);
    EXPECT_EQ(down.point, 0);
    EXPECT_EQ(down.x, 96.5);
    EXPECT_EQ(down.y, 383);
    EXPECT_EQ((*events)[1].type, Type::TouchUp);
    EXPECT_EQ((*events)[1].point, 4);
}

TEST(ReplayScriptTouch, RefusesBadTouchLinesNamingTheLine) {
    // Points 0 and 4 are read in the test above, while 5, -1 and 1.5 are refused here. A down
    // needs exactly two finite coordinates and an up takes none.
    for (const char* line : {"5 touch 5 down 1 1", "5 touch -1 up", "5 touch 1.5 up",
                             "5 touch 0 down 1", "5 touch 0 up 3 4", "5 touch 0 move 1 1",
                             "5 touch 0 down x 1", "5 touch", "5 touch 0 down 1 nan"}) {
        std::string error;
        EXPECT_FALSE(replay::parse_script(std::string("1 down z\n") + line + "\n", error)) << line;
        // Searching backwards from position 0 can match only at the very start, so the message has
        // to begin with the line number, not just contain it.
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << line << ": " << error;
    }
}

}  // namespace
