// globals_json(): every global by its name, tables and lists as arrays, maps as objects.
#include <gtest/gtest.h>

#include "startup/boot.hpp"
#include "state/globals_json.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/state_fixture.hpp"
#include "platform/achievements.hpp"

namespace {

using game::global;

class StateGlobalsJson : public testing_support::StateTest {};

TEST_F(StateGlobalsJson, NamesEveryGlobalWithItsShape) {
    game::inic_globals();
    game::carga();
    game::init_achievements();
    global.cofre[619] = 1;
    global.list_human = {"Ana"};
    const auto j = game::globals_json();
    EXPECT_EQ(j.at("HP"), 15);
    EXPECT_EQ(j.at("mos_version"), "1.6.14");
    ASSERT_TRUE(j.at("cofre").is_array());
    EXPECT_EQ(j.at("cofre").size(), 620u);
    EXPECT_EQ(j.at("cofre")[619], 1);
    EXPECT_EQ(j.at("objeto")[0], -1);
    EXPECT_EQ(j.at("list_human"), nlohmann::json::array({"Ana"}));
    ASSERT_TRUE(j.at("keyjoy").is_object());
    EXPECT_EQ(j.at("keyjoy").at("jk_info"), 9);
    EXPECT_EQ(j.at("keyjoyR").at("9"), "jk_info");
    EXPECT_TRUE(j.at("dungeon_map").is_object());
    EXPECT_EQ(j.at("steam_ach")[37], "ACH_FEATHERS");
    for (const char* name : {"ataque_s", "mus_monster_intentos", "trajeDadad", "descubierta",
                             "llaves", "st_lang_x", "list_varaz"})
        EXPECT_TRUE(j.at(name).is_array()) << name;
    for (const char* name : {"monsterTree", "dungeon_map_data", "suites_tree", "text_sys"})
        EXPECT_TRUE(j.at(name).is_object()) << name;
}

}  // namespace
