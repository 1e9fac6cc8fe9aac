// Replay scripts: the event lines and their errors.
#include <gtest/gtest.h>

#include "engine/input/keys.hpp"
#include "replay/script.hpp"

namespace {

TEST(ReplayScript, ReadsDownUpPressAndComments) {
    std::string error;
    auto events = replay::parse_script("# walk right\n10 down right\n\n20 up right # stop\n"
                                       "5 press z\n",
                                       error);
    ASSERT_TRUE(events) << error;
    ASSERT_EQ(events->size(), 4u);
    EXPECT_EQ((*events)[0].frame, 5);
    EXPECT_EQ((*events)[0].key, engine::key::z);
    EXPECT_TRUE((*events)[0].down);
    EXPECT_EQ((*events)[1].frame, 6);
    EXPECT_FALSE((*events)[1].down);
    EXPECT_EQ((*events)[2].frame, 10);
    EXPECT_EQ((*events)[2].key, engine::key::right);
    EXPECT_EQ((*events)[3].frame, 20);
}

TEST(ReplayScript, RejectsBadLinesWithTheirNumber) {
    const char* bad[] = {"x down z", "0 down z", "10 hold z", "10 down q", "10 down", "10 down z z",
                         "-3 up z", "10 down f13"};
    for (const char* line : bad) {
        std::string error;
        EXPECT_FALSE(replay::parse_script(std::string("1 down z\n") + line, error)) << line;
        EXPECT_NE(error.find("line 2"), std::string::npos) << line << ": " << error;
    }
}

TEST(ReplayScript, KnowsEveryListedKey) {
    for (const char* k : {"left", "right", "up", "down", "z", "x", "c", "a", "s", "d", "w", "i",
                          "j", "k", "l", "enter", "escape", "backspace", "space", "f1", "f12"})
        EXPECT_GT(replay::script_key(k), 0) << k;
    EXPECT_EQ(replay::script_key("f0"), -1);
    EXPECT_EQ(replay::script_key("q"), -1);
}

}  // namespace
