// The signs of the shipped world: every dialogue line that a sign of the level data reads has a
// text in both languages, as the game's own sign reader hands it over.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "engine/miss_guard.hpp"
#include "rooms/level_data.hpp"
#include "state/global.hpp"
#include "state/texts.hpp"

namespace {

namespace fs = std::filesystem;
using game::global;

const fs::path kSource = ORVANE_SOURCE_DIR;

// (file, line) -> the rooms whose signs read it, for the failure message.
using SignLines = std::map<std::pair<int, int>, std::string>;

SignLines sign_lines(const game::levels::LevelData& d) {
    SignLines lines;
    for (const auto& [number, room] : d.rooms)
        for (const auto& e : room.entries) {
            if (e.word != "sign" || e.numbers.size() < 2) continue;
            std::string& where = lines[{e.numbers[0], e.numbers[1]}];
            where += (where.empty() ? "" : ", ") + room.name;
        }
    return lines;
}

// A missing line also shows up as a dialogue miss, which the guard reports with the file name.
class SignTextsTest : public testing_support::MissGuardTest {
  protected:
    ~SignTextsTest() override { global = saved_; }
    game::Global saved_ = global;
};

TEST_F(SignTextsTest, EverySignOfTheWorldReadsALineInBothLanguages) {
    SignLines lines = sign_lines(game::levels::load_folder(kSource / "data" / "levels"));
    // Without this a level reader that lost the sign rows would pass on any language files.
    ASSERT_GT(lines.size(), 40u) << "the shipped level data names almost no sign lines";
    // What Dadad says when a remote-release switch opens barriers in another room comes from the
    // same file, though no row names it.
    lines[{8, 2}] = "remote-release controller";

    for (const std::string lang : {"es", "en"}) {
        global.st_lang = lang;
        for (const auto& [at, rooms] : lines) {
            game::DialogCursor cur;
            std::string text;
            game::set_cartel(cur, text, at.first, at.second, kSource / "Lang");
            EXPECT_FALSE(text.empty() || text == "ERROR :(")
                << "Lang/" << lang << "/" << lang << at.first << ".txt line " << at.second << " ("
                << rooms << "): \"" << text << "\"";
        }
    }
}

}  // namespace
