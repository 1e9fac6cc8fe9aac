// The achievements kept on this computer: what the file's reader accepts, grants that survive a
// restart and are made once, a damaged file set aside before the next write, a failed write
// that is said, and the systems that have no such store.
#include "platform/achievement_store.hpp"

#include <gtest/gtest.h>

#include "engine/data/files.hpp"
#include "platform/achievements.hpp"
#include "state/global.hpp"
#include "state/state_fixture.hpp"
#include "state/system.hpp"

namespace {

using game::global;
using Names = std::vector<std::string>;

// The tests grant achievements by number, then read the save file itself to see what was kept. The
// fixture pretends a Linux desktop and fills the tables, because grants need both; restart() then
// swaps the runtime and resets the globals, so whatever is still held must have come from the
// file. Damaged files and failed writes are set up through the file layer, and the log is captured
// to check that the failure is told.
class AchievementStore : public testing_support::StateTest {
  protected:
    AchievementStore() {
        game::pretend_system_for_tests(game::OsKind::Linux, game::DeviceKind::Desktop);
        game::init_achievements();
    }
    std::optional<std::string> file() { return files().read_file(game::kAchievementsFile); }
    // A missing or refused file gives the list {"?"}, so it can't be mistaken for a valid file
    // that holds no achievements.
    Names held_in_file() { return game::leer_logros(file().value_or("")).value_or(Names{"?"}); }
    // A new start of the game over the same save area.
    void restart() {
        // The configuration is copied first because rt() refers to the runtime that the next line
        // destroys. The old runtime goes before the new one is made, so the two don't hold the
        // same save area at once.
        engine::RuntimeConfig cfg = rt().config();
        rt_.reset();
        rt_ = std::make_unique<engine::Runtime>(cfg);
        global = game::Global{};
        game::init_achievements();
    }
};

TEST(AchievementsFile, ReaderKeepsTheNamesInOrderOnceAndRefusesAnythingElse) {
    // An empty list is a valid answer, while nullopt means the text was refused. One wrong entry,
    // such as the 3 after a good name, refuses the whole text, but names this game doesn't know
    // are kept.
    const struct {
        const char* text;
        std::optional<Names> held;
    } cases[] = {
        {R"({"achievements": ["ACH_VIP", "ACH_BRACELET_1"]})", Names{"ACH_VIP", "ACH_BRACELET_1"}},
        {R"({"achievements": []})", Names{}},
        {R"({"achievements": ["ACH_VIP", "ACH_VIP"], "later": {"x": 1}})", Names{"ACH_VIP"}},
        {R"({"achievements": ["ACH_FROM_A_NEWER_GAME"]})", Names{"ACH_FROM_A_NEWER_GAME"}},
        {"", std::nullopt},
        {R"(["ACH_VIP"])", std::nullopt},
        {R"({"other": []})", std::nullopt},
        {R"({"achievements": "ACH_VIP"})", std::nullopt},
        {R"({"achievements": ["ACH_VIP", 3]})", std::nullopt},
        {R"({"achievements": ["ACH_VIP", "ACH_BRA)", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(game::leer_logros(c.text), c.held) << c.text;
    // A name with quotes and a comma must survive writing and reading, which fails if the writer
    // doesn't escape it.
    const Names odd{"comma, \"quote\" 1,5", "ACH_VIP"};
    EXPECT_EQ(game::leer_logros(game::texto_logros(odd)), odd);
}

TEST_F(AchievementStore, RunsWithItsStatisticsReadyAndNoUserLoggedOn) {
    EXPECT_TRUE(game::store_running());
    EXPECT_TRUE(game::store_stats_ready());
    EXPECT_FALSE(game::store_logged_on());
}

TEST_F(AchievementStore, GrantsPersistAcrossARestartAndAreRecordedOnce) {
    game::achieve(5);
    game::achieve(37);
    // The repeated grant must add no second entry; the file keeps the order of the first grants.
    game::achieve(5);
    EXPECT_EQ(held_in_file(), (Names{"ACH_BRACELET_5", "ACH_FEATHERS"}));
    const auto before = file();

    restart();
    EXPECT_TRUE(game::store_holds("ACH_BRACELET_5"));
    EXPECT_TRUE(game::store_holds("ACH_FEATHERS"));
    EXPECT_FALSE(game::store_holds("ACH_VIP"));
    // A grant already held from before the restart must leave the text of the file exactly as it
    // was.
    game::achieve(5);
    EXPECT_EQ(file(), before);
    game::achieve(29);
    EXPECT_EQ(held_in_file(), (Names{"ACH_BRACELET_5", "ACH_FEATHERS", "ACH_VIP"}));
}

TEST_F(AchievementStore, ADamagedFileCountsAsEmptyAndIsKeptAsBadBeforeTheNextWrite) {
    // The text stops in the middle of a name, as a write cut short would leave it.
    const std::string damaged = R"({"achievements": ["ACH_VIP", "ACH_BRA)";
    // The damaged text is written behind the store's back, so it takes the restart for the store
    // to read it at its start.
    ASSERT_TRUE(files().write_file(game::kAchievementsFile, damaged));
    testing::internal::CaptureStderr();
    restart();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("config/achievements is damaged"), std::string::npos) << log;
    EXPECT_TRUE(game::store_held().empty());
    EXPECT_EQ(file(), damaged);  // reading alone changes nothing

