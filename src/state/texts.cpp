// The language files and fonts: keyed tables loaded at start-up and on a change of language,
// dialogue lines read on demand, and the user-name guard for the title screen and the console.
#include "state/texts.hpp"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/core/misses.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/paths.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/draw_state.hpp"
#include "engine/gfx/text.hpp"
#include "state/global.hpp"
#include "state/system.hpp"

namespace game {

namespace {

// The plain line reader: the rest of the line, without its line end.
std::string read_line(std::istream& in) {
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// Peeking leaves the next byte in place, so a line can be looked for without being read. A line
// end at the very end of the file doesn't count as one more line.
bool more_to_read(std::istream& in) {
    return in.good() && in.peek() != std::char_traits<char>::eof();
}

// Only the first of each mark is taken out, wherever it stands: "<ok>" gives "ok", and a line
// without marks is the key as it is.
std::string key_of(std::string line) {
    if (auto lt = line.find('<'); lt != std::string::npos) line.erase(lt, 1);
    if (auto gt = line.find('>'); gt != std::string::npos) line.erase(gt, 1);
    return line;
}

std::filesystem::path language_folder(const std::filesystem::path& root) {
    return root / global.st_lang;
}

// A lacking key is counted under its table's name, so key "ok" missing from the system texts is
// noted as "sys:ok".
std::string lookup(const std::map<std::string, std::string>& table, std::string_view key,
                   std::string_view table_name) {
    auto it = table.find(std::string(key));
    if (it != table.end()) return it->second;
    engine::misses().note(engine::Miss::Text, std::string(table_name) + ":" + std::string(key));
    return std::string(key);
}

void note_missing_line(int file, int line) {
    engine::misses().note(engine::Miss::Dialogue, global.st_lang + std::to_string(file) +
                                                      ".txt:" + std::to_string(std::max(line, 1)));
}

// Each byte after the first carries six bits of the code. The box U+220E takes the three-byte
// branch and comes out as E2 88 8E.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Puts a backslash before each "#", so "a#b" becomes "a\#b". Marks that are already escaped aren't
// recognised: a second pass adds another backslash.
std::string escape_hashes(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '#') out += '\\';
        out += c;
    }
    return out;
}

// Fonts may lack anything past Latin-1; a box in its place keeps the name's length and look.
std::string box_wide_characters(std::string_view s) {
    // Decoding first makes the limit count characters, not bytes: code 255 stays, code 256 becomes
    // a single box although it took two bytes.
    std::string out;
    for (char32_t c : engine::decode_utf8(s)) append_utf8(out, c > 255 ? U'\u220E' : c);
    return out;
}

// Shared by all cursors and raised on each successful open, so no handle is given twice and none
// equals the -1 of an unopened cursor.
double next_file_handle = 0;

}  // namespace

std::filesystem::path lang_root() { return engine::game_data_root() / "Lang"; }

void read_keyed_file(const std::filesystem::path& file, std::map<std::string, std::string>& table) {
    const auto read = engine::read_data_file(file, engine::kLanguageFileCap);
    if (!read.bytes) {
        std::fprintf(stderr, "texts: %s is %s; its keys show as themselves\n",
                     file.string().c_str(), engine::describe(read.error));
        // The table is left as it came in; it is empty afterwards only because the two loaders
        // clear it first.
        return;
    }
    // Records of three lines: the key, the text, a blank line.
    const std::vector<std::string> lines = engine::split_lines(*read.bytes);
    for (std::size_t i = 0; i < lines.size(); i += 3)
        table.emplace(key_of(lines[i]), i + 1 < lines.size() ? lines[i + 1] : std::string());
}

void systext_load(const std::filesystem::path& root) {
    // Cleared first because reading never overwrites a key: the former language's texts would
    // otherwise win. global.st_lang must already hold the new code, as it names both folder and
    // file (Lang/en/ensys.txt).
    global.text_sys = {};
    read_keyed_file(language_folder(root) / (global.st_lang + "sys.txt"), global.text_sys);
}

void itemtext_load(const std::filesystem::path& root) {
    global.text_items = {};
    read_keyed_file(language_folder(root) / (global.st_lang + "items.txt"), global.text_items);
}

void systext_load() { systext_load(lang_root()); }
void itemtext_load() { itemtext_load(lang_root()); }

std::string systext_get(std::string_view key) { return lookup(global.text_sys, key, "sys"); }
std::string itemtext_get(std::string_view key) { return lookup(global.text_items, key, "items"); }

