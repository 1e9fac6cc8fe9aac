/*
 * Checks room maps by turning each into a grid of walls, gates and solid instances and walking
 * over it, collecting problems as text instead of stopping at the first. lint_layouts drives the
 * work: it reads and parses the map of each level room, then passes it to lint_map and
 * lint_key_chests. In lint_map the order matters: the pass over the instances finds the player and
 * the ways out, these are needed to judge the starting points, and the last checks walk the Grid
 * from those starts.
 */
#include "rooms/layout_lint.hpp"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "engine/data/files.hpp"
#include "engine/data/paths.hpp"
#include "families/enemigo.hpp"
#include "frame/ctrl.hpp"
#include "items/chest_contents.hpp"
#include "rooms/level_rooms.hpp"
#include "rooms/level_words.hpp"
#include "rooms/place_markers.hpp"
#include "rooms/room_catalogue.hpp"
#include "world/exits.hpp"

namespace game::levels {

namespace {

using maps::kCell;

// Ordered by x and then y, so that cells can fill the set of Grid::reach and key the solid_at map
// of lint_map.
struct Cell {
    int x, y;
    bool operator<(const Cell& o) const { return x != o.x ? x < o.x : y < o.y; }
};

Cell cell_of(double x, double y) { return {int(x) / kCell, int(y) / kCell}; }

// The cells an object's box covers, scaled as it will be placed.
std::vector<Cell> cells_of(const maps::MapObject& o, bool collision_layer) {
    // Collision objects carry their size in pixels, while instances are one cell stretched by
    // their scale, so the caller has to say which layer the object comes from.
    const double w = collision_layer ? o.width : kCell * o.xscale;
    const double h = collision_layer ? o.height : kCell * o.yscale;
    std::vector<Cell> out;
    // Starts at the cell holding the top left corner and stops at the first cell whose edge is at
    // or past the far side. An instance on a cell corner with a scale of 1 covers one column; with
    // 1.5 it covers two.
    for (int cy = int(o.y) / kCell; cy * kCell < o.y + h; ++cy)
        for (int cx = int(o.x) / kCell; cx * kCell < o.x + w; ++cx) out.push_back({cx, cy});
    return out;
}

class Grid {
  public:
    explicit Grid(const maps::RoomMap& m)
        : w_(m.width), h_(m.height), wall_(cells(), 0), gate_(cells(), 0), solid_(cells(), 0) {
        // A tile layer shorter than the grid leaves the remaining cells as floor instead of
        // reading past its end.
        for (int i = 0; i < cells(); ++i)
            if (std::size_t(i) < m.walls.size() && m.walls[std::size_t(i)] > 0) wall_[i] = 1;
        for (const maps::MapObject& o : m.collision)
            if (maps::blocks_walking(o.kind))
                for (Cell c : cells_of(o, true)) mark(wall_, c);
        for (const maps::MapObject& o : m.instances) {
            // Gates and lasting obstacles go to separate layers, because free() can ignore the
            // gates alone. A cell marked in both stays blocked even with the gates open.
            if (!maps::blocks_walking(o.kind)) continue;
            for (Cell c : cells_of(o, false))
                mark(maps::opens_when_solved(o.kind) ? gate_ : solid_, c);
        }
    }
    bool inside(Cell c) const { return c.x >= 0 && c.y >= 0 && c.x < w_ && c.y < h_; }
    // Outside the map counts as wall. The inside test has to come first here and in free(), as
    // index() gives no valid position for an outside cell.
    bool wall(Cell c) const { return !inside(c) || wall_[index(c)]; }
    bool free(Cell c, bool gates_open) const {
        return inside(c) && !wall_[index(c)] && !solid_[index(c)] &&
               (gates_open || !gate_[index(c)]);
    }
    // Every free cell a walker reaches from `start`.
    std::set<Cell> reach(Cell start, bool gates_open) const {
        // A breadth-first walk in the four straight directions. A cell is queued only when its
        // insertion into `seen` is new, so each is handled once and the walk ends. A blocked start
        // gives an empty set, which makes every exit count as unreachable from it.
        std::set<Cell> seen;
        if (!free(start, gates_open)) return seen;
        std::deque<Cell> todo{start};
        seen.insert(start);
        while (!todo.empty()) {
            const Cell c = todo.front();
            todo.pop_front();
            for (Cell n :
                 {Cell{c.x + 1, c.y}, Cell{c.x - 1, c.y}, Cell{c.x, c.y + 1}, Cell{c.x, c.y - 1}})
                if (free(n, gates_open) && seen.insert(n).second) todo.push_back(n);
        }
        return seen;
    }

