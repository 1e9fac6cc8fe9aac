// Language texts: the keyed tables, the dialogue cursor, the fonts of each language and the
// user-name guard, read from small fixture folders rather than the shipped files.
#include "state/texts.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/gfx/canvas.hpp"
#include "engine/gfx/text.hpp"
#include "engine/miss_guard.hpp"
#include "engine/runtime_fixture.hpp"
#include "state/global.hpp"
#include "state/state_fixture.hpp"
#include "state/system.hpp"

namespace fs = std::filesystem;
using game::global;

namespace {

// A Lang folder of its own, and the game state put back afterwards. A text or dialogue line
// asked for and not there fails the test unless the test declares it.
class TextsTest : public testing_support::MissGuardTest {
  protected:
    // The process id and the test name keep tests that run at the same time out of each other's
    // folder. A folder left by an earlier run is removed first, because tests here depend on files
    // being absent.
    TextsTest() {
        root_ = fs::temp_directory_path() /
                ("orvane-lang-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "es");
        fs::create_directories(root_ / "en");
        global.lang = 0;
        // The code picks both the folder and the start of the file name, as in es/essys.txt, so it
        // is set together with the number in lang.
        global.st_lang = "es";
    }
    ~TextsTest() override {
        global = saved_;
        fs::remove_all(root_);
    }
    void write(const std::string& name, const std::string& content) {
        // Binary mode keeps the \r\n of the test strings as written. The temporary stream closes
        // at the end of the statement, so the content is on disk before a loader opens the file.
        std::ofstream(root_ / name, std::ios::binary) << content;
    }

    // Copied while the members are initialised, before the constructor body changes lang and
    // st_lang, so the destructor puts back the state from before the test.
    game::Global saved_ = global;
    fs::path root_;
};

// A record is a key line, a text line and an empty line. The first < and the first > are taken out
// of the key wherever they stand: <a<b>> becomes a<b>, and x>y<z becomes xyz. A key without
// brackets is kept as it is.
TEST_F(TextsTest, KeyLinesLoseOnlyTheirFirstBrackets) {
    write("es/essys.txt",
          "<press>\nPulsa %0%\n\n"
          "plain\nsin corchetes\n\n"
          "<a<b>>\ndobles\n\n"
          "x>y<z\nal revés\n\n");
    game::systext_load(root_);
    EXPECT_EQ(game::systext_get("press"), "Pulsa %0%");
    EXPECT_EQ(game::systext_get("plain"), "sin corchetes");
    EXPECT_EQ(game::systext_get("a<b>"), "dobles");
    EXPECT_EQ(game::systext_get("xyz"), "al revés");
    EXPECT_EQ(global.text_sys.size(), 4u);
}

// The later record is ignored and does not overwrite the one already loaded.
TEST_F(TextsTest, FirstOfTwoEqualKeysWins) {
    write("es/esitems.txt", "<item1>\nprimero\n\n<item1>\nsegundo\n\n");
    game::itemtext_load(root_);
    EXPECT_EQ(game::itemtext_get("item1"), "primero");
}

// Brackets are taken from key lines only, so <marcas> survives inside the text, as do the spaces
// at both ends. The \r must go from the key line and the separator too, or the lookups by "a" and
// "b" would fail.
TEST_F(TextsTest, TextLineIsKeptWholeAndCarriageReturnsAreDropped) {
    write("es/essys.txt", "<a>\r\n  dos  espacios # y <marcas>  \r\n\r\n<b>\r\nbe\r\n\r\n");
    game::systext_load(root_);
    EXPECT_EQ(game::systext_get("a"), "  dos  espacios # y <marcas>  ");
    EXPECT_EQ(game::systext_get("b"), "be");
}

// The file ends right after the text, with neither a line break nor the empty line that closes a
// record.
TEST_F(TextsTest, LastRecordWithoutSeparatorStillLoads) {
    write("es/essys.txt", "<a>\nuno\n\n<b>\ndos");
    game::systext_load(root_);
    EXPECT_EQ(game::systext_get("b"), "dos");
}

TEST_F(TextsTest, MissingKeyOrMissingFileGivesTheKeyBack) {
    write("es/essys.txt", "<a>\nuno\n\n");
    game::systext_load(root_);
    EXPECT_EQ(game::systext_get("nokey"), "nokey");
    EXPECT_EQ(game::systext_get("A"), "A");  // case counts

    // A stale entry is planted so that the empty table below shows that loading clears the old
    // texts even when there is no file to read.
    global.text_items = {{"stale", "old"}};
    game::itemtext_load(root_);  // es/esitems.txt does not exist
    EXPECT_TRUE(global.text_items.empty());
    EXPECT_EQ(game::itemtext_get("item1"), "item1");
    // Each miss is kept under its table and key, in the order asked, so the same key missing from
    // two tables can be told apart.
    EXPECT_EQ(engine::misses().names(engine::Miss::Text),
              (std::vector<std::string>{"sys:nokey", "sys:A", "items:item1"}));
    // Declares the misses made on purpose; without this line the fixture would fail the test.
    testing_support::expect_misses(engine::Miss::Text, 3);
}

// A pipe, a folder or an oversized file in a language file's place: nothing waits, nothing is
// read, and one line names the file and what is wrong with it.
TEST_F(TextsTest, LanguageFilesThatAreNoRegularFilesAreSkippedWithOneLine) {
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a loader
    // that opened it without looking at its type would hang the test.
    ASSERT_EQ(::mkfifo((root_ / "es/essys.txt").c_str(), 0644), 0);
    fs::create_directories(root_ / "es/esitems.txt");
    ASSERT_EQ(::mkfifo((root_ / "es/es3.txt").c_str(), 0644), 0);
    testing::internal::CaptureStderr();
    game::systext_load(root_);
    game::itemtext_load(root_);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(global.text_sys.empty());
    EXPECT_TRUE(global.text_items.empty());
    // One line for each of the two loads; the dialogue file is opened only after the capture has
    // ended.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
    EXPECT_NE(log.find("essys.txt is not a regular file"), std::string::npos) << log;
    EXPECT_NE(log.find("esitems.txt is not a regular file"), std::string::npos) << log;

    game::DialogCursor cur;
    game::dialog_init(cur, 3, 1, root_);
    EXPECT_EQ(game::dialog_get(cur), "ERROR :(");
    testing_support::expect_misses(engine::Miss::Dialogue, 1);
}

TEST_F(TextsTest, MissingLanguageFileIsSaidOnce) {
    testing::internal::CaptureStderr();
    game::systext_load(root_);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("essys.txt is missing"), std::string::npos) << log;
}

TEST_F(TextsTest, ReloadReadsTheNewLanguageIntoAFreshTable) {
    write("es/essys.txt", "<yes>\nSí\n\n<solo_es>\nx\n\n");
    write("en/ensys.txt", "<yes>\nYes\n\n");
    game::systext_load(root_);
    EXPECT_EQ(game::systext_get("yes"), "Sí");
    global.lang = 1;
    global.st_lang = "en";
    game::systext_load(root_);
    EXPECT_EQ(game::systext_get("yes"), "Yes");
    // The key exists only in Spanish, so getting its name back shows that the second load replaced
    // the table and did not merge into it. That lookup is the one miss declared below.
    EXPECT_EQ(game::systext_get("solo_es"), "solo_es");
    testing_support::expect_misses(engine::Miss::Text, 1);
}

TEST_F(TextsTest, DialogueStartsAtTheGivenLineCountedFromOne) {
    write("es/es18.txt", "uno\ndos\ntres\n");
    struct Case {
        int line;
        const char* first;
    };
    // 0 and 1 both start at the first line.
    for (Case c : {Case{0, "uno"}, Case{1, "uno"}, Case{2, "dos"}, Case{3, "tres"}}) {
        game::DialogCursor cur;
        game::dialog_init(cur, 18, c.line, root_);
        EXPECT_EQ(game::dialog_get(cur), c.first) << "line " << c.line;
        EXPECT_EQ(cur.dialog_id_file, 18);
        // The cursor stores the asked line less one, without clamping: 3 is kept as 2, and 0 as -1
        // although reading starts at the first line.
        EXPECT_EQ(cur.dialog_id_line, c.line - 1);
        game::dialog_close(cur);
    }
}

TEST_F(TextsTest, DialogueReadsConsecutiveLinesThenEmptyPastTheEnd) {
    write("es/es3.txt", "a\r\nb\r\nc");
    game::DialogCursor cur;
    game::dialog_init(cur, 3, 2, root_);
    EXPECT_NE(cur.dialog_file, -1);
    EXPECT_EQ(game::dialog_get(cur), "b");
    EXPECT_EQ(game::dialog_get(cur), "c");
    EXPECT_EQ(game::dialog_get(cur), "");
    game::dialog_close(cur);

    EXPECT_EQ(engine::misses().total(), 0) << "reading on past the end is no miss";

    game::dialog_init(cur, 3, 4, root_);  // beyond the file: opened, but nothing to read
    EXPECT_EQ(game::dialog_get(cur), "");
    game::dialog_close(cur);
    EXPECT_EQ(engine::misses().names(engine::Miss::Dialogue),
              std::vector<std::string>{"es3.txt:4"});
    testing_support::expect_misses(engine::Miss::Dialogue, 1);
}

TEST_F(TextsTest, MissingDialogueFileGivesErrorForEveryLine) {
    game::DialogCursor cur;
    game::dialog_init(cur, 27, 5, root_);
    EXPECT_EQ(cur.dialog_file, -1);
    // Three failed reads add up to a single miss, noted with the line asked for at the start.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(game::dialog_get(cur), "ERROR :(");
    game::dialog_close(cur);  // nothing to close: must be harmless
    EXPECT_EQ(cur.dialog_file, -1);
    EXPECT_EQ(engine::misses().names(engine::Miss::Dialogue),
              std::vector<std::string>{"es27.txt:5"});
    testing_support::expect_misses(engine::Miss::Dialogue, 1);
}

TEST_F(TextsTest, DialogueFileNameUsesTheLanguageCodeAndPlainNumber) {
    write("es/es12.txt", "castellano\n");
    write("en/en12.txt", "english\n");
    // A decoy: if 12 were padded with a zero, the text read would be "con cero".
    write("es/es012.txt", "con cero\n");
    game::DialogCursor cur;
    game::dialog_init(cur, 12, 1, root_);
    EXPECT_EQ(game::dialog_get(cur), "castellano");
    game::dialog_close(cur);
    // Only the code changes and lang stays 0, so the file name is shown to follow st_lang.
    global.st_lang = "en";
    game::dialog_init(cur, 12, 1, root_);
    EXPECT_EQ(game::dialog_get(cur), "english");
    game::dialog_close(cur);
}

// No miss is declared here, so the fixture also checks that reading a closed cursor is not counted
// as one.
TEST_F(TextsTest, ClosedCursorReadsAsUnopened) {
    write("es/es1.txt", "a\nb\n");
    game::DialogCursor cur;
    game::dialog_init(cur, 1, 1, root_);
    game::dialog_close(cur);
    EXPECT_EQ(game::dialog_get(cur), "ERROR :(");
}

TEST_F(TextsTest, SetCartelPutsOneLineIntoStr) {
    write("es/es5.txt", "uno\ndos\ntres\n");
    game::DialogCursor cur;
    // Starts with old text to show that it is replaced both by a line that is found and by the
    // error text when the file is missing.
    std::string str = "old";
    game::set_cartel(cur, str, 5, 2, root_);
    EXPECT_EQ(str, "dos");
    EXPECT_EQ(cur.dialog_file, -1);  // closed again
    game::set_cartel(cur, str, 6, 1, root_);
    EXPECT_EQ(str, "ERROR :(");
    testing_support::expect_misses(engine::Miss::Dialogue, 1);
}

// The acceptance of the shared check on the game's own fixture: a test of the game state that
// asks for a text that is not there fails, and one that declares it does not.
struct TextGuardCase {
    const char* what;
    // A plain function pointer, so the lambdas in the case table cannot capture anything.
    void (*body)();
    const char* failure;  // nullptr: the test passes
};

class TextGuard : public ::testing::TestWithParam<TextGuardCase> {};

TEST_P(TextGuard, AStateTestFailsOnATextItDidNotDeclare) {
    const TextGuardCase& c = GetParam();
    // Runs the body under the StateTest fixture and hands its failures back as text, so that an
    // expected failure can be examined here without failing this test.
    const auto failures = testing_support::failures_of<testing_support::StateTest>(c.body);
    if (!c.failure) {
        // The message is only built when the check fails, which is when the list has an entry for
        // front() to return.
        EXPECT_TRUE(failures.empty()) << c.what << ": " << failures.front();
        return;
    }
    // Has to stop the test on a mismatch, because failures[0] is read next.
    ASSERT_EQ(failures.size(), 1u) << c.what;
    EXPECT_NE(failures[0].find(c.failure), std::string::npos) << c.what << ": " << failures[0];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextGuard,
    ::testing::Values(TextGuardCase{"a missing system text",
                                    [] { game::systext_get("no_such_key"); },
                                    "1 text miss(es), 0 expected: \"sys:no_such_key\""},
                      TextGuardCase{"a missing item text", [] { game::itemtext_get("suit99"); },
                                    "\"items:suit99\""},
                      TextGuardCase{"a missing dialogue file",
                                    [] {
                                        game::DialogCursor cur;
                                        // No folder is passed, so the default one is used. The
                                        // expected name en99.txt also relies on the StateTest
                                        // state having English as its language.
                                        game::dialog_init(cur, 99, 3);
                                    },
                                    "1 dialogue miss(es), 0 expected: \"en99.txt:3\""},
                      TextGuardCase{"a declared missing text",
                                    [] {
                                        // Declared before the miss happens, whereas the tests
                                        // above declare theirs afterwards; both orders count.
                                        testing_support::expect_misses(engine::Miss::Text, 1);
                                        game::systext_get("no_such_key");
                                    },
                                    nullptr}));

TEST_F(TextsTest, LangEspOnlyForSpanish) {
    for (auto [lang, esp] : {std::pair{0.0, true}, {1.0, false}, {2.0, false}}) {
        global.lang = lang;
        EXPECT_EQ(game::lang_esp(), esp) << "lang " << lang;
    }
}

// Fonts need a runtime; the Japanese font is stood in for by any TrueType file on the system.
class FontsTest : public testing_support::RuntimeTest {
  protected:
    ~FontsTest() override { global = saved_; }
    // Gives an empty path when neither file is installed; the tests that need a real font then
    // skip themselves.
    static fs::path any_ttf() {
        for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
            if (fs::exists(p)) return p;
        return {};
    }
    game::Global saved_ = global;
};

TEST_F(FontsTest, SpanishAndEnglishUseTheBuiltInFonts) {
    // 9 is none of the expected numbers, so a font field that load_true_font() leaves alone is
    // noticed. The names skip from 2 to 4 but the built-in fonts do not: trueFont4 is font 3.
    global.trueFont0 = global.trueFont1 = global.trueFont2 = global.trueFont4 = 9;
    global.lang = 1;
    game::load_true_font();
    EXPECT_EQ(global.trueFont0, 0);
    EXPECT_EQ(global.trueFont1, 1);
    EXPECT_EQ(global.trueFont2, 2);
    EXPECT_EQ(global.trueFont4, 3);
}

TEST_F(FontsTest, JapaneseWithoutTheFontFileKeepsTheBuiltInFonts) {
    global.lang = 2;
    game::load_true_font(dir_ / "missing.ttf");
    // -1 marks the Japanese font as not loaded; the trueFont fields then get the same numbers as
    // in English.
    EXPECT_EQ(global.myJP_font0, -1);
    EXPECT_EQ(global.trueFont0, 0);
    EXPECT_EQ(global.trueFont4, 3);
}

TEST_F(FontsTest, AMissingJapaneseFontFileIsLookedForOnce) {
    const fs::path ttf = any_ttf();
    if (ttf.empty()) GTEST_SKIP() << "no TrueType file to stand in for the Japanese font";
    global.lang = 2;
    const fs::path later = dir_ / "later.ttf";
    game::load_true_font(later);
    ASSERT_EQ(global.myJP_font0, -1);
    fs::create_directories(dir_);
    fs::copy_file(ttf, later);
    // The file is now in place and could be loaded, so a font number that is still -1 shows that
    // the first failure was remembered.
    game::load_true_font(later);
    EXPECT_EQ(global.myJP_font0, -1) << "the file was looked for again";
    EXPECT_EQ(global.trueFont0, 0);
    EXPECT_EQ(global.trueFont4, 3);
}

TEST_F(FontsTest, JapaneseFontFileIsLoadedOnceAtFourSizes) {
    const fs::path ttf = any_ttf();
    if (ttf.empty()) GTEST_SKIP() << "no TrueType file to stand in for the Japanese font";
    global.lang = 2;
    game::load_true_font(ttf);
    ASSERT_NE(global.myJP_font0, -1);
    const double first[4] = {global.myJP_font0, global.myJP_font1, global.myJP_font2,
                             global.myJP_font4};
    EXPECT_EQ(global.trueFont0, first[0]);
    EXPECT_EQ(global.trueFont4, first[3]);
    // The numbers run from the largest size to the smallest: font 0 has taller lines than font 4.
    EXPECT_GT(rt().fonts().line_height(int(first[0])), rt().fonts().line_height(int(first[3])));

    // Goes to Spanish and back: the built-in fonts return in between, and the second switch to
    // Japanese must reuse the numbers from the first load.
    global.lang = 0;
    game::load_true_font(ttf);
    EXPECT_EQ(global.trueFont0, 0);
    global.lang = 2;
    game::load_true_font(ttf);
    EXPECT_EQ(global.trueFont0, first[0]);
    // Looks at the number right after the last Japanese font, where a second load would have added
    // its first one.
    EXPECT_FALSE(rt().fonts().exists(int(first[3]) + 1)) << "the file was loaded again";
}

class PlayerNameTest : public testing_support::RuntimeTest {
  protected:
    // The pretended system outlives a single test, so it is taken back here even for tests that
    // never set one.
    ~PlayerNameTest() override { game::stop_pretending_system(); }
};

// 李 and the emoji each turn into one U+220E, while Ñ and ú stay. Length is compared in characters
// because the bytes differ: both strings have 7 characters, but the name takes 14 bytes and the
// result 13, as the emoji needs four and the box three.
TEST_F(PlayerNameTest, WideCharactersBecomeOneBoxEach) {
    const std::string fixed = game::playername_fix("Ana李Ñú😀");
    EXPECT_EQ(fixed, "Ana\u220EÑú\u220E");
    EXPECT_EQ(engine::decode_utf8(fixed).size(), engine::decode_utf8("Ana李Ñú😀").size());
}

// A bare # starts a new line when text is drawn, so it gets a backslash in front. The height is
// compared with that of plain "ab" to show that the escaped name still takes one line.
TEST_F(PlayerNameTest, HashBetweenLettersIsShownOnOneLine) {
    const std::string fixed = game::playername_fix("a#b");
    EXPECT_EQ(fixed, "a\\#b");
    auto& c = rt().canvas();
    EXPECT_EQ(c.string_height(fixed), c.string_height("ab"));
}

TEST_F(PlayerNameTest, ConsoleNameIsEscapedOnlyBecauseItWouldBreakTheLine) {
    game::pretend_system_for_tests(game::OsKind::XboxOne, game::DeviceKind::Console);
    EXPECT_EQ(game::playername_fix("a#b"), "a\\#b");
    EXPECT_EQ(game::playername_fix("Gamer 7"), "Gamer 7");
}

}  // namespace

