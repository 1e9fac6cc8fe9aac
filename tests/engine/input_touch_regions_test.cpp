// Touch regions hold real keys while a finger is on them, and a quiet hold holds a key with no
// event of its own.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.hpp"

namespace {

using engine::Input;
using engine::KeyEvent;
namespace key = engine::key;

// The region spans x from 100 to 140 and y from 50 to 70. Each touch call is tested against it, so
// a finger sliding across the border presses or releases the key just as lifting does.
TEST(TouchRegions, AFingerOnTheRegionHoldsItsKeyWithTheKeyboardsEvents) {
    Input in;
    const int a = in.add_touch_region(100, 50, 40, 20, key::z);
    in.touch(0, true, 110, 60);
    EXPECT_TRUE(in.key_held(key::z));
    EXPECT_TRUE(in.key_pressed(key::z));
    EXPECT_TRUE(in.touch_region_held(a));
    in.end_frame();
    in.touch(0, true, 120, 65);  // moves inside: nothing new
    EXPECT_TRUE(in.key_events().empty());
    // At x = 150 the finger is past the right edge but still on the screen; leaving the region
    // alone is enough to let go.
    in.touch(0, true, 150, 65);  // slides off
    EXPECT_FALSE(in.key_held(key::z));
    EXPECT_TRUE(in.key_released(key::z));
    in.touch(0, true, 139, 65);   // slides back on
    in.touch(0, false, 139, 65);  // lifted
    // The first press is missing because end_frame cleared it. What remains is the slide off, the
    // slide back on and the lift, all in one frame.
    const std::vector<KeyEvent> expected{{key::z, false}, {key::z, true}, {key::z, false}};
    EXPECT_EQ(in.key_events(), expected);
}

// A point is inside when 100 <= x < 140 and 50 <= y < 70, so two regions side by side never both
// claim the edge they share.
TEST(TouchRegions, LeftAndTopEdgesAreInsideRightAndBottomOutside) {
    struct Case {
        double x, y;
        bool inside;
    };
    const Case cases[] = {
        {100, 50, true},  {139.9, 69.9, true}, {140, 60, false},
        {110, 70, false}, {99.9, 60, false},   {110, 49.9, false},
    };
    for (const Case& c : cases) {
        // A new Input for each case keeps a key held by one point from passing the next.
        Input in;
        in.add_touch_region(100, 50, 40, 20, key::z);
        in.touch(3, true, c.x, c.y);
        EXPECT_EQ(in.key_held(key::z), c.inside) << c.x << ", " << c.y;
    }
}

// Four holders share the key: fingers 0 and 1 on the first region, finger 2 on the second, and the
// keyboard. Each must be tracked apart, or lifting finger 0 would drop the key under finger 1.
TEST(TouchRegions, TheKeyStaysDownUntilTheLastFingerOrKeyLetsGo) {
    Input in;
    in.add_touch_region(0, 0, 50, 50, key::x);
    in.add_touch_region(60, 0, 50, 50, key::x);  // two buttons of one key
    in.touch(0, true, 10, 10);
    in.touch(1, true, 20, 20);
    in.touch(2, true, 70, 10);
    in.key_down(key::x);
    in.touch(0, false, 10, 10);
    in.touch(2, false, 70, 10);
    in.key_up(key::x);
    EXPECT_TRUE(in.key_held(key::x)) << "finger 1 still holds the first button";
    in.touch(1, false, 20, 20);
    EXPECT_FALSE(in.key_held(key::x));
    // Only the first holder to come and the last to go make events; the changes between them are
    // silent.
    const std::vector<KeyEvent> expected{{key::x, true}, {key::x, false}};
    EXPECT_EQ(in.key_events(), expected);
}

// Adding a region checks the fingers already down, so a button that appears under a resting finger
// works without a new touch.
TEST(TouchRegions, ARegionAddedUnderAFingerGoesDownAndARemovedOneLetsGo) {
    Input in;
    in.touch(4, true, 5, 5);
    const int id = in.add_touch_region(0, 0, 10, 10, key::enter);
    EXPECT_TRUE(in.key_held(key::enter));
    // The finger is still down here, so removal itself has to release the key; no later touch
    // could do it once the region is gone.
    in.remove_touch_region(id);
    EXPECT_FALSE(in.key_held(key::enter));
    EXPECT_FALSE(in.touch_region_held(id));
    in.remove_touch_region(id);  // twice is nothing
    const std::vector<KeyEvent> expected{{key::enter, true}, {key::enter, false}};
    EXPECT_EQ(in.key_events(), expected);
    in.touch(4, true, 6, 6);
    EXPECT_FALSE(in.key_held(key::enter)) << "a removed region holds nothing";
}

// A region names the key it holds directly, while the remap table changes only raw keys. A touch
// button for z thus works even while the keyboard's z is sent elsewhere.
TEST(TouchRegions, ARegionIgnoresTheRemapTable) {
    Input in;
    in.remap(key::z, key::digit(1));
    in.add_touch_region(0, 0, 10, 10, key::z);
    in.touch(0, true, 1, 1);
    EXPECT_TRUE(in.key_held(key::z));
    EXPECT_FALSE(in.key_held(key::digit(1)));
}

// A quiet hold is one more holder of the key, but its own coming and going is never reported,
// neither as an edge nor as an event.
TEST(QuietHolds, HoldAKeyWithNoEventNorEdge) {
    Input in;
    in.hold_quietly(key::up, true);
    in.hold_quietly(key::up, true);  // once is enough
    EXPECT_TRUE(in.key_held(key::up));
    EXPECT_FALSE(in.key_pressed(key::up));
    in.key_down(key::up);  // the keyboard joins: already held, so no event
    in.hold_quietly(key::up, false);
    EXPECT_TRUE(in.key_held(key::up)) << "the keyboard still holds it";
    EXPECT_TRUE(in.key_events().empty());
    in.key_up(key::up);
    EXPECT_FALSE(in.key_held(key::up));
    // The list has a release without a press: the keyboard joined a key already held, but was the
    // last to let go. Code that pairs the two must allow for this.
    const std::vector<KeyEvent> expected{{key::up, false}};
    EXPECT_EQ(in.key_events(), expected);
    in.end_frame();
    // With no other holder, a quiet hold can start and end within a frame and leave nothing to
    // see.
    in.hold_quietly(key::up, true);
    in.hold_quietly(key::up, false);
    EXPECT_FALSE(in.key_held(key::up));
    EXPECT_FALSE(in.key_released(key::up));
    EXPECT_TRUE(in.key_events().empty());
}

}  // namespace
