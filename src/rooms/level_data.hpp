// The level data as the game reads it: every room's placed instances with their set-up, the fixed
// warps and the ways between regions, parsed from the text files of data/levels/ (the format is
// told in data/levels/README.md). Reading never stops at a bad line: the line is reported with
// its file and number and that one instance is left out.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game::levels {

struct Problem {
    std::string file;
    int line = 0;
    std::string message;
};

// "file:line: message" (without a line: "file: message"), the form every tool and log prints.
std::string describe(const Problem& p);

// One test of the game state that decides whether an instance stands (`keep-if`) or which way an
// exit leads (`instead ... if`).
struct Condition {
    enum class What { Flag, Chest, Suit, Cat1, Cat2, Story, Trades, Oneiric };
    enum class Op { Set, Less, LessEqual, Greater, GreaterEqual };
    What what = What::Flag;
    Op op = Op::Set;
    int value = 0;
    bool negated = false;
};

bool holds(const Condition& c);
bool all_hold(const std::vector<Condition>& cs);

// An exit's other way: taken while every condition holds.
struct Instead {
    int room = -1;
    std::string room_name;
    double x = -1, y = -1;
    std::vector<Condition> when;
};

// One placed instance with a set-up.
struct Entry {
    std::string word;
    std::vector<int> numbers;             // the numeric arguments, in order
    std::vector<std::string> room_names;  // the room arguments, in order
    std::vector<int> rooms;               // their numbers
    std::vector<std::string> labels;      // the optional groups' words that were given
    std::string text;                     // sign-text: the Spanish text
    std::string text_en;                  // and the English one (the same when one is given)
    bool checkpoint = false;              // +cp
    bool wing_floor = false;              // floor-change wing R
    std::string sprite;                   // sprite=NAME
    int frame = -1;                       // frame=K
    bool invisible = false;
    std::vector<Condition> keep_if;
    bool quiet = false;
    std::vector<Instead> instead;
    int line = 0;
};

struct Room {
    int number = -1;
    std::string name;
    std::string file;
    int line = 0;
    std::vector<Entry> entries;
};

struct Warp {
    std::string name;
    int room = -1;
    std::string room_name;
    double x = -1, y = -1;
    int line = 0;
};

struct Way {
    std::string from, to;
    bool both = true;
    int line = 0;
};

struct LevelData {
    std::map<int, Room> rooms;  // by number
    std::vector<Warp> warps;
    std::vector<Way> ways;
    std::vector<Problem> problems;
};

// One way into a room: where it puts the player (-1 in a coordinate: her placed position there)
// and what leads in ("CuevaPrado1 row 3", "warp ARuta0").
struct WayIn {
    int room = -1;
    double x = -1, y = -1;
    std::string from;
};

// Every way in that the data gives: exits (both rooms of a conditional exit), cracks, doors,
// hub pads' wing rooms and the fixed warps, in file order.
std::vector<WayIn> ways_in(const LevelData& data);

// Room names resolve through the catalogue; `file` only labels problems.
void parse_region(std::string_view text, const std::string& file, LevelData& into);
void parse_warps(std::string_view text, const std::string& file, LevelData& into);
void parse_ways(std::string_view text, const std::string& file, LevelData& into);

// Every region file of `folder` (NNN_*.txt, in name order), warps.txt and ways.txt. A missing
// folder or file is a problem like any other.
LevelData load_folder(const std::filesystem::path& folder);

// The running game's level data, read once from the data folder on first use.
const LevelData& level_data();
// Reads it again from `folder` (tests and tools point it at fixtures or the source tree).
void reload_level_data(const std::filesystem::path& folder);

}  // namespace game::levels
