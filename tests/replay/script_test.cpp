// Replay scripts: the event lines and their errors.
#include "replay/script.hpp"

#include <gtest/gtest.h>

#include "engine/input/keys.hpp"

namespace {

using Type = replay::ScriptEvent::Type;

// The lines come as frames 10, 20 and 5, and the events must come back in frame order. A press
// stands for two events, the KeyDown on its own frame and the KeyUp on the next, so "5 press z"
// fills places 0 and 1 and three lines make four events.
TEST(ReplayScript, ReadsDownUpPressAndComments) {
    std::string error;
    auto events = replay::parse_script(
        "# walk right\n10 down right\n\n20 up right # stop\n"
        "5 press z\n",
        error);
    // The later lines dereference the result and index into it, so an empty result or a wrong
    // count has to stop the test here.
    ASSERT_TRUE(events) << error;
    ASSERT_EQ(events->size(), 4u);
    EXPECT_EQ((*events)[0].frame, 5);
    EXPECT_EQ((*events)[0].key, engine::key::z);
    EXPECT_EQ((*events)[0].type, Type::KeyDown);
    EXPECT_EQ((*events)[1].frame, 6);
    EXPECT_EQ((*events)[1].type, Type::KeyUp);
    EXPECT_EQ((*events)[2].frame, 10);
    EXPECT_EQ((*events)[2].key, engine::key::right);
    EXPECT_EQ((*events)[3].frame, 20);
}

TEST(ReplayScript, ReadsHurtInItsPlaceAmongTheKeys) {
    std::string error;
    auto events = replay::parse_script(
        "30 press z\n12 hurt 2.5\n12 down left\n40 walk 408 70.5\n"
        "50 room EntradaColina\n60 save\n",
        error);
    ASSERT_TRUE(events) << error;
    // Six lines give seven events because the press at 30 adds its release at 31. In order the
    // frames are 12, 12, 30, 31, 40, 50 and 60.
    ASSERT_EQ(events->size(), 7u);
    EXPECT_EQ((*events)[5].type, Type::Room);
    EXPECT_EQ((*events)[5].name, "EntradaColina");
    EXPECT_EQ((*events)[6].type, Type::Save);
    // Dropping the room and save events leaves the walk of frame 40 last, so back() reads it.
    // Places 0 to 4 are unchanged.
    events->resize(5);
    EXPECT_EQ(events->back().type, Type::Walk);
    EXPECT_EQ(events->back().x, 408);
    EXPECT_EQ(events->back().y, 70.5);
    // Two lines share frame 12. The hurt is written before the key and must stay before it, so
    // events of one frame keep the order of their lines.
    EXPECT_EQ((*events)[0].frame, 12);
    EXPECT_EQ((*events)[0].type, Type::Hurt);
    EXPECT_EQ((*events)[0].amount, 2.5);
    EXPECT_EQ((*events)[1].type, Type::KeyDown);
    EXPECT_EQ((*events)[1].key, engine::key::left);
}

TEST(ReplayScript, RejectsBadLinesWithTheirNumber) {
    const char* bad[] = {"x down z",    "0 down z",   "10 hold z",   "10 down q",     "10 down",
                         "10 down z z", "-3 up z",    "10 down f13", "10 hurt",       "10 hurt 0",
                         "10 hurt -1",  "10 hurt z",  "10 hurt 2 3", "10 hurt inf",   "10 press 4",
                         "10 walk",     "10 walk 3",  "10 walk 3 y", "10 walk 1 2 3", "10 room",
                         "10 room A B", "10 save now"};
    for (const char* line : bad) {
        std::string error;
        EXPECT_FALSE(replay::parse_script(std::string("1 down z\n") + line, error)) << line;
        EXPECT_NE(error.find("line 2"), std::string::npos) << line << ": " << error;
    }
}

TEST(ReplayScript, KnowsEveryListedKey) {
    for (const char* k :
         {"left", "right", "up", "down", "z",     "x",      "c",         "a",     "s",  "d",  "w",
          "i",    "j",     "k",  "l",    "enter", "escape", "backspace", "space", "f1", "f12"})
        EXPECT_GT(replay::script_key(k), 0) << k;
    // A name that is no listed key gives -1, and known keys are held above 0.
    EXPECT_EQ(replay::script_key("f0"), -1);
    EXPECT_EQ(replay::script_key("q"), -1);
}

TEST(ReplayScript, ReadsKeyNamesAndActionWordsInAnyCase) {
    std::string error;
    auto events = replay::parse_script("1 Press ENTER\n2 DOWN Left\n3 up F12\n4 Hurt 1\n", error);
    ASSERT_TRUE(events) << error;
    // The press fills places 0 and 1, so the line for frame 2 is read at place 2, the one for
    // frame 3 at 3 and the hurt at 4.
    ASSERT_EQ(events->size(), 5u);
    EXPECT_EQ((*events)[0].key, engine::key_from_name("enter"));
    EXPECT_EQ((*events)[2].key, engine::key::left);
    EXPECT_EQ((*events)[3].key, engine::key_from_name("f12"));
    EXPECT_EQ((*events)[4].type, Type::Hurt);
    EXPECT_EQ(replay::script_key("Z"), engine::key::z);
    EXPECT_EQ(replay::script_key("Q"), -1);
}

TEST(ReplayScript, RefusesFramesPastTheLastOneInsteadOfOverflowing) {
    const std::string last = std::to_string(replay::kLastScriptFrame);
    std::string error;
    auto events = replay::parse_script(last + " press z\n", error);
    ASSERT_TRUE(events) << error;
    // The release of a press falls one frame after the last frame a line may name, so the limit
    // must leave room for that one step.
    EXPECT_EQ(events->back().frame, replay::kLastScriptFrame + 1);
    // The first frame is one past the limit. The last has twenty digits and fits in no 64-bit
    // integer, so it must be refused while the number is read and not wrap into a valid frame.
    for (const std::string& frame :
         {std::to_string(replay::kLastScriptFrame + 1), std::string("9223372036854775807"),
          std::string("99999999999999999999")}) {
        EXPECT_FALSE(replay::parse_script(frame + " press z\n", error)) << frame;
        EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
}

}  // namespace
