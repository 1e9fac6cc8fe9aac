// Dungeon maps: the layout of the ten mapped dungeons, cell by cell, and the visited set that
// grows as the player walks. The layout is pure data; the only logic is how keys are spelt and
// which cells may be marked.
#include "state/dungeon_map.hpp"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/data/json.hpp"
#include "state/global.hpp"

namespace game {

namespace {

// A cell carries no room number of its own: its place in the vector is the room number. Inserting
// or reordering cells renumbers the rooms after them, and visited keys already saved would then
// name different cells.
struct Cell {
    int sprite, x, y;
};
using Cells = std::vector<Cell>;

// One floor's cells in room order; some dungeons repeat a floor's cells on several floors.
struct FloorBlock {
    // Counted from 0, exactly as it appears in the keys. Several blocks may share a level, one for
    // each distinct set of cells.
    int level;
    // Floor numbers may be negative. Floors that share cells still get separate keys, so visiting
    // a room on floor 5 of level 4 does not mark the same room on floor 6.
    std::vector<int> floors;
    Cells cells;
};

// `head` is taken by value, so the shared wing passed in is copied and stays as it is. The tail's
// cells take the room numbers after the head's: five wing cells joined with three more make rooms
// 5, 6 and 7 of the new ones.
Cells join(Cells head, const Cells& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// A wing of the Odio dungeon: cell 0 is the hub pad that leads into it.
const Cells& odio_wing() {
    // Built on the first call, so it is ready when the layout's own static list is filled from it.
    static const Cells cells = {
        {504, 216, 303}, {505, 216, 258}, {505, 216, 213}, {505, 171, 258}, {505, 261, 258}};
    return cells;
}

// Every mapped floor: level, the floors that share the cells, then each room's picture and
// where the map page draws it (X, Y).
const std::vector<FloorBlock>& layout() {
    const Cells& kOdioWing = odio_wing();
    // clang-format off
    static const std::vector<FloorBlock> blocks = {
        {0, {0},
             {{424, 252, 282}, {409, 321, 258}, {423, 321, 336}, {410, 165, 282}, {411, 210, 228},
              {412, 201, 207}, {413, 159, 201}, {414, 132, 240}, {418, 114, 219}, {416, 165, 309},
              {415, 138, 324}, {417, 192, 330}, {423, 351, 276}}},
        {0, {1},
             {{421, 204, 312}, {419, 216, 243}, {420, 204, 204}, {422, 216, 180}}},
        {1, {-2},
             {{433, 195, 321}, {434, 219, 273}, {437, 186, 225}, {435, 219, 183}}},
        {1, {-1},
             {{427, 219, 321}, {425, 171, 294}, {426, 300, 303}, {438, 231, 258}, {436, 123, 258},
              {428, 123, 285}, {430, 123, 201}, {432, 288, 240}, {429, 279, 201}, {431, 240, 183}}},
        {2, {-1},
             {{449, 261, 243}, {451, 231, 204}, {450, 255, 180}, {453, 159, 318}, {452, 201, 276}}},
        {2, {0},
             {{439, 126, 336}, {455, 126, 276}, {440, 78, 336}, {446, 213, 336}, {441, 282, 318},
              {442, 348, 318}, {443, 105, 219}, {444, 138, 174}, {448, 78, 174}, {445, 189, 237},
              {447, 213, 174}}},
        {2, {1},
             {{454, 198, 264}}},
        {3, {0},
             {{456, 171, 219}, {458, 219, 243}, {457, 225, 213}, {459, 213, 192}, {460, 231, 165},
              {473, 144, 243}, {461, 219, 270}, {471, 255, 270}, {467, 264, 246}, {464, 264, 222},
              {462, 195, 276}, {463, 264, 303}, {465, 291, 315}, {466, 258, 351}, {475, 297, 351},
              {468, 258, 378}, {469, 219, 351}, {470, 180, 351}, {472, 180, 306}, {474, 228, 315}}},
        {4, {-1},
             {{481, 237, 273}, {479, 237, 237}}},
        {4, {0},
             {{476, 180, 255}, {477, 237, 255}}},
        {4, {1},
             {{482, 177, 309}, {482, 243, 309}, {479, 177, 273}, {479, 177, 237}, {479, 177, 201}}},
        {4, {2, 3},
             {{482, 177, 255}, {482, 243, 255}}},
        {4, {4},
             {{482, 177, 273}, {482, 243, 273}, {479, 243, 237}}},
        {4, {5, 6, 7},
             {{482, 210, 255}}},
        {4, {8},
             {{478, 209, 269}, {480, 222, 238}}},
        {5, {0},
             {{483, 249, 228}, {485, 216, 228}, {485, 183, 228}, {485, 183, 261}, {485, 183, 294},
              {485, 150, 261}, {485, 183, 195}, {485, 225, 270}, {485, 225, 303}, {485, 225, 336},
              {487, 258, 303}, {485, 294, 270}, {485, 294, 303}, {485, 294, 336}, {485, 183, 327},
              {486, 273, 270}}},
        {5, {1},
             {{484, 222, 300}, {485, 222, 267}, {485, 222, 234}}},
        {6, {-1},
             {{493, 219, 318}, {494, 219, 279}, {494, 219, 240}, {494, 219, 201}, {494, 180, 318},
              {494, 258, 318}}},
        {6, {0},
             {{490, 258, 291}, {494, 258, 252}, {489, 201, 252}, {494, 162, 252}, {494, 123, 252},
              {494, 123, 213}, {488, 102, 192}, {488, 132, 174}, {494, 162, 192}, {494, 210, 213},
              {494, 210, 174}, {492, 297, 252}, {494, 306, 291}, {494, 306, 330}, {491, 318, 369},
              {494, 364, 252}, {494, 354, 291}, {494, 84, 252}}},
        {7, {0},
             {{495, 225, 321}, {496, 270, 321}, {496, 315, 321}, {496, 270, 276}, {496, 180, 321},
              {496, 150, 276}, {500, 126, 252}, {498, 162, 252}, {500, 195, 252}, {496, 120, 321},
              {497, 234, 276}, {502, 234, 231}, {496, 225, 186}, {496, 180, 186}}},
        {7, {1},
             {{501, 216, 324}, {496, 216, 279}, {496, 261, 279}, {496, 216, 234}, {499, 216, 189}}},
        {7, {2},
             {{501, 216, 285}, {496, 216, 240}}},
        {9, {0},
             {{506, 216, 324}, {503, 216, 279}, {503, 216, 234}, {505, 216, 189}}},
        {9, {1, 2, 3, 5, 6, 8}, kOdioWing},
        {9, {4}, join(kOdioWing, {{505, 171, 213}, {505, 261, 213}, {505, 261, 303}})},
        {9, {7}, join(kOdioWing, {{505, 171, 303}})},
        {10, {0},
             {{590, 222, 342}, {591, 201, 267}, {595, 276, 288}, {592, 309, 201}, {593, 222, 201},
              {595, 222, 234}, {595, 309, 321}, {595, 168, 288}, {594, 135, 234}, {595, 102, 234},
              {595, 135, 321}, {595, 135, 354}, {595, 342, 201}}},
        {10, {1},
             {{596, 222, 312}, {597, 204, 252}, {595, 222, 219}}},
    };
    // clang-format on
    return blocks;
}

// Halves round away from zero, so 2.5 gives "3" and -2.5 gives "-3", while -0.4 gives "0" without
// a sign. The bound of 1e15 also keeps the value well inside what llround can return. The layout's
// own keys are built from ints, so a key with "x" in it matches none of them.
std::string integer_text(double v) {
    // A NaN or infinite coordinate must not collapse onto cell 0 of level 0.
    if (!std::isfinite(v) || std::fabs(v) > 1e15) return "x";
    return std::to_string(std::llround(v));
}

// One map holds both counts and cells, told apart by the shape of the key. Floor 1 of level 0
// gives "L0-F1" = 4, then "L0-F1-R0" = 421, "L0-F1-R0-X" = 204 and "L0-F1-R0-Y" = 312, and so on
// up to R3. Entries are assigned, so adding a floor twice leaves the same result.
void add_floor(int level, int floor, const Cells& cells) {
    auto& data = global.dungeon_map_data;
    data[dmap_floor_key(level, floor)] = double(cells.size());
    for (std::size_t r = 0; r < cells.size(); ++r) {
        const std::string key = dmap_cell_key(level, floor, double(r));
        data[key] = cells[r].sprite;
        data[key + "-X"] = cells[r].x;
        data[key + "-Y"] = cells[r].y;
    }
}

// Goes through the whole list because a level's floors are spread over several blocks. A level
// without a block adds nothing.
void add_level(int level) {
    for (const FloorBlock& block : layout()) {
        if (block.level != level) continue;
        for (int floor : block.floors) add_floor(level, floor, block.cells);
    }
}

// The whole text must be a number: "none" fails at once, "12x" fails because characters are left
// over, and "-2" is accepted.
std::optional<int> parse_int(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

// Uses find and not operator[], which would insert the missing key. An inserted cell key would
// make dungeon_map_set take the cell for a real one.
std::optional<double> layout_value(const std::string& key) {
    auto it = global.dungeon_map_data.find(key);
    if (it == global.dungeon_map_data.end()) return std::nullopt;
    return it->second;
}

}  // namespace

std::string dmap_floor_key(double level, double floor) {
    return "L" + integer_text(level) + "-F" + integer_text(floor);
}

std::string dmap_cell_key(double level, double floor, double room) {
    return dmap_floor_key(level, floor) + "-R" + integer_text(room);
}

void dmap_l1() { add_level(0); }
void dmap_l2() { add_level(1); }
void dmap_l3() { add_level(2); }
void dmap_l4() { add_level(3); }
void dmap_l5() { add_level(4); }
void dmap_l6() { add_level(5); }
void dmap_l7() { add_level(6); }
void dmap_l8() { add_level(7); }
void dmap_l10() { add_level(9); }
void dmap_l11() { add_level(10); }

// The clear removes keys that the tables no longer produce. The visited set is a separate map and
// is not touched here.
void dungeon_map_init() {
    global.dungeon_map_data.clear();
    dmap_l1();
    dmap_l2();
    dmap_l3();
    dmap_l4();
    dmap_l5();
    dmap_l6();
    dmap_l7();
    dmap_l8();
    dmap_l10();
    dmap_l11();
}

// The current floor and room keep their values; only the visited cells go.
void dungeon_map_create() { global.dungeon_map.clear(); }

void dungeon_map_set(double level, double floor, double room) {
    const std::string key = dmap_cell_key(level, floor, room);
    // This test comes before any assignment, so a refused cell changes nothing. It also stops NaN
    // and infinite arguments, whose keys contain "x".
    if (!global.dungeon_map_data.count(key)) return;
    // Stored through the same rounding as the key, so the current cell and the visited key agree.
    // The level is not stored with them.
    global.current_floor = integer_text(floor);
    global.map_current_room = integer_text(room);
    // Entering a cell again leaves its entry alone; being in the map is what counts, not the
    // number.
    global.dungeon_map.emplace(key, 1.0);
}

int check_dungeon_map(double level, double floor, double room) {
    return global.dungeon_map.count(dmap_cell_key(level, floor, room)) ? 1 : 0;
}

// Empty as well as "none" or other text that is not an integer gives nullopt, so callers need to
// handle a run with no current cell.
std::optional<int> dungeon_map_current_floor() { return parse_int(global.current_floor); }
std::optional<int> dungeon_map_current_room() { return parse_int(global.map_current_room); }

int dmap_floor_cells(double level, double floor) {
    return int(layout_value(dmap_floor_key(level, floor)).value_or(0));
}

// Rooms run from 0 to the floor's count less one. Floor 1 of level 0 has four cells, so room 3 is
// found and room 4 gives nullopt, as does -1.
std::optional<DmapCell> dmap_cell(double level, double floor, double room) {
    const std::string key = dmap_cell_key(level, floor, room);
    auto sprite = layout_value(key);
    auto x = layout_value(key + "-X");
    auto y = layout_value(key + "-Y");
    if (!sprite || !x || !y) return std::nullopt;
    return DmapCell{int(*sprite), int(*x), int(*y)};
}

std::string dungeon_map_to_json() {
    // Starts as an explicit object so that an empty set is written as {} and not as null, which
    // dungeon_map_from_json would refuse.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : global.dungeon_map) object[key] = 1;
    return engine::dump_json(object);
}

bool dungeon_map_from_json(std::string_view text) {
    // Emptied before parsing, so the earlier set is gone even when the text turns out to be
    // unusable.
    dungeon_map_create();
    auto parsed = engine::parse_json(text);
    if (!parsed || !parsed->is_object()) return false;
    // Keys are taken as they are, without checking them against the layout. One the layout lacks
    // stays in the set and is written out again by dungeon_map_to_json.
    for (const auto& [key, value] : parsed->items()) global.dungeon_map.emplace(key, 1.0);
    return true;
}

}  // namespace game