// Assigning the stream lets go of a file the cursor still had open, so a cursor can be opened
// again without closing it.
void dialog_init(DialogCursor& cur, int file, int line, const std::filesystem::path& root) {
    cur.dialog_id_file = file;
    cur.dialog_id_line = line - 1;
    const auto path = language_folder(root) / (global.st_lang + std::to_string(file) + ".txt");
    // A pipe in the file's place would make the stream wait for ever.
    cur.stream = engine::is_readable_data_file(path, engine::kLanguageFileCap)
                     ? std::ifstream(path, std::ios::binary)
                     : std::ifstream();
    // The handle, not the stream, tells the later calls that nothing was opened.
    if (!cur.stream.is_open() || !cur.stream) {
        cur.dialog_file = -1;
        note_missing_line(file, line);
        return;
    }
    cur.dialog_file = next_file_handle++;
    for (int i = 0; i < line - 1 && more_to_read(cur.stream); ++i) read_line(cur.stream);
    if (!more_to_read(cur.stream)) note_missing_line(file, line);
}

void dialog_init(DialogCursor& cur, int file, int line) {
    dialog_init(cur, file, line, lang_root());
}

std::string dialog_get(DialogCursor& cur) {
    if (cur.dialog_file == -1) return "ERROR :(";
    return read_line(cur.stream);
}

// Closing twice does nothing the second time. The file and line numbers stay in the cursor.
void dialog_close(DialogCursor& cur) {
    if (cur.dialog_file == -1) return;
    cur.stream.close();
    cur.dialog_file = -1;
}

// Uses the caller's cursor for the whole trip, so a dialogue it was in the middle of is lost. When
// the file doesn't open, str becomes the error text.
void set_cartel(DialogCursor& cur, std::string& str, int file, int line,
                const std::filesystem::path& root) {
    dialog_init(cur, file, line, root);
    str = dialog_get(cur);
    dialog_close(cur);
}

void set_cartel(DialogCursor& cur, std::string& str, int file, int line) {
    set_cartel(cur, str, file, line, lang_root());
}

bool lang_esp() { return global.lang == 0; }

void load_true_font(const std::filesystem::path& jp_font_file) {
    // The built-in fonts are numbered 0 to 3 without a gap, while the globals skip 3: trueFont4
    // therefore gets font 3.
    if (global.lang != 2) {
        global.trueFont0 = 0;
        global.trueFont1 = 1;
        global.trueFont2 = 2;
        global.trueFont4 = 3;
        return;
    }
    std::array<double*, 4> jp{&global.myJP_font0, &global.myJP_font1, &global.myJP_font2,
                              &global.myJP_font4};
    constexpr std::array<int, 4> sizes{28, 22, 16, 14};
    // A missing file is looked for once: every change of language calls this again.
    if (global.myJP_font0 == -1 && global.myJP_font_tried == 0) {
        // Marked before the attempt, so a failure counts as tried as well.
        global.myJP_font_tried = 1;
        auto& fonts = engine::rt().fonts();
        // The dot font is drawn crisp, as its pixels were designed.
        for (std::size_t i = 0; i < jp.size(); ++i)
            *jp[i] = fonts.add_font_file(jp_font_file.string(), sizes[i], true, false);
    }
    std::array<double*, 4> use{&global.trueFont0, &global.trueFont1, &global.trueFont2,
                               &global.trueFont4};
    // Chosen font by font: a size that failed to load (-1) falls back to the built-in number of
    // its slot, so the last one gives trueFont4 = 3.
    for (std::size_t i = 0; i < use.size(); ++i) *use[i] = *jp[i] != -1 ? *jp[i] : double(i);
}

void load_true_font() { load_true_font(engine::game_data_root() / kJapaneseFontFile); }

std::string playername_fix(std::string_view name) {
    // Elsewhere than on the console each "#" is escaped at once; the console's name stays raw
    // until it has been measured below.
    std::string s = on_console() ? std::string(name) : escape_hashes(name);
    s = box_wide_characters(s);
    // Measuring needs the canvas, which is reached through the running engine; without one the
    // name is returned as it stands.
    if (!engine::Runtime::current()) return s;
    // The console draws its names raw: escape the marks only when they would break the line.
    auto& canvas = engine::rt().canvas();
    // Taken before the font is set, so that measuring doesn't change the caller's drawing font.
    engine::DrawStateGuard keep(canvas);
    canvas.set_font(int(global.trueFont4));
    // A "#" that breaks the line makes the raw name about two lines high against one when escaped,
    // well over the factor 1.5.
    if (canvas.string_height(s) > 1.5 * canvas.string_height(escape_hashes(s)))
        s = escape_hashes(s);
    return s;
}

}  // namespace game
