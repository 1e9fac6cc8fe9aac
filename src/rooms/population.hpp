// What a room holds beyond its rows, as the layout lays it out: the furnishings of each region
// (save points, fountains, breakables, loose rocks and holes, scenery, where monsters stand) from
// data/rooms/population.txt, and each room's place marker from data/rooms/places.txt. The same
// table names the monster that each `monster` row of the level data is, since that word names
// none. A kind the game does not have yet is left out of the maps (a `monster` row stays the
// base Enemigo); once it comes, running the layout tool again puts it in.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game::maps {

// How a furnishing finds its cell.
enum class Stand {
    Wall,     // against a wall
    Open,     // any free cell
    Solid,    // a cell where it parts nothing: she can walk round it
    Monster,  // a free cell three cells or more from every arrival point; never in houses or towns
};

// One line of the population table: `WHERE KIND COUNT [STAND]`, or `WHERE KIND rows`: a kind
// the level data's `monster` rows there may take, which adds nothing of its own.
struct PopulationLine {
    std::string where;  // a region, a room name, `start-zones` or `*`
    std::string kind;
    int least = 0, most = 0;
    Stand stand = Stand::Open;
    bool rows = false;
    int line = 0;
};

struct Furnishings {
    std::vector<PopulationLine> population;
    std::map<int, std::string> markers;  // room number -> place marker kind
    // Whether the game has a kind; left empty, every kind counts as there.
    std::function<bool(std::string_view)> exists;
};

// `problems` gets "population.txt:LINE: why" for each line left out.
std::vector<PopulationLine> parse_population(std::string_view text,
                                             std::vector<std::string>& problems);
// `NUMBER NAME KIND` per line; `problems` as above.
std::map<int, std::string> parse_places(std::string_view text, std::vector<std::string>& problems);

// Both tables of a maps folder (missing files give empty tables and a problem each), with the
// kinds the game has registered as `exists`.
Furnishings read_furnishings(const std::filesystem::path& folder,
                             std::vector<std::string>& problems);

// Where monsters never stand: houses and towns.
bool keeps_out_monsters(std::string_view look);

// One furnishing to place.
struct Furnishing {
    std::string kind;
    Stand stand = Stand::Open;
};

// What `room` receives, in table order, its counts drawn from the room number, kinds the game
// lacks left out. `start_zone` says whether the room holds a save point.
std::vector<Furnishing> furnishings_of(const Furnishings& f, int room, std::string_view name,
                                       std::string_view region, std::string_view look,
                                       bool start_zone);

// The monster that row `row` of `room` (a `monster` row) is: among the `rows` lines of the room
// itself, or with none its region's, or with none those of `*`, the one the room and the row
// pick. "" keeps the level data's kind: in houses and towns, where no line names one, and while
// the kind picked is not a monster of the game. The pick is made before the kind is asked for,
// so a row keeps its monster as other kinds come and go.
std::string row_monster_of(const Furnishings& f, int room, std::string_view name,
                           std::string_view region, std::string_view look, int row);

}  // namespace game::maps
