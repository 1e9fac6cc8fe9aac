// Replay scripts' pad and focus lines: what a backend would report of a pad or of the window's
// focus, and their errors.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/pad_controls.hpp"
#include "platform/gamepad_maper.hpp"
#include "replay/script.hpp"

namespace {

using Type = replay::ScriptEvent::Type;
using Action = replay::ScriptEvent::PadAction;

// Feeds script text to the replay parser and control names to the pad lookups, then checks the
// events, errors and numbers that come out. parsed() serves scripts that should be accepted: a
// refusal is reported with its error and an empty list returned, so the size assertion in the
// calling test stops it before an event is indexed. The rejection test calls the parser directly,
// as it needs the error text. The closing test ties the scripts' control numbers to those the
// game's translator uses.
std::vector<replay::ScriptEvent> parsed(const std::string& text) {
    std::string error;
    auto events = replay::parse_script(text, error);
    EXPECT_TRUE(events) << error;
    return events ? *events : std::vector<replay::ScriptEvent>{};
}

TEST(ReplayScriptPads, ReadsEveryPadActionWithControlsByNameOrNumber) {
    const auto e = parsed(
        "5 pad 0 connect Xbox 360  Controller # two spaces read as one\n"
        "6 PAD 7 Down DpUp\n7 pad 7 up 11\n8 pad 0 press a\n9 pad 0 axis leftx -0.5\n"
        "9 pad 0 axis 4 1\n12 pad 0 lose\n");
    // Seven lines make eight events, because the press becomes a down and an up.
    ASSERT_EQ(e.size(), 8u);
    EXPECT_EQ(e[0].type, Type::Pad);
    EXPECT_EQ(e[0].pad_action, Action::Connect);
    // The remark after # and the space before it are dropped and the double space shrinks to one,
    // but the capitals stay, although command words are read without regard to case.
    EXPECT_EQ(e[0].name, "Xbox 360 Controller");
    EXPECT_EQ(e[1].pad, 7);
    EXPECT_EQ(e[1].pad_action, Action::Down);
    EXPECT_EQ(e[1].control, engine::pad::button::dpad_up);
    EXPECT_EQ(e[2].pad_action, Action::Up);
    // The name DpUp and the number 11 must lead to the same control.
    EXPECT_EQ(e[2].control, engine::pad::button::dpad_up);
    // A press is down at its frame and up one frame later, sorted among the others.
    EXPECT_EQ(e[3].frame, 8);
    EXPECT_EQ(e[3].pad_action, Action::Down);
    EXPECT_EQ(e[3].control, engine::pad::button::a);
    // The release falls at 8 + 1 = 9, the frame of the two axis events, and comes ahead of them;
    // their lines stand later in the script.
    EXPECT_EQ(e[4].frame, 9);
    EXPECT_EQ(e[4].pad_action, Action::Up);
    EXPECT_EQ(e[5].pad_action, Action::Axis);
    EXPECT_EQ(e[5].control, engine::pad::axis::left_x);
    EXPECT_EQ(e[5].value, -0.5);
    // Axis 4 given by number is the left trigger, and its value may be written as a whole number.
    EXPECT_EQ(e[6].control, engine::pad::axis::left_trigger);
    EXPECT_EQ(e[6].value, 1);
    EXPECT_EQ(e[7].frame, 12);
    EXPECT_EQ(e[7].pad_action, Action::Lose);
}

TEST(ReplayScriptPads, ReadsFocusLostAndGained) {
    const auto e = parsed("30 focus lost\n40 Focus GAINED\n");
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].type, Type::Focus);
    EXPECT_FALSE(e[0].focused);
    EXPECT_TRUE(e[1].focused);
}

