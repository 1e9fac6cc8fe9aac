// Input state across frames: presses, releases and holds, remapping, gamepads, mouse, touch.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input.hpp"

namespace {

using engine::Input;
using engine::KeyEvent;
namespace key = engine::key;

// A tap shorter than a frame must not get lost: both edges are reported although the key is
// already up when the game looks. Held tells the state after the last event, so it is false.
TEST(InputKeys, PressAndReleaseInOneFrameCountBothWaysWithTwoEvents) {
    Input in;
    in.key_down(key::z);
    in.key_up(key::z);
    EXPECT_TRUE(in.key_pressed(key::z));
    EXPECT_TRUE(in.key_released(key::z));
    EXPECT_FALSE(in.key_held(key::z));
    const std::vector<KeyEvent> expected{{key::z, true}, {key::z, false}};
    EXPECT_EQ(in.key_events(), expected);
    // Ending the frame clears the edges and the event list together; code that wants them has to
    // read them before this call.
    in.end_frame();
    EXPECT_FALSE(in.key_pressed(key::z));
    EXPECT_FALSE(in.key_released(key::z));
    EXPECT_TRUE(in.key_events().empty());
}

// Held is state and stays until the release, while pressed and released mark a change and are gone
// after end_frame.
TEST(InputKeys, HeldLastsAcrossFramesWhileEdgesLastOneFrame) {
    Input in;
    in.key_down(key::left);
    EXPECT_TRUE(in.key_pressed(key::left));
    in.end_frame();
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(in.key_held(key::left));
        EXPECT_FALSE(in.key_pressed(key::left));
        in.end_frame();
    }
    in.key_up(key::left);
    EXPECT_TRUE(in.key_released(key::left));
    EXPECT_FALSE(in.key_held(key::left));
    in.end_frame();
    EXPECT_FALSE(in.key_released(key::left));
}

// Only a change of state counts. A release of a key that was never down and a second press of one
// already down both leave the event list alone.
TEST(InputKeys, RepeatedPressesAndStrayReleasesAreNoEvents) {
    Input in;
    in.key_up(key::x);  // a key already down when the window got focus
    in.key_down(key::x);
    in.key_down(key::x);
    EXPECT_EQ(in.key_events().size(), 1u);
    in.end_frame();
    // The same holds in a later frame, so a system's key repeat does not look like a new press.
    in.key_down(key::x);
    EXPECT_FALSE(in.key_pressed(key::x));
    EXPECT_TRUE(in.key_events().empty());
}

// The release of up comes last but does not touch last_key, which follows presses only.
TEST(InputKeys, EventsKeepArrivalOrderAndLastKeyIsTheLatestPress) {
    Input in;
    EXPECT_EQ(in.last_key(), key::none);
    in.key_down(key::up);
    in.key_down(key::c);
    in.key_up(key::up);
    const std::vector<KeyEvent> expected{{key::up, true}, {key::c, true}, {key::up, false}};
    EXPECT_EQ(in.key_events(), expected);
    EXPECT_EQ(in.last_key(), key::c);
    in.end_frame();
    // Unlike the edges and events, last_key outlives the frame.
    EXPECT_EQ(in.last_key(), key::c);
}

// Bad codes are dropped on writing and read as not held, so callers need no range check of their
// own.
TEST(InputKeys, OutOfRangeCodesAreIgnored) {
    Input in;
    for (int bad : {-1, 256, 100000}) {
        in.key_down(bad);
        in.key_up(bad);
        EXPECT_FALSE(in.key_held(bad));
        EXPECT_FALSE(in.key_pressed(bad));
    }
    // A remap with either side out of range changes nothing, so z still acts as z below and gives
    // its one event.
    in.remap(-5, key::z);
    in.remap(key::z, 999);
    in.key_down(key::z);
    EXPECT_TRUE(in.key_held(key::z));
    EXPECT_TRUE(in.key_events().size() == 1u);
}

// The remap applies before anything is recorded: the held state, the event and last_key all name
// the target, and the raw key leaves no trace.
TEST(InputRemap, RawKeyActsAsItsTarget) {
    Input in;
    in.remap(key::a, key::left);
    in.key_down(key::a);
    EXPECT_TRUE(in.key_held(key::left));
    EXPECT_FALSE(in.key_held(key::a));
    EXPECT_EQ(in.key_events().front().key, key::left);
    EXPECT_EQ(in.last_key(), key::left);
    in.key_up(key::a);
    EXPECT_TRUE(in.key_released(key::left));
}

