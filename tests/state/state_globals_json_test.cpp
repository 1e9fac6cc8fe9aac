// globals_json(): every dumped line of the globals list by its name, with its shape (tables and
// lists as arrays, maps as objects) and its value.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/achievements.hpp"
#include "startup/boot.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/globals_game.hpp"
#include "state/globals_json.hpp"
#include "state/state_fixture.hpp"

namespace {

using game::global;
using game::globals::Kind;
using game::globals::Shown;
using game::globals::When;

// Fills the shared `global` state, dumps it with game::globals_json() and checks the JSON from two
// sides: the fields themselves and the list they are declared in. Expected values come from
// values_json or are written out in the test, while the expected set of names comes from walking
// GlobalsList. Tables are written only after the calls that size them, because a table drops a
// write outside its cells.
class StateGlobalsJson : public testing_support::StateTest {};

TEST_F(StateGlobalsJson, NamesEveryGlobalWithItsShape) {
    game::inic_globals();
    game::carga();
    game::init_achievements();
    // The last cell is the one marked, so back() below shows at once that the dump keeps the whole
    // length and the order of the cells.
    global.cofre[global.cofres - 1] = 1;
    global.list_human = {"Ana"};
    const auto j = game::globals_json();
    // The new-game values are worked out from the list against the current state, so a changed
    // starting value for HP or objeto needs no edit here.
    const auto given = game::globals::values_json<game::GlobalsList>(global, game::RunningSystem{},
                                                                     When::NEW_GAME);
    EXPECT_EQ(j.at("HP"), given.at("HP"));
    ASSERT_TRUE(j.at("cofre").is_array());
    EXPECT_EQ(j.at("cofre").size(), std::size_t(global.cofres));
    EXPECT_EQ(j.at("cofre").back(), 1);
    EXPECT_EQ(j.at("objeto"), given.at("objeto"));
    EXPECT_EQ(j.at("list_human"), nlohmann::json::array({"Ana"}));
    ASSERT_TRUE(j.at("keyjoy").is_object());
    EXPECT_EQ(j.at("keyjoy").at("jk_info"), 9);
    // keyjoyR is the mirror of keyjoy: the button number, as text, is the key and the action name
    // the value.
    EXPECT_EQ(j.at("keyjoyR").at("9"), "jk_info");
    EXPECT_TRUE(j.at("dungeon_map").is_object());
    EXPECT_EQ(j.at("steam_ach")[37], "ACH_FEATHERS");
    EXPECT_EQ(j.at("steam_achs"), game::kAchievementCount);
    for (const char* name : {"ataque_s", "mus_monster_intentos", "trajeDadad", "descubierta",
                             "llaves", "st_lang_x", "list_varaz"})
        EXPECT_TRUE(j.at(name).is_array()) << name;
    for (const char* name : {"monsterTree", "dungeon_map_data", "suites_tree", "text_sys"})
        EXPECT_TRUE(j.at(name).is_object()) << name;
    for (const char* name : {"mos_version", "st_lang", "current_floor"})
        EXPECT_TRUE(j.at(name).is_string()) << name;
}

TEST_F(StateGlobalsJson, HoldsEveryLineOfTheListButTheUndumpedOnes) {
    std::set<std::string> dumped, undumped;
    game::GlobalsList::visit(global, game::PlainDesktop{}, [&](const auto& e, const auto&) {
        // Decided at compile time, so e.shown is read only on lines of kind Own; a line of another
        // kind is always expected in the dump.
        if constexpr (game::globals::kind_of<decltype(e)> == Kind::Own) {
            if (e.shown == Shown::UNDUMPED) {
                undumped.insert(e.name);
                return;
            }
        }
        dumped.insert(e.name);
    });
    std::set<std::string> keys;
    const auto j = game::globals_json();
    for (const auto& [name, value] : j.items()) keys.insert(name);
    // Comparing whole sets catches both a line the dump leaves out and a key that no line
    // declares.
    EXPECT_EQ(keys, dumped);
    // Without an undumped line the loop below would pass with nothing checked.
    EXPECT_FALSE(undumped.empty());
    for (const auto& name : undumped) EXPECT_FALSE(keys.contains(name)) << name;
}

TEST_F(StateGlobalsJson, ShowsWhatTheFieldsHoldNow) {
    // Has to come before ataque_s[1] is written: with no cell at index 1 the 3 would be lost.
    game::carga();
    global.HP = 4;
    global.st_lang = "jp";
    global.monsterTree["bat"] = 2;
    global.ataque_s[1] = 3;
    const auto j = game::globals_json();
    EXPECT_EQ(j.at("HP"), 4);
    EXPECT_EQ(j.at("st_lang"), "jp");
    EXPECT_EQ(j.at("monsterTree").at("bat"), 2);
    EXPECT_EQ(j.at("ataque_s")[1], 3);
}

}  // namespace
