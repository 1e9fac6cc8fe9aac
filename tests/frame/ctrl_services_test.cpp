// The per-room services the controller leans on: the Resizer that lasts one room, the input
// translator's fields and the touch pad that only phones make.
#include <gtest/gtest.h>

#include "frame/ctrl_fixture.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/resizer.hpp"

using testing_support::CtrlTest;

namespace {

// Runs the small services of a room one at a time on the headless runtime. Time-driven behaviour
// is reached by setting an alarm and stepping frames, and device-driven behaviour by pretending
// another system. Where a routine should change something, the test first sets a value that
// differs from the expected one, so doing nothing would fail.
TEST_F(CtrlTest, ResizerLastsOneRoomAndReopensItsGatesMeanwhile) {
    add_room(1, 960, 480);
    game::Resizer& r = rt().create<game::Resizer>(0, 0);
    r.boom = 0;
    r.alarm[game::Resizer::kReopenBoom] = 3;
    const engine::InstanceId id = r.id();
    frames(3);
    EXPECT_EQ(r.boom, 1);
    rt().goto_room(1);
    frames(1);
    ASSERT_EQ(rt().room(), 1);
    // Looked up by id, because the reference r must not be used once the room change has removed
    // the instance.
    EXPECT_EQ(rt().get<game::Resizer>(id), nullptr);
}

TEST_F(CtrlTest, TranslatorStartsWithNoPadAndCheckGamepadResetsFields) {
    game::GamePadMaper& m = rt().create<game::GamePadMaper>(0, 0);
    EXPECT_EQ(m._gamepad, 0);
    EXPECT_EQ(m.gpagn, -1);
    EXPECT_EQ(m._joystick, 0);
    EXPECT_FALSE(m.persistent) << "one per room: each room derives the active pad again";
    // Starts from values other than the reset ones, so that -1, 0 and 0 below can come only from
    // the call.
    game::PadFields f{3, 1, 1};
    game::check_gamepad(f);
    EXPECT_EQ(f.gpagn, -1);
    EXPECT_EQ(f._gamepad, 0);
    EXPECT_EQ(f._joystick, 0);
}

TEST_F(CtrlTest, TouchPadIsMadeOnlyOnPhonesWithoutAPad) {
    const engine::KindId pad = testing_support::kind_or_plain("objScreenPad");
    game::create_gpad();
    EXPECT_EQ(rt().count(pad), 0) << "desktop";
    game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
    // A pad number of 0 already counts as a pad; -1 below means there is none.
    game::global.bt_gamepad = 0;
    game::create_gpad();
    EXPECT_EQ(rt().count(pad), 0) << "phone with a pad";
    game::global.bt_gamepad = -1;
    EXPECT_EQ(game::dvs_is_mobile_new(), 1);
    game::create_gpad();
    // The second call must find the pad that is already there, so the count stays at 1.
    game::create_gpad();
    EXPECT_EQ(rt().count(pad), 1);
}

}  // namespace
