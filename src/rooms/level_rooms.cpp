/*
 * Turns the level data and the room maps into room definitions for the runtime.
 * install_level_rooms registers the warps, then takes the rooms that arrivals finds, copies the
 * definition the runtime already holds for each and fills the copy from its map or, failing that,
 * with the plain layout. Both layouts only record placements: an entry's set-up words run later,
 * from the creation step that its placement carries. The farthest arrival point into a room
 * travels along as its reach, and only the plain layout uses it.
 */
#include "rooms/level_rooms.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "engine/data/paths.hpp"
#include "rooms/level_words.hpp"
#include "rooms/room_catalogue.hpp"
#include "rooms/room_map.hpp"
#include "world/exits.hpp"

namespace game {

namespace {

constexpr int kCell = 48;
// These are 20 by 15 whole cells; both must stay multiples of kCell, because the plain layout's
// walls and border count in cells.
constexpr int kMinWidth = 960, kMinHeight = 720;
// Placed instances stand two cells apart, so their boxes never meet.
constexpr int kStride = 2 * kCell;

struct Extent {
    double x = 0, y = 0;
};

// Indexing creates a missing room at (0, 0), so a target room with no entry of its own still gets
// one. The two maxima are independent: arrivals at (100, 500) and (700, 200) give (700, 500), a
// corner nobody arrives at.
void reach(std::map<int, Extent>& out, int room, double x, double y) {
    Extent& e = out[room];
    e.x = std::max(e.x, x);
    e.y = std::max(e.y, y);
}

// The farthest arrival point into each room, from every exit, crack and warp that leads there.
std::map<int, Extent> arrivals(const levels::LevelData& data) {
    std::map<int, Extent> out;
    // The bare index is there for its side effect: a room that nothing leads to still gets a zero
    // extent, and so is still installed.
    for (const auto& [number, room] : data.rooms) out[number];
    for (const levels::WayIn& w : levels::ways_in(data))
        reach(out, w.room, std::max(w.x, 0.0), std::max(w.y, 0.0));
    return out;
}

// Leaves more than two cells beyond the farthest arrival, one for the wall and at least one to
// stand in. An extent of 1000 gives 1000 / 48 = 20, plus 3 is 23 cells, so 1104; an extent of 0
// gives 144 and the minimum wins.
int cells_for(double extent, int minimum) {
    const int needed = (int(extent) / kCell + 3) * kCell;
    return std::max(minimum, needed);
}

engine::Placement at(std::string_view kind, double x, double y) {
    engine::Placement p;
    p.kind = std::string(kind);
    p.x = x;
    p.y = y;
    return p;
}

// One stretched instance makes a whole wall: x and y are pixels, cols and rows are cells and
// become the scale.
engine::Placement wall(int x, int y, int cols, int rows) {
    engine::Placement p = at("Colision", x, y);
    p.xscale = cols;
    p.yscale = rows;
    return p;
}

engine::TileLayer brick_border(int tileset, int width, int height) {
    engine::TileLayer layer;
    layer.depth = 10;
    auto tile = [&](int x, int y) {
        engine::Tile t;
        t.background = tileset;
        t.x = x;
        t.y = y;
        layer.tiles.push_back(t);
    };
    for (int x = 0; x < width; x += kCell) {
        tile(x, 0);
        tile(x, height - kCell);
    }
    // The rows above already drew the corners, so the sides start one cell down and stop one cell
    // short. A 960 by 720 room gets 2 * 20 + 2 * 13 = 66 tiles and none twice.
    for (int y = kCell; y < height - kCell; y += kCell) {
        tile(0, y);
        tile(width - kCell, y);
    }
    return layer;
}

// The step runs when the room creates the instance, long after this call, so it captures its own
// copy of the entry and the level data need not outlive the layout.
engine::Placement row_placement(std::string_view kind, double x, double y, const levels::Entry& e) {
    engine::Placement p = at(kind, x, y);
    p.creation_step = [e](engine::Instance& i) { levels::run_creation_step(i, e); };
    return p;
}

void plain_layout(engine::Runtime& rt, engine::RoomDef& def, const levels::Room* room,
                  Extent reach) {
    def.width = cells_for(reach.x, kMinWidth);
    def.height = cells_for(reach.y, kMinHeight);
    def.background_colour = engine::rgba(40, 30, 24);
    def.backgrounds = {engine::BackgroundLayer{rt.backgrounds().number_of("bg_madera")}};
    def.tile_layers = {
        brick_border(rt.backgrounds().number_of("ts_castillo"), def.width, def.height)};
    def.view.follow = "Chara0";
    def.placements.clear();
    def.placements.push_back(wall(0, 0, def.width / kCell, 1));
    def.placements.push_back(wall(0, def.height - kCell, def.width / kCell, 1));
    // The side walls leave out the two rows that the top and bottom walls cover, hence the height
    // less 2.
    def.placements.push_back(wall(0, kCell, 1, def.height / kCell - 2));
    def.placements.push_back(wall(def.width - kCell, kCell, 1, def.height / kCell - 2));
    // The controller makes the camera once its fade-in ends; a placed one would start gliding
    // from the room's corner while the view already stands on the player.
    def.placements.push_back(at("CTRL", 0, 0));
    // A room that the data names only as a target has no entries, and `room` is null for it.
    if (room) {
        // Rows of set-up instances from the top-left corner inwards, clear of the walls.
        int x = kCell * 2, y = kCell * 2;
        for (const levels::Entry& e : room->entries) {
            def.placements.push_back(row_placement(levels::kind_of(e), x, y, e));
            x += kStride;
            // In a room 960 wide, x runs from 96 to 864, nine instances, and the next one wraps to
            // a new row 96 lower.
            if (x > def.width - kStride) {
                x = kCell * 2;
                y += kStride;
            }
        }
    }
    const Spot start = standin_start(def.width, def.height);
    def.placements.push_back(at("Chara0", start.x, start.y));
}

// The map's three tile layers, behind every instance: floor, then walls, then decoration.
std::vector<engine::TileLayer> tile_layers(const maps::RoomMap& m, int tileset) {
    std::vector<engine::TileLayer> out;
    const std::vector<int>* layers[] = {&m.floor, &m.walls, &m.decoration};
    // Each layer takes the depth and lowers it by one, so the floor gets 1000002, the walls
    // 1000001 and the decoration 1000000; the order of `layers` is therefore the drawing order.
    double depth = 1000002;
    for (const std::vector<int>* cells : layers) {
        engine::TileLayer layer;
        layer.depth = depth--;
        for (int i = 0; i < int(cells->size()); ++i) {
            const int g = (*cells)[std::size_t(i)];
            // Tile numbers count from 1. Zero or less is an empty cell, and a number past the end
            // of the tile set is dropped rather than cut from outside the picture.
            if (g <= 0 || g > maps::kTilesetColumns * maps::kTilesetRows) continue;
            engine::Tile t;
            t.background = tileset;
            t.left = (g - 1) % maps::kTilesetColumns * maps::kCell;
            t.top = (g - 1) / maps::kTilesetColumns * maps::kCell;
            // Cells are stored row by row: with a width of 20, cell 45 is column 5 of row 2. The
            // width must be above zero whenever a layer has cells.
            t.x = i % m.width * maps::kCell;
            t.y = i / m.width * maps::kCell;
            layer.tiles.push_back(t);
        }
        out.push_back(std::move(layer));
    }
    return out;
}

// Lays the room out by its map. What the map gets wrong is told once and mended so that the
// room still works: objects of kinds the game lacks are left out, rows the map lacks come at the
// end in the top-left corner, and a row the map gives twice or names wrongly is placed bare.
void mapped_layout(engine::Runtime& rt, engine::RoomDef& def, const levels::Room* room,
                   const maps::RoomMap& m, const std::string& file) {
    auto note = [&](const std::string& what) {
        std::fprintf(stderr, "room map %s: %s\n", file.c_str(), what.c_str());
    };
    def.width = m.width * maps::kCell;
    def.height = m.height * maps::kCell;
    def.background_colour = engine::rgba(40, 30, 24);
    def.backgrounds.clear();
    int tileset = rt.backgrounds().number_of(m.tileset());
    if (tileset < 0) {
        note("no tile set " + m.tileset() + "; drawn with ts_castillo");
        tileset = rt.backgrounds().number_of("ts_castillo");
    }
    def.tile_layers = tile_layers(m, tileset);
    def.view.follow = "Chara0";
    def.placements.clear();
    // With no room there are no rows, so the row test below fails before `room` is ever
    // dereferenced.
    const std::size_t rows = room ? room->entries.size() : 0;
    std::vector<bool> placed(rows, false);
    for (const maps::MapObject& o : m.instances) {
        // Skipped before its row is marked as placed, so a row named by an object of an unknown
        // kind comes back in the loop for missing rows.
        if (engine::kinds().find_if_any(o.kind) == engine::kUnknownKind) continue;
        engine::Placement p = at(o.kind, o.x, o.y);
        p.xscale = o.xscale;
        p.yscale = o.yscale;
        if (o.row >= 0) {
            if (std::size_t(o.row) < rows && !placed[std::size_t(o.row)]) {
                placed[std::size_t(o.row)] = true;
                // The kind is the map's, not the one the word would give, which is how a `monster`
                // row becomes a particular monster. The placement is built anew, so the scale has
                // to be set again.
                p = row_placement(o.kind, o.x, o.y, room->entries[std::size_t(o.row)]);
                p.xscale = o.xscale;
                p.yscale = o.yscale;
            } else {
                note("object " + std::to_string(o.id) + " names row " + std::to_string(o.row) +
                     ", which is not a row of the room or is given twice");
            }
        }
        def.placements.push_back(std::move(p));
    }
    for (std::size_t r = 0; r < rows; ++r)
        if (!placed[r]) {
            note("row " + std::to_string(r) + " (" + room->entries[r].word + ") is missing");
            def.placements.push_back(row_placement(levels::kind_of(room->entries[r]), kCell * 2,
                                                   kCell * 2, room->entries[r]));
        }
    // Collision objects come with a size in pixels, turned here into a scale: three cells wide
    // gives an xscale of 3. Nothing adds the controller or the player as the plain layout does;
    // they have to be among the map's instances.
    for (const maps::MapObject& o : m.collision) {
        if (engine::kinds().find_if_any(o.kind) == engine::kUnknownKind) continue;
        engine::Placement p = at(o.kind, o.x, o.y);
        p.xscale = o.width / maps::kCell;
        p.yscale = o.height / maps::kCell;
        def.placements.push_back(std::move(p));
    }
}

// The map of a room, or why there is none.
std::optional<maps::RoomMap> read_map(const std::filesystem::path& file, std::string& why) {
    constexpr std::size_t kMapCap = 16 * 1024 * 1024;
    const engine::ReadResult got = engine::read_data_file(file, kMapCap);
    if (!got.bytes) {
        why = engine::describe(got.error);
        return std::nullopt;
    }
    return maps::parse_map(*got.bytes, why);
}

}  // namespace

Spot standin_start(int width, int height) {
    // Rounds the middle down to a cell corner, then steps into that cell. A 960 by 720 room gives
    // 480 + 24 = 504 and 336 + 36 = 372.
    return {double(width / 2 / kCell * kCell + 24), double(height / 2 / kCell * kCell + 36)};
}

void register_warps(const levels::LevelData& data) {
    for (const levels::Warp& w : data.warps) {
        const engine::KindId k = engine::kinds().find_if_any(w.name);
        // A name that is already a Warp is passed over silently, so a second call is harmless, and
        // the first target registered under a name stays.
        if (k >= 0) {
            if (!engine::kinds().is_a(k, Warp::static_kind()))
                std::fprintf(stderr, "level data: warp %s is already another kind\n",
                             w.name.c_str());
            continue;
        }
        // Copied out because the factory runs after this loop has ended; it must not hold a
        // reference to `w`.
        const int room = w.room;
        const double x = w.x, y = w.y;
        engine::kinds().add(w.name, Warp::static_kind(), -1,
                            [room, x, y] { return Warp::make(room, x, y); });
    }
}

// The map's order makes the numbers ascending and free of duplicates. The list can hold rooms the
// runtime has no definition for, which install_level_rooms skips.
std::vector<int> level_room_numbers(const levels::LevelData& data) {
    std::vector<int> out;
    for (const auto& [number, reach] : arrivals(data)) out.push_back(number);
    return out;
}

void install_level_rooms(engine::Runtime& rt, const levels::LevelData& data,
                         const std::filesystem::path& maps) {
    // Must come before any layout: mapped_layout leaves out objects of unknown kinds, so warps
    // placed by name would vanish from the maps.
    register_warps(data);
    for (const auto& [number, reach] : arrivals(data)) {
        const engine::RoomDef* old = rt.room_def(number);
        if (!old) continue;
        // Working on a copy keeps what the layouts do not set, such as the name that the map's
        // file name is built from.
        engine::RoomDef def = *old;
        const auto it = data.rooms.find(number);
        const levels::Room* room = it == data.rooms.end() ? nullptr : &it->second;
        std::optional<maps::RoomMap> map;
        // The parameter `maps` does not get in the way here: a name before `::` is looked up among
        // namespaces and types only.
        const std::string file = maps::map_file_name(number, def.name);
        if (!maps.empty()) {
            std::string why;
            map = read_map(maps / file, why);
            if (!map)
                std::fprintf(stderr, "room map %s: %s; the room is laid out plainly\n",
                             (maps / file).c_str(), why.c_str());
        }
        if (map)
            mapped_layout(rt, def, room, *map, file);
        else
            plain_layout(rt, def, room, reach);
        // First, so that the view fits the display before the room's objects read it.
        def.placements.insert(def.placements.begin(), at("Resizer", 0, 0));
        rt.add_room(std::move(def));
    }
}

}  // namespace game
