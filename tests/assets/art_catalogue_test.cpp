// Reading the catalogue: garbage never crashes and never loads, a bad record costs only itself.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include "assets/art/art.hpp"

namespace {

// Feeds the art loader sprite and background tables, whole and broken, and checks what comes back.
// Unusable text makes the call return false and log a reason, while a faulty record inside a
// usable table is dropped and the call still returns true. The record under test goes in through
// table_with, behind a known good one whose survival shows that the rest of the table was read.
// The last tests go through art::load_art, which takes a folder and reports on stderr, so they
// capture that stream.
const char* kGoodRecord =
    R"({"n": 5, "name": "sp_ok", "w": 8, "h": 8, "frames": 2, "origin": [4, 4], "look": {"kind": "rock"}})";
// A valid table with nothing in it, so the result of a load depends on the sprite text alone.
const char* kNoBackgrounds = R"({"backgrounds": []})";

// The good record comes first, so number 5 and the name sp_ok are already taken when the given
// record is read. Only palette "p" is defined. The record is pasted in as it stands and must be
// one JSON value, or it spoils the whole text.
std::string table_with(const std::string& record) {
    return std::string(R"({"palettes": {"p": ["#102030"]}, "sprites": [)") + kGoodRecord + ",\n" +
           record + "]}";
}

TEST(ArtCatalogue, GarbageTableGivesFalseAndLoadsNothing) {
    // The first three do not parse. The next four are valid JSON of the wrong shape, such as a
    // number where the sprite list belongs. The last puts two stray bytes before an otherwise
    // well-formed table.
    const char* garbage[] = {"",
                             "not json",
                             "{",
                             "[]",
                             "42",
                             R"({"sprites": 3})",
                             R"({"palettes": 1, "sprites": []})",
                             "\xff\xfe{\"sprites\":[]}"};
    for (const char* text : garbage) {
        // Banks and log are new on each turn, so nothing left by one text can decide the checks of
        // the next.
        engine::SpriteBank sprites;
        engine::BackgroundBank backgrounds;
        std::ostringstream log;
        EXPECT_FALSE(art::load_art_from_text(text, kNoBackgrounds, sprites, backgrounds, log))
            << text;
        EXPECT_TRUE(sprites.all().empty()) << text;
        EXPECT_FALSE(log.str().empty()) << text;
    }
}

TEST(ArtCatalogue, GarbageBackgroundTableGivesFalse) {
    engine::SpriteBank sprites;
    engine::BackgroundBank backgrounds;
    std::ostringstream log;
    // The bare {} record has no number and would only be skipped, so the false must come from the
    // backgrounds, given here as an object instead of a list.
    EXPECT_FALSE(art::load_art_from_text(table_with("{}"), "{\"backgrounds\": {}}", sprites,
                                         backgrounds, log));
}

TEST(ArtCatalogue, RecordWithBadFieldIsSkippedAndTheRestLoads) {
    // Nearly every entry is a sound record with one thing wrong, so a skip points at that one
    // thing. Number 6 is free, as the good record holds 5. Mask edges run left, top, right,
    // bottom, so the box [5, 5, 1, 1] ends before it starts. Palette "none" is refused because the
    // table defines only "p".
    const char* bad[] = {
        R"({"name": "sp_bad", "w": 8, "h": 8, "look": {"kind": "rock"}})",           // no number
        R"({"n": -1, "name": "sp_bad", "w": 8, "h": 8, "look": {"kind": "rock"}})",  // negative
        R"({"n": 6, "name": "", "w": 8, "h": 8, "look": {"kind": "rock"}})",         // empty name
        R"({"n": 6, "name": "sp_bad", "w": 0, "h": 8, "look": {"kind": "rock"}})",   // no width
        R"({"n": 6, "name": "sp_bad", "w": 8, "h": 99999, "look": {"kind": "rock"}})",  // huge
        R"({"n": 6, "name": "sp_bad", "w": 8, "h": 8, "frames": 0, "look": {"kind": "rock"}})",
        R"({"n": 6, "name": "sp_bad", "w": 8, "h": 8, "frames": "2", "look": {"kind": "rock"}})",
        R"({"n": 6, "name": "sp_bad", "w": 8, "h": 8, "origin": [1], "look": {"kind": "rock"}})",
        R"({"n": 6, "name": "sp_bad", "w": 8, "h": 8, "mask": {"box": [5, 5, 1, 1]}, "look": {"kind": "rock"}})",
        R"({"n": 6, "name": "sp_bad", "w": 8, "h": 8, "mask": {"star": [0, 0, 1, 1]}, "look": {"kind": "rock"}})",
        R"({"n": 6, "name": "sp_bad", "w": 8, "h": 8})",  // no look
        R"({"n": 6, "name": "sp_bad", "w": 8, "h": 8, "look": {"kind": "no_such_routine"}})",
        R"({"n": 6, "name": "sp_bad", "w": 64, "h": 32, "look": {"kind": "logo", "text": ""}})",
        R"({"n": 6, "name": "sp_bad", "w": 32, "h": 32, "look": {"kind": "aura", "points": 100000}})",
        R"({"n": 6, "name": "sp_bad", "w": 32, "h": 32, "look": {"kind": "aura", "points": -1}})",
        R"({"n": 6, "name": "sp_bad", "w": 8, "h": 8, "look": {"kind": "rock", "colors": ["red"]}})",
        R"({"n": 6, "name": "sp_bad", "w": 8, "h": 8, "look": {"kind": "rock", "palette": "none"}})",
        R"({"n": 6, "name": "sp_bad", "w": 8, "h": 8, "look": {"kind": "rock", "opt": [1]}})",
        R"({"n": 5, "name": "sp_bad", "w": 8, "h": 8, "look": {"kind": "rock"}})",  // number taken
        R"({"n": 6, "name": "sp_ok", "w": 8, "h": 8, "look": {"kind": "rock"}})",   // name taken
        R"("just a string")",
    };
    for (const char* record : bad) {
        engine::SpriteBank sprites;
        engine::BackgroundBank backgrounds;
        std::ostringstream log;
        ASSERT_TRUE(
            art::load_art_from_text(table_with(record), kNoBackgrounds, sprites, backgrounds, log))
            << record;
        // The count catches what the name checks cannot: the record with an empty name would not
        // show up under sp_bad. For the two duplicates, sp_ok still at 5 means the first holder
        // keeps its number and name.
        EXPECT_EQ(sprites.all().size(), 1u) << record;
        EXPECT_EQ(sprites.number_of("sp_ok"), 5) << record;
        EXPECT_EQ(sprites.number_of("sp_bad"), -1) << record;
        EXPECT_NE(log.str().find("skipped"), std::string::npos) << record;
    }
}

TEST(ArtCatalogue, RecordItsRoutineCannotDrawIsNamedInTheMessage) {
    engine::SpriteBank sprites;
    engine::BackgroundBank backgrounds;
    std::ostringstream log;
    const std::string logo =
        R"({"n": 7, "name": "sp_logo", "w": 64, "h": 32, "look": {"kind": "logo", "text": ""}})";
    // The same undrawable look as a background, since both tables must refuse it in the same way.
    const std::string background =
        R"({"backgrounds": [{"n": 8, "name": "bg_logo", "w": 64, "h": 32, "look": {"kind": "logo", "text": ""}}]})";
    ASSERT_TRUE(art::load_art_from_text(table_with(logo), background, sprites, backgrounds, log));
    EXPECT_EQ(sprites.number_of("sp_logo"), -1);
    EXPECT_EQ(sprites.number_of("sp_ok"), 5);
    // The record's name and the reason are matched word for word, so rewording the logo's message
    // means changing this test too.
    EXPECT_NE(log.str().find("sp_logo skipped: logo text is empty"), std::string::npos)
        << log.str();
    EXPECT_NE(log.str().find("bg_logo skipped: logo text is empty"), std::string::npos)
        << log.str();
}

TEST(ArtCatalogue, DrawingARefusedLookDirectlyGivesBlankFrames) {
    // Built by hand to get round the table reader, which would refuse this look; draw_sprite has
    // to cope with it alone.
    art::SpriteRecord r;
    r.number = 1;
    r.name = "sp_logo";
    r.width = 64;
    r.height = 32;
    r.frames = 2;
    r.look.kind = "logo";
    r.look.strs["text"] = "";
    const engine::Sprite blank = art::draw_sprite(r);
    // Stops here on a wrong count: with no frames the loop below would check nothing and pass.
    ASSERT_EQ(blank.frames.size(), 2u);
    for (const auto& img : blank.frames)
        EXPECT_TRUE(std::all_of(img.pixels.begin(), img.pixels.end(),
                                [](engine::Pixel p) { return p == 0; }));
    // Only the text changes, which shows that the blank frames came from the empty text and not
    // from another field.
    r.look.strs["text"] = "OE";
    const engine::Sprite drawn = art::draw_sprite(r);
    EXPECT_TRUE(std::any_of(drawn.frames[0].pixels.begin(), drawn.frames[0].pixels.end(),
                            [](engine::Pixel p) { return p != 0; }));
}

TEST(ArtCatalogue, GoodRecordKeepsItsFieldsAndPalette) {
    const std::string record =
        R"({"n": 7, "name": "sp_hole", "w": 48, "h": 48, "frames": 3, "origin": [24, 24],)"
        R"( "mask": {"ellipse": [3, 4, 44, 43]}, "look": {"kind": "hole", "palette": "p"}})";
    engine::SpriteBank sprites;
    engine::BackgroundBank backgrounds;
    std::ostringstream log;
    ASSERT_TRUE(
        art::load_art_from_text(table_with(record), kNoBackgrounds, sprites, backgrounds, log));
    // A null here means the record was skipped; the assert stops the test before the fields are
    // read through it.
    const engine::Sprite* s = sprites.get("sp_hole");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->number, 7);
    EXPECT_EQ(s->frame_count(), 3);
    EXPECT_EQ(s->xorigin, 24);
    EXPECT_EQ(s->mask.shape, engine::Mask::Shape::Ellipse);
    EXPECT_EQ(s->mask.left, 3);
    EXPECT_EQ(s->mask.bottom, 43);
    // Silence matters as well: a record that loads with a complaint fails here.
    EXPECT_TRUE(log.str().empty()) << log.str();
}

TEST(ArtCatalogue, ColourTextsParseOrFail) {
    // Each pair of hex digits is one channel: 10, 20, 30 give 16, 32, 48, and a fourth pair, 80,
    // gives alpha 128. Without it the colour equals rgba called with its default alpha.
    EXPECT_EQ(art::parse_color("#102030"), engine::rgba(16, 32, 48));
    EXPECT_EQ(art::parse_color("#10203080"), engine::rgba(16, 32, 48, 128));
    // The counts of 5, 7 and 10 digits fall beside the accepted 6 and 8; "#10203g" has the right
    // length but a letter that is not hex.
    for (const char* bad : {"", "#", "102030", "#10203", "#1020304", "#10203g", "#1020308000"})
        EXPECT_FALSE(art::parse_color(bad)) << bad;
}

TEST(ArtCatalogue, MissingDataFolderGivesFalse) {
    engine::SpriteBank sprites;
    engine::BackgroundBank backgrounds;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(art::load_art(sprites, backgrounds, "/nonexistent/orvane"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot read"), std::string::npos);
}

TEST(ArtCatalogue, EmptyTableIsSaidToBeEmpty) {
    engine::SpriteBank sprites;
    engine::BackgroundBank backgrounds;
    for (const char* text : {"", " \n"}) {
        std::ostringstream log;
        EXPECT_FALSE(art::load_art_from_text(text, kNoBackgrounds, sprites, backgrounds, log));
        // Compares the whole log, so a second message after this one would fail too. Text of
        // blanks alone counts as empty.
        EXPECT_EQ(log.str(), "art: the sprites table is empty\n");
    }
}

// A pipe in the catalogue's place: the start does not wait for a writer that never comes.
TEST(ArtCatalogue, PipeInPlaceOfTheCatalogueGivesFalseAtOnce) {
    namespace fs = std::filesystem;
    // The process number keeps test runs going on at the same time out of each other's folder.
    const fs::path root =
        fs::temp_directory_path() / ("orvane-art-pipe-" + std::to_string(::getpid()));
    fs::create_directories(root / "data/sprites");
    // Opening a pipe for reading normally blocks until something opens it for writing, so a loader
    // that simply opened the path would hang here instead of failing.
    ASSERT_EQ(::mkfifo((root / "data/sprites/catalogue.json").c_str(), 0644), 0);
    engine::SpriteBank sprites;
    engine::BackgroundBank backgrounds;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(art::load_art(sprites, backgrounds, root));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot read"), std::string::npos);
    fs::remove_all(root);
}

}  // namespace
