// A sign reads its one line of a dialogue file, in the player's language, from the shipped Lang
// files; a line past the end of its file leaves the sign blank.
#include "world/signs.hpp"

#include <gtest/gtest.h>

#include "world/placed_fixture.hpp"

namespace {

using game::global;

class Signs : public testing_support::PlacedTest {
  protected:
    game::Cartel& sign() { return rt().create<game::Cartel>(0, 0); }
};

TEST_F(Signs, ASignReadsItsLineInTheCurrentLanguage) {
    struct Case {
        const char* lang;
        int file, line;
        const char* text;
    };
    for (const Case& c :
         {Case{"en", 11, 84, "No, in normal mode"}, Case{"es", 11, 84, "No, en el modo normal"},
          Case{"en", 11, 85, "Yes, in glory mode"}}) {
        global.st_lang = c.lang;
        game::Cartel& s = sign();
        game::set_cartel(s, c.file, c.line);
        EXPECT_EQ(s.str, c.text) << c.lang << c.file << ":" << c.line;
    }
}

TEST_F(Signs, ALinePastTheEndOfItsFileLeavesTheSignBlank) {
    global.st_lang = "en";
    game::Cartel& s = sign();
    s.str = "old";
    testing_support::expect_misses(engine::Miss::Dialogue, 1);
    game::set_cartel(s, 14, 400);
    EXPECT_EQ(s.str, "");
    game::set_cartel(s, 11, 84);
    EXPECT_EQ(s.str, "No, in normal mode") << "the file was closed again, and opens afresh";
}

}  // namespace
