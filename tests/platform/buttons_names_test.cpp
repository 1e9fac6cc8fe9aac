// The key and button names of get_buttons for each input device, and the prompt line of the
// message widgets built from them.
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime_fixture.hpp"
#include "platform/buttons.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/global.hpp"
#include "state/system.hpp"
#include "state/texts.hpp"

namespace {

using game::ButtonDevice;
using game::ButtonNames;

// The tests check names at two levels: button_names gets a ButtonDevice value directly, and
// get_buttons and prompt_text work out the device from the globals, the pretended system and the
// input translator. The first level runs as a table of cases, one per device. The second changes
// the global state step by step and expects the names to follow.
struct NamesCase {
    const char* name;
    ButtonDevice device;
    const char* aceptar;
    const char* menu;
    const char* info;
    const char* cancelar;
};

class ButtonNamesFor : public ::testing::TestWithParam<NamesCase> {};

TEST_P(ButtonNamesFor, TheDeviceInUse) {
    const NamesCase c = GetParam();
    const ButtonNames b = game::button_names(c.device);
    EXPECT_EQ(b._bt_aceptar, c.aceptar);
    EXPECT_EQ(b._bt_menu, c.menu);
    EXPECT_EQ(b._bt_info, c.info);
    EXPECT_EQ(b._bt_cancelar, c.cancelar);
}

// The flags are, in order, pad, joystick, phone, console and WASD keys, then the layout number and
// whether the language is Spanish.
ButtonDevice pad(int layout) { return {true, false, false, false, false, layout, false}; }

// A phone gives pad letters even with no pad and the WASD flag set. Layout 9 doesn't exist and
// must give the same names as layout 0. On the console in Spanish, the SLECT of layout 1 becomes
// VISTA.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonNamesFor,
    ::testing::Values(
        NamesCase{"Arrows", {}, "Z", "ENTER", "S", "X"},
        NamesCase{"Wasd", {false, false, false, false, true, 0, false}, "J", "ENTER", "I", "K"},
        NamesCase{"PadLayout0", pad(0), "A", "B", "SLECT", "B"},
        NamesCase{"PadLayout1", pad(1), "A", "SLECT", "X", "B"},
        NamesCase{"PadOnConsoleInSpanish",
                  {true, false, false, true, false, 1, true},
                  "A",
                  "VISTA",
                  "X",
                  "B"},
        NamesCase{"PadOnPhone", {true, false, true, false, false, 3, false}, "A", "X", "A", "B"},
        NamesCase{
            "PhoneWithoutPad", {false, false, true, false, true, 0, false}, "A", "X", "SLECT", "B"},
        NamesCase{"PadOutsideTheLayouts", pad(9), "A", "B", "SLECT", "B"}),
    [](const ::testing::TestParamInfo<NamesCase>& p) { return std::string(p.param.name); });

TEST(ButtonNames, AJoystickNamesTheButtonNumbersOfItsLiveMap) {
    // This test has no fixture to reset the globals, so it keeps a copy of the live map and puts
    // it back at the end.
    const auto kept = game::global.keyjoy;
    // Accept shows its own number, 7, while cancel has no entry and shows the 3 of the menu.
    game::global.keyjoy = {{"jk_aceptar", 7}, {"jk_menu", 3}};
    const ButtonNames b = game::button_names({false, true, false, false, false, 0, false});
    EXPECT_EQ(b._bt_aceptar, "7");
    EXPECT_EQ(b._bt_cancelar, "3") << "cancel is the menu button";
    EXPECT_EQ(b._bt_pausa, "?") << "an action missing from the map";
    game::global.keyjoy = kept;
}

// With a single field, this struct shows that a caller may declare just the names it needs.
struct OnlyAccept {
    std::string _bt_aceptar;
};

class Prompts : public testing_support::RuntimeTest {
  protected:
    Prompts() {
        game::global = game::Global{};
        // The texts are read from the source tree, since the prompt is built from a real
        // translated line.
        game::systext_load(std::filesystem::path(ORVANE_SOURCE_DIR) / "Lang");
    }
    ~Prompts() override {
        game::stop_pretending_system();
        game::global = game::Global{};
    }
};

TEST_F(Prompts, GetButtonsReadsTheTranslatorAndFillsOnlyTheCallersFields) {
    OnlyAccept o;
    game::get_buttons(o);
    EXPECT_EQ(o._bt_aceptar, "Z");
    game::global._wasd = 1;
    game::get_buttons(o);
    EXPECT_EQ(o._bt_aceptar, "J");
    // _wasd is still 1 here, so the answer A shows that an active pad comes before the keyboard
    // choice.
    rt().create<game::GamePadMaper>(0, 0)._gamepad = 1;
    game::get_buttons(o);
    EXPECT_EQ(o._bt_aceptar, "A");
}

TEST_F(Prompts, ThePromptNamesTheAcceptKeyOrAsksForATapInTouchMode) {
    EXPECT_EQ(game::prompt_text(), "Press Z");
    game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
    EXPECT_EQ(game::prompt_text(), game::systext_get("tap"));
    game::global.bt_gamepad = 0;  // a pad chosen: no longer touch mode
    // No translator exists in this test; the A comes from the phone's own names.
    EXPECT_EQ(game::prompt_text(), "Press A");
}

}  // namespace
