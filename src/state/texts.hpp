// Every text the player reads: the two keyed tables (system and item texts), the numbered
// dialogue files read line by line, the fonts of each language and the making safe of platform
// user names. Files live in Lang/<code>/ beside the game; <code> is global.st_lang.
//
// Choices made here:
// - Lines may end with "\r\n"; the "\r" is dropped, so files written on any system read alike.
// - A read past the last line of a dialogue file gives "" (an empty page), not "ERROR :(": the
//   file did open, it is only shorter than the caller hoped.
// - After dialog_close the cursor reads as unopened, so a stray dialog_get gives "ERROR :(".
// - A key the table lacks, a dialogue file that does not open and a first line past a file's end
//   are each counted in engine::misses(): the player would read a key or an empty page.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

namespace game {

// The dialogue file an object is reading; objects hold one as a member (one open file each).
struct DialogCursor {
    double dialog_file = -1;    // the open file's handle, -1 when it could not be opened
    double dialog_id_file = 0;  // the dialogue file number
    double dialog_id_line = 0;  // lines skipped before the first one read
    std::ifstream stream;
};

// The folder holding es/, en/ ...: game_data_root()/"Lang".
std::filesystem::path lang_root();

// Keyed files: records of three lines (key between "<" and ">", text, one unread line).
void systext_load();
void itemtext_load();
// The same from another Lang folder (tests, tools).
void systext_load(const std::filesystem::path& root);
void itemtext_load(const std::filesystem::path& root);
// Reads one keyed file into `table`, keeping the first text of a repeated key; a file that cannot
// be opened leaves the table empty.
void read_keyed_file(const std::filesystem::path& file, std::map<std::string, std::string>& table);

// The text of the key, or the key itself when the table lacks it.
std::string systext_get(std::string_view key);
std::string itemtext_get(std::string_view key);

// Opens dialogue file `file` of the current language at line `line` (counted from 1; 0 is 1).
void dialog_init(DialogCursor& cur, int file, int line);
void dialog_init(DialogCursor& cur, int file, int line, const std::filesystem::path& root);
// The next line, then moves on; "ERROR :(" when the file did not open, "" past its end.
std::string dialog_get(DialogCursor& cur);
void dialog_close(DialogCursor& cur);
// One line of a dialogue file into `str` (signs).
void set_cartel(DialogCursor& cur, std::string& str, int file, int line);
void set_cartel(DialogCursor& cur, std::string& str, int file, int line,
                const std::filesystem::path& root);

// Spanish is shown in code-written texts only when the language is Spanish; Japanese players
// read the English ones.
bool lang_esp();

// Sets global.trueFont0/1/2/4 for the language. The Japanese font file is looked for beside the
// game; when it is missing the built-in fonts stay in use.
void load_true_font();
void load_true_font(const std::filesystem::path& jp_font_file);
inline constexpr const char* kJapaneseFontFile = "JF-Dot-MPlus10.ttf";

// A platform user name made safe to draw: "#" shown as "#" rather than breaking the line, and
// every character above code 255 (which our fonts may lack) replaced by "∎", one for one.
std::string playername_fix(std::string_view name);

}  // namespace game
