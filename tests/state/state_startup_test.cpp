// inic_globals(): every start-up line of the globals list given, the language picked from the
// system, the touch-mode branch, the default gamepad maps, and that a second start leaves one
// copy of each map.
#include <gtest/gtest.h>

#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/globals_game.hpp"
#include "state/globals_json.hpp"
#include "state/state_fixture.hpp"

namespace {

using game::global;
using game::globals::When;
using testing_support::ScopedEnv;
using testing_support::StateTest;

class StateStartup : public StateTest {};

TEST_F(StateStartup, GivesEveryStartUpLineOfTheListItsValue) {
    testing_support::dirty_every_global();
    game::inic_globals();
    testing_support::expect_list_values_given(When::START);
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

// The start-up lines' values on this system and on a plain desktop.
struct StartValues {
    nlohmann::json here, desktop;
};
StartValues start_values() {
    return {
        game::globals::values_json<game::GlobalsList>(global, game::RunningSystem{}, When::START),
        game::globals::values_json<game::GlobalsList>(global, game::PlainDesktop{}, When::START)};
}

TEST_F(StateStartup, TouchModeOnPhonesRaisesVolumesAndLeavesPadsUnused) {
    game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
    game::inic_globals();
    const auto [touch, desktop] = start_values();
    const auto j = game::globals_json();
    for (const char* name : {"bgvolume", "fxvolume", "jgamepad"})
        EXPECT_EQ(j.at(name), touch.at(name)) << name;
    EXPECT_GT(global.bgvolume, desktop.at("bgvolume"));
    EXPECT_EQ(global.fxvolume, global.bgvolume);
    EXPECT_LT(global.jgamepad, desktop.at("jgamepad"));
}

// The volumes ask for touch mode before the pad is set back to "not asked", the pad setting
// after: a phone that had a pad chosen in the run before keeps the desktop volumes this start
// and still leaves pads unused.
TEST_F(StateStartup, OnAPhoneThePadOfTheRunBeforeDecidesTheVolumesOnly) {
    game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
    global.bt_gamepad = 3;
    game::inic_globals();
    const auto [touch, desktop] = start_values();
    EXPECT_EQ(global.bgvolume, desktop.at("bgvolume"));
    EXPECT_EQ(global.fxvolume, desktop.at("bgvolume"));
    EXPECT_EQ(global.jgamepad, touch.at("jgamepad"));
    EXPECT_NE(touch.at("jgamepad"), desktop.at("jgamepad"));
}

TEST_F(StateStartup, GivesTheLanguageCodeAgainFromTheLanguage) {
    game::inic_globals();
    global.lang = 0;
    EXPECT_TRUE(game::give_start_value("st_lang"));
    EXPECT_EQ(global.st_lang, global.st_lang_x[0]);
    for (const char* name : {"HP", "text_sys", "no_such_global"})
        EXPECT_FALSE(game::give_start_value(name)) << name;
}

TEST(StatePadSize, FollowsTheDisplayHeight) {
    EXPECT_EQ(game::gps_size_for_display(6), 2);
    EXPECT_EQ(game::gps_size_for_display(4), 1);
    EXPECT_EQ(game::gps_size_for_display(5), 1);
    EXPECT_EQ(game::gps_size_for_display(2), 3);
}

}  // namespace
