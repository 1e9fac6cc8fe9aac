// What the generator reads off the whole level data before it lays out one room: the rooms that
// get a map, their names and regions, the arrival points into each room and the way back of each
// exit, and the region looks.
#include "rooms/layout_world.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "rooms/layout_gen.hpp"
#include "rooms/room_catalogue.hpp"

namespace game::maps {

// Rounds down and not toward zero, so a point left of the map gets a negative cell. For an arrival
// at x = 5 the left foot is at -4, which is column -1 and not column 0.
Cell cell_at(double x, double y) {
    return {int(std::floor(x / kCell)), int(std::floor(y / kCell))};
}

bool is_exit_word(const levels::Entry& e) {
    return e.word == "exit" || e.word == "crack" || e.word == "door";
}

std::optional<Cell> exit_arrival(const levels::Entry& e) {
    double x = -1, y = -1;
    if (e.word == "exit" && e.numbers.size() == 2) {
        // An exit row holds x and y alone, while a crack has another number in front of them.
        // Doors, and rows with a different count of numbers, keep the -1 and name no arrival.
        x = e.numbers[0];
        y = e.numbers[1];
    } else if (e.word == "crack" && e.numbers.size() == 3) {
        x = e.numbers[1];
        y = e.numbers[2];
    }
    // A -1 in either coordinate keeps the place she left, so no point of this room is meant.
    if (x < 0 || y < 0) return std::nullopt;
    return cell_at(x, y);
}

// Works in two passes. The first records exits, landings and footing over all rooms; the second
// joins rooms into mazes and needs self_landings complete, since an exit may lead to a room that
// comes later in the first pass.
World::World(const levels::LevelData& d) : data(d) {
    for (const auto& [number, room] : d.rooms) {
        for (std::size_t i = 0; i < room.entries.size(); ++i) {
            const levels::Entry& e = room.entries[i];
            if (!is_exit_word(e)) continue;
            const int target = e.rooms.empty() ? -1 : e.rooms[0];
            const ExitRow row{int(i), target, exit_arrival(e)};
            exits[number].push_back(row);
            if (row.arrival) {
                landings[target].push_back(*row.arrival);
                // An exit from a room to itself marks its arrival cell as a maze landing, which
                // is_maze_landing looks up later.
                if (target == number) self_landings[number].insert(*row.arrival);
                // The raw pixels are needed again for the feet box. Reading these indexes is valid
                // because row.arrival is set only when the count of numbers fits.
                const bool crack = e.word == "crack";
                stand(target, e.numbers[crack ? 1 : 0], e.numbers[crack ? 2 : 1]);
            }
            // Other targets add landings and footing but no ExitRow, so ways_out pairs exits by
            // their first target alone.
            for (const levels::Instead& alt : e.instead)
                if (alt.x >= 0 && alt.y >= 0) {
                    landings[alt.room].push_back(cell_at(alt.x, alt.y));
                    stand(alt.room, alt.x, alt.y);
                }
        }
    }
    for (const levels::Warp& w : d.warps)
        if (w.x >= 0 && w.y >= 0) {
            landings[w.room].push_back(cell_at(w.x, w.y));
            stand(w.room, w.x, w.y);
        }
    for (const auto& [number, rows] : exits)
        for (const ExitRow& e : rows)
            if (e.arrival && e.target != number && is_maze_landing(e.target, *e.arrival)) {
                // Links the root of one group to the root of the other. Linking a root to itself
                // would make maze_root loop forever, hence the test for a difference.
                const int a = maze_root(number), b = maze_root(e.target);
                if (a != b) maze_parent[a] = b;
            }
}

// A room with no parent is its own root, which also holds for rooms in no maze.
int World::maze_root(int room) const {
    for (auto it = maze_parent.find(room); it != maze_parent.end(); it = maze_parent.find(room))
        room = it->second;
    return room;
}

std::vector<int> World::maze_of(int room) const {
    const int root = maze_root(room);
    std::vector<int> out{room};
    for (const auto& [number, parent] : maze_parent)
        if (number != room && maze_root(number) == root) out.push_back(number);
    // The root has no entry in maze_parent, so the loop cannot find it. With 5 and 6 both under 7,
    // maze_of(5) starts with 5, gains 6 in the loop and 7 here.
    if (root != room) out.push_back(root);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

const std::vector<ExitRow>& World::exits_of(int room) const {
    // Static, so that the reference returned for a room without exits stays valid after the call.
    static const std::vector<ExitRow> none;
    const auto it = exits.find(room);
    return it == exits.end() ? none : it->second;
}

// Her feet box: x - 9 .. x + 9, y + 12 .. y + 27.
void World::stand(int room, double x, double y) {
    // The cell of the point itself is left out, as the constructor records it in landings. Corners
    // sharing a cell are stored repeatedly, and footing_of merges them.
    const Cell at = cell_at(x, y);
    for (const Cell c : {cell_at(x - 9, y + 12), cell_at(x + 9, y + 12), cell_at(x - 9, y + 27),
                         cell_at(x + 9, y + 27)})
        if (c != at) footing[room].push_back(c);
}

std::vector<Cell> World::footing_of(int room) const {
    const auto it = footing.find(room);
    if (it == footing.end()) return {};
    std::set<Cell> cells(it->second.begin(), it->second.end());
    return {cells.begin(), cells.end()};
}

std::vector<Cell> World::landings_of(int room) const {
    const auto it = landings.find(room);
    if (it == landings.end()) return {};
    std::vector<Cell> out = it->second;
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

bool World::is_maze_landing(int room, Cell c) const {
    const auto it = self_landings.find(room);
    return it != self_landings.end() && it->second.count(c) != 0;
}

const levels::Room* World::room(int number) const {
    const auto it = data.rooms.find(number);
    return it == data.rooms.end() ? nullptr : &it->second;
}

std::vector<WayOut> World::ways_out(int room) const {
    std::vector<WayOut> out;
    std::map<int, int> taken;  // exits to each target so far
    for (const ExitRow& e : exits_of(room)) {
        WayOut w;
        w.row = e.row;
        w.target = e.target;
        w.arrives_at = e.arrival;
        // Counts the exits to one target in row order, and the k-th is paired with the k-th exit
        // leading back. With two exits there and one back, the first gets the pair and the second
        // has k = 1, finds no partner and stays one-way.
        const int k = taken[e.target]++;
        if (e.target < 0 || e.target == room) {
            out.push_back(w);
            continue;
        }
        std::vector<const ExitRow*> back;
        for (const ExitRow& b : exits_of(e.target))
            if (b.target == room) back.push_back(&b);
        if (k < int(back.size())) {
            // A way back that lands where the target's own exits land, or that this exit's
            // partner lands on such a spot here, belongs to a maze of one-way exits.
            const bool maze_there = e.arrival && is_maze_landing(e.target, *e.arrival);
            const ExitRow& b = *back[std::size_t(k)];
            // A partner with an arrival point gives back_at unless either end is a maze landing. A
            // partner without one keeps the placed position, so only the far end needs testing.
            if (b.arrival) {
                if (!maze_there && !is_maze_landing(room, *b.arrival)) w.back_at = b.arrival;
            } else if (!maze_there) {
                w.back_at_start = true;
            }
        }
        out.push_back(w);
    }
    return out;
}

std::string room_name_of(const levels::LevelData& data, int room) {
    const auto it = data.rooms.find(room);
    return it != data.rooms.end() ? it->second.name : std::string(game::room_name(room));
}

std::string region_of(const levels::LevelData& data, int room) {
    auto stem = [](const std::string& file) { return std::filesystem::path(file).stem().string(); };
    if (const auto it = data.rooms.find(room); it != data.rooms.end()) return stem(it->second.file);
    // Looks at the rooms named by every entry, not only by exits, and at their other targets. The
    // first match decides, and a room nothing leads to gets an empty region.
    for (const auto& [number, r] : data.rooms)
        for (const levels::Entry& e : r.entries) {
            bool leads = std::find(e.rooms.begin(), e.rooms.end(), room) != e.rooms.end();
            for (const levels::Instead& alt : e.instead) leads = leads || alt.room == room;
            if (leads) return stem(r.file);
        }
    return "";
}

std::vector<WayOut> ways_out(const levels::LevelData& data, int room) {
    // Builds the index of the whole level data for this one answer, so a caller with many rooms
    // should keep a LayoutGenerator.
    return LayoutGenerator(data).ways_out(room);
}

std::vector<Cell> arrival_cells(const levels::LevelData& data, int room) {
    return LayoutGenerator(data).arrival_cells(room);
}

Looks parse_looks(std::string_view text) {
    Looks out;
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string region, look;
        // Skips blank lines, comments and a region without a look. The line `north green
        // Cave=dark` gives region north the look green and room Cave the look dark.
        if (!(words >> region) || region[0] == '#' || !(words >> look)) continue;
        out.regions[region] = look;
        for (std::string w; words >> w;)
            if (const auto eq = w.find('='); eq != std::string::npos && eq > 0)
                out.rooms[w.substr(0, eq)] = w.substr(eq + 1);
    }
    return out;
}

Looks read_looks(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return parse_looks(text.str());
}

std::string look_of(const Looks& looks, std::string_view region, std::string_view room_name) {
    // A room listed with an empty look still wins over its region and returns the empty string.
    if (const auto it = looks.rooms.find(room_name); it != looks.rooms.end()) return it->second;
    if (const auto it = looks.regions.find(region); it != looks.regions.end()) return it->second;
    return "";
}

}  // namespace game::maps
