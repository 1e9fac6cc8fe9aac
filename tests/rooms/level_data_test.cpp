// Reading the level files: what each line becomes, and that a bad line costs only itself.
#include "rooms/level_data.hpp"

#include <gtest/gtest.h>

#include <string>

#include "rooms/level_words.hpp"
#include "state/global.hpp"

namespace {

using game::global;
using game::levels::Condition;
using game::levels::Entry;
using game::levels::LevelData;

// Parses text held in memory; "fixture.txt" is only the label that problems carry back. A bad line
// does not stop the test, it lands in d.problems, so a test that expects good input has to check
// that list itself.
LevelData read(const std::string& text) {
    LevelData d;
    game::levels::parse_region(text, "fixture.txt", d);
    return d;
}

// For texts that give one room with one entry. The EXPECTs record a wrong count but do not return
// (the ASSERT forms need a void function), so the text must parse to at least one entry. The entry
// is returned by value and outlives the temporary LevelData it came from.
Entry only_entry(const LevelData& d) {
    EXPECT_EQ(d.rooms.size(), 1u);
    EXPECT_EQ(d.rooms.begin()->second.entries.size(), 1u);
    return d.rooms.begin()->second.entries.front();
}

TEST(LevelFile, LinesBecomeEntriesWithTheirArguments) {
    const LevelData d = read(
        "# a comment\n"
        "room 5 CuevaPrado1\n"
        "exit CuevaPrado2\n"
        "\n"
        "exit Prado4 456 216 +cp\n"
        "sign 8 31\n"
        "crack 53 PicoCeleste8 sprite=sp_grieta2\n"
        "treasure-stone -1 279 needs 92\n"
        "reveal 161 view 2\n"
        "scenery frame=8 invisible\n"
        "floor-change wing 0\n"
        "sign-text Salida hacia Puente Abisal. | To abyssal bridge.\n"
        "room 6 CuevaPradoD2\n");
    // The message is built only when the check fails, so front() is not called on an empty list.
    ASSERT_TRUE(d.problems.empty()) << game::levels::describe(d.problems.front());
    ASSERT_EQ(d.rooms.size(), 2u);
    const auto& es = d.rooms.at(5).entries;
    ASSERT_EQ(es.size(), 9u);
    // The target's name is resolved to its catalogue number, 7, although this text declares no
    // room 7.
    EXPECT_EQ(es[0].rooms, std::vector<int>{7});
    EXPECT_TRUE(es[0].numbers.empty());
    EXPECT_EQ(es[1].numbers, (std::vector<int>{456, 216}));
    EXPECT_TRUE(es[1].checkpoint);
    EXPECT_EQ(es[2].numbers, (std::vector<int>{8, 31}));
    EXPECT_EQ(es[3].sprite, "sp_grieta2");
    // A room name after a number still goes to rooms, and sprite= is kept out of the positional
    // arguments.
    EXPECT_EQ(es[3].rooms, std::vector<int>{353});
    // The number after `needs` joins the same list as the two before it, so its place in the list
    // is what tells it apart.
    EXPECT_EQ(es[4].numbers, (std::vector<int>{-1, 279, 92}));
    EXPECT_EQ(es[5].labels, std::vector<std::string>{"view"});
    EXPECT_EQ(es[6].frame, 8);
    EXPECT_TRUE(es[6].invisible);
    EXPECT_TRUE(es[7].wing_floor);
    // The bar splits the sign into its two languages, and the spaces around it belong to neither.
    EXPECT_EQ(es[8].text, "Salida hacia Puente Abisal.");
    EXPECT_EQ(es[8].text_en, "To abyssal bridge.");
    // A room heading with nothing under it still makes a room.
    EXPECT_TRUE(d.rooms.at(6).entries.empty());
    EXPECT_EQ(es[4].line, 8);
}

TEST(LevelFile, ConditionalExitAndKeepIfRead) {
    // The words after `instead` form a second target with its own arrival, and the conditions
    // after `if` are stored with that target. The second of them is `!chest:618`, hence the
    // negated flag on when[1].
    const Entry e = only_entry(read(
        "room 377 MansionBugeada1\n"
        "exit MansionBugeada2a 480 288 instead MansionBugeada2b 480 288 if flag:291 !chest:618\n"));
    ASSERT_EQ(e.instead.size(), 1u);
    EXPECT_EQ(e.instead[0].room_name, "MansionBugeada2b");
    EXPECT_EQ(e.instead[0].x, 480);
    ASSERT_EQ(e.instead[0].when.size(), 2u);
    EXPECT_TRUE(e.instead[0].when[1].negated);
    // `quiet` ends the list of conditions and sets a flag of its own, so keep_if holds flag:191
    // alone.
    const Entry m = only_entry(read("room 70 CuevaColina1\nmonster keep-if flag:191 quiet\n"));
    ASSERT_EQ(m.keep_if.size(), 1u);
    EXPECT_EQ(m.keep_if[0].value, 191);
    EXPECT_TRUE(m.quiet);
}

// Each bad line is one problem naming its line; the good lines around it still place.
TEST(LevelFile, BadLinesAreReportedWithTheirLineAndSkipped) {
    // The number beside each string is its line in the parsed text. A line added in the middle
    // shifts the numbers after it, both in these comments and in the expected list.
    const LevelData d = read(
        "room 5 CuevaPrado1\n"
        "exit Nowhere 10 10\n"        // 2: not a room
        "chest 620\n"                 // 3: outside the chests
        "blocker 298\n"               // 4: outside the flags
        "lock 55\n"                   // 5: outside the padlocks
        "rock-hole 18 1 1\n"          // 6: outside the rock puzzles
        "portal 7\n"                  // 7: outside the portals
        "switch 3 9999\n"             // 8: no kind has that number
        "%% garbage \x01\n"           // 9: no word
        "chest\n"                     // 10: too few arguments
        "chest 1 2\n"                 // 11: too many
        "sign 8 x\n"                  // 12: not a number
        "chest 4 +cp\n"               // 13: +cp on a chest
        "exit CuevaPrado2 keep-if\n"  // 14: keep-if without a condition
        "chest 5 frame=-2\n"          // 15: a negative frame
        "chest 6\n"                   // 16: fine
        "room 6 CuevaPrado1\n"        // 17: the catalogue's room 6 is CuevaPradoD2
        "room 5 CuevaPrado1\n");      // 18: given twice
    std::vector<int> lines;
    for (const auto& p : d.problems) {
        EXPECT_EQ(p.file, "fixture.txt");
        lines.push_back(p.line);
    }
    EXPECT_EQ(lines, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18}));
    ASSERT_EQ(d.rooms.at(5).entries.size(), 1u);
    EXPECT_EQ(d.rooms.at(5).entries[0].numbers, std::vector<int>{6});
    EXPECT_NE(d.problems[0].message.find("Nowhere"), std::string::npos);
    EXPECT_NE(game::levels::describe(d.problems[1]).find("fixture.txt:3:"), std::string::npos);
}