// The target is fixed when the key goes down. Were it looked up again on release, the cleared
// table would send the release to a, and left would stay held with nothing to let it go.
TEST(InputRemap, ReleaseGoesToTheKeyItWasPressedAsAfterTheTableChanges) {
    Input in;
    in.remap(key::a, key::left);
    in.key_down(key::a);
    in.clear_remap();
    in.key_up(key::a);
    EXPECT_FALSE(in.key_held(key::left));
    EXPECT_TRUE(in.key_released(key::left));
    EXPECT_FALSE(in.key_released(key::a));
    in.end_frame();
    // A fresh press does use the current table, so a is itself again.
    in.key_down(key::a);
    EXPECT_TRUE(in.key_held(key::a));
}

TEST(InputRemap, SeveralKeysOnOneTargetHoldItUntilTheLastIsLetGo) {
    // Phones send many keys to one key that nothing handles while a pad is chosen.
    Input in;
    in.remap(key::z, key::digit(1));
    in.remap(key::x, key::digit(1));
    in.key_down(key::z);
    in.key_down(key::x);
    in.key_up(key::z);
    EXPECT_TRUE(in.key_held(key::digit(1)));
    // Only the first press is an event. The second key joined a target already down, and letting
    // go of z leaves x holding it.
    EXPECT_EQ(in.key_events().size(), 1u);
    in.key_up(key::x);
    EXPECT_FALSE(in.key_held(key::digit(1)));
    // The second event is the release that came with the last key.
    EXPECT_EQ(in.key_events().size(), 2u);
}

// Events report changes of connection, so connecting a known slot again or disconnecting a lost
// one adds none.
TEST(InputGamepads, ConnectAndDisconnectReportFoundAndLost) {
    Input in;
    in.gamepad_connect(2, "Pad Two");
    EXPECT_TRUE(in.gamepad_connected(2));
    EXPECT_EQ(in.gamepad_description(2), "Pad Two");
    EXPECT_EQ(in.gamepad_count(), 1);
    ASSERT_EQ(in.gamepad_events().size(), 1u);
    EXPECT_EQ(in.gamepad_events()[0].slot, 2);
    EXPECT_TRUE(in.gamepad_events()[0].found);
    in.end_frame();
    EXPECT_TRUE(in.gamepad_events().empty());

    // The earlier events were cleared by end_frame, so any event seen here would come from this
    // second connect.
    in.gamepad_connect(2, "Pad Two again");  // renewed, not found twice
    EXPECT_TRUE(in.gamepad_events().empty());
    in.gamepad_disconnect(2);
    in.gamepad_disconnect(2);
    ASSERT_EQ(in.gamepad_events().size(), 1u);
    EXPECT_FALSE(in.gamepad_events()[0].found);
    EXPECT_FALSE(in.gamepad_connected(2));
    EXPECT_EQ(in.gamepad_description(2), "");
    EXPECT_EQ(in.gamepad_count(), 0);
}

TEST(InputGamepads, ButtonEdgesLastOneFrameAndHoldLasts) {
    Input in;
    in.gamepad_connect(0, "pad");
    in.gamepad_button(0, 0, true);
    EXPECT_TRUE(in.gamepad_pressed(0, 0));
    EXPECT_TRUE(in.gamepad_held(0, 0));
    in.end_frame();
    EXPECT_FALSE(in.gamepad_pressed(0, 0));
    EXPECT_TRUE(in.gamepad_held(0, 0));
    in.gamepad_button(0, 0, false);
    EXPECT_TRUE(in.gamepad_released(0, 0));
    EXPECT_FALSE(in.gamepad_held(0, 0));
    // Slot 1 never had a pad, and asking about it is allowed: it reads as not held.
    EXPECT_FALSE(in.gamepad_held(1, 0));
}

