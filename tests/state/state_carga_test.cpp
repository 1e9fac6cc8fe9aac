// carga(): every new-game line of the globals list given, the settings file surviving the reset,
// the visited dungeon rooms emptied, and that running it again leaves one fresh copy of
// everything.
#include <gtest/gtest.h>

#include "engine/data/random.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/globals_game.hpp"
#include "state/state_fixture.hpp"

namespace {

using game::global;
using testing_support::StateTest;

// Uses the fixture as it is, so each test starts from the declared globals with no settings file
// in the save area.
class StateCarga : public StateTest {};

TEST_F(StateCarga, GivesEveryNewGameLineOfTheListItsValue) {
    // Must come before carga(): a line that the reset forgets then keeps its odd value and fails
    // the comparison, instead of passing because it was right already.
    testing_support::dirty_every_global();
    game::carga();
    testing_support::expect_list_values_given(game::globals::When::NEW_GAME);
}

TEST_F(StateCarga, MusicOffInTheSettingsFileStaysOff) {
    // Two lines are enough to set music and effects. If the new-game values were given after the
    // file is read, both would be back on.
    write_number_lines("config/config", {"0", "0"});
    game::carga();
    EXPECT_EQ(global.musica, 0);
    EXPECT_EQ(global.FX, 0);
}

TEST_F(StateCarga, WithoutASettingsFileSoundIsOn) {
    global.musica = 0;
    global.FX = 0;
    game::carga();
    EXPECT_EQ(global.musica, 1);
    EXPECT_EQ(global.FX, 1);
    EXPECT_EQ(global.smooth_enabled, 0);
}

TEST_F(StateCarga, KeepsStartUpGlobalsKillMemoryAndGloryMode) {
    // Each value is set away from its start so that a reset would show. These belong to the
    // program's start or to the player's record, and a new game must leave them.
    global.monsterTree["bat"] = 2;
    global.modopain = 1;
    global.ok = 1;
    global.muerto = 1;
    global.bt_gamepad = 3;
    global.keyjoy["jk_pausa"] = 7;
    game::carga();
    EXPECT_EQ(global.monsterTree.size(), 1u);
    EXPECT_EQ(global.modopain, 1);
    EXPECT_EQ(global.ok, 1);
    EXPECT_EQ(global.muerto, 1);
    EXPECT_EQ(global.bt_gamepad, 3);
    EXPECT_EQ(global.keyjoy["jk_pausa"], 7);
}

TEST_F(StateCarga, RunningAgainReplacesListsAndMapsWithOneFreshCopy) {
    game::carga();
    global.list_varaz = {"a", "b"};
    global.list_human = {"c"};
    global.dungeon_map["3_4"] = 1;
    global.cofre[10] = 1;
    game::carga();
    EXPECT_TRUE(global.list_varaz.empty());
    EXPECT_TRUE(global.list_human.empty());
    EXPECT_TRUE(global.dungeon_map.empty());
    // The chest table has to be rebuilt at its full size, not just emptied, because index 10 is
    // read on the next line.
    EXPECT_EQ(global.cofre.size(), global.cofres);
    EXPECT_EQ(global.cofre[10], 0);
}

TEST_F(StateCarga, ForgetsTheVisitedDungeonRooms) {
    global.dungeon_map["old"] = 1;
    game::carga();
    EXPECT_TRUE(global.dungeon_map.empty());
}

TEST_F(StateCarga, LeavesAnExplicitlySeededRunAlone) {
    game::carga();
    const auto a = rt().random().next();
    // Back to the seed the run began with. If carga() reseeded from something that changes between
    // calls, the number drawn after it would not match the first one.
    rt().random().seed(rt().config().seed);
    game::carga();
    EXPECT_EQ(rt().random().next(), a);
}

TEST_F(StateCarga, OnTheConsoleTheSettingsFileIsNotRead) {
    // Comes first, because both carga() and the expected values further down depend on the running
    // system.
    game::pretend_system_for_tests(game::OsKind::XboxOne, game::DeviceKind::Console);
    write_number_lines("config/config", {"0", "0"});
    game::carga();
    // The expected values are computed from the list and not written out here, so the test stays
    // right when the list changes.
    const auto given = game::globals::values_json<game::GlobalsList>(global, game::RunningSystem{},
                                                                     game::globals::When::NEW_GAME);
    EXPECT_EQ(global.musica, given.at("musica"));
    EXPECT_EQ(global.FX, given.at("FX"));
}

}  // namespace
