// The lint over the shipped level data, and over small fixtures that show what it catches.
#include "rooms/level_lint.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using game::levels::LevelData;
using game::levels::LintReport;

std::filesystem::path shipped() {
    return std::filesystem::path(ORVANE_SOURCE_DIR) / "data" / "levels";
}

// Matches any part of the described problem, file and line prefix included. Keep the text specific
// where a test expects no match, since a short one could hit an unrelated problem.
bool mentions(const std::vector<game::levels::Problem>& ps, const std::string& text) {
    for (const auto& p : ps)
        if (game::levels::describe(p).find(text) != std::string::npos) return true;
    return false;
}

class ShippedLevels : public testing::Test {
  protected:
    // The shipped folder is loaded and linted once for the whole suite. The tests share both
    // results, so they must only read them.
    static void SetUpTestSuite() {
        data_ = new LevelData(game::levels::load_folder(shipped()));
        report_ = new LintReport(game::levels::lint(*data_));
    }
    static void TearDownTestSuite() {
        delete report_;
        delete data_;
    }
    static LevelData* data_;
    static LintReport* report_;
};
LevelData* ShippedLevels::data_ = nullptr;
LintReport* ShippedLevels::report_ = nullptr;

TEST_F(ShippedLevels, NothingFails) {
    for (const auto& p : report_->failures) ADD_FAILURE() << game::levels::describe(p);
    // The room count is pinned as well, so that an empty failure list cannot come from having
    // loaded too few rooms.
    EXPECT_EQ(data_->rooms.size(), 518u);
}

TEST_F(ShippedLevels, CountsMatchTheWorld) {
    // Without this, an empty list of counts would pass the loop below unchecked.
    ASSERT_FALSE(report_->counts.empty());
    for (const auto& c : report_->counts) EXPECT_EQ(c.found, c.expected) << c.what;
}

TEST_F(ShippedLevels, KeptOdditiesAreNotes) {
    const auto& notes = report_->notes;
    // Some texts stop before the position, so they hold wherever that exit arrives, as long as the
    // note is still given.
    for (const char* text :
         {"QuestA7: the exit to QuestA1 arrives off the grid at (480, 546)",
          "PicoCeleste5: the exit to PicoCeleste4 arrives off the grid",
          "DunasBlancas14: the exit to DunasBlancas3 arrives off the grid",
          "CuevaPradoD3: the exit to CuevaPradoD4 arrives at (-1, 1)",
          "R_Intro2: the exit to R_Intro3 arrives at (-1, 1)", "sign 8/54 stands in 4 rooms",
          "CasaEncantada: pad 0 sends to pad 1, which the room does not have"})
        EXPECT_TRUE(mentions(notes, text)) << text;
}

// The direction maze and the thermal grotto lead back to their first room on purpose.
TEST_F(ShippedLevels, OneWayMazesAreNotedNotFailed) {
    EXPECT_TRUE(mentions(report_->notes, "QuestA8: the way to QuestA1 has no way back"));
    EXPECT_TRUE(mentions(report_->notes, "GrutaTermal5: the way to GrutaTermal1 has no way back"));
    // The first checks show that the notes exist; this one shows that the same oddity is not
    // reported as a failure too.
    EXPECT_FALSE(mentions(report_->failures, "QuestA8"));
}

TEST(LevelLint, AMissingWayAndAPadWithoutPartnerFail) {
    LevelData d;
    game::levels::parse_region(
        "room 26 CuevaPrado4\nexit CuevaPrado3 480 144\n"
        "room 27 GrutaInfernal1\nexit CuevaPrado4 480 336 +cp\npad 0 1\npad 1 2\n",
        "fixture.txt", d);
    // The two-headed arrow asks for an exit each way. CuevaPrado4 leads only to CuevaPrado3, so
    // the way there is missing, while GrutaInfernal1 does lead back.
    game::levels::parse_ways("CuevaPrado4 <-> GrutaInfernal1\n", "ways.txt", d);
    const LintReport r = game::levels::lint(d);
    EXPECT_TRUE(mentions(r.failures, "no way from CuevaPrado4 to GrutaInfernal1"));
    EXPECT_FALSE(mentions(r.failures, "no way back from GrutaInfernal1"));
    EXPECT_TRUE(mentions(r.failures, "fixture.txt:6: GrutaInfernal1: pad 1 sends to pad 2"));
    // Called without a second argument, lint also compares totals with the full world, so a
    // fixture with two exits fails here.
    EXPECT_TRUE(mentions(r.failures, "exits: 2, not 1107"));
}

// The lint over a folder as a person runs it: a wrong target, an index out of range and a garbage
// line each fail with their file and line, and the good rooms still count.
TEST(LevelLint, AFixtureFolderReportsEachBadLine) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("orvane-lint-fixture-" +
                      std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before load_folder reads them.
    std::ofstream(dir / "005_meadow_caves.txt") << "# fixture\n"
                                                   "room 5 CuevaPrado1\n"
                                                   "exit CuevaPrado9\n"
                                                   "chest 700\n"
                                                   "@@@\n"
                                                   "chest 1\n";
    // One good warp and an empty list of ways add no failures, so the three counted below all come
    // from the region file.
    std::ofstream(dir / "warps.txt") << "ARuta0 EntradaColina -1 -1\n";
    std::ofstream(dir / "ways.txt") << "";
    const LevelData d = game::levels::load_folder(dir);
    // Passing false leaves out the world totals, which a single room could not meet and which
    // would spoil the exact count.
    const LintReport r = game::levels::lint(d, false);
    EXPECT_TRUE(
        mentions(r.failures, "005_meadow_caves.txt:3: CuevaPrado1: 'CuevaPrado9' is not a room"));
    EXPECT_TRUE(
        mentions(r.failures, "005_meadow_caves.txt:4: CuevaPrado1: 700 is outside the chests"));
    EXPECT_TRUE(mentions(r.failures, "005_meadow_caves.txt:5: CuevaPrado1: '@@@' is no word"));
    EXPECT_EQ(r.failures.size(), 3u);
    // Only `chest 1` is kept; the three bad lines before it leave no entry behind.
    EXPECT_EQ(d.rooms.at(5).entries.size(), 1u);
    std::filesystem::remove_all(dir);
}

TEST(LevelLint, AMissingFolderIsAProblemNotACrash) {
    const LevelData d = game::levels::load_folder("/nonexistent/levels");
    // The totals are off here too, so what makes the report unclean is the problem recorded while
    // loading.
    EXPECT_FALSE(game::levels::lint(d, false).clean());
    EXPECT_TRUE(d.rooms.empty());
}

}  // namespace