TEST(ReplayScriptPads, RejectsBadPadAndFocusLinesWithTheirNumber) {
    // These mark the limits: pad 7 was accepted above and 8 is refused, as are button 32, axis 8
    // and values beyond -1 to 1. "nan" has to be caught as well, although a comparison with it is
    // false either way. Missing words and extra words are errors too, and "up" is no axis name.
    const char* bad[] = {"10 pad",
                         "10 pad 0",
                         "10 pad 8 lose",
                         "10 pad -1 lose",
                         "10 pad one lose",
                         "10 pad 0 connect",
                         "10 pad 0 lose now",
                         "10 pad 0 down",
                         "10 pad 0 down q",
                         "10 pad 0 down 32",
                         "10 pad 0 up a b",
                         "10 pad 0 hold a",
                         "10 pad 0 axis 0",
                         "10 pad 0 axis up 1",
                         "10 pad 0 axis 8 1",
                         "10 pad 0 axis 0 1.5",
                         "10 pad 0 axis 0 -2",
                         "10 pad 0 axis 0 nan",
                         "10 focus",
                         "10 focus away",
                         "10 focus lost now"};
    for (const char* line : bad) {
        std::string error;
        EXPECT_FALSE(replay::parse_script(std::string("1 down z\n") + line, error)) << line;
        EXPECT_NE(error.find("line 2"), std::string::npos) << line << ": " << error;
    }
}

TEST(PadControls, NamesAsSdlsMappingLinesAndNumbersInRange) {
    namespace b = engine::pad::button;
    namespace ax = engine::pad::axis;
    // Names are matched without regard to case, and "back" and "Select" mean the same button.
    // Numbers run from 0 to 31; everything else gives -1, including empty text, "1x" and the axis
    // name "leftx".
    const std::pair<const char*, int> buttons[] = {{"A", b::a},
                                                   {"y", b::y},
                                                   {"back", b::back},
                                                   {"Select", b::back},
                                                   {"start", b::start},
                                                   {"leftshoulder", b::left_shoulder},
                                                   {"RightShoulder", b::right_shoulder},
                                                   {"dpdown", b::dpad_down},
                                                   {"dpleft", b::dpad_left},
                                                   {"0", 0},
                                                   {"31", 31},
                                                   {"32", -1},
                                                   {"-1", -1},
                                                   {"", -1},
                                                   {"1x", -1},
                                                   {"leftx", -1}};
    for (const auto& [name, n] : buttons) EXPECT_EQ(engine::pad::button_from_name(name), n) << name;
    // The axes have a shorter range: 7 is taken and 8 refused. "a" names a button, so it gives -1
    // here.
    const std::pair<const char*, int> axes[] = {{"leftx", ax::left_x},
                                                {"LeftY", ax::left_y},
                                                {"rightx", ax::right_x},
                                                {"righty", ax::right_y},
                                                {"lefttrigger", ax::left_trigger},
                                                {"righttrigger", ax::right_trigger},
                                                {"7", 7},
                                                {"8", -1},
                                                {"a", -1}};
    for (const auto& [name, n] : axes) EXPECT_EQ(engine::pad::axis_from_name(name), n) << name;
}

// A script's pad names must reach the buttons the translator reads.
TEST(PadControls, AreTheTranslatorsNumbers) {
    namespace b = engine::pad::button;
    namespace g = game::pad_button;
    // A script event carries the engine's number, and the translator reads by the game's own
    // constants. If a pair came apart, a scripted press would reach another button, or none.
    EXPECT_EQ(g::a, b::a);
    EXPECT_EQ(g::b, b::b);
    EXPECT_EQ(g::x, b::x);
    EXPECT_EQ(g::y, b::y);
    // One button under two names: the game says select where the engine says back.
    EXPECT_EQ(g::select, b::back);
    EXPECT_EQ(g::start, b::start);
    EXPECT_EQ(g::shoulder_l, b::left_shoulder);
    EXPECT_EQ(g::shoulder_r, b::right_shoulder);
    EXPECT_EQ(g::dpad_up, b::dpad_up);
    EXPECT_EQ(g::dpad_down, b::dpad_down);
    EXPECT_EQ(g::dpad_left, b::dpad_left);
    EXPECT_EQ(g::dpad_right, b::dpad_right);
    // The same agreement is needed for the axes, here the left stick and both triggers.
    EXPECT_EQ(game::pad_axis::left_x, engine::pad::axis::left_x);
    EXPECT_EQ(game::pad_axis::left_y, engine::pad::axis::left_y);
    EXPECT_EQ(game::pad_axis::trigger_l, engine::pad::axis::left_trigger);
    EXPECT_EQ(game::pad_axis::trigger_r, engine::pad::axis::right_trigger);
}

}  // namespace