namespace {

// The keys of a shipped text file, in file order.
std::vector<std::string> shipped_keys(const fs::path& file) {
    std::vector<std::string> keys;
    std::ifstream in(file);
    // A key is a line that is wrapped in brackets and has something between them: <a> gives a,
    // while <> is passed over. The brackets must be the first and last characters, so this is
    // stricter than the loader, which also takes keys without them.
    for (std::string line; std::getline(in, line);)
        if (line.size() > 2 && line.front() == '<' && line.back() == '>')
            keys.push_back(line.substr(1, line.size() - 2));
    return keys;
}

}  // namespace

// Only the first of two equal keys is ever read, so a second one is a text nobody sees; and a
// key one language lacks shows its name in that language.
TEST(ShippedTexts, EachKeyOnceAndTheSameKeysInEveryLanguage) {
    const fs::path lang = fs::path(ORVANE_SOURCE_DIR) / "Lang";
    for (const char* kind : {"sys", "items"}) {
        std::set<std::string> first;
        for (const char* code : {"es", "en"}) {
            const auto keys = shipped_keys(lang / code / (std::string(code) + kind + ".txt"));
            // Stops on a missing or empty file. The check on first below relies on this: once the
            // Spanish keys are stored it cannot be empty, so the English ones are sure to be
            // compared.
            ASSERT_FALSE(keys.empty()) << code << kind;
            std::set<std::string> seen;
            for (const auto& k : keys)
                EXPECT_TRUE(seen.insert(k).second) << code << kind << ": " << k;
            if (first.empty())
                first = seen;
            else
                EXPECT_EQ(seen, first) << kind << ": es and en differ";
        }
    }
}
