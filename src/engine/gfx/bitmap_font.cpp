// Glyph data of the fall-back bitmap font, drawn for this engine. Each glyph is written as its
// rows from the top of the body down ("#" on, "." off, rows separated by spaces); rows left out
// at the bottom are blank. Accented letters are listed as a base letter plus a mark.
#include "engine/gfx/bitmap_font.hpp"

#include <string_view>
#include <unordered_map>

namespace engine::bitmap_font {

namespace {

// Turns the text drawings into a table of glyph bitmaps the first time a character is looked up,
// and answers from that table afterwards. parse makes row masks from a drawing, and compose lays a
// parsed mark over a base letter taken from the table, so build has to enter the drawn glyphs
// before the composed ones. A character without an entry gets the box shape from glyph, while has
// reports it as absent.
constexpr int body_top = 2;  // body row 0 sits on cell row 2

// A glyph given by its drawing alone. The longest row sets the width, dots included, which is how
// the space comes to be three columns wide with no pixel on. Nine rows, as in the small g, run
// from cell row 2 to row 10.
struct Drawn {
    char32_t code;
    std::string_view rows;
};

// clang-format off
constexpr Drawn drawn[] = {
    {U' ', "... ... ... ... ... ... ..."},
    {U'!', "# # # # # . #"},
    {U'"', "#.# #.#"},
    {U'#', ".#.#. .#.#. ##### .#.#. ##### .#.#. .#.#."},
    {U'$', "..#.. .#### #.#.. .###. ..#.# ####. ..#.."},
    {U'%', "##..# ##..# ...#. ..#.. .#... #..## #..##"},
    {U'&', ".##.. #..#. #.#.. .#... #.#.# #..#. .##.#"},
    {U'\'', "# #"},
    {U'(', "..# .#. #.. #.. #.. .#. ..#"},
    {U')', "#.. .#. ..# ..# ..# .#. #.."},
    {U'*', "..... ..#.. #.#.# .###. #.#.# ..#.. ....."},
    {U'+', "..... ..#.. ..#.. ##### ..#.. ..#.. ....."},
    {U',', ".. .. .. .. .. .# .# #."},
    {U'-', ".... .... .... ####"},
    {U'.', ". . . . . . #"},
    {U'/', "....# ....# ...#. ..#.. .#... #.... #...."},
    {U'0', ".###. #...# #..## #.#.# ##..# #...# .###."},
    {U'1', ".#. ##. .#. .#. .#. .#. ###"},
    {U'2', ".###. #...# ....# ...#. ..#.. .#... #####"},
    {U'3', "####. ....# ....# .###. ....# ....# ####."},
    {U'4', "...#. ..##. .#.#. #..#. ##### ...#. ...#."},
    {U'5', "##### #.... ####. ....# ....# #...# .###."},
    {U'6', ".###. #.... #.... ####. #...# #...# .###."},
    {U'7', "##### ....# ...#. ..#.. .#... .#... .#..."},
    {U'8', ".###. #...# #...# .###. #...# #...# .###."},
    {U'9', ".###. #...# #...# .#### ....# ....# .###."},
    {U':', ". . # . . # ."},
    {U';', ".. .. .# .. .. .# .# #."},
    {U'<', "...# ..#. .#.. #... .#.. ..#. ...#"},
    {U'=', "..... ..... ##### ..... ##### ..... ....."},
    {U'>', "#... .#.. ..#. ...# ..#. .#.. #..."},
    {U'?', ".###. #...# ....# ...#. ..#.. ..... ..#.."},
    {U'@', ".###. #...# #.### #.#.# #.### #.... .####"},
    {U'A', ".###. #...# #...# ##### #...# #...# #...#"},
    {U'B', "####. #...# #...# ####. #...# #...# ####."},
    {U'C', ".###. #...# #.... #.... #.... #...# .###."},
    {U'D', "####. #...# #...# #...# #...# #...# ####."},
    {U'E', "##### #.... #.... ####. #.... #.... #####"},
    {U'F', "##### #.... #.... ####. #.... #.... #...."},
    {U'G', ".###. #...# #.... #.### #...# #...# .####"},
    {U'H', "#...# #...# #...# ##### #...# #...# #...#"},
    {U'I', "### .#. .#. .#. .#. .#. ###"},
    {U'J', "..### ...#. ...#. ...#. ...#. #..#. .##.."},
    {U'K', "#...# #..#. #.#.. ##... #.#.. #..#. #...#"},
    {U'L', "#.... #.... #.... #.... #.... #.... #####"},
    {U'M', "#...# ##.## #.#.# #.#.# #...# #...# #...#"},
    {U'N', "#...# #...# ##..# #.#.# #..## #...# #...#"},
    {U'O', ".###. #...# #...# #...# #...# #...# .###."},
    {U'P', "####. #...# #...# ####. #.... #.... #...."},
    {U'Q', ".###. #...# #...# #...# #.#.# #..#. .##.#"},
    {U'R', "####. #...# #...# ####. #.#.. #..#. #...#"},
    {U'S', ".###. #...# #.... .###. ....# #...# .###."},
    {U'T', "##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#.."},
    {U'U', "#...# #...# #...# #...# #...# #...# .###."},
    {U'V', "#...# #...# #...# #...# #...# .#.#. ..#.."},
    {U'W', "#...# #...# #...# #.#.# #.#.# #.#.# .#.#."},
    {U'X', "#...# #...# .#.#. ..#.. .#.#. #...# #...#"},
    {U'Y', "#...# #...# .#.#. ..#.. ..#.. ..#.. ..#.."},
    {U'Z', "##### ....# ...#. ..#.. .#... #.... #####"},
    {U'[', "### #.. #.. #.. #.. #.. ###"},
    {U'\\', "#.... #.... .#... ..#.. ...#. ....# ....#"},
    {U']', "### ..# ..# ..# ..# ..# ###"},
    {U'^', "..#.. .#.#. #...#"},
    {U'_', "..... ..... ..... ..... ..... ..... ..... #####"},
    {U'`', "#. .#"},
    {U'a', "..... ..... .###. ....# .#### #...# .####"},
    {U'b', "#.... #.... ####. #...# #...# #...# ####."},
    {U'c', "..... ..... .###. #.... #.... #...# .###."},
    {U'd', "....# ....# .#### #...# #...# #...# .####"},
    {U'e', "..... ..... .###. #...# ##### #.... .###."},
    {U'f', "..## .#.. .#.. ###. .#.. .#.. .#.."},
    {U'g', "..... ..... .#### #...# #...# #...# .#### ....# .###."},
    {U'h', "#.... #.... ####. #...# #...# #...# #...#"},
    {U'i', "# . # # # # #"},
    {U'j', "..# ... .## ..# ..# ..# ..# ..# ##."},
    {U'k', "#... #... #..# #.#. ##.. #.#. #..#"},
    {U'l', "#. #. #. #. #. #. .#"},
    {U'm', "..... ..... ##.#. #.#.# #.#.# #.#.# #.#.#"},
    {U'n', "..... ..... ####. #...# #...# #...# #...#"},
    {U'o', "..... ..... .###. #...# #...# #...# .###."},
    {U'p', "..... ..... ####. #...# #...# #...# ####. #.... #...."},
    {U'q', "..... ..... .#### #...# #...# #...# .#### ....# ....#"},
    {U'r', "..... ..... #.##. ##..# #.... #.... #...."},
    {U's', "..... ..... .#### #.... .###. ....# ####."},
    {U't', ".#.. .#.. ###. .#.. .#.. .#.. ..##"},
    {U'u', "..... ..... #...# #...# #...# #...# .####"},
    {U'v', "..... ..... #...# #...# #...# .#.#. ..#.."},
    {U'w', "..... ..... #...# #...# #.#.# #.#.# .#.#."},
    {U'x', "..... ..... #...# .#.#. ..#.. .#.#. #...#"},
    {U'y', "..... ..... #...# #...# #...# #...# .#### ....# .###."},
    {U'z', "..... ..... ##### ...#. ..#.. .#... #####"},
    {U'{', "..# .#. .#. #.. .#. .#. ..#"},
    {U'|', "# # # # # # #"},
    {U'}', "#.. .#. .#. ..# .#. .#. #.."},
    {U'~', "..... ..... .#..# #.#.# #..#."},
    // Latin-1 signs.
    {0xA0, "... ... ... ... ... ... ..."},
    {0xA1, "# . # # # # #"},
    {0xA2, "..#.. .###. #.#.. #.#.. #.#.. .###. ..#.."},
    {0xA3, "..##. .#... .#... ###.. .#... .#... #####"},
    {0xA4, "..... #...# .###. .#.#. .###. #...#"},
    {0xA5, "#...# .#.#. ..#.. ##### ..#.. ##### ..#.."},
    {0xA6, "# # # . # # #"},
    {0xA7, ".### #... .##. #..# .##. ...# ###."},
    {0xA8, "#.#"},
    {0xA9, ".#####. #.....# #..##.# #.#...# #..##.# #.....# .#####."},
    {0xAA, ".## #.# .## ... ###"},
    {0xAB, "..... ..#.# .#.#. #.#.. .#.#. ..#.#"},
    {0xAC, "..... ..... ##### ....# ....#"},
    {0xAD, ".... .... .... ####"},
    {0xAE, ".#####. #.....# #.##..# #.#.#.# #.##..# #.#.#.# .#####."},
    {0xAF, "#####"},
    {0xB0, ".#. #.# .#."},
    {0xB1, "..#.. ..#.. ##### ..#.. ..#.. ..... #####"},
    {0xB2, "##. ..# .#. ###"},
    {0xB3, "##. ..# .#. ..# ##."},
    {0xB4, ".# #."},
    {0xB5, "..... ..... #...# #...# #...# ##..# #.##. #.... #...."},
    {0xB6, ".#### ###.# ###.# .##.# ..#.# ..#.# ..#.#"},
    {0xB7, ". . . #"},
    {0xB8, ".. .. .. .. .. .. .. .# ##"},
    {0xB9, ".#. ##. .#. ###"},
    {0xBA, ".#. #.# .#. ... ###"},
    {0xBB, "..... #.#.. .#.#. ..#.# .#.#. #.#.."},
    {0xBC, "#....#. #...#.. #..#... ..#.#.. .#.##.. #.####. ....#.."},
    {0xBD, "#....#. #...#.. #..#... ..#.##. .#...#. #...#.. ....##."},
    {0xBE, "##...#. .#..#.. ##.#... ..#.#.. .#.##.. #.####. ....#.."},
    {0xBF, "..#.. ..... ..#.. .#... #.... #...# .###."},
    {0xC6, ".#### #.#.. #.#.. ####. #.#.. #.#.. #.###"},
    {0xD0, "####. .#..# .#..# ###.# .#..# .#..# ####."},
    {0xD7, "..... #...# .#.#. ..#.. .#.#. #...#"},
    {0xD8, ".###. #..## #.#.# #.#.# #.#.# ##..# .###."},
    {0xDE, "#.... ####. #...# #...# ####. #.... #...."},
    {0xDF, ".##.. #..#. #..#. #.#.. #..#. #...# #.##."},
    {0xE6, "..... ..... ##.#. ..#.# .#### #.#.. .####"},
    {0xF0, ".#.#. ..#.. .#.#. .#### #...# #...# .###."},
    {0xF7, "..... ..#.. ..... ##### ..... ..#.."},
    {0xF8, "..... ..... .###. #..## #.#.# ##..# .###."},
    {0xFE, "#.... #.... ####. #...# #...# #...# ####. #.... #...."},
    // The dotless i, base of the accented small i's.
    {0x131, ". . # # # # #"},
};

// The values are used as indexes into mark_rows, so the two lists must stay in the same order and
// a new mark needs an entry in both.
enum class Mark { Grave, Acute, Circumflex, Tilde, Diaeresis, Ring, Cedilla };

// Each mark is two rows tall, which compose counts on when it places one three rows above a
// letter. The empty second row of the diaeresis is part of that: it keeps the dots on the upper
// row, clear of a capital's top.
constexpr std::string_view mark_rows[] = {
    "#.. .#.",      // grave
    "..# .#.",      // acute
    ".#. #.#",      // circumflex
    ".##.# #..#.",  // tilde
    "#.# ...",      // diaeresis
    "### #.#",      // ring: closed by the letter's own top row
    ".#. ##.",      // cedilla, under the letter
};

// An accented letter built from a glyph already in the table. The base must have been entered
// before this entry is reached, or the look-up in build throws.
struct Composed {
    char32_t code;
    char32_t base;
    Mark mark;
};

// The small i's use 0x131 as their base, not U'i', because overlay only adds pixels: the dot of
// the plain i would stay on under the accent.
constexpr Composed composed[] = {
    {0xC0, U'A', Mark::Grave}, {0xC1, U'A', Mark::Acute}, {0xC2, U'A', Mark::Circumflex},
    {0xC3, U'A', Mark::Tilde}, {0xC4, U'A', Mark::Diaeresis}, {0xC5, U'A', Mark::Ring},
    {0xC7, U'C', Mark::Cedilla},
    {0xC8, U'E', Mark::Grave}, {0xC9, U'E', Mark::Acute}, {0xCA, U'E', Mark::Circumflex},
    {0xCB, U'E', Mark::Diaeresis},
    {0xCC, U'I', Mark::Grave}, {0xCD, U'I', Mark::Acute}, {0xCE, U'I', Mark::Circumflex},
    {0xCF, U'I', Mark::Diaeresis},
    {0xD1, U'N', Mark::Tilde},
    {0xD2, U'O', Mark::Grave}, {0xD3, U'O', Mark::Acute}, {0xD4, U'O', Mark::Circumflex},
    {0xD5, U'O', Mark::Tilde}, {0xD6, U'O', Mark::Diaeresis},
    {0xD9, U'U', Mark::Grave}, {0xDA, U'U', Mark::Acute}, {0xDB, U'U', Mark::Circumflex},
    {0xDC, U'U', Mark::Diaeresis},
    {0xDD, U'Y', Mark::Acute},
    {0xE0, U'a', Mark::Grave}, {0xE1, U'a', Mark::Acute}, {0xE2, U'a', Mark::Circumflex},
    {0xE3, U'a', Mark::Tilde}, {0xE4, U'a', Mark::Diaeresis}, {0xE5, U'a', Mark::Ring},
    {0xE7, U'c', Mark::Cedilla},
    {0xE8, U'e', Mark::Grave}, {0xE9, U'e', Mark::Acute}, {0xEA, U'e', Mark::Circumflex},
    {0xEB, U'e', Mark::Diaeresis},
    {0xEC, 0x131, Mark::Grave}, {0xED, 0x131, Mark::Acute}, {0xEE, 0x131, Mark::Circumflex},
    {0xEF, 0x131, Mark::Diaeresis},
    {0xF1, U'n', Mark::Tilde},
    {0xF2, U'o', Mark::Grave}, {0xF3, U'o', Mark::Acute}, {0xF4, U'o', Mark::Circumflex},
    {0xF5, U'o', Mark::Tilde}, {0xF6, U'o', Mark::Diaeresis},
    {0xF9, U'u', Mark::Grave}, {0xFA, U'u', Mark::Acute}, {0xFB, U'u', Mark::Circumflex},
    {0xFC, U'u', Mark::Diaeresis},
    {0xFD, U'y', Mark::Acute}, {0xFF, U'y', Mark::Diaeresis},
};
// clang-format on

// Rows of "#"/"." words into a glyph, starting at cell row top.
Glyph parse(std::string_view rows, int top) {
    // The result is built up from a fresh Glyph, so this relies on one starting with zero width
    // and blank rows. For example, "#. .#" at top 2 gives width 2, with rows[2] = 1 and rows[3] =
    // 2.
    Glyph g;
    int y = top;
    std::size_t pos = 0;
    // Stopping at cell_height drops the rows of a drawing that is too tall or starts too low,
    // instead of writing below the cell.
    while (pos < rows.size() && y < cell_height) {
        std::size_t end = rows.find(' ', pos);
        // The last row has no space after it. Taking the end of the text instead puts pos past the
        // end below, which finishes the loop.
        if (end == std::string_view::npos) end = rows.size();
        const std::string_view row = rows.substr(pos, end - pos);
        g.width = std::max(g.width, int(row.size()));
        // Column x becomes bit x, so the leftmost pixel is the lowest bit: "#.##." gives 1 + 4 + 8
        // = 13. A row has eight bits and a ninth column would be lost in the cast; the widest
        // drawings here take seven.
        for (std::size_t x = 0; x < row.size(); ++x)
            if (row[x] == '#') g.rows[std::size_t(y)] |= std::uint8_t(1u << x);
        ++y;
        pos = end + 1;
    }
    return g;
}

// The first cell row with a pixel on, which compose uses to place marks: 2 for a capital A, 4 for
// a small a. A glyph with no pixels counts as starting at the top of the body.
int top_row(const Glyph& g) {
    for (int y = 0; y < cell_height; ++y)
        if (g.rows[std::size_t(y)]) return y;
    return body_top;
}

// Lays b over a, each centred on the wider of the two.
Glyph overlay(const Glyph& a, const Glyph& b) {
    Glyph out;
    out.width = std::max(a.width, b.width);
    // The narrower glyph moves right by half the difference. An acute (3 wide) on an e (5 wide)
    // moves by 1, while under a circumflex (3 wide) it is the dotless i (1 wide) that moves by 1.
    // The letters and marks paired here all have odd widths, so the halves are exact; an odd
    // difference would round down and leave the narrower one slightly to the left.
    const int ax = (out.width - a.width) / 2, bx = (out.width - b.width) / 2;
    for (std::size_t y = 0; y < std::size_t(cell_height); ++y)
        out.rows[y] = std::uint8_t((a.rows[y] << ax) | (b.rows[y] << bx));
    return out;
}

// On a small a, whose top is row 4, the mark starts at row 1, fills rows 1 and 2 and leaves row 3
// clear. On a capital A, whose top is row 2, the sum gives -1, which is raised to 0, so the mark
// takes rows 0 and 1. A cedilla starts at baseline_row whatever the letter's height.
Glyph compose(const Glyph& base, Mark mark) {
    // A blank row between mark and letter where there is room (small letters); capitals take
    // their marks right above them, in the two rows kept for that.
    const int top = mark == Mark::Cedilla ? baseline_row : std::max(0, top_row(base) - 3);
    return overlay(base, parse(mark_rows[int(mark)], top));
}

using Table = std::unordered_map<char32_t, Glyph>;

Table build() {
    Table t;
    for (const auto& d : drawn) t[d.code] = parse(d.rows, body_top);
    // The base is fetched with at(), which throws when it is absent, where [] would quietly enter
    // a new glyph and compose the accent over that.
    for (const auto& c : composed) t[c.code] = compose(t.at(c.base), c.mark);
    // The dotless i serves only as a base, so it goes once the composed letters are made. From
    // then on has(0x131) is false and glyph(0x131) gives the box.
    t.erase(0x131);
    return t;
}

// Built on the first call and const from then on. Since no entry is added or removed later,
// references into it stay good until the program shuts down.
const Table& table() {
    static const Table t = build();
    return t;
}

}  // namespace

// Blank characters such as the space and 0xA0 have entries too, so they count as present.
bool has(char32_t c) { return table().count(c) != 0; }

const Glyph& glyph(char32_t c) {
    auto it = table().find(c);
    // Both branches are lvalues of the same type, so the result refers to a stored glyph and not
    // to a temporary copy that would die on return.
    return it == table().end() ? box() : it->second;
}

// A hollow rectangle five columns wide on the seven rows a capital takes. It is kept apart from
// the table, so it belongs to no character code.
const Glyph& box() {
    static const Glyph b = parse("##### #...# #...# #...# #...# #...# #####", body_top);
    return b;
}

}  // namespace engine::bitmap_font
