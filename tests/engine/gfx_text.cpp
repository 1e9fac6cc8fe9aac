// Text: line breaks and the "\#" escape, wrapping, alignment, measuring that agrees with the
// drawing, UTF-8, the bitmap fall-back font and TrueType fonts from the system.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/gfx/bitmap_font.hpp"
#include "gfx_fixture.hpp"

using namespace engine;
using gfx_test::ink;

namespace {

// Font 3 of the bitmap fonts draws at scale 1: capitals 5 wide, advance 6, lines 12 apart.
constexpr int small = 3;
// Expected heights below are multiples of this: three lines are 36 high.
constexpr int line = 12;

// Starts each test on a cleared 200x100 frame with the small font chosen, whose fixed sizes let
// widths and positions be worked out by hand. Tests compare what the string_ functions measure
// with the ink that the draw_ functions leave. A later begin_frame wipes the pixels but keeps
// font, colour, alpha and alignment, so a test that changes one of these carries it into its next
// frame.
class TextTest : public gfx_test::CanvasTest {
  protected:
    void SetUp() override {
        gfx_test::CanvasTest::SetUp();
        canvas.begin_frame(200, 100);
        canvas.set_font(small);
    }
    const Image& screen() { return canvas.screen(); }
    // Lit rows of the screen, grouped into runs: one run per drawn line.
    int drawn_lines() {
        int runs = 0;
        bool prev = false;
        for (int y = 0; y < screen().height; ++y) {
            bool any = false;
            for (int x = 0; x < screen().width && !any; ++x) any = screen().at(x, y) != black;
            // Counts a run at its first lit row only. Lines are told apart by the dark rows
            // between them, so text whose lines touched would count as one.
            runs += any && !prev;
            prev = any;
        }
        return runs;
    }
};

TEST_F(TextTest, HashBreaksTheLineAndBackslashHashDrawsOne) {
    EXPECT_EQ(canvas.string_height("AB#CD#E"), 3 * line);
    // The widest line counts, here two glyphs of advance 6. The space after the last glyph is part
    // of the width.
    EXPECT_EQ(canvas.string_width("AB#CD#E"), 12);
    canvas.draw_text(0, 0, "AB#CD#E");
    EXPECT_EQ(drawn_lines(), 3);

    canvas.begin_frame(200, 100);
    // The C++ literal holds the four characters A, backslash, # and B. The backslash is dropped
    // and the hash drawn, leaving three glyphs and no line break.
    EXPECT_EQ(canvas.string_height("A\\#B"), line);
    EXPECT_EQ(canvas.string_width("A\\#B"), 3 * 6);
    canvas.draw_text(0, 0, "A\\#B");
    EXPECT_EQ(drawn_lines(), 1);
    // The middle glyph is the "#" itself.
    canvas.begin_frame(200, 100);
    canvas.draw_text(6, 0, "\\#");
    const auto hash = ink(screen(), black);
    EXPECT_EQ(hash.left, 6);
    EXPECT_EQ(hash.width(), 5);
}

TEST_F(TextTest, WrappingBreaksAtSpacesAndAWideWordTakesItsOwnLine) {
    const std::string s = "aa bb ccccccccc dd";
    // "aa bb" is 28 wide and fits in 30; the long word is 54 wide.
    EXPECT_EQ(canvas.string_height_ext(s, -1, 30), 3 * line);
    // The width is that of the longest line after wrapping: nine letters of advance 6 make 54,
    // more than the 30 asked for, because a word is not split.
    EXPECT_EQ(canvas.string_width_ext(s, -1, 30), 54);
    // A wrap width of -1 turns wrapping off. In the argument before it, -1 means the font's own
    // line height; with 20 there instead, three lines make 60.
    EXPECT_EQ(canvas.string_height_ext(s, -1, -1), line);
    EXPECT_EQ(canvas.string_height_ext(s, 20, 30), 60);
    canvas.draw_text_ext(0, 0, s, -1, 30);
    EXPECT_EQ(drawn_lines(), 3);
    const auto box = ink(screen(), black);
    // The ninth letter starts at 8 * 6 = 48 and is 5 wide, so its last column is 52.
    EXPECT_EQ(box.right, 52);  // the long word, unsplit
}

TEST_F(TextTest, WrappingKeepsHashBreaks) {
    EXPECT_EQ(canvas.string_height_ext("aa#bb cc", -1, 1000), 2 * line);
    // The hash always breaks; at width 14 the space breaks too, since "bb cc" is 28 wide while
    // each word alone takes 12.
    EXPECT_EQ(canvas.string_height_ext("aa#bb cc", -1, 14), 3 * line);
}

TEST_F(TextTest, MeasuredSizeMatchesDrawnInk) {
    for (int font = 0; font < Fonts::builtin_count; ++font) {
        canvas.set_font(font);
        // The last string is two literals joined because a hex escape takes in all hex digits that
        // follow it: the "a" of "and" would become part of the escape.
        for (const char* s : {"Hola", "M", "Ejemplo#de dos",
                              "\xc3\x91"
                              "and\xc3\xba"}) {
            canvas.begin_frame(300, 150);
            canvas.draw_text(10, 10, s);
            const auto box = ink(screen(), black);
            ASSERT_FALSE(box.empty()) << s;
            const double w = canvas.string_width(s), h = canvas.string_height(s);
            const int gap = font == small ? 1 : 3;  // the space after the last glyph, scaled
            EXPECT_GE(box.left, 10) << font << " " << s;
            // The box's right edge is inclusive, so one is added to compare it with a width. The
            // ink may stop short by the spacing after the last glyph.
            EXPECT_NEAR(box.right + 1, 10 + w, gap) << font << " " << s;
            EXPECT_GE(box.top, 10) << font << " " << s;
            // The text covers rows 10 to 10 + h - 1, and no glyph may hang below them.
            EXPECT_LE(box.bottom, 10 + h - 1) << font << " " << s;
        }
    }
}

TEST_F(TextTest, AlignmentMovesTheTextAroundItsAnchor) {
    struct Case {
        HAlign h;
        VAlign v;
        int left, top;
    };
    // "AB" is 12 wide (ink 11) and one line (12) high; its ink starts on the line's third row.
    for (const Case c : {Case{HAlign::Left, VAlign::Top, 50, 42},
                         {HAlign::Center, VAlign::Top, 44, 42},
                         {HAlign::Right, VAlign::Top, 38, 42},
                         {HAlign::Left, VAlign::Middle, 50, 36},
                         {HAlign::Left, VAlign::Bottom, 50, 30}}) {
        canvas.begin_frame(200, 100);
        // Alignment moves the text by its measured size, not by its ink: centring takes off 12 / 2
        // = 6 and gives 44, right alignment takes off 12 and gives 38. Vertically, the same 6 and
        // 12 turn 42 into 36 and 30.
        canvas.set_halign(c.h);
        canvas.set_valign(c.v);
        canvas.draw_text(50, 40, "AB");
        const auto box = ink(screen(), black);
        EXPECT_EQ(box.left, c.left) << int(c.h) << int(c.v);
        EXPECT_EQ(box.top, c.top) << int(c.h) << int(c.v);
    }
}

TEST_F(TextTest, CentredLinesAreEachCentred) {
    canvas.set_halign(HAlign::Center);
    canvas.draw_text(100, 0, "AAAA#A");
    const auto top_line = ink(screen(), black);
    // The second line's rows are copied to an image of their own, so that its left edge can be
    // found without the first line's ink.
    Image second(200, 100, black);
    for (int y = line; y < 2 * line; ++y)
        for (int x = 0; x < 200; ++x) second.at(x, y) = screen().at(x, y);
    const auto b = ink(second, black);
    // "AAAA" is 24 wide and starts at 100 - 12 = 88. This box spans both lines, but the wider
    // first line decides its left edge.
    EXPECT_EQ(top_line.left, 88);
    // "A" is 6 wide and starts at 100 - 3 = 97; centring the text as one block would have put it
    // at 88.
    EXPECT_EQ(b.left, 97);
}

TEST_F(TextTest, TextTakesTheDrawColourAndAlpha) {
    canvas.set_color(rgba(255, 0, 0, 7));  // the alpha byte of the colour is ignored
    canvas.draw_text(0, 0, "I");
    // The glyph is two bars of three pixels and a stem of five. The exact count also shows that no
    // edge pixel has another shade.
    EXPECT_EQ(gfx_test::count(screen(), rgba(255, 0, 0)), 3 + 5 + 3);
    canvas.begin_frame(200, 100);
    canvas.set_alpha(0.5);
    canvas.draw_text(0, 0, "I");
    // Half of 255 is 127.5, rounded to 128; the same 11 pixels change shade and nothing else.
    EXPECT_EQ(gfx_test::count(screen(), rgba(128, 0, 0)), 11);
}

TEST_F(TextTest, TransformedTextScalesAboutItsAnchor) {
    canvas.draw_text(20, 20, "AB");
    const auto plain = ink(screen(), black);
    canvas.begin_frame(200, 100);
    canvas.draw_text_transformed(20, 20, "AB", 2, 2, 0);
    const auto big = ink(screen(), black);
    EXPECT_EQ(big.width(), 2 * plain.width());
    EXPECT_EQ(big.height(), 2 * plain.height());
    // Distances from the anchor must double, not only the size. Scaling about the ink's own corner
    // would pass the two size checks above and fail on the top edge.
    EXPECT_EQ(big.left - 20, 2 * (plain.left - 20));
    EXPECT_EQ(big.top - 20, 2 * (plain.top - 20));
    canvas.begin_frame(200, 100);
    canvas.draw_text_transformed(20, 50, "AB", 1, 1, 90);  // reads upwards
    const auto turned = ink(screen(), black);
    // A quarter turn makes the text's width its height, and the text rises from the anchor, so no
    // ink lies below row 50.
    EXPECT_EQ(turned.height(), plain.width());
    EXPECT_LE(turned.bottom, 50);
}

TEST_F(TextTest, EmptyTextDrawsNothingButIsOneLineHigh) {
    canvas.draw_text(5, 5, "");
    EXPECT_TRUE(ink(screen(), black).empty());
    EXPECT_EQ(canvas.string_width(""), 0);
    // Height counts lines, and an empty string is still one line, though it has no width.
    EXPECT_EQ(canvas.string_height(""), line);
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    // Each bad byte gives one U+FFFD and decoding goes on at the next byte: the overlong pair
    // gives two, the encoded surrogate three, and the "x" after a stray continuation byte
    // survives.
    const Case cases[] = {
        {"a\xc3\xa9z", U"a\u00e9z"},
        {"\xe2\x88\x8e", U"\u220e"},
        {"\xf0\x9f\x99\x82", U"\U0001F642"},
        {"\xc3", U"\uFFFD"},
        {"\xc0\xaf", U"\uFFFD\uFFFD"},            // overlong
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\x80x", U"\uFFFDx"},
    };
    for (const auto& c : cases) EXPECT_EQ(decode_utf8(c.in), c.out);
}

TEST(BitmapFont, CoversPrintableAsciiAndLatin1) {
    for (char32_t c = 0x20; c <= 0x7E; ++c) EXPECT_TRUE(bitmap_font::has(c)) << int(c);
    // The gap from 0x7F to 0x9F is left out of both loops because those are control codes.
    for (char32_t c = 0xA0; c <= 0xFF; ++c) EXPECT_TRUE(bitmap_font::has(c)) << int(c);
    EXPECT_FALSE(bitmap_font::has(0x4E2D));
    // Accented letters differ from their base letter and from each other.
    const auto& e = bitmap_font::glyph(U'e').rows;
    EXPECT_NE(bitmap_font::glyph(0xE9).rows, e);
    // The two letters differ only in the direction of their accent, which is easily lost in a
    // small bitmap.
    EXPECT_NE(bitmap_font::glyph(0xE8).rows, bitmap_font::glyph(0xE9).rows);
    EXPECT_NE(bitmap_font::glyph(0xC9).rows, bitmap_font::glyph(U'E').rows);
    EXPECT_NE(bitmap_font::glyph(0xF1).rows, bitmap_font::glyph(U'n').rows);
}

TEST_F(TextTest, UnknownCodePointsDrawABox) {
    // Read again after the second lookup, so looking up one glyph must not invalidate another
    // already handed out.
    const Glyph& a = fonts.glyph(small, 0x4E2D);
    const Glyph& b = fonts.glyph(small, 0x2603);
    EXPECT_FALSE(a.image.empty());
    // Two unrelated characters that the font lacks share the same picture.
    EXPECT_EQ(a.image.pixels, b.image.pixels);
    // These three bytes are U+4E2D in UTF-8, so the whole path from decoding to drawing is
    // covered.
    canvas.draw_text(0, 0, "\xe4\xb8\xad");
    EXPECT_FALSE(ink(screen(), black).empty());
}

TEST(Fonts, FallbackDrawsVisibleTextWhenFontconfigFindsNothing) {
    // Asking for a family that is not installed forces the bitmap fonts, even on machines with
    // TrueType fonts.
    Fonts fonts("No Such Family Orvane Test");
    EXPECT_TRUE(fonts.using_fallback());
    for (int h = 0; h < Fonts::builtin_count; ++h) EXPECT_TRUE(fonts.exists(h));
    // Valid handles run from 0 to builtin_count - 1; both neighbours of that range must be
    // refused.
    EXPECT_FALSE(fonts.exists(Fonts::builtin_count));
    EXPECT_FALSE(fonts.exists(-1));
    EXPECT_GT(fonts.line_height(0), fonts.line_height(3));
    SpriteBank sprites;
    BackgroundBank bgs;
    // Built by hand because the fixture's canvas is tied to its own bitmap-only fonts.
    Canvas canvas(sprites, bgs, fonts);
    canvas.begin_frame(200, 60);
    for (int h = 0; h < Fonts::builtin_count; ++h) {
        canvas.set_font(h);
        canvas.draw_text(0, 0, "Hola, \xc2\xbf qu\xc3\xa9 tal?");
        EXPECT_FALSE(ink(canvas.screen(), rgba(0, 0, 0)).empty()) << h;
    }
}

TEST(Fonts, MissingOrGarbageFontFileGivesMinusOne) {
    Fonts fonts(Fonts::Source::BitmapOnly);
    EXPECT_EQ(fonts.add_font_file("/nonexistent/orvane/JF-Dot-MPlus10.ttf", 16, true, false), -1);
    const auto path = std::filesystem::temp_directory_path() / "orvane_gfx_garbage.ttf";
    {
        std::ofstream out(path, std::ios::binary);
        // The multiplier is odd, so the low byte runs through all 256 values in a fixed, scattered
        // order. The file starts 00 EF DE CD, which is not a TrueType header.
        for (int i = 0; i < 4096; ++i) out.put(char((i * 7919) & 255));
    }
    EXPECT_EQ(fonts.add_font_file(path.string(), 16, true, false), -1);
    EXPECT_EQ(fonts.add_font_file(path.string(), 0, true, false), -1);
    std::filesystem::remove(path);
    // The failed loads must not have used up a handle: the next free one is still unknown.
    EXPECT_FALSE(fonts.exists(Fonts::builtin_count));
}

// A pipe in the font file's place is refused at once rather than read for ever.
TEST(Fonts, APipeInPlaceOfTheFontFileIsRefusedWithoutWaiting) {
    Fonts fonts(Fonts::Source::System);
    const auto path = std::filesystem::temp_directory_path() /
                      ("orvane_gfx_pipe_" + std::to_string(::getpid()) + ".ttf");
    // mkfifo fails if the path exists, so a pipe left by a run that was cut off is removed first.
    std::filesystem::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    // Nothing ever opens the pipe for writing, so an ordinary blocking open for reading would hang
    // here.
    EXPECT_EQ(fonts.add_font_file(path.string(), 16, true, false), -1);
    std::filesystem::remove(path);
}

TEST(Fonts, UnknownHandleDrawsWithTheSmallestBuiltinFont) {
    Fonts fonts(Fonts::Source::BitmapOnly);
    // Unknown handles, negative or too high, fall back to the last built-in font, so a script's
    // bad handle still gives usable metrics.
    EXPECT_EQ(fonts.line_height(-1), fonts.line_height(Fonts::builtin_count - 1));
    EXPECT_EQ(fonts.advance(57, U'A'), fonts.advance(Fonts::builtin_count - 1, U'A'));
}

// The rest needs the system's TrueType font (fonts-dejavu-core); without it they have nothing to
// check and say so.
class SystemFonts : public ::testing::Test {
  protected:
    // A skip in SetUp also keeps the test body from running. The fonts member is constructed
    // before this, so the check sees the finished font search.
    void SetUp() override {
        if (fonts.using_fallback()) GTEST_SKIP() << "no DejaVu Sans Bold on this machine";
    }
    Fonts fonts;
};

TEST_F(SystemFonts, BuiltinsComeFromTrueTypeLargestFirst) {
    for (int h = 1; h < Fonts::builtin_count; ++h)
        EXPECT_GT(fonts.line_height(h - 1), fonts.line_height(h));
    // Twelve lines of 40 make exactly 480.
    EXPECT_LE(fonts.line_height(0), 40);  // a dozen lines fit the 480-high overlay
    const Glyph& g = fonts.glyph(2, U'W');
    EXPECT_FALSE(g.image.empty());
    EXPECT_GT(g.advance, 8);
}

TEST_F(SystemFonts, RenderingIsTheSameEveryTime) {
    // A second, separately built set, so the glyphs are rendered anew and not fetched from the
    // first set's store.
    Fonts again;
    for (char32_t c : std::u32string(U"\u00d1and\u00fa #\\@ gy\u00bf")) {
        const Glyph& a = fonts.glyph(0, c);
        const Glyph& b = again.glyph(0, c);
        EXPECT_EQ(a.image.pixels, b.image.pixels);
        EXPECT_EQ(a.left, b.left);
        EXPECT_EQ(a.top, b.top);
        EXPECT_EQ(a.advance, b.advance);
    }
}

TEST_F(SystemFonts, AddedFontFileGetsTheNextHandleAndAntialiasingCanBeOff) {
    const int smooth = fonts.add_font_file(fonts.system_font_file(), 20, false, true);
    const int sharp = fonts.add_font_file(fonts.system_font_file(), 20, true, false);
    // Added fonts are numbered on from the built-in ones, in the order they were added.
    EXPECT_EQ(smooth, Fonts::builtin_count);
    EXPECT_EQ(sharp, Fonts::builtin_count + 1);
    EXPECT_TRUE(fonts.exists(sharp));
    bool partial = false;
    for (Pixel p : fonts.glyph(smooth, U'O').image.pixels)
        partial |= pixel_a(p) > 0 && pixel_a(p) < 255;
    EXPECT_TRUE(partial);
    for (Pixel p : fonts.glyph(sharp, U'O').image.pixels) {
        ASSERT_TRUE(pixel_a(p) == 0 || pixel_a(p) == 255);
    }
}

TEST_F(SystemFonts, GlyphsLandWhereTheLibraryWouldDrawThem) {
    SpriteBank sprites;
    BackgroundBank bgs;
    Canvas canvas(sprites, bgs, fonts);
    canvas.begin_frame(300, 100);
    canvas.set_font(0);
    canvas.draw_text(20, 10, "jA");
    const auto box = ink(canvas.screen(), rgba(0, 0, 0));
    // The j's tail reaches a pixel left of the pen; the capital's top sits below the line top.
    EXPECT_GE(box.left, 18);
    // The range allows for the tail left of the pen at 20, but not for a glyph placed well away
    // from it.
    EXPECT_LE(box.left, 20);
    EXPECT_GT(box.top, 10);
    EXPECT_LT(box.bottom, 10 + fonts.line_height(0));
    // Ink and advance differ slightly in a TrueType font, so the right edge may be up to two
    // pixels off the measured width.
    EXPECT_NEAR(box.right + 1, 20 + canvas.string_width("jA"), 2);
}

}  // namespace
