// The layout's pad buttons and the controls screen's labels, for global.gpad_config.
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime_fixture.hpp"
#include "platform/buttons.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/global.hpp"
#include "state/system.hpp"

namespace {

namespace b = game::pad_button;

// The tests set global.gpad_config, let the layout functions fill the fields of a plain struct,
// and compare them with the expected pad buttons or label keys. The two functions differ on a
// phone: the buttons switch to layout two whatever the setting says, while the labels keep
// following the setting. Globals and the pretended system are reset around each test.
struct LayoutFields {
    int gpd_bt_spell_A = -1, gpd_bt_spell_B = -1, gpd_bt_menu = -1, gpd_bt_pause = -1,
        gpd_bt_info = -1;
};
struct LabelFields {
    // The labels start empty, so a field that the call leaves out shows up as a mismatch.
    std::string strcx_A_, strcx_X_, strcx_Y_, strcx_B_, strcx_P_, strcx_S_;
};

class ButtonsConfig : public testing_support::RuntimeTest {
  protected:
    ButtonsConfig() { game::global = game::Global{}; }
    ~ButtonsConfig() override {
        game::stop_pretending_system();
        game::global = game::Global{};
    }
};

TEST_F(ButtonsConfig, GetButtonsConfigFollowsTheLayoutAndAPhoneTakesLayoutTwo) {
    LayoutFields f;
    game::global.gpad_config = 3;
    game::get_buttons_config(f);
    EXPECT_EQ(f.gpd_bt_spell_A, b::x);
    EXPECT_EQ(f.gpd_bt_spell_B, b::b);
    EXPECT_EQ(f.gpd_bt_menu, b::y);
    EXPECT_EQ(f.gpd_bt_pause, b::start);
    EXPECT_EQ(f.gpd_bt_info, b::select);
    game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
    // The setting is still 3, yet the phone's answer differs: spell A moves from x to b and the
    // menu from y to x.
    game::get_buttons_config(f);
    EXPECT_EQ(f.gpd_bt_spell_A, b::b);
    EXPECT_EQ(f.gpd_bt_menu, b::x);
}

TEST_F(ButtonsConfig, LabelsFollowTheLayoutAloneOnAPhoneToo) {
    // The controls screen's texts come with the title; a key stands for its own missing text.
    testing_support::expect_misses(engine::Miss::Text, 12);
    game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
    // Two calls with six labels each, and no texts loaded, make the 12 misses announced above.
    LabelFields l;
    game::global.gpad_config = 1;
    game::get_buttons_config_text(l);
    EXPECT_EQ(l.strcx_A_, "acc_cf_aceptar");
    EXPECT_EQ(l.strcx_X_, "acc_cf_info");
    EXPECT_EQ(l.strcx_Y_, "acc_cf_spell2");
    EXPECT_EQ(l.strcx_B_, "acc_cf_spell1");
    EXPECT_EQ(l.strcx_P_, "acc_cf_pause");
    EXPECT_EQ(l.strcx_S_, "acc_cf_inventory");
    game::global.gpad_config = 3;
    // The same struct is filled again, so labels from layout 1 must be overwritten.
    game::get_buttons_config_text(l);
    EXPECT_EQ(l.strcx_X_, "acc_cf_spell1");
    EXPECT_EQ(l.strcx_Y_, "acc_cf_inventory");
    EXPECT_EQ(l.strcx_B_, "acc_cf_spell2");
}

}  // namespace
