// The device-kind tests, the phones' key remapping while a pad is chosen, and the rectangle
// test of taps.
#include "platform/device_kind.hpp"

#include <gtest/gtest.h>

#include <utility>

#include "engine/core/runtime.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "engine/runtime_fixture.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/global.hpp"
#include "state/system.hpp"

namespace {

namespace key = engine::key;
using game::OsKind;

// Fixture with one started room, in which a test chooses the system it pretends to run on.
class DeviceKinds : public testing_support::RuntimeTest {
  protected:
    DeviceKinds() {
        game::global = game::Global{};
        add_room(0);
        rt().start(0);
    }
    // The pretended system outlives the fixture as `global` does, so both are put back.
    ~DeviceKinds() override {
        game::stop_pretending_system();
        game::global = game::Global{};
    }
    // The device kind is Phone for each system, even Windows, so differing results in these tests
    // come from the system alone.
    void pretend(OsKind os) { game::pretend_system_for_tests(os, game::DeviceKind::Phone); }
    // The key that a press of `raw` holds.
    int acts_as(int raw) {
        engine::Input& in = rt().input();
        // The key is read while still held, because that is when the remapping shows. Releasing it
        // and ending the frame leaves no key down for the next call.
        in.key_down(raw);
        const int held = in.last_key();
        in.key_up(raw);
        in.end_frame();
        return held;
    }
};

TEST_F(DeviceKinds, OnlyPhonesAreMobileAndTheWorldIsNeverTapped) {
    const std::pair<OsKind, double> cases[] = {
        {OsKind::Android, 1}, {OsKind::IOS, 1}, {OsKind::Windows, 0}, {OsKind::Linux, 0}};
    for (auto [os, raw] : cases) {
        pretend(os);
        EXPECT_EQ(game::dvs_is_mobile_raw(), raw);
        EXPECT_EQ(game::dvs_is_mobile(), 0);
    }
}

TEST_F(DeviceKinds, APhoneWithAChosenPadSendsItsOwnKeysToTheKeyNobodyHandles) {
    pretend(OsKind::Android);
    // Pad index 0 is a chosen pad and -1 means none, so a test for nonzero would be wrong here.
    game::global.bt_gamepad = 0;
    game::dvs_remap_keys();
    for (int raw : {key::z, key::x, key::c, key::a, key::s, key::d, key::escape, key::enter,
                    key::backspace, key::f1, key::f6})
        EXPECT_EQ(acts_as(raw), key::digit(1)) << raw;
    EXPECT_EQ(acts_as(key::left), key::left) << "the arrows still steer";
    EXPECT_EQ(acts_as(key::f7), key::f7);
    game::global.bt_gamepad = -1;  // back in touch mode
    // The remapping follows `bt_gamepad` only when this is called, so it is called again after the
    // change.
    game::dvs_remap_keys();
    EXPECT_EQ(acts_as(key::z), key::z);
    EXPECT_EQ(acts_as(key::backspace), key::backspace);
}

TEST_F(DeviceKinds, TheRemappingIsLeftAloneOffPhones) {
    pretend(OsKind::Windows);
    game::global.bt_gamepad = 0;
    // A mapping set by hand shows whether the call touches the table: were it cleared, Q would act
    // as Q.
    rt().input().remap(key::q, key::z);
    game::dvs_remap_keys();
    EXPECT_EQ(acts_as(key::q), key::z);
    EXPECT_EQ(acts_as(key::z), key::z);
}

TEST_F(DeviceKinds, DentroIsStrictlyInsideInRoomCoordinates) {
    // The view's corner is added to the pointer: (50, 99.9) becomes (150, 139.9), just inside the
    // bottom edge at 140, while 100 lands on the edge and counts as outside.
    rt().view().x = 100;
    rt().view().y = 40;
    const struct {
        double mx, my;  // the pointer on the screen
        double inside;
    } cases[] = {
        {50, 50, 1},                  // room (150, 90)
        {0, 10, 0},                   // room (100, 50): on the left edge
        {100, 50, 0},                 // on the right edge
        {50, 0, 0},                   // room y 40, above
        {50, 99.9, 1}, {50, 100, 0},  // on the bottom edge
    };
    for (const auto& c : cases) {
        rt().input().mouse_move(c.mx, c.my);
        EXPECT_EQ(game::dentro(100, 50, 200, 140), c.inside) << c.mx << ", " << c.my;
    }
}

}  // namespace