TEST(InputGamepads, LostPadReadsIdleAndUnknownSlotsAreIgnored) {
    Input in;
    in.gamepad_connect(1, "pad");
    in.gamepad_button(1, 3, true);
    in.gamepad_axis(1, 0, -0.75);
    EXPECT_DOUBLE_EQ(in.gamepad_axis_value(1, 0), -0.75);
    // The pad goes away with a button down and an axis pushed, and no release or centring will
    // follow. Disconnecting must therefore clear both, or the game would see them held for good.
    in.gamepad_disconnect(1);
    EXPECT_FALSE(in.gamepad_held(1, 3));
    EXPECT_EQ(in.gamepad_axis_value(1, 0), 0.0);

    // Input for an unconnected slot is dropped and does not connect it.
    in.gamepad_button(4, 0, true);  // never connected
    EXPECT_FALSE(in.gamepad_held(4, 0));
    for (int bad : {-1, 8, 1000}) {
        in.gamepad_connect(bad, "ghost");
        EXPECT_FALSE(in.gamepad_connected(bad));
    }
    EXPECT_EQ(in.gamepad_count(), 0);
    // No end_frame runs in this test, so the list still holds everything since the start.
    EXPECT_TRUE(in.gamepad_events().size() == 2u);  // found and lost of slot 1 only
}

// Values are limited to the range from -1 to 1: 3.0 reads 1.0 and -7.0 reads -1.0.
TEST(InputGamepads, AxesAreClampedAndNotANumberReadsZero) {
    Input in;
    in.gamepad_connect(0, "pad");
    in.gamepad_axis(0, 1, 3.0);
    EXPECT_EQ(in.gamepad_axis_value(0, 1), 1.0);
    in.gamepad_axis(0, 1, -7.0);
    EXPECT_EQ(in.gamepad_axis_value(0, 1), -1.0);
    // Not-a-number compares false with every limit, so plain clamping comparisons could let it
    // through. The axis was at -1.0 before, so reading 0.0 shows that the value was replaced, not
    // ignored.
    in.gamepad_axis(0, 1, std::nan(""));
    EXPECT_EQ(in.gamepad_axis_value(0, 1), 0.0);
    in.gamepad_axis(0, 99, 0.5);
    in.gamepad_button(0, 99, true);
    EXPECT_EQ(in.gamepad_axis_value(0, 99), 0.0);
    EXPECT_FALSE(in.gamepad_held(0, 99));
}

// The position belongs to no frame: it stays through end_frame and both button changes until the
// next move.
TEST(InputMouse, ButtonsHaveEdgesAndPositionStays) {
    Input in;
    in.mouse_move(120.5, 33.0);
    in.mouse_button(engine::mouse_button_id::left, true);
    EXPECT_TRUE(in.mouse_pressed(engine::mouse_button_id::left));
    in.end_frame();
    EXPECT_TRUE(in.mouse_held(engine::mouse_button_id::left));
    EXPECT_FALSE(in.mouse_pressed(engine::mouse_button_id::left));
    in.mouse_button(engine::mouse_button_id::left, false);
    EXPECT_TRUE(in.mouse_released(engine::mouse_button_id::left));
    EXPECT_EQ(in.mouse_x(), 120.5);
    EXPECT_EQ(in.mouse_y(), 33.0);
    in.mouse_button(42, true);
    EXPECT_FALSE(in.mouse_held(42));
}

// One call serves for press, move and release. A down call for a point already down is a move: it
// updates the position and gives no new press.
TEST(InputTouch, PointsPressMoveAndRelease) {
    Input in;
    in.touch(4, true, 10, 20);
    EXPECT_TRUE(in.touch_pressed(4));
    in.end_frame();
    in.touch(4, true, 15, 25);  // a move
    EXPECT_FALSE(in.touch_pressed(4));
    EXPECT_TRUE(in.touch_held(4));
    EXPECT_EQ(in.touch_x(4), 15);
    // The release carries a position as well, and it is kept: y reads 26 after the finger has
    // gone.
    in.touch(4, false, 16, 26);
    EXPECT_TRUE(in.touch_released(4));
    EXPECT_FALSE(in.touch_held(4));
    EXPECT_EQ(in.touch_y(4), 26);
}

TEST(InputTouch, PointsOutOfRangeAreIgnored) {
    Input in;
    for (int bad : {-1, 5, 64}) {
        in.touch(bad, true, 1, 2);
        EXPECT_FALSE(in.touch_held(bad));
        EXPECT_FALSE(in.touch_pressed(bad));
        EXPECT_EQ(in.touch_x(bad), 0.0);
    }
    // Checks that no refused index ended up in one of the valid points.
    for (int p = 0; p < Input::touch_points; ++p) EXPECT_FALSE(in.touch_held(p));
}

}  // namespace
