// Expected dumps: which parts of a dump a committed replay holds, and how a difference reads.
#include "replay/expect.hpp"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

// Checks partial expected dumps against a full one, and the reading of texts that hold such parts
// by frame number. replay::differences() takes the expected part first and the dump second, and
// gives a line for each mismatch, so an empty list means a match. replay::parse_expectations()
// gives the parts by frame or fills in an error. The table test compares against this dump word
// for word, so changing a value here, such as modopain, changes the texts expected there.
const json kDump = json::parse(R"({
  "frame": 900,
  "room": {"number": 12, "name": "R_Intro1"},
  "globals": {"ok": 1.0, "HP": 3.0, "modopain": 0.0, "lang": "en"},
  "player": {"x": 408.0, "y": 260.0, "sprite": 14, "visible": true},
  "kinds": {"CTRL": 1, "Chara0": 1},
  "instances": [{"id": 1, "kind": "CTRL"}, {"id": 2, "kind": "Chara0", "x": 408.0}]
})");

// lines holds the complete result in order, and stays empty where the expected part matches.
struct Case {
    const char* name;
    const char* expected;
    std::vector<std::string> lines;
};

TEST(ReplayExpect, NamesEveryDifferingPathAndNothingElse) {
    // Objects need just the listed members to match, while arrays must have the same length.
    // Numbers compare by value, so 408 matches 408.0, but each side is printed in its own form, as
    // in "expected 1, got 0.0". A boolean is not a number, so 1 does not match true.
    const Case cases[] = {
        {"a part that matches", R"({"room": {"name": "R_Intro1"}, "globals": {"ok": 1}})", {}},
        {"whole numbers equal their doubles", R"({"player": {"x": 408, "sprite": 14.0}})", {}},
        {"a changed number",
         R"({"globals": {"modopain": 1}})",
         {"globals.modopain: expected 1, got 0.0"}},
        {"a changed text",
         R"({"room": {"name": "R_Intro2"}})",
         {"room.name: expected \"R_Intro2\", got \"R_Intro1\""}},
        {"a member the dump lacks",
         R"({"player": {"hp": 3}})",
         {"player.hp: expected 3, got nothing"}},
        {"null for an absent member", R"({"kinds": {"MenuPausa": null}})", {}},
        {"null for a present member",
         R"({"kinds": {"CTRL": null}})",
         {"kinds.CTRL: expected it absent, got 1"}},
        {"true is not 1",
         R"({"player": {"visible": 1}})",
         {"player.visible: expected 1, got true"}},
        {"an object where a number is",
         R"({"frame": {"n": 900}})",
         {"frame: expected {\"n\":900}, got 900"}},
        {"array elements hold their counterparts",
         R"({"instances": [{"kind": "CTRL"}, {"kind": "Chara0", "x": 408}]})",
         {}},
        {"an array element differs",
         R"({"instances": [{"kind": "CTRL"}, {"kind": "Camera"}]})",
         {"instances[1].kind: expected \"Camera\", got \"Chara0\""}},
        {"an array of another length",
         R"({"instances": [{"kind": "CTRL"}]})",
         {"instances: expected 1 elements, got 2"}},
        {"several differences, by path",
         R"({"globals": {"HP": 0, "ok": 0}, "room": {"number": 1}})",
         {"globals.HP: expected 0, got 3.0", "globals.ok: expected 0, got 1.0",
          "room.number: expected 1, got 12"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(replay::differences(json::parse(c.expected), kDump), c.lines) << c.name;
}

TEST(ReplayExpect, CutsLongValuesShort) {
    // Written out in full, a hundred sevens with commas and brackets take 201 characters, so a
    // line under 100 must have been cut.
    const json dump = {{"list", std::vector<int>(100, 7)}};
    const auto lines = replay::differences(json::parse(R"({"list": 1})"), dump);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LT(lines[0].size(), 100u) << lines[0];
    EXPECT_NE(lines[0].find("..."), std::string::npos) << lines[0];
}

TEST(ReplayExpect, ReadsAFileOfFrames) {
    std::string error;
    const auto frames = replay::parse_expectations(
        R"({"900": {"globals": {"ok": 1}}, "35": {"room": {"name": "Portada"}}})", error);
    ASSERT_TRUE(frames) << error;
    ASSERT_EQ(frames->size(), 2u);
    // The text names 900 first, yet 35 comes first here: the keys are read as numbers and kept in
    // ascending order.
    EXPECT_EQ(frames->begin()->first, 35);
    EXPECT_EQ(frames->at(900)["globals"]["ok"], 1);
}

TEST(ReplayExpect, RejectsFilesThatAreNotFramesOfDumpParts) {
    // In turn: broken JSON, an array, no frames at all, a key that is no number, frame zero, a
    // negative frame, digits followed by a letter, a value that is not an object, and two
    // spellings of frame 12.
    const char* bad[] = {"{",
                         "[]",
                         "{}",
                         R"({"frame": {}})",
                         R"({"0": {}})",
                         R"({"-5": {}})",
                         R"({"12x": {}})",
                         R"({"12": 3})",
                         R"({"12": {}, "012": {}})"};
    for (const char* text : bad) {
        // Made anew for each text, so a message left by an earlier one cannot satisfy the check
        // that an error was given.
        std::string error;
        EXPECT_FALSE(replay::parse_expectations(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