  private:
    int cells() const { return w_ * h_; }
    std::size_t index(Cell c) const { return std::size_t(c.y * w_ + c.x); }
    void mark(std::vector<char>& v, Cell c) {
        if (inside(c)) v[index(c)] = 1;
    }
    // The sizes must stay declared before the vectors: members are initialised in declaration
    // order, and cells() reads both sizes to give the vectors their length.
    int w_, h_;
    std::vector<char> wall_, gate_, solid_;
};

// An exit is reached when a walker stands on one of its cells or beside one.
bool reached(const std::set<Cell>& seen, const std::vector<Cell>& zone) {
    // The neighbours count because an exit may lie in the border wall, where no walker can stand.
    // Cells touching only at a corner do not count, just as reach() never steps diagonally.
    for (Cell z : zone)
        for (Cell n :
             {z, Cell{z.x + 1, z.y}, Cell{z.x - 1, z.y}, Cell{z.x, z.y + 1}, Cell{z.x, z.y - 1}})
            if (seen.count(n)) return true;
    return false;
}

std::string point(double x, double y) {
    return "(" + std::to_string(int(x)) + ", " + std::to_string(int(y)) + ")";
}

struct WayOut {
    std::string what;
    std::vector<Cell> zone;
};

}  // namespace

std::vector<Arrival> arrivals_into(const LevelData& data, int room) {
    std::vector<Arrival> out;
    for (const WayIn& w : ways_in(data))
        if (w.room == room && w.x != -1 && w.y != -1) out.push_back({w.x, w.y, w.from});
    return out;
}

bool is_way_out(std::string_view kind) {
    if (kind == "CustomR" || kind == "CustomR10" || kind == "Grieta" || kind == "PuertaCasas")
        return true;
    // An unknown kind gives a negative id, which must be ruled out before is_a is asked.
    const engine::KindId k = engine::kinds().find_if_any(kind);
    return k >= 0 && engine::kinds().is_a(k, game::Warp::static_kind());
}

bool is_monster_kind(std::string_view kind) {
    const engine::KindId k = engine::kinds().find_if_any(kind);
    return k >= 0 && engine::kinds().is_a(k, game::Enemigo::static_kind());
}

bool is_unnamed_monster(const Entry& e) { return e.word == "monster"; }

bool fits_row(const Entry& e, std::string_view kind) {
    return kind == kind_of(e) || (is_unnamed_monster(e) && is_monster_kind(kind));
}

std::vector<Problem> lint_map(const LevelData& data, int room, const maps::RoomMap& m,
                              const std::string& file) {
    std::vector<Problem> out;
    const std::string name(room_name(room));
    auto fail = [&](const std::string& what) { out.push_back({file, 0, name + ": " + what}); };
    if (m.room != room || m.name != name)
        fail("the map is of room " + std::to_string(m.room) + " " + m.name);
    const auto it = data.rooms.find(room);
    const std::vector<Entry> none;
    const std::vector<Entry>& rows = it == data.rooms.end() ? none : it->second.entries;
    const Grid grid(m);

    // Rows: each once, in order, of its word's kind.
    int last = -1;
    std::vector<bool> seen(rows.size(), false);
    const maps::MapObject* player = nullptr;
    std::vector<WayOut> ways;
    std::map<Cell, std::string> solid_at;
    for (const maps::MapObject& o : m.instances) {
        if (o.kind == "Chara0") player = &o;
        const std::string at = o.kind + " at " + point(o.x, o.y);
        // Only the cell of the object's own position is tested, and only against walls: against
        // solid instances, a blocking object would collide with itself. Ways out are exempt since
        // they may lie in the border.
        if (o.kind != "CTRL" && grid.wall(cell_of(o.x, o.y)) && !is_way_out(o.kind))
            fail(at + " stands in a wall");
        // emplace keeps the first owner of a cell, so the later object is the one reported, once
        // for each cell they share. Gates take part too, as they block walking until they are
        // solved.
        if (maps::blocks_walking(o.kind))
            for (Cell c : cells_of(o, false))
                if (!solid_at.emplace(c, at).second) fail(at + " stands on " + solid_at[c]);
        if (is_way_out(o.kind))
            ways.push_back({o.kind + (o.row >= 0 ? " row " + std::to_string(o.row) : "") + " at " +
                                point(o.x, o.y),
                            cells_of(o, false)});
        // An object without a row has passed the placement checks above and has nothing to compare
        // with the level data.
        if (o.row < 0) continue;
        if (std::size_t(o.row) >= rows.size()) {
            fail(at + " names row " + std::to_string(o.row) + ", which the room does not have");
            continue;
        }
        if (seen[std::size_t(o.row)]) fail("row " + std::to_string(o.row) + " is placed twice");
        // `last` is the highest row so far, not the previous one. Rows 0, 2, 1 report row 1 as
        // coming after row 2, and `last` stays 2. Rows 0, 1, 1 report only the double placement,
        // as 1 is not below 1.
        if (o.row < last)
            fail("row " + std::to_string(o.row) + " comes after row " + std::to_string(last));
        seen[std::size_t(o.row)] = true;
        last = std::max(last, o.row);
        const Entry& row = rows[std::size_t(o.row)];
        if (!fits_row(row, o.kind))
            fail("row " + std::to_string(o.row) + " (" + row.word + ") is a " + o.kind +
                 ", not a " +
                 (is_unnamed_monster(row) ? std::string("monster") : std::string(kind_of(row))));
    }
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (!seen[k])
            fail("row " + std::to_string(k) + " (" + rows[k].word + ") is not in the map");
    // The checks below all need the player's position, so the lint of this map ends here with the
    // problems found up to now.
    if (!player) {
        fail("the map places no Chara0");
        return out;
    }

    // Arrival points: on free floor, outside every exit.
    struct Start {
        Cell cell;
        std::string what;
    };
    std::vector<Start> starts;
    // Her feet box (x - 9 .. x + 9, y + 12 .. y + 27) stands on up to four cells: all of them
    // free floor, none in an exit (she would be carried on as soon as she arrives).
    // The placed position stays a start even when it fails: the reach checks still run from it.
    auto stand = [&](double x, double y, const std::string& what, bool always) {
        const Cell c = cell_of(x, y);
        const Cell feet[] = {c, cell_of(x - 9, y + 12), cell_of(x + 9, y + 12),
                             cell_of(x - 9, y + 27), cell_of(x + 9, y + 27)};
        // Gates count as shut here, so a point that is clear only after a puzzle is solved fails
        // too.
        if (std::any_of(std::begin(feet), std::end(feet),
                        [&](Cell f) { return !grid.free(f, false); })) {
            fail(what + " is inside a wall or a solid instance");
            // An arrival that fails is dropped, so that one bad point does not add a reach failure
            // for every exit as well.
            if (always) starts.push_back({c, what});
            return;
        }
        bool in_exit = false;
        for (const WayOut& w : ways)
            for (Cell f : feet)
                in_exit = in_exit || std::find_if(w.zone.begin(), w.zone.end(), [&](Cell z) {
                                         return z.x == f.x && z.y == f.y;
                                     }) != w.zone.end();
        if (in_exit) fail(what + " is inside an exit");
        starts.push_back({c, what});
    };
    // This call must come before the arrivals: with `always` set it adds a start in every case, so
    // starts[0] exists and is the placed position, which the last check relies on.
    stand(player->x, player->y, "the placed position " + point(player->x, player->y), true);
    for (const Arrival& a : arrivals_into(data, room))
        stand(a.x, a.y, "the arrival " + point(a.x, a.y) + " from " + a.from, false);
    // Monsters: three cells or more (either way) from every start.
    for (const maps::MapObject& o : m.instances) {
        if (!is_monster_kind(o.kind)) continue;
        const Cell c = cell_of(o.x, o.y);
        // Both distances must be below 3 to fail: a monster 2 cells across and 2 down is too near,
        // one 3 across and 0 down is not. It is reported once for each start it is near.
        for (const Start& s : starts)
            if (std::abs(c.x - s.cell.x) < 3 && std::abs(c.y - s.cell.y) < 3)
                fail(o.kind + " at " + point(o.x, o.y) + " stands within three cells of " + s.what);
    }
    // none_of is true for an empty list, so without this return a room with no ways out would fail
    // the last check.
    if (ways.empty()) return out;

    // Every way out from every start with every puzzle solved; one at least with none.
    for (const Start& s : starts) {
        const std::set<Cell> open = grid.reach(s.cell, true);
        for (const WayOut& w : ways)
            if (!reached(open, w.zone)) fail(w.what + " cannot be reached from " + s.what);
    }
    // Only the placed position is tried with the gates shut, and a single exit within reach is
    // enough.
    const std::set<Cell> closed = grid.reach(starts[0].cell, false);
    if (std::none_of(ways.begin(), ways.end(),
                     [&](const WayOut& w) { return reached(closed, w.zone); }))
        fail("no way out can be reached from the placed position with no puzzle solved");
    return out;
}

void lint_key_chests(const LevelData& data, int room, const maps::RoomMap& m,
                     const std::string& file, LintReport& r) {
    const auto it = data.rooms.find(room);
    if (it == data.rooms.end()) return;
    const PlaceMarkerKind* marker = nullptr;
    for (const maps::MapObject& o : m.instances)
        if (const PlaceMarkerKind* k = place_marker_kind(o.kind)) marker = k;
    // The bugged mansion shows its keys only between opening its blocker and beating it.
    constexpr int kMansion = -32;
    // Without a marker the value is -1, the same as for a place that shows no keys. If a map holds
    // several markers, the last one counts.
    const int shown = marker ? keys_shown_for(marker->lugar) : -1;
    const std::string name(room_name(room));
    for (const Entry& e : it->second.entries) {
        if (e.word != "chest" || e.numbers.empty() || !is_key_chest(e.numbers[0])) continue;
        const std::string what = name + ": chest " + std::to_string(e.numbers[0]) + " holds a key";
        if (shown >= 0) continue;
        // The mansion's keys are shown for part of the story, so its chests give a note and not a
        // failure.
        if (marker && marker->lugar == kMansion)
            r.notes.push_back({file, 0, what + ", shown only while the mansion is a dungeon"});
        else
            r.failures.push_back({file, 0,
                                  what + ", but the room (" +
                                      (marker ? std::string(marker->name) : "no marker") +
                                      ") shows no dungeon's keys"});
    }
}

void lint_layouts(const LevelData& data, const std::filesystem::path& folder, LintReport& r) {
    // Registration comes before the loop because lint_map, through is_way_out, asks the kind
    // registry which objects are warps.
    register_warps(data);
    for (int room : level_room_numbers(data)) {
        const std::string file = maps::map_file_name(room, room_name(room));
        const engine::ReadResult got = engine::read_data_file(folder / file, 16 * 1024 * 1024);
        if (!got.bytes) {
            // A map that cannot be read or parsed gives one failure, and the loop goes on with the
            // next room.
            r.failures.push_back(
                {file, 0,
                 std::string(room_name(room)) + ": no map (" + engine::describe(got.error) + ")"});
            continue;
        }
        std::string why;
        const auto map = maps::parse_map(*got.bytes, why);
        if (!map) {
            r.failures.push_back({file, 0, std::string(room_name(room)) + ": " + why});
            continue;
        }
        for (Problem& p : lint_map(data, room, *map, file)) r.failures.push_back(std::move(p));
        lint_key_chests(data, room, *map, file, r);
    }
}

}  // namespace game::levels
