// A room's layout as a Tiled map (data/rooms/NNN_Name.tmj, Tiled's JSON map format, orthogonal,
// 48-pixel cells): three tile layers (floor, walls, decoration) drawn from one embedded tile set,
// an object layer of the room's instances in creation order (each placed row of the level data
// carries its row index as the property "row") and an object layer of solid walls. The game
// reads these maps; the layout generator writes them; the lint checks them. data/rooms/README.md
// tells the layout a person edits in Tiled.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::maps {

constexpr int kCell = 48;

struct MapObject {
    int id = 0;           // Tiled's object id, unique in the map
    std::string kind;     // the object kind ("type" in Tiled)
    double x = 0, y = 0;  // the instance's position, pixels
    double width = kCell, height = kCell;
    int row = -1;  // the level-data row it sets up, -1 for none
    double xscale = 1, yscale = 1;
};

struct RoomMap {
    int room = -1;
    std::string name;
    std::string region;         // the level file's region ("005_meadow_caves")
    std::string look;           // the region's look; the tile set is "ts_zona_" + look
    bool edited = false;        // improved by a person: the generator leaves it alone
    int width = 0, height = 0;  // in cells
    // One global tile id per cell, row by row; 0 is no tile, 1 + k is cell k of the tile set.
    std::vector<int> floor, walls, decoration;
    std::vector<MapObject> instances;  // creation order
    std::vector<MapObject> collision;  // Colision, ColisionLigera and the one-way markers

    std::string tileset() const { return "ts_zona_" + look; }
};

// Tile set cells: 8 columns by 4 rows of 48-pixel tiles.
constexpr int kTilesetColumns = 8, kTilesetRows = 4;
// The rows of every region's tile set.
enum class TileRow { Floor = 0, Wall = 1, Path = 2, Decoration = 3 };
constexpr int gid(TileRow row, int column) { return 1 + int(row) * kTilesetColumns + column; }

// What stops a walker: the walls and the solid placed kinds (barriers, locks, rocks, balloons,
// the cracked wall and the shelf). Those a solved puzzle removes (barriers, locks, the cracked
// wall, the shelf) open when the layout is walked "with every puzzle solved"; rocks and balloons
// stay where they stand.
bool blocks_walking(std::string_view kind);
bool opens_when_solved(std::string_view kind);

// The map, or nullopt with `error` saying what is wrong (not JSON, a missing layer, a layer of
// the wrong type or size, an object without a kind).
std::optional<RoomMap> parse_map(std::string_view json, std::string& error);

// The map as Tiled writes it, byte for byte the same for the same map.
std::string write_map(const RoomMap& map);

// The file name of a room's map: "005_CuevaPrado1.tmj".
std::string map_file_name(int room, std::string_view name);

}  // namespace game::maps
