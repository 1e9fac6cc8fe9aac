// inic_globals(): the start-up table, the language picked from the system, the touch-mode
// branch, the default gamepad maps, and that a second start leaves one copy of each map.
#include <gtest/gtest.h>

#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/state_fixture.hpp"

namespace {

using game::global;
using testing_support::ScopedEnv;
using testing_support::StateTest;

class StateStartup : public StateTest {};

TEST_F(StateStartup, SetsTheStartUpTable) {
    global.ok = 1;
    global.bt_gamepad = 4;
    global.mos_version = "";
    game::inic_globals();
    EXPECT_EQ(global.ok, 0);
    EXPECT_EQ(global.st_lang_x, (std::vector<std::string>{"es", "en", "jp"}));
    EXPECT_EQ(global.st_lang_total, 2);
    EXPECT_EQ(global.bgvolume, 0.85);
    EXPECT_EQ(global.fxvolume, 0.85);
    EXPECT_EQ(global.max_gpd_config, 4);
    EXPECT_EQ(global.gps_size_config, 3);
    EXPECT_EQ(global.bt_gamepad, -2);
    EXPECT_EQ(global.bt_gamepad_name, "_none_");
    EXPECT_EQ(global.jgamepad, 1);
    EXPECT_EQ(global.dhandler, -1);
    EXPECT_EQ(global.cloud_save_id, -1);
    EXPECT_EQ(global.mos_version, "1.6.14");
    EXPECT_EQ(global.myJP_font2, -1);
    EXPECT_EQ(global.trueFont4, 3);
    EXPECT_EQ(global.prefoload, -1);
    EXPECT_EQ(global.current_floor, "none");
}

TEST_F(StateStartup, PicksSpanishForSpanishCatalanAndBasqueSystems) {
    const struct {
        const char* locale;
        double lang;
        const char* code;
    } cases[] = {{"es_ES.UTF-8", 0, "es"},
                 {"ca_ES.UTF-8", 0, "es"},
                 {"eu_ES", 0, "es"},
                 {"en_GB.UTF-8", 1, "en"},
                 {"fr_FR.UTF-8", 1, "en"},
                 {"ja_JP.UTF-8", 1, "en"},
                 {"C", 1, "en"}};
    for (const auto& c : cases) {
        ScopedEnv env("LC_ALL", c.locale);
        game::inic_globals();
        EXPECT_EQ(global.lang, c.lang) << c.locale;
        EXPECT_EQ(global.st_lang, c.code) << c.locale;
    }
}

TEST_F(StateStartup, FallsBackToEnglishWhenSpanishTextsAreNotShipped) {
    ship_languages({"en"});
    ScopedEnv env("LC_ALL", "es_ES.UTF-8");
    game::inic_globals();
    EXPECT_EQ(global.lang, 1);
    EXPECT_EQ(global.st_lang, "en");
}

TEST_F(StateStartup, BuildsTheDefaultGamepadMapsAsMirrors) {
    game::inic_globals();
    const std::map<std::string, double> expected{
        {"jk_pausa", 10}, {"jk_prepag", 5}, {"jk_avpag", 6},   {"jk_cambio", 4},
        {"jk_menu", 3},   {"jk_atacar", 1}, {"jk_aceptar", 2}, {"jk_info", 9}};
    EXPECT_EQ(global.keyjoy, expected);
    ASSERT_EQ(global.keyjoyR.size(), 8u);
    EXPECT_EQ(global.keyjoyR.at("10"), "jk_pausa");
    EXPECT_EQ(global.keyjoyR.at("2"), "jk_aceptar");
}

TEST_F(StateStartup, SecondStartReplacesMapsAndListsInsteadOfAddingToThem) {
    game::inic_globals();
    global.keyjoy["extra"] = 30;
    global.keyjoyR["30"] = "extra";
    global.list_varaz = {"v"};
    global.monsterTree["m"] = 1;
    global.dungeon_map["r"] = 1;
    game::inic_globals();
    EXPECT_EQ(global.keyjoy.size(), 8u);
    EXPECT_EQ(global.keyjoyR.size(), 8u);
    EXPECT_TRUE(global.list_varaz.empty());
    EXPECT_TRUE(global.monsterTree.empty());
    EXPECT_TRUE(global.dungeon_map.empty());
}

TEST_F(StateStartup, TouchModeOnPhonesRaisesVolumesAndLeavesPadsUnused) {
    game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
    game::inic_globals();
    EXPECT_EQ(global.bgvolume, 1);
    EXPECT_EQ(global.fxvolume, 1);
    EXPECT_EQ(global.jgamepad, 0);
}

TEST(StatePadSize, FollowsTheDisplayHeight) {
    EXPECT_EQ(game::gps_size_for_display(6), 2);
    EXPECT_EQ(game::gps_size_for_display(4), 1);
    EXPECT_EQ(game::gps_size_for_display(5), 1);
    EXPECT_EQ(game::gps_size_for_display(2), 3);
}

}  // namespace