    game::achieve(3);
    EXPECT_EQ(files().read_file(game::kAchievementsDamaged), damaged);
    EXPECT_EQ(held_in_file(), Names{"ACH_BRACELET_3"});
    // The second grant must not set the file aside again: by then it is good, and moving it would
    // replace the damaged copy with a list of one name.
    game::achieve(4);
    EXPECT_EQ(files().read_file(game::kAchievementsDamaged), damaged);
    EXPECT_EQ(held_in_file(), (Names{"ACH_BRACELET_3", "ACH_BRACELET_4"}));
}

TEST_F(AchievementStore, AFailedWriteIsLoggedAndLeavesTheFileAsItWas) {
    game::achieve(1);
    const auto before = file();
    // The hook refuses the step before the rename, so the write fails while the old file is still
    // in place.
    files().set_before_rename([] { return false; });
    testing::internal::CaptureStderr();
    game::achieve(2);
    const std::string log = testing::internal::GetCapturedStderr();
    // The hook must go before the last grant, or that one would fail as well.
    files().set_before_rename(nullptr);
    EXPECT_NE(log.find("could not be written"), std::string::npos) << log;
    EXPECT_NE(log.find("ACH_BRACELET_2"), std::string::npos) << log;
    EXPECT_EQ(file(), before);
    game::achieve(2);  // not retried by itself, but the next grant of it lands
    EXPECT_EQ(held_in_file(), (Names{"ACH_BRACELET_1", "ACH_BRACELET_2"}));
}

TEST_F(AchievementStore, ADamagedFileThatCannotBeSetAsideIsNotWrittenOver) {
    ASSERT_TRUE(files().write_file(game::kAchievementsFile, "garbage"));
    // With a folder under the name for the damaged copy, the file can't be set aside. The store
    // must then give up the grant, since writing would destroy the only copy of the old content.
    ASSERT_TRUE(files().make_dir(game::kAchievementsDamaged));  // a folder stands in the way
    testing::internal::CaptureStderr();
    game::achieve(1);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("could not be kept"), std::string::npos) << log;
    EXPECT_EQ(file(), "garbage");
}

TEST_F(AchievementStore, PhonesAndTheConsoleHaveNoSuchStore) {
    // The device stays Desktop throughout, so the system alone decides that there is no store.
    for (auto os : {game::OsKind::Android, game::OsKind::IOS, game::OsKind::XboxOne}) {
        game::pretend_system_for_tests(os, game::DeviceKind::Desktop);
        EXPECT_FALSE(game::store_running());
        game::achieve(1);
    }
    EXPECT_FALSE(file().has_value());
}

TEST_F(AchievementStore, AGrantBeforeTheTablesAreFilledIsDropped) {
    // Fresh globals have empty name tables, so number 1 has no name to record and no file may
    // appear.
    global = game::Global{};
    game::achieve(1);
    EXPECT_FALSE(file().has_value());
}

}  // namespace