// The stray chest has no room to belong to, so it is the one problem; the heading after it is read
// without complaint.
TEST(LevelFile, AnInstanceBeforeAnyRoomIsAProblem) {
    const LevelData d = read("chest 1\nroom 5 CuevaPrado1\n");
    ASSERT_EQ(d.problems.size(), 1u);
    EXPECT_EQ(d.problems[0].line, 1);
}

TEST(LevelFile, WarpsAndWaysRead) {
    LevelData d;
    game::levels::parse_warps("# warps\nARuta0 EntradaColina -1 -1\nBad Nowhere 1 2\nX 1\n",
                              "warps.txt", d);
    game::levels::parse_ways(
        "CuevaPrado4 <-> GrutaInfernal1\nR_CasaBrujaR -> EntradaColina\n"
        "A => B\n",
        "ways.txt", d);
    ASSERT_EQ(d.warps.size(), 1u);
    EXPECT_EQ(d.warps[0].room, 51);
    // Negative coordinates are kept as written, not refused as out of range.
    EXPECT_EQ(d.warps[0].x, -1);
    ASSERT_EQ(d.ways.size(), 2u);
    EXPECT_TRUE(d.ways[0].both);
    EXPECT_FALSE(d.ways[1].both);
    ASSERT_EQ(d.problems.size(), 3u);
    EXPECT_EQ(d.problems[0].line, 3);
    EXPECT_EQ(d.problems[2].file, "ways.txt");
}

struct ConditionCase {
    const char* line;
    // A plain function pointer, so the lambdas below can capture nothing and work through the
    // global state alone.
    void (*state)();
    bool keeps;
};

class KeepIf : public testing::TestWithParam<ConditionCase> {
  protected:
    // Each case starts from a fresh state. The lists are sized here so that the flags and chests
    // the cases name, up to 291 and 618, are valid indices.
    void SetUp() override {
        global = game::Global{};
        global.puzzle.assign(298, 0);
        global.cofre.assign(620, 0);
    }
    // The global state outlives the test, so it is put back for whatever runs next in this
    // program.
    void TearDown() override { global = game::Global{}; }
};

TEST_P(KeepIf, HoldsAsTheStateSays) {
    const ConditionCase& c = GetParam();
    const Entry e = only_entry(read(std::string("room 186 LagoModoke5\n") + c.line + "\n"));
    // The state is set after the line is parsed, so this also shows that conditions are judged
    // when all_hold is called, not when they are read.
    c.state();
    EXPECT_EQ(game::levels::all_hold(e.keep_if), c.keeps) << c.line;
}

// Limits are tried on both sides: story<=41 holds at 41 and fails at 42, trades>=4 fails at 3 and
// holds at 4.
INSTANTIATE_TEST_SUITE_P(
    Conditions, KeepIf,
    testing::Values(
        ConditionCase{"cat keep-if !cat1 !chest:618", [] {}, true},
        ConditionCase{"cat keep-if !cat1 !chest:618", [] { global.gatover1 = 1; }, false},
        ConditionCase{"cat keep-if !cat1 !chest:618", [] { global.cofre[618] = 1; }, false},
        ConditionCase{"cat keep-if suit:4 !chest:618 !cat2", [] { global.currentSuit = 4; }, true},
        ConditionCase{"cat keep-if suit:4 !chest:618 !cat2",
                      [] {
                          // The suit matches and chest 618 is still 0, so gatover2 alone makes the
                          // line fail: one false condition is enough.
                          global.currentSuit = 4;
                          global.gatover2 = 1;
                      },
                      false},
        ConditionCase{"scenery keep-if story<=41", [] { global.hacer = 41; }, true},
        ConditionCase{"scenery keep-if story<=41", [] { global.hacer = 42; }, false},
        ConditionCase{"scenery keep-if trades>=4", [] { global.cambios = 3; }, false},
        ConditionCase{"scenery keep-if trades>=4", [] { global.cambios = 4; }, true},
        ConditionCase{"sign 26 30 keep-if oneiric>=2", [] { global.oniricos = 2; }, true},
        ConditionCase{"scenery keep-if flag:291", [] { global.puzzle[291] = 1; }, true},
        ConditionCase{"scenery keep-if flag:291", [] {}, false}));

}  // namespace
