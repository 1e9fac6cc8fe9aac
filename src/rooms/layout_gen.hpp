// The room layout generator: a Tiled map for every room of the level data, built around the
// positions the data fixes (the arrival points, the rocks of the rock puzzles): walls on the
// border, each exit beside the arrival point of its way back, the barriers in front of one exit,
// every placed row on a free cell, trodden paths from the player's place to each exit. Everything
// follows from the room number, so generating twice gives the same bytes. orvane-layout runs it
// over the whole world and writes data/rooms/; a person may improve a map in Tiled and mark it
// edited, and the generator leaves it alone from then on.
#pragma once

#include <compare>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/level_data.hpp"
#include "rooms/population.hpp"
#include "rooms/room_map.hpp"

namespace game::maps {

struct Cell {
    int x = 0, y = 0;
    auto operator<=>(const Cell&) const = default;
};

// The cell of a position in pixels.
Cell cell_at(double x, double y);

// The region looks of data/rooms/looks.txt: `REGION LOOK [ROOM=LOOK ...]`, `#` comments.
struct Looks {
    std::map<std::string, std::string, std::less<>> regions;
    std::map<std::string, std::string, std::less<>> rooms;
};
Looks parse_looks(std::string_view text);
// A missing or unreadable file gives no looks.
Looks read_looks(const std::filesystem::path& file);
// The room's own look, else its region's; "" when neither is known.
std::string look_of(const Looks& looks, std::string_view region, std::string_view room_name);

// The room's catalogue name and its region (the level file's stem; a room without rows takes the
// region of the first room leading to it).
std::string room_name_of(const levels::LevelData& data, int room);
std::string region_of(const levels::LevelData& data, int room);

// One exit, crack or door of a room with its way back: the exit of the target room that leads
// here, paired by order. `back_at` is the cell the way back arrives at; `back_at_start` means it
// keeps the placed position (the player stands at the room's start cell); with neither, the exit
// is one-way (no way back, a way back that lands where the room's own exits land, as in a maze,
// or the room leading to itself).
struct WayOut {
    int row = -1;
    int target = -1;
    std::optional<Cell> back_at;
    bool back_at_start = false;
    // The arrival point in the target, when the exit names one.
    std::optional<Cell> arrives_at;
};
std::vector<WayOut> ways_out(const levels::LevelData& data, int room);

// Every arrival point into the room (exits, their other targets, fixed warps), as cells.
std::vector<Cell> arrival_cells(const levels::LevelData& data, int room);

RoomMap generate_layout(const levels::LevelData& data, int room, std::string_view look,
                        Furnishings furnishings = {});

class World;

// The same for many rooms: the level data is indexed once. `data` must outlive it. Without
// furnishings a room holds its rows, CTRL and Chara0 alone.
class LayoutGenerator {
  public:
    explicit LayoutGenerator(const levels::LevelData& data, Furnishings furnishings = {});
    ~LayoutGenerator();
    LayoutGenerator(const LayoutGenerator&) = delete;
    LayoutGenerator& operator=(const LayoutGenerator&) = delete;

    RoomMap generate(int room, std::string_view look) const;
    std::vector<WayOut> ways_out(int room) const;
    std::vector<Cell> arrival_cells(int room) const;

  private:
    std::unique_ptr<World> world_;
    Furnishings furnishings_;
    std::set<int> start_zones_;
};

// The cells a player reaches on foot from `from` (index y * width + x): walls and solid kinds
// stop her; with `gates_open` the kinds a solved puzzle removes do not.
std::vector<bool> reachable(const RoomMap& map, Cell from, bool gates_open);

// Writing a map into a folder of maps, and what became of the file there.
enum class WriteOutcome {
    Written,             // new, or different from what was there
    Unchanged,           // the file already held these bytes
    KeptEdited,          // the file says edited = true: left alone
    ReplacedUnreadable,  // the file was no map; written over
    WouldWrite,          // check only: the file is missing, unreadable or different
    Failed,              // the file could not be written
};
// With `check_only` nothing is written. `error` gets the parse error of an unreadable file.
WriteOutcome write_or_keep(const RoomMap& map, const std::filesystem::path& folder, bool check_only,
                           std::string* error = nullptr);

}  // namespace game::maps
