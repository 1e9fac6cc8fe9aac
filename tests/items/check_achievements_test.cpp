// The achievements a loaded game earns again: each condition on its own (and just short of it),
// the order of the grants, what the store already holds, and the systems that grant nothing.
#include "items/check_achievements.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "engine/data/files.hpp"
#include "platform/achievement_store.hpp"
#include "platform/achievements.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/state_fixture.hpp"
#include "state/system.hpp"

namespace {

using game::global;

// Each test starts from a game set up by carga on a pretended Linux desktop, because the grants
// depend on the system. A test changes fields of global, runs check_achievements and reads the
// outcome back with granted().
class CheckAchievements : public testing_support::StateTest {
  protected:
    CheckAchievements() {
        game::pretend_system_for_tests(game::OsKind::Linux, game::DeviceKind::Desktop);
        game::carga();
        game::init_achievements();
    }
    // The numbers of the achievements the store holds, in the order they were granted.
    std::vector<int> granted() {
        // The store holds names, so each is turned back into its index in steam_ach. A name that
        // is not in the table comes out as the table's size, one past the last achievement, and so
        // spoils the comparison instead of being dropped.
        std::vector<int> numbers;
        for (const auto& name : game::store_held()) {
            const auto& names = global.steam_ach.cells();
            numbers.push_back(int(std::find(names.begin(), names.end(), name) - names.begin()));
        }
        return numbers;
    }
    // Both ends are included: 0 to 6 fills seven entries and 0 to 5 fills six, which puts the
    // portal cases on either side of their limit.
    static void set_all(game::Table<double>& t, int from, int to, double v = 1) {
        for (int i = from; i <= to; ++i) t[i] = v;
    }
};

// The expected lists are in the order of granting, not sorted, so the ten races end in 12, 11, 19,
// 21, 20. Several limits are tried from both sides, as with souls, where seven give nothing and
// eight give 18.
TEST_F(CheckAchievements, EachConditionGrantsItsAchievementsAndNothingJustShortOfIt) {
    const struct {
        const char* what;
        std::function<void()> set;
        std::vector<int> granted;
    } cases[] = {
        {"a new game", [] {}, {}},
        {"bracelet 3", [] { global.brazalete = 3; }, {1, 2, 3}},
        {"bracelet 6", [] { global.brazalete = 6; }, {1, 2, 3, 4, 5, 6}},
        {"an orb in the second slot", [] { global.ataque_s[1] = 4; }, {0}},
        {"all seven portals", [] { set_all(global.portal, 0, 6); }, {37}},
        {"six portals", [] { set_all(global.portal, 0, 5); }, {}},
        {"souls given up (yes)",
         [] { global.puzzle[251] = 1, global.objeto[20] = 0; },
         {18, 43, 45}},
        {"souls kept (no)", [] { global.puzzle[251] = 1, global.objeto[20] = 3; }, {18, 43, 44}},
        {"seven souls", [] { global.objeto[20] = 7; }, {}},
        {"eight souls", [] { global.objeto[20] = 8; }, {18}},
        {"seven oneiric objects", [] { global.oniricos = 7; }, {33}},
        {"eight oneiric objects", [] { global.oniricos = 8; }, {13, 33}},
        {"eleven pearls", [] { global.objeto[19] = 11; }, {}},
        {"twelve pearls", [] { global.objeto[19] = 12; }, {15}},
        {"the pearls' flag", [] { global.puzzle[230] = 1; }, {15}},
        {"39 candies", [] { global.objeto[15] = 39; }, {}},
        {"the candies' flag", [] { global.puzzle[144] = 1; }, {16}},
        {"45 truffles", [] { global.objeto[16] = 45; }, {35}},
        {"trade step 9", [] { global.cambios = 9; }, {}},
        {"trade step 10", [] { global.cambios = 10; }, {17}},
        {"the races", [] { set_all(global.mus_raza, 0, 9); }, {7, 8, 9, 10, 12, 11, 19, 21, 20}},
        {"four monster kinds", [] { set_all(global.mus_monster, 0, 3); }, {}},
        {"five monster kinds", [] { set_all(global.mus_monster, 0, 4); }, {23}},
        {"24 monster kinds", [] { set_all(global.mus_monster, 0, 23); }, {23, 24, 25}},
        {"the last kind alone", [] { global.mus_monster[27] = 1; }, {42}},
        {"nine of the ten orbs",
         [] {
             // Entry 22 is the one left out.
             for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 21}) global.objeto[i] = 1;
         },
         {}},
        {"the ten orbs",
         [] {
             for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 21, 22}) global.objeto[i] = 1;
         },
         {32}},
        {"suits 1 to 7", [] { set_all(global.trajeDadad, 1, 7); }, {49, 48, 50}},
        {"suits 1 to 6", [] { set_all(global.trajeDadad, 1, 6); }, {49, 48}},
        {"the book, the VIP, the museum, the mansion",
         [] {
             global.puzzle[260] = global.puzzle[264] = global.puzzle[263] = global.puzzle[291] = 1;
         },
         {14, 29, 38, 51}},
    };
    for (const auto& c : cases) {
        // The store is emptied before carga, so neither the grants nor the fields of the previous
        // case count for this one.
        files().remove(game::kAchievementsFile);
        game::carga();
        c.set();
        game::check_achievements();
        EXPECT_EQ(granted(), c.granted) << c.what;
    }
}

// Sets the conditions together, in an order unlike that of the grants, so the list shows the order
// check_achievements itself follows. Achievement 44 cannot be in it: 44 and 45 are two outcomes of
// one choice, told apart by whether objeto[20] is above zero.
TEST_F(CheckAchievements, GrantsComeInTheGamesOrder) {
    global.ataque_s[0] = 0;
    global.brazalete = 6;
    set_all(global.mus_raza, 0, 9);
    global.oniricos = 8;
    for (int flag : {260, 230, 144, 251, 264, 141, 263, 291}) global.puzzle[flag] = 1;
    global.cambios = 10;
    set_all(global.mus_monster, 0, 27);
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 21, 22}) global.objeto[i] = 1;
    set_all(global.portal, 0, 6);
    global.objeto[20] = 0;
    set_all(global.trajeDadad, 0, 7);
    game::check_achievements();
    EXPECT_EQ(granted(), (std::vector<int>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 11, 19,
                                           21, 20, 13, 14, 15, 16, 17, 18, 23, 24, 25, 29, 32, 33,
                                           35, 37, 38, 42, 41, 40, 39, 43, 45, 49, 48, 50, 51}));
}

// Bracelet 3 is worth 1, 2 and 3. With 2 already granted by hand, the first check adds 1 and 3
// behind it and the second adds nothing; a repeated grant would show as an extra number.
TEST_F(CheckAchievements, WhatTheStoreHoldsIsNotGrantedAgain) {
    game::achieve(2);
    global.brazalete = 3;
    game::check_achievements();
    game::check_achievements();
    EXPECT_EQ(granted(), (std::vector<int>{2, 1, 3}));
}

// The file must be missing, not just empty, so nothing before the last line may write it, the
// set-up's init_achievements included. On the desktop, bracelet 6 would grant six achievements.
TEST_F(CheckAchievements, PhonesAndTheConsoleGrantNothingAfterALoad) {
    global.brazalete = 6;
    for (auto os : {game::OsKind::Android, game::OsKind::IOS, game::OsKind::XboxOne}) {
        game::pretend_system_for_tests(os, game::DeviceKind::Desktop);
        game::check_achievements();
    }
    EXPECT_FALSE(files().exists(game::kAchievementsFile));
}

}  // namespace
