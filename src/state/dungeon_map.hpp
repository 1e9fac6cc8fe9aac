// Dungeon maps: the constant layout of every mapped dungeon (`global.dungeon_map_data`, built once
// at start-up) and the set of cells the player has walked through (`global.dungeon_map`, saved as
// the slot file "dm"). The menu's map page draws from both.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Keys of both maps. Every number is written as a plain decimal integer with its minus sign
// ("L1-F-2-R0"); a fractional argument is rounded to the nearest integer first, so a level read
// from a double field can never make a key the layout lacks only by its formatting.
std::string dmap_floor_key(double level, double floor);              // "L0-F1"
std::string dmap_cell_key(double level, double floor, double room);  // "L0-F1-R3"

// Builds the layout from the ten level tables below (each routine's number is its level plus
// one; levels 8 and 11 have no map). Calling it again rebuilds the same layout.
void dungeon_map_init();
void dmap_l1();   // level 0
void dmap_l2();   // level 1
void dmap_l3();   // level 2
void dmap_l4();   // level 3
void dmap_l5();   // level 4
void dmap_l6();   // level 5
void dmap_l7();   // level 6
void dmap_l8();   // level 7
void dmap_l10();  // level 9
void dmap_l11();  // level 10

// Empties the visited set (a new game, or a "dm" file that does not decode).
void dungeon_map_create();

// Enters a cell: it becomes the current cell and is added to the visited set. A cell the layout
// does not have (a level without a map, a missing floor, a room past the floor's last cell) is
// ignored altogether and the current cell stays as it was, so a stray call from a room's
// creation code cannot put a cell on the map page that has no picture.
void dungeon_map_set(double level, double floor, double room);

// 1 when the cell has been visited, else 0.
int check_dungeon_map(double level, double floor, double room);

// The current cell as numbers: nothing until the first dungeon room of this run has been
// entered (`global.current_floor` and `global.map_current_room` still hold "none").
std::optional<int> dungeon_map_current_floor();
std::optional<int> dungeon_map_current_room();

// What the map page needs of the layout: a floor's cell count (0 for a floor or level without a
// map) and one cell's picture and where it is drawn (X from the panel's left edge, Y from the
// overlay's top).
struct DmapCell {
    int sprite = -1;
    int x = 0;
    int y = 0;
};
int dmap_floor_cells(double level, double floor);
std::optional<DmapCell> dmap_cell(double level, double floor, double room);

// The visited set as the JSON text of the slot file "dm" (before the saver's base64): one
// object whose members are the visited cell keys, each with the number 1.
std::string dungeon_map_to_json();

// Replaces the visited set with the one in `text`. Text that is not a JSON object leaves an
// empty set (as dungeon_map_create) and returns false; the rest of a saved game is unaffected.
// Every member of the object counts as a visited cell, whatever number it holds.
bool dungeon_map_from_json(std::string_view text);

}  // namespace game
