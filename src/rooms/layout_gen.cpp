// The layout of one room, built in a fixed order on a grid of cells: the border wall, the cells
// the data fixes (arrival points, rocks), the player's place, the rocks' runs to their holes, the
// exits, the gate, the trodden routes, the wall clusters of big rooms, then every other row on a
// free cell. Each step that adds walls or solid things walks the room again and takes the step
// back when a rule of reach no longer holds, so the order only decides who gets the better spot.
#include "rooms/layout_gen.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <fstream>
#include <sstream>

#include "puzzles/arenas.hpp"
#include "rooms/layout_lint.hpp"
#include "rooms/layout_world.hpp"
#include "rooms/level_words.hpp"
#include "rooms/room_catalogue.hpp"

namespace game::maps {

namespace {

constexpr int kMinWidth = 20, kMinHeight = 10;
// Her place in its cell: her feet box (y + 12 .. y + 27) stays inside the cell's row, so an exit
// below her start is not touched until she steps.
constexpr int kStandY = 20;
// Arrival points and rocks keep one free cell between them and the border wall: a cell index of
// at most size - 3.
constexpr int kInset = 3;
// Wall clusters only in rooms with more free floor than this, at most this many.
constexpr int kClusterFloor = 300, kMaxClusters = 6;

// The four directions, in the order that breaks ties between equally near edges.
enum Dir { kDown, kUp, kLeft, kRight };
constexpr std::array<Dir, 4> kDirs{kDown, kUp, kLeft, kRight};
constexpr Cell kStep[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

Dir opposite(Dir d) {
    constexpr Dir kOpposite[] = {kUp, kDown, kRight, kLeft};
    return kOpposite[d];
}
std::array<Dir, 2> across(Dir d) {
    if (d == kDown || d == kUp) return {kLeft, kRight};
    return {kUp, kDown};
}
Cell step(Cell c, Dir d, int n = 1) { return {c.x + kStep[d].x * n, c.y + kStep[d].y * n}; }

struct Size {
    int w = kMinWidth, h = kMinHeight;
};

// Rooms grow keeping about the shape of the view, twice as wide as tall.
void grow(Size& s) {
    if (s.w >= 2 * s.h)
        ++s.h;
    else
        s.w += 2;
}

int edge_distance(Size s, Cell c, Dir d) {
    switch (d) {
        case kDown:
            return s.h - 1 - c.y;
        case kUp:
            return c.y;
        case kLeft:
            return c.x;
        case kRight:
            return s.w - 1 - c.x;
    }
    return 0;
}

// Nearest edge first; equal ones in the order of kDirs.
std::array<Dir, 4> toward_edges(Size s, Cell c) {
    std::array<Dir, 4> out = kDirs;
    std::stable_sort(out.begin(), out.end(),
                     [&](Dir a, Dir b) { return edge_distance(s, c, a) < edge_distance(s, c, b); });
    return out;
}

// Deterministic numbers: a hash of room, cell and purpose, and a small generator seeded by the
// room, both in fixed-width arithmetic so every machine lays out the same rooms.
std::uint64_t mix(std::uint64_t v) {
    v += 0x9E3779B97F4A7C15ull;
    v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9ull;
    v = (v ^ (v >> 27)) * 0x94D049BB133111EBull;
    return v ^ (v >> 31);
}
std::uint32_t hash(int room, Cell c, int salt) {
    const std::uint64_t key = std::uint64_t(std::uint32_t(room)) |
                              std::uint64_t(c.x & 0xFFF) << 32 | std::uint64_t(c.y & 0xFFF) << 44 |
                              std::uint64_t(salt & 0xFF) << 56;
    return std::uint32_t(mix(key) >> 32);
}
class Lcg {
  public:
    explicit Lcg(int room) : state_(mix(std::uint64_t(std::uint32_t(room)) + 7)) {}
    int below(int n) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return n <= 0 ? 0 : int((state_ >> 33) % std::uint64_t(n));
    }

  private:
    std::uint64_t state_;
};

// How each placed row finds its cell.
enum class Place { Exit, Hole, Solid, AgainstWall, Free, Monster, Hidden };

// Monsters keep this many cells (in both directions) from every arrival point and her place, so
// that none stands on her as she comes in.
constexpr int kMonsterGap = 3;

// Chests, signs, switches, pads and the stands of the museum and the tailor stand by a wall; the
// invisible controllers and markers anywhere out of the way.
constexpr std::string_view kAgainstWall[] = {"Cofre",
                                             "Cartel",
                                             "InterruptorPuzzle",
                                             "InterruptorMultiple",
                                             "InterruptorPersistente",
                                             "PortalP",
                                             "PortalD10",
                                             "InterruptorLlama",
                                             "MuseoMons",
                                             "MuseoKinds",
                                             "MuseoBosses",
                                             "Maniquies",
                                             "TrajeVenta",
                                             "THunter",
                                             "Interru_CCas"};
constexpr std::string_view kHidden[] = {"MarcaNivel",  "TIMER",         "Puz_Enemigos", "PuzRocas",
                                        "CTRLPCambio", "objTargetView", "Mecha",        "OOculto",
                                        "CambioPiso",  "viewer",        "FX_BGLava"};

template <std::size_t N>
bool listed(const std::string_view (&list)[N], std::string_view kind) {
    return std::find(std::begin(list), std::end(list), kind) != std::end(list);
}

Place place_of(const levels::Entry& e, std::string_view kind) {
    if (is_exit_word(e)) return Place::Exit;
    if (e.word == "rock-hole") return Place::Hole;
    if (blocks_walking(kind)) return Place::Solid;
    if (listed(kAgainstWall, kind)) return Place::AgainstWall;
    if (levels::is_monster_kind(kind)) return Place::Monster;
    if (listed(kHidden, kind) || kind.starts_with("CTRL_") || kind.starts_with("EliminarBloqueo") ||
        kind.starts_with("EscenaEne"))
        return Place::Hidden;
    return Place::Free;
}

// The arena a row places, if it is one.
const FilaArena* arena_of(const levels::Entry& e) {
    if (e.word != "arena" || e.numbers.empty()) return nullptr;
    for (const FilaArena& f : kArenas)
        if (f.pid == e.numbers[0]) return &f;
    return nullptr;
}

// The arena's own cells, which its fight needs open: the middle, where the wave stands and the
// seals the table fixes in the room.
std::vector<Cell> fight_cells(const FilaArena& f) {
    std::vector<Cell> out{cell_at(f.centro.x, f.centro.y)};
    for (const Pieza& p : f.oleada) {
        if (p.kind.empty()) break;
        out.push_back(p.en.sala ? cell_at(p.en.x, p.en.y)
                                : cell_at(f.centro.x + p.en.x, f.centro.y + p.en.y));
    }
    for (int i = 0; i < f.n_sellos; ++i)
        if (const Punto& s = f.sellos[std::size_t(i)]; s.sala) out.push_back(cell_at(s.x, s.y));
    return out;
}

// The way into a fight room (an arena, a room of the castle gauntlet): the doorway she comes
// through opens on a passage as wide as the seals, walled on both sides, and the controller's
// line lies a cell past its inner end. So the seals, raised across the passage's inner end once
// she is over the line, close the way behind her and never stand on her.
struct Passage {
    Dir in = kUp;                  // the way she walks in
    std::vector<Cell> seals;       // the seal cells, relative to the marker's
    bool beyond_far_seal = false;  // her line is also one across: the controller stands past it
    int controller = -1;           // rows
    int marker = -1;
    int focus = -1;           // a second marker: where the view ends the fight
    std::optional<Cell> aim;  // the passage opens as near this cell as it can
    std::vector<Cell> keep;   // the fight's own cells
    // The controller's cell against the marker's. Her feet box (x - 9 .. x + 9, y + 12 .. y + 27)
    // is clear of the seals' row once her place is past the cell's top-left corner.
    Cell controller_offset() const {
        if (beyond_far_seal) {
            int far = 0;
            for (Cell c : seals) far = std::max(far, c.x);
            return {far + 1, -1};
        }
        return step({0, 0}, in, in == kRight || in == kLeft ? 2 : 1);
    }
};

std::optional<Passage> passage_of(const levels::Room* r) {
    if (!r) return std::nullopt;
    std::optional<Passage> p;
    std::vector<int> viewers;
    for (int row = 0; row < int(r->entries.size()); ++row) {
        const levels::Entry& e = r->entries[std::size_t(row)];
        if (e.word == "viewer") viewers.push_back(row);
        if (const FilaArena* f = arena_of(e)) {
            p.emplace();
            p->controller = row;
            switch (f->entrada) {
                case Entrada::ArribaIzquierdaDe720:
                case Entrada::Arriba:
                    p->in = kUp;
                    break;
                case Entrada::ArribaIzquierda:
                    p->in = kUp;
                    p->beyond_far_seal = true;
                    break;
                case Entrada::Abajo:
                    p->in = kDown;
                    break;
                case Entrada::Derecha:
                    p->in = kRight;
                    break;
            }
            for (int i = 0; i < f->n_sellos; ++i)
                if (const Punto& s = f->sellos[std::size_t(i)]; !s.sala)
                    p->seals.push_back({int(s.x) / kCell, int(s.y) / kCell});
            p->aim = cell_at(f->centro.x, f->centro.y);
            p->keep = fight_cells(*f);
        } else if (e.word == "gauntlet") {
            // Its two seals stand a cell below it, side by side.
            p.emplace();
            p->controller = row;
            p->in = kUp;
            p->seals = {{0, 0}, {1, 0}};
        }
    }
    if (!p) return p;
    if (!viewers.empty()) p->marker = viewers[0];
    if (viewers.size() > 1) p->focus = viewers[1];
    return p;
}

std::optional<Cell> rock_of(const levels::Entry& e) {
    if (e.word != "rock-hole" || e.numbers.size() != 3) return std::nullopt;
    return cell_at(e.numbers[1], e.numbers[2]);
}

// The first size tried for a room: one view at least, the arrival points and rocks inset, and
// floor enough for its rows.
Size own_size(const World& world, int room) {
    int far_x = 0, far_y = 0;
    auto reach = [&](Cell c) {
        far_x = std::max(far_x, c.x);
        far_y = std::max(far_y, c.y);
    };
    for (Cell c : world.landings_of(room)) reach(c);
    const levels::Room* r = world.room(room);
    const int rows = r ? int(r->entries.size()) : 0;
    // A fight entered from below keeps its passage and the controller's row under its cells.
    int below_fight = 0;
    if (r)
        for (const levels::Entry& e : r->entries) {
            if (const auto rock = rock_of(e)) reach(*rock);
            if (const FilaArena* f = arena_of(e))
                for (Cell c : fight_cells(*f)) {
                    reach(c);
                    if (passage_of(r)->in == kUp) below_fight = std::max(below_fight, c.y + 6);
                }
        }
    Size s{std::max(kMinWidth, far_x + kInset),
           std::max({kMinHeight, far_y + kInset, below_fight})};
    while ((s.w - 2) * (s.h - 2) < 40 + 5 * rows) grow(s);
    return s;
}

// A maze's rooms all take the largest of their sizes.
Size base_size(const World& world, int room) {
    Size s;
    for (int r : world.maze_of(room)) {
        const Size own = own_size(world, r);
        s.w = std::max(s.w, own.w);
        s.h = std::max(s.h, own.h);
    }
    return s;
}

// The one grid walk: from a cell over open cells; zones are reached but never crossed.
enum class Ground : std::uint8_t { Open, Blocked, Zone };

std::vector<int> walk_grid(int w, int h, const std::vector<Ground>& ground, Cell from) {
    std::vector<int> dist(ground.size(), -1);
    auto index = [w](Cell c) { return std::size_t(c.y) * std::size_t(w) + std::size_t(c.x); };
    if (from.x < 0 || from.y < 0 || from.x >= w || from.y >= h) return dist;
    if (ground[index(from)] == Ground::Blocked) return dist;
    std::deque<Cell> queue{from};
    dist[index(from)] = 0;
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        if (ground[index(c)] == Ground::Zone && c != from) continue;
        for (Dir d : kDirs) {
            const Cell n = step(c, d);
            if (n.x < 0 || n.y < 0 || n.x >= w || n.y >= h) continue;
            const std::size_t i = index(n);
            if (dist[i] >= 0 || ground[i] == Ground::Blocked) continue;
            dist[i] = dist[index(c)] + 1;
            queue.push_back(n);
        }
    }
    return dist;
}

// What a cell is kept for; a marked cell stays open floor and holds no other row.
enum Mark : std::uint16_t {
    kLanding = 1,    // an arrival point
    kStart = 2,      // the player's place
    kZone = 4,       // an exit zone
    kDoorStep = 8,   // the floor in front of a doorway
    kLane = 16,      // a rock's run or the cell it is pushed from
    kHole = 32,      // the rock's hole
    kGateWay = 64,   // the corridor of the gate
    kPassage = 128,  // a fight room's way in and the fight's own cells
};
constexpr std::uint16_t kStandingSpots = kLanding | kStart | kZone | kDoorStep;

// Houses keep their way back outside in the bottom wall.
bool is_house(std::string_view name, std::string_view look) {
    return look == "interior" || name.starts_with("Casa") || name.starts_with("R_Casa");
}

struct PlacedExit {
    int way = -1;  // index into the room's ways out
    Cell zone;
    Cell front;                // the arrival cell beside it, or the floor in front of a doorway
    Dir dir = kDown;           // from front to zone
    bool tidy = true;          // walled as the rules ask
    bool one_way = false;      // a doorway of its own, with no arrival beside it
    std::vector<Cell> raised;  // the walls it put up (a doorway: the one it took down)
};

class Builder {
  public:
    Builder(const World& world, int room, Size size, std::string_view look,
            const std::vector<std::string>& kinds, const std::vector<Furnishing>& extras,
            std::string_view marker)
        : world_(world),
          room_(room),
          data_(world.room(room)),
          name_(room_name_of(world.data, room)),
          look_(look),
          size_(size),
          w_(size.w),
          h_(size.h),
          cells_(std::size_t(w_) * std::size_t(h_)),
          wall_(cells_, 0),
          rock_(cells_, 0),
          solid_(cells_, 0),
          gate_(cells_, 0),
          route_(cells_, 0),
          mark_(cells_, 0),
          holder_(cells_, -1),
          ways_(world.ways_out(room)),
          kinds_(kinds),
          at_(kinds.size()),
          extras_(extras),
          extra_at_(extras.size()),
          marker_(marker),
          passage_(passage_of(data_)) {}

    bool build() {
        frame();
        fix_data_cells();
        if (passage_) {
            if (!lay_passage()) return false;
        } else {
            choose_start();
        }
        if (!lay_rock_lanes()) return false;
        drop_unreachable_landings();
        lay_exits();
        close_gate();
        trace_routes();
        raise_clusters();
        if (!place_rows()) return false;
        place_focus();
        place_extras();
        return true;
    }

    RoomMap finish() const;

  private:
    std::size_t at(Cell c) const { return std::size_t(c.y) * std::size_t(w_) + std::size_t(c.x); }
    bool inside(Cell c) const { return c.x >= 0 && c.y >= 0 && c.x < w_ && c.y < h_; }
    bool interior(Cell c) const { return c.x > 0 && c.y > 0 && c.x < w_ - 1 && c.y < h_ - 1; }
    bool on_border(Cell c) const { return inside(c) && !interior(c); }
    bool is_corner(Cell c) const {
        return (c.x == 0 || c.x == w_ - 1) && (c.y == 0 || c.y == h_ - 1);
    }
    int rows() const { return int(kinds_.size()); }

    // Open floor that nothing holds or keeps.
    bool vacant(Cell c) const {
        return interior(c) && !wall_[at(c)] && !rock_[at(c)] && !solid_[at(c)] && !gate_[at(c)] &&
               mark_[at(c)] == 0 && holder_[at(c)] < 0;
    }
    bool can_wall(Cell c) const {
        if (!inside(c)) return false;
        if (wall_[at(c)]) return true;
        return vacant(c) && !route_[at(c)];
    }
    bool touches_wall(Cell c) const {
        for (Dir d : kDirs)
            if (inside(step(c, d)) && wall_[at(step(c, d))]) return true;
        return false;
    }

    // `around_holes`: a route keeps out of the rocks' holes where it can.
    std::vector<int> walk(Cell from, bool gates_open, bool around_holes = false) const;
    bool keys_reachable() const;
    bool some_exit_behind_closed_gates() const;
    bool rules_hold() const { return keys_reachable() && some_exit_behind_closed_gates(); }
    bool cuts_off(Cell c, bool gates_open);

    void frame();
    void fix_data_cells();
    void drop_unreachable_landings();
    void choose_start();
    // The fight room's passage, her place at its doorway end: false when none fits.
    bool lay_passage();
    bool passage_fits(Cell marker) const;
    // The second camera marker of a fight: beside the room's first candle, else beside the exit
    // of the way on.
    void place_focus();
    bool lay_rock_lanes();
    void lay_exits();
    // The directions to try for an exit beside `front`: toward the nearest edge first.
    std::vector<Dir> dirs_from(int way, Cell front) const;
    bool place_beside(int way, Cell front, const std::vector<Dir>& dirs, bool tidy);
    bool place_near(int way, Cell front);
    bool place_in_wall(int way, Dir wall, int index, int count);
    bool doorway_fits(Cell c) const;
    // Puts an exit in (as the last one) and keeps it if every kept cell is still reached.
    bool settle(PlacedExit e);
    void lift_last();
    std::optional<Dir> one_way_wall(const WayOut& w) const;
    bool leads_indoors(int target) const;
    void close_gate();
    bool gate_exit(std::size_t k, const std::vector<int>& gates);
    bool try_gate(const PlacedExit& e, const std::vector<int>& gates);
    void trace_routes();
    void raise_clusters();
    bool place_rows();
    bool place_row(int row, Place how, const std::vector<int>& dist);
    // The furnishings and the marker: each takes a cell if one suits it and is left out if not,
    // so a full room stays the size its rows ask.
    void place_extras();
    // The best cell for something of `how` that she reaches, or nothing; a solid thing's cell is
    // taken at once.
    std::optional<Cell> choose(Place how, const std::vector<int>& dist, int salt);
    bool near_arrival(Cell c) const;
    long penalty(Cell c, Place how) const;

    const World& world_;
    int room_;
    const levels::Room* data_;
    std::string name_;
    std::string look_;
    Size size_;
    int w_, h_;
    std::size_t cells_;
    std::vector<std::uint8_t> wall_, rock_, solid_, gate_, route_;
    std::vector<std::uint16_t> mark_;
    std::vector<int> holder_;  // the row standing on each cell
    std::vector<WayOut> ways_;
    std::vector<std::string> kinds_;
    std::vector<std::optional<Cell>> at_;  // each row's cell
    std::vector<Cell> landings_;
    std::vector<PlacedExit> exits_;
    Cell start_;
    int outside_ = -1;  // a house's way outside
    std::vector<Furnishing> extras_;
    std::vector<std::optional<Cell>> extra_at_;
    std::string marker_;
    std::optional<Cell> marker_at_;
    std::optional<Passage> passage_;
};

std::vector<int> Builder::walk(Cell from, bool gates_open, bool around_holes) const {
    std::vector<Ground> ground(cells_, Ground::Open);
    for (std::size_t i = 0; i < cells_; ++i) {
        if (wall_[i] || rock_[i] || solid_[i] || (gate_[i] && !gates_open) ||
            (around_holes && (mark_[i] & kHole)))
            ground[i] = Ground::Blocked;
        else if (mark_[i] & kZone)
            ground[i] = Ground::Zone;
    }
    return walk_grid(w_, h_, ground, from);
}

// Every cell kept for the player (arrival points, exits, runs, the gate's corridor) is reached
// from her place once the puzzles are solved.
bool Builder::keys_reachable() const {
    const auto dist = walk(start_, true);
    for (std::size_t i = 0; i < cells_; ++i)
        if (mark_[i] != 0 && dist[i] < 0) return false;
    return true;
}

// With the barriers standing, some exit is still reached from her place and from every arrival.
bool Builder::some_exit_behind_closed_gates() const {
    auto reaches_exit = [&](Cell from) {
        const auto dist = walk(from, false);
        for (const PlacedExit& e : exits_)
            if (dist[at(e.zone)] >= 0) return true;
        return exits_.empty();
    };
    if (!reaches_exit(start_)) return false;
    for (Cell l : landings_)
        if (inside(l) && !wall_[at(l)] && !reaches_exit(l)) return false;
    return true;
}

// Whether a solid thing on `c` would part the cells around it: what is reached from `c` now must
// all be reached from one of its open neighbours once it stands there. When the open neighbours
// meet around it within its own 3 x 3 block, nothing is parted and no walk is needed.
bool Builder::cuts_off(Cell c, bool gates_open) {
    auto open = [&](Cell n) {
        const std::size_t i = at(n);
        return !wall_[i] && !rock_[i] && !solid_[i] && !(gate_[i] && !gates_open) &&
               !(mark_[i] & kZone);
    };
    std::vector<Cell> beside;
    for (Dir d : kDirs)
        if (open(step(c, d))) beside.push_back(step(c, d));
    if (beside.size() <= 1) return false;
    std::vector<Cell> met{beside.front()};
    for (std::size_t k = 0; k < met.size(); ++k)
        for (Dir d : kDirs) {
            const Cell n = step(met[k], d);
            if (std::abs(n.x - c.x) > 1 || std::abs(n.y - c.y) > 1 || n == c || !open(n) ||
                std::find(met.begin(), met.end(), n) != met.end())
                continue;
            met.push_back(n);
        }
    if (std::all_of(beside.begin(), beside.end(),
                    [&](Cell b) { return std::find(met.begin(), met.end(), b) != met.end(); }))
        return false;
    auto count = [&](Cell from) {
        const auto dist = walk(from, gates_open);
        return std::count_if(dist.begin(), dist.end(), [](int d) { return d >= 0; });
    };
    const auto before = count(c);
    solid_[at(c)] = 1;
    const auto after = count(beside.front());
    solid_[at(c)] = 0;
    return after != before - 1;
}

// An arrival point the data walls in (a rock on it) can keep no rule of reach: it is left as it is.
void Builder::drop_unreachable_landings() {
    const auto dist = walk(start_, true);
    std::vector<Cell> kept;
    for (Cell l : landings_) {
        if (dist[at(l)] >= 0)
            kept.push_back(l);
        else
            mark_[at(l)] &= std::uint16_t(~kLanding);
    }
    landings_ = kept;
}

void Builder::frame() {
    for (int x = 0; x < w_; ++x) wall_[at({x, 0})] = wall_[at({x, h_ - 1})] = 1;
    for (int y = 0; y < h_; ++y) wall_[at({0, y})] = wall_[at({w_ - 1, y})] = 1;
}

void Builder::fix_data_cells() {
    for (Cell c : world_.landings_of(room_))
        if (interior(c)) {
            mark_[at(c)] |= kLanding;
            landings_.push_back(c);
        }
    for (Cell c : world_.footing_of(room_))
        if (interior(c)) mark_[at(c)] |= kLanding;
    for (int row = 0; row < rows(); ++row)
        if (const auto rock = rock_of(data_->entries[std::size_t(row)]); rock && interior(*rock))
            rock_[at(*rock)] = 1;
}

// Her place: near the middle, with room on every side for an exit beside her. In a house whose
// way outside lands on her place, just above the middle of the bottom wall.
void Builder::choose_start() {
    if (is_house(name_, look_))
        for (std::size_t i = 0; i < ways_.size(); ++i)
            if (!leads_indoors(ways_[i].target)) {
                outside_ = int(i);
                break;
            }
    const bool door_below = outside_ >= 0 && ways_[std::size_t(outside_)].back_at_start;
    const Cell middle{w_ / 2, door_below ? h_ - 2 : h_ / 2};
    // How much room a cell leaves: 2 with no arrival point or rock within a cell of it, 1 with
    // none beside it, 0 for any other free cell.
    auto room_around = [&](Cell c) {
        if (door_below) return c.y == h_ - 2 ? 2 : 0;
        if (c.x < 2 || c.y < 2 || c.x > w_ - 3 || c.y > h_ - 3) return 0;
        int room = 2;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const Cell n{c.x + dx, c.y + dy};
                if (!rock_[at(n)] && !(mark_[at(n)] & kLanding)) continue;
                room = std::min(room, dx == 0 || dy == 0 ? 0 : 1);
            }
        return room;
    };
    std::optional<Cell> best;
    long best_score = 0;
    for (int y = 1; y < h_ - 1; ++y)
        for (int x = 1; x < w_ - 1; ++x) {
            const Cell c{x, y};
            if (!vacant(c)) continue;
            const long score = long(2 - room_around(c)) * 1000000 +
                               long(x - middle.x) * (x - middle.x) +
                               long(y - middle.y) * (y - middle.y);
            if (!best || score < best_score) best = c, best_score = score;
        }
    start_ = best.value_or(Cell{w_ / 2, h_ / 2});
    mark_[at(start_)] |= kStart;
}

struct PassageCells {
    std::vector<Cell> floor;  // the seals' cells and the cells behind them, her place among them
    std::vector<Cell> walls;  // both sides of it
    Cell start, controller;
};

PassageCells passage_cells(const Passage& p, Cell marker) {
    PassageCells out;
    const Dir back = opposite(p.in);
    std::vector<Cell> seals;
    for (Cell s : p.seals) seals.push_back({marker.x + s.x, marker.y + s.y});
    for (Cell g : seals) out.floor.push_back(g);
    for (Cell g : seals) out.floor.push_back(step(g, back));
    for (Cell g : seals)
        for (Dir d : across(p.in)) {
            const Cell side = step(g, d);
            if (std::find(seals.begin(), seals.end(), side) != seals.end()) continue;
            out.walls.push_back(side);
            out.walls.push_back(step(side, back));
        }
    out.start = step(marker, back);
    const Cell off = p.controller_offset();
    out.controller = {marker.x + off.x, marker.y + off.y};
    return out;
}

bool Builder::passage_fits(Cell marker) const {
    const PassageCells cells = passage_cells(*passage_, marker);
    auto free_floor = [&](Cell c) {
        return interior(c) && !wall_[at(c)] && !rock_[at(c)] && mark_[at(c)] == 0 &&
               holder_[at(c)] < 0;
    };
    auto in = [](const std::vector<Cell>& v, Cell c) {
        return std::find(v.begin(), v.end(), c) != v.end();
    };
    for (Cell c : cells.floor)
        if (!free_floor(c)) return false;
    for (Cell c : cells.walls) {
        if (!inside(c)) return false;
        if (interior(c) && (rock_[at(c)] || mark_[at(c)] != 0 || holder_[at(c)] >= 0)) return false;
    }
    if (!free_floor(cells.controller) || in(cells.floor, cells.controller) ||
        in(cells.walls, cells.controller))
        return false;
    for (Cell c : passage_->keep)
        if (!interior(c) || rock_[at(c)] || in(cells.floor, c) || in(cells.walls, c) ||
            c == cells.controller)
            return false;
    // The way back is the doorway behind her place.
    return on_border(step(cells.start, opposite(passage_->in)));
}

bool Builder::lay_passage() {
    const Passage& p = *passage_;
    const bool along_x = p.in == kUp || p.in == kDown;
    // The seals' line: two cells in from the wall she comes through.
    const int line = p.in == kUp ? h_ - 3 : p.in == kDown ? 2 : p.in == kRight ? 2 : w_ - 3;
    const int length = along_x ? w_ : h_;
    const int aim = p.aim ? (along_x ? p.aim->x : p.aim->y) : length / 2;
    for (int k = 0; k < 2 * length; ++k) {
        const int v = aim + (k % 2 == 0 ? k / 2 : -(k + 1) / 2);
        const Cell marker = along_x ? Cell{v, line} : Cell{line, v};
        if (!inside(marker) || !passage_fits(marker)) continue;
        const PassageCells cells = passage_cells(p, marker);
        for (Cell c : cells.walls) wall_[at(c)] = 1;
        for (Cell c : cells.floor) mark_[at(c)] |= kPassage;
        for (Cell c : p.keep) mark_[at(c)] |= kPassage;
        start_ = cells.start;
        mark_[at(start_)] |= kStart;
        mark_[at(cells.controller)] |= kPassage;
        holder_[at(cells.controller)] = p.controller;
        at_[std::size_t(p.controller)] = cells.controller;
        if (p.marker >= 0) {
            holder_[at(marker)] = p.marker;
            at_[std::size_t(p.marker)] = marker;
        }
        return true;
    }
    return false;
}

void Builder::place_focus() {
    if (!passage_ || passage_->focus < 0) return;
    const int row = passage_->focus;
    std::optional<Cell> target;
    for (int r = 0; r < rows() && !target; ++r)
        if (data_->entries[std::size_t(r)].word == "candle") target = at_[std::size_t(r)];
    if (!target)
        for (const PlacedExit& e : exits_)
            if (!ways_[std::size_t(e.way)].back_at_start) {
                target = e.front;
                break;
            }
    if (!target) return;
    for (Dir d : kDirs) {
        const Cell c = step(*target, d);
        if (!vacant(c) || route_[at(c)]) continue;
        if (const auto was = at_[std::size_t(row)]) holder_[at(*was)] = -1;
        holder_[at(c)] = row;
        at_[std::size_t(row)] = c;
        return;
    }
}

// Each rock gets a straight run of two to four free cells to its hole, the side with more room
// first, and a free cell behind it to push from.
bool Builder::lay_rock_lanes() {
    for (int row = 0; row < rows(); ++row) {
        const auto rock = rock_of(data_->entries[std::size_t(row)]);
        if (!rock) continue;
        std::array<Dir, 4> dirs = kDirs;
        std::stable_sort(dirs.begin(), dirs.end(), [&](Dir a, Dir b) {
            return edge_distance(size_, *rock, a) > edge_distance(size_, *rock, b);
        });
        const int first = 2 + int(hash(room_, *rock, row) % 3);
        const int lengths[] = {first, first == 2 ? 3 : 2, first == 4 ? 3 : 4};
        auto run_fits = [&](Dir d, int k) {
            const Cell push = step(*rock, opposite(d));
            if (!interior(push) || wall_[at(push)] || rock_[at(push)] ||
                (mark_[at(push)] & (kLane | kHole)))
                return false;
            for (int i = 1; i <= k; ++i) {
                const Cell c = step(*rock, d, i);
                if (!interior(c) || wall_[at(c)] || rock_[at(c)]) return false;
                // She may arrive on the run, never in the hole.
                const int allowed = i == k ? 0 : kLanding;
                if (mark_[at(c)] & ~allowed) return false;
            }
            return true;
        };
        bool laid = false;
        for (Dir d : dirs) {
            for (int k : lengths) {
                if (!run_fits(d, k)) continue;
                for (int i = 1; i < k; ++i) mark_[at(step(*rock, d, i))] |= kLane;
                const Cell hole = step(*rock, d, k);
                mark_[at(hole)] |= kHole;
                mark_[at(step(*rock, opposite(d)))] |= kLane;
                holder_[at(hole)] = row;
                at_[std::size_t(row)] = hole;
                laid = true;
                break;
            }
            if (laid) break;
        }
        if (!laid) return false;
    }
    return true;
}

bool Builder::leads_indoors(int target) const {
    const std::string name = room_name_of(world_.data, target);
    if (name.starts_with("Casa") || name.starts_with("R_Casa")) return true;
    return look_ == "interior" && region_of(world_.data, target) == region_of(world_.data, room_);
}

bool Builder::settle(PlacedExit e) {
    const bool doorway = on_border(e.zone);
    if (doorway) {
        wall_[at(e.zone)] = 0;
        e.raised = {e.zone};
    } else {
        for (Cell s : e.raised) wall_[at(s)] = 1;
    }
    if (e.one_way) mark_[at(e.front)] |= kDoorStep;
    mark_[at(e.zone)] |= kZone;
    const int row = ways_[std::size_t(e.way)].row;
    holder_[at(e.zone)] = row;
    at_[std::size_t(row)] = e.zone;
    exits_.push_back(std::move(e));
    if (keys_reachable()) return true;
    lift_last();
    return false;
}

void Builder::lift_last() {
    const PlacedExit e = exits_.back();
    exits_.pop_back();
    for (Cell s : e.raised) wall_[at(s)] = s == e.zone ? 1 : 0;
    if (e.one_way) mark_[at(e.front)] &= std::uint16_t(~kDoorStep);
    mark_[at(e.zone)] &= std::uint16_t(~kZone);
    holder_[at(e.zone)] = -1;
    at_[std::size_t(ways_[std::size_t(e.way)].row)].reset();
}

// A doorway replaces a border cell that is no corner and has no doorway beside it.
bool Builder::doorway_fits(Cell c) const {
    if (!on_border(c) || is_corner(c) || !wall_[at(c)]) return false;
    const Dir along = c.y == 0 || c.y == h_ - 1 ? kRight : kDown;
    for (Cell n : {step(c, along), step(c, opposite(along))})
        if (inside(n) && (mark_[at(n)] & kZone)) return false;
    return true;
}

// The exit one cell beyond `front`: a doorway when that is the border, else a niche walled on
// the three sides away from `front`. `tidy` refuses a niche that cannot be walled all round.
bool Builder::place_beside(int way, Cell front, const std::vector<Dir>& dirs, bool tidy) {
    for (Dir d : dirs) {
        const Cell c = step(front, d);
        PlacedExit e{way, c, front, d, true, false, {}};
        if (on_border(c)) {
            if (doorway_fits(c) && settle(e)) return true;
            continue;
        }
        if (!vacant(c)) continue;
        for (Cell s : {step(c, d), step(c, across(d)[0]), step(c, across(d)[1])}) {
            if (!can_wall(s))
                e.tidy = false;
            else if (!wall_[at(s)])
                e.raised.push_back(s);
        }
        if ((e.tidy || !tidy) && settle(e)) return true;
    }
    return false;
}

// The last resort for an exit with a fixed spot: the nearest free cell that keeps every way open.
bool Builder::place_near(int way, Cell front) {
    const auto dist = walk(front, true);
    std::vector<std::pair<int, Cell>> order;
    for (int y = 1; y < h_ - 1; ++y)
        for (int x = 1; x < w_ - 1; ++x)
            if (dist[at({x, y})] > 0 && vacant({x, y})) order.push_back({dist[at({x, y})], {x, y}});
    std::sort(order.begin(), order.end());
    for (const auto& [d, c] : order)
        if (settle({way, c, front, kDown, false, false, {}})) return true;
    return false;
}

// A one-way exit as a doorway in `wall`, the `index`-th of `count` spread along it.
bool Builder::place_in_wall(int way, Dir wall, int index, int count) {
    const bool across_x = wall == kDown || wall == kUp;
    const int length = across_x ? w_ : h_;
    const int aim = std::clamp(((index + 1) * (length - 1)) / (count + 1), 1, length - 2);
    for (int k = 0; k < 2 * length; ++k) {
        const int p = aim + (k % 2 == 0 ? k / 2 : -(k + 1) / 2);
        if (p < 1 || p > length - 2) continue;
        Cell c =
            across_x ? Cell{p, wall == kDown ? h_ - 1 : 0} : Cell{wall == kRight ? w_ - 1 : 0, p};
        const Cell in = step(c, opposite(wall));
        if (!doorway_fits(c) || wall_[at(in)] || rock_[at(in)] || solid_[at(in)] ||
            (mark_[at(in)] & ~kLanding) || holder_[at(in)] >= 0)
            continue;
        if (settle({way, c, in, wall, true, true, {}})) return true;
    }
    return false;
}

// The wall of a one-way exit: opposite the side of the target where it arrives (arriving near
// the target's bottom edge, she walked out through this room's top wall).
std::optional<Dir> Builder::one_way_wall(const WayOut& w) const {
    if (!w.arrives_at) return std::nullopt;
    const Size there = w.target == room_ ? size_ : base_size(world_, w.target);
    return opposite(toward_edges(there, *w.arrives_at)[0]);
}

std::vector<Dir> Builder::dirs_from(int way, Cell front) const {
    const std::array<Dir, 4> near = toward_edges(size_, front);
    std::vector<Dir> dirs(near.begin(), near.end());
    if (way == outside_)
        std::stable_partition(dirs.begin(), dirs.end(), [](Dir d) { return d == kDown; });
    return dirs;
}

void Builder::lay_exits() {
    auto beside = [&](int way, Cell front) {
        const auto dirs = dirs_from(way, front);
        return place_beside(way, front, dirs, true) || place_beside(way, front, dirs, false) ||
               place_near(way, front);
    };
    std::vector<std::vector<int>> on_wall(4);
    std::vector<int> anywhere;
    for (int pass = 0; pass < 3; ++pass)
        for (int i = 0; i < int(ways_.size()); ++i) {
            const WayOut& w = ways_[std::size_t(i)];
            if (pass == 0 && w.back_at && interior(*w.back_at)) {
                if (!beside(i, *w.back_at)) anywhere.push_back(i);
            } else if (pass == 1 && w.back_at_start) {
                if (!beside(i, start_)) anywhere.push_back(i);
            } else if (pass == 2 && !w.back_at_start && !(w.back_at && interior(*w.back_at))) {
                const auto wall = i == outside_ ? std::optional<Dir>(kDown) : one_way_wall(w);
                if (wall)
                    on_wall[*wall].push_back(i);
                else
                    anywhere.push_back(i);
            }
        }
    // Exits free to go anywhere take the walls with the fewest exits.
    for (int i : anywhere) {
        Dir best = kDown;
        for (Dir d : kDirs)
            if (on_wall[d].size() < on_wall[best].size()) best = d;
        on_wall[best].push_back(i);
    }
    for (Dir d : kDirs) {
        std::sort(on_wall[d].begin(), on_wall[d].end());
        const int n = int(on_wall[d].size());
        for (int k = 0; k < n; ++k) {
            const int way = on_wall[d][std::size_t(k)];
            if (place_in_wall(way, d, k, n)) continue;
            for (Dir other : kDirs)
                if (other != d && place_in_wall(way, other, 0, 1)) break;
        }
    }
}

// The barriers and locks of a room with two or more exits close the corridor of one exit, not
// the first (the last that can take it): she who arrives there stands between exit and gate and
// can go back. That may be her own place, when the way in through that exit keeps it.
void Builder::close_gate() {
    std::vector<int> gates;
    for (int row = 0; row < rows(); ++row)
        if (opens_when_solved(kinds_[std::size_t(row)])) gates.push_back(row);
    if (gates.empty() || ways_.size() < 2) return;
    std::vector<int> order;
    for (const PlacedExit& e : exits_)
        if (e.way != 0 && e.tidy) order.push_back(e.way);
    std::sort(order.rbegin(), order.rend());
    for (int way : order) {
        const auto k = std::size_t(std::find_if(exits_.begin(), exits_.end(),
                                                [&](const PlacedExit& e) { return e.way == way; }) -
                                   exits_.begin());
        const bool shared = std::count_if(exits_.begin(), exits_.end(), [&](const PlacedExit& o) {
                                return o.front == exits_[k].front;
                            }) > 1;
        if (!shared && gate_exit(k, gates)) return;
    }
}

// The exit's corridor as it stands, else with the exit turned to another side of its arrival.
bool Builder::gate_exit(std::size_t k, const std::vector<int>& gates) {
    if (try_gate(exits_[k], gates)) return true;
    if (exits_[k].one_way || exits_[k].way == outside_) return false;
    // Lifting works from the back: the exit goes last, and comes back last if no side serves.
    std::rotate(exits_.begin() + std::ptrdiff_t(k), exits_.begin() + std::ptrdiff_t(k) + 1,
                exits_.end());
    const PlacedExit was = exits_.back();
    lift_last();
    for (Dir d : dirs_from(was.way, was.front)) {
        if (d == was.dir || !place_beside(was.way, was.front, {d}, true)) continue;
        if (try_gate(exits_.back(), gates)) return true;
        lift_last();
    }
    settle(was);
    return false;
}

bool Builder::try_gate(const PlacedExit& e, const std::vector<int>& gates) {
    const Dir away = opposite(e.dir);
    const int count = std::min<int>(2, int(gates.size()));
    const Cell way_in[] = {step(e.front, away), step(e.front, away, 2)};
    const Cell beyond = step(e.front, away, 3);
    for (Cell c : way_in)
        if (!vacant(c)) return false;
    if (!interior(beyond) || wall_[at(beyond)] || rock_[at(beyond)]) return false;
    std::vector<Cell> sides;
    for (int k = 0; k <= count; ++k) {
        const Cell c = step(e.front, away, k);
        for (Dir d : across(away)) sides.push_back(step(c, d));
    }
    for (Cell s : sides)
        if (!can_wall(s)) return false;
    std::vector<Cell> raised;
    for (Cell s : sides)
        if (!wall_[at(s)]) {
            wall_[at(s)] = 1;
            raised.push_back(s);
        }
    for (Cell c : way_in) mark_[at(c)] |= kGateWay;
    for (int k = 0; k < count; ++k) gate_[at(way_in[k])] = 1;
    if (rules_hold()) {
        for (int k = 0; k < count; ++k) {
            holder_[at(way_in[k])] = gates[std::size_t(k)];
            at_[std::size_t(gates[std::size_t(k)])] = way_in[k];
        }
        return true;
    }
    for (Cell s : raised) wall_[at(s)] = 0;
    for (Cell c : way_in) {
        mark_[at(c)] &= std::uint16_t(~kGateWay);
        gate_[at(c)] = 0;
    }
    return false;
}

// The shortest walk from her place to each exit, as straight as it can be.
void Builder::trace_routes() {
    const auto around = walk(start_, true, true);
    const auto through = walk(start_, true);
    for (const PlacedExit& e : exits_) {
        Cell c = e.zone;
        const auto& dist = around[at(c)] >= 0 ? around : through;
        if (dist[at(c)] < 0) continue;
        route_[at(c)] = 1;
        std::optional<Dir> last;
        while (c != start_) {
            std::array<Dir, 4> dirs = kDirs;
            if (last)
                std::stable_partition(dirs.begin(), dirs.end(), [&](Dir d) { return d == *last; });
            std::optional<Cell> next;
            for (Dir d : dirs) {
                const Cell n = step(c, d);
                if (!inside(n) || dist[at(n)] != dist[at(c)] - 1 || (mark_[at(n)] & kZone))
                    continue;
                next = n;
                last = d;
                break;
            }
            if (!next) break;
            c = *next;
            route_[at(c)] = 1;
        }
    }
}

// Pillars and outcrops in big rooms (never in a boss's arena), each with a free ring around it,
// away from routes, arrival points and everything placed.
void Builder::raise_clusters() {
    if (name_.find("Jefe") != std::string::npos) return;
    int floor = 0;
    for (std::size_t i = 0; i < cells_; ++i) floor += wall_[i] ? 0 : 1;
    if (floor <= kClusterFloor) return;
    struct Shape {
        int w, h;
        std::vector<Cell> cells;
    };
    static const Shape kShapes[] = {
        {1, 1, {{0, 0}}},
        {2, 2, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {3, 1, {{0, 0}, {1, 0}, {2, 0}}},
        {1, 3, {{0, 0}, {0, 1}, {0, 2}}},
        {2, 2, {{0, 0}, {1, 0}, {0, 1}}},
        {3, 2, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
    };
    const int clusters = std::min(kMaxClusters, 1 + (floor - kClusterFloor) / 250);
    Lcg rng(room_);
    for (int k = 0; k < clusters; ++k)
        for (int attempt = 0; attempt < 40; ++attempt) {
            const Shape& s = kShapes[rng.below(int(std::size(kShapes)))];
            const Cell corner{2 + rng.below(w_ - 4 - s.w + 1), 2 + rng.below(h_ - 4 - s.h + 1)};
            bool fits = true;
            for (Cell p : s.cells)
                for (int dy = -1; dy <= 1 && fits; ++dy)
                    for (int dx = -1; dx <= 1 && fits; ++dx) {
                        const Cell c{corner.x + p.x + dx, corner.y + p.y + dy};
                        fits = vacant(c) && !route_[at(c)];
                    }
            if (!fits) continue;
            for (Cell p : s.cells) wall_[at({corner.x + p.x, corner.y + p.y})] = 1;
            if (rules_hold()) break;
            for (Cell p : s.cells) wall_[at({corner.x + p.x, corner.y + p.y})] = 0;
        }
}

long Builder::penalty(Cell c, Place how) const {
    long p = 0;
    if ((how == Place::AgainstWall || how == Place::Solid) && !touches_wall(c)) p += 8;
    if (how == Place::Hidden && !touches_wall(c)) p += 2;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const Cell n{c.x + dx, c.y + dy};
            if ((dx == 0 && dy == 0) || !inside(n)) continue;
            if (holder_[at(n)] >= 0 || solid_[at(n)]) p += 4;
            if (mark_[at(n)] & kStandingSpots) p += 6;
        }
    return p;
}

bool Builder::near_arrival(Cell c) const {
    auto near = [&](Cell a) {
        return std::abs(a.x - c.x) < kMonsterGap && std::abs(a.y - c.y) < kMonsterGap;
    };
    return near(start_) || std::any_of(landings_.begin(), landings_.end(), near);
}

// The best free cell she reaches once the puzzles are solved; a solid thing only where it cuts
// nothing off.
std::optional<Cell> Builder::choose(Place how, const std::vector<int>& dist, int salt) {
    std::vector<std::pair<std::uint64_t, Cell>> order;
    for (int y = 1; y < h_ - 1; ++y)
        for (int x = 1; x < w_ - 1; ++x) {
            const Cell c{x, y};
            if (dist[at(c)] < 0 || !vacant(c) || route_[at(c)]) continue;
            if (how == Place::Monster && near_arrival(c)) continue;
            const std::uint64_t score =
                std::uint64_t(penalty(c, how)) << 32 | hash(room_, c, salt & 0xFF);
            order.push_back({score, c});
        }
    if (how != Place::Solid) {
        const auto best = std::min_element(order.begin(), order.end());
        if (best == order.end()) return std::nullopt;
        return best->second;
    }
    std::sort(order.begin(), order.end());
    for (const auto& [score, c] : order) {
        if (cuts_off(c, true) || cuts_off(c, false)) continue;
        solid_[at(c)] = 1;
        return c;
    }
    return std::nullopt;
}

bool Builder::place_row(int row, Place how, const std::vector<int>& dist) {
    const auto c = choose(how, dist, row);
    if (!c) return false;
    holder_[at(*c)] = row;
    at_[std::size_t(row)] = *c;
    return true;
}

bool Builder::place_rows() {
    for (Place how :
         {Place::Solid, Place::AgainstWall, Place::Free, Place::Monster, Place::Hidden}) {
        // Only solid rows change where she can walk.
        auto dist = walk(start_, true);
        for (int row = 0; row < rows(); ++row) {
            if (at_[std::size_t(row)] ||
                place_of(data_->entries[std::size_t(row)], kinds_[std::size_t(row)]) != how)
                continue;
            if (!place_row(row, how, dist)) return false;
            if (how == Place::Solid) dist = walk(start_, true);
        }
    }
    // An exit that found no spot of its own fails the size as well.
    return std::all_of(at_.begin(), at_.end(), [](const auto& c) { return c.has_value(); });
}

void Builder::place_extras() {
    auto dist = walk(start_, true);
    for (std::size_t k = 0; k < extras_.size(); ++k) {
        const Place how = extras_[k].stand == Stand::Wall      ? Place::AgainstWall
                          : extras_[k].stand == Stand::Solid   ? Place::Solid
                          : extras_[k].stand == Stand::Monster ? Place::Monster
                                                               : Place::Free;
        const int holder = rows() + int(k);
        const auto c = choose(how, dist, holder);
        if (!c) continue;
        holder_[at(*c)] = holder;
        extra_at_[k] = *c;
        if (how == Place::Solid) dist = walk(start_, true);
    }
    if (marker_.empty()) return;
    if ((marker_at_ = choose(Place::Hidden, dist, rows() + int(extras_.size()))))
        holder_[at(*marker_at_)] = rows() + int(extras_.size());
}

RoomMap Builder::finish() const {
    RoomMap m;
    m.room = room_;
    m.name = name_;
    m.region = region_of(world_.data, room_);
    m.look = look_;
    m.width = w_;
    m.height = h_;
    m.floor.assign(cells_, 0);
    m.walls.assign(cells_, 0);
    m.decoration.assign(cells_, 0);
    std::vector<std::pair<std::uint32_t, Cell>> bare;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const Cell c{x, y};
            const std::size_t i = at(c);
            const std::uint32_t v = hash(room_, c, 1);
            // What stands in a fight room's passage stands on plain floor.
            if (route_[i] && !((mark_[i] & kPassage) && holder_[i] >= 0)) {
                m.floor[i] = gid(TileRow::Path, int(v % 4));
            } else {
                const int k = int(v % 100);
                m.floor[i] = gid(TileRow::Floor, k < 80   ? 0
                                                 : k < 97 ? 1 + int(v / 100 % 3)
                                                          : 4 + int(v / 100 % 4));
            }
            if (wall_[i]) {
                const std::uint32_t u = hash(room_, c, 2);
                m.walls[i] =
                    gid(TileRow::Wall, int(u % 100) < 85 ? int(u / 100 % 4) : 4 + int(u / 100 % 4));
            } else if (!route_[i] && !rock_[i] && !solid_[i] && !gate_[i] && mark_[i] == 0 &&
                       holder_[i] < 0) {
                bare.push_back({hash(room_, c, 3), c});
            }
        }
    std::sort(bare.begin(), bare.end());
    const std::size_t decorated = (bare.size() * 5 + 50) / 100;
    for (std::size_t k = 0; k < decorated; ++k) {
        const Cell c = bare[k].second;
        m.decoration[at(c)] = gid(TileRow::Decoration, int(hash(room_, c, 4) % 8));
    }

    int id = 1;
    auto object = [&](std::string_view kind, double x, double y, int row) {
        MapObject o;
        o.id = id++;
        o.kind = std::string(kind);
        o.x = x;
        o.y = y;
        o.row = row;
        return o;
    };
    // A thing stands by its cell's top-left corner, but a hole by its centre.
    auto placed = [&](std::string_view kind, Cell c, int row) {
        const double middle = kind == "Agujero" || kind == "AgujeroTapado" ? kCell / 2 : 0;
        return object(kind, c.x * kCell + middle, c.y * kCell + middle, row);
    };
    m.instances.push_back(object("CTRL", 0, 0, -1));
    for (int row = 0; row < rows(); ++row)
        m.instances.push_back(
            placed(kinds_[std::size_t(row)], at_[std::size_t(row)].value_or(Cell{1, 1}), row));
    for (std::size_t k = 0; k < extras_.size(); ++k)
        if (const auto c = extra_at_[k]) m.instances.push_back(placed(extras_[k].kind, *c, -1));
    m.instances.push_back(
        object("Chara0", start_.x * kCell + kCell / 2, start_.y * kCell + kStandY, -1));
    if (marker_at_)
        m.instances.push_back(object(marker_, marker_at_->x * kCell, marker_at_->y * kCell, -1));

    // The walls as few rectangles: runs along a row, stretched down while the row below matches.
    std::vector<std::uint8_t> covered(cells_, 0);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            if (!wall_[at({x, y})] || covered[at({x, y})]) continue;
            int run = 0;
            while (x + run < w_ && wall_[at({x + run, y})] && !covered[at({x + run, y})]) ++run;
            int tall = 1;
            for (bool full = true; full && y + tall < h_; tall += full ? 1 : 0) {
                for (int k = 0; k < run && full; ++k)
                    full = wall_[at({x + k, y + tall})] && !covered[at({x + k, y + tall})];
            }
            for (int dy = 0; dy < tall; ++dy)
                for (int k = 0; k < run; ++k) covered[at({x + k, y + dy})] = 1;
            MapObject o = object("Colision", x * kCell, y * kCell, -1);
            o.width = run * kCell;
            o.height = tall * kCell;
            o.xscale = run;
            o.yscale = tall;
            m.collision.push_back(o);
        }
    return m;
}

}  // namespace

LayoutGenerator::LayoutGenerator(const levels::LevelData& data, Furnishings furnishings)
    : world_(std::make_unique<World>(data)), furnishings_(std::move(furnishings)) {
    for (int k = 0; k < kStartZones; ++k) start_zones_.insert(start_zone_room(k));
}
LayoutGenerator::~LayoutGenerator() = default;

RoomMap LayoutGenerator::generate(int room, std::string_view look) const {
    Size size = base_size(*world_, room);
    const std::string name = room_name_of(world_->data, room);
    const std::string region = region_of(world_->data, room);
    const auto extras =
        furnishings_of(furnishings_, room, name, region, look, start_zones_.count(room) > 0);
    // Each row's kind; a `monster` row takes the one the table names for it.
    std::vector<std::string> kinds;
    if (const levels::Room* r = world_->room(room))
        for (const levels::Entry& e : r->entries) {
            std::string kind;
            if (levels::is_unnamed_monster(e))
                kind = row_monster_of(furnishings_, room, name, region, look, int(kinds.size()));
            kinds.push_back(kind.empty() ? std::string(levels::kind_of(e)) : kind);
        }
    std::string marker;
    if (const auto m = furnishings_.markers.find(room);
        m != furnishings_.markers.end() && (!furnishings_.exists || furnishings_.exists(m->second)))
        marker = m->second;
    for (int attempt = 0;; ++attempt) {
        Builder b(*world_, room, size, look, kinds, extras, marker);
        // A room that cannot hold its rows grows; past a generous size it keeps what it placed.
        if (b.build() || attempt == 40) return b.finish();
        grow(size);
    }
}

std::vector<WayOut> LayoutGenerator::ways_out(int room) const { return world_->ways_out(room); }

std::vector<Cell> LayoutGenerator::arrival_cells(int room) const {
    return world_->landings_of(room);
}

RoomMap generate_layout(const levels::LevelData& data, int room, std::string_view look,
                        Furnishings furnishings) {
    return LayoutGenerator(data, std::move(furnishings)).generate(room, look);
}

std::vector<bool> reachable(const RoomMap& map, Cell from, bool gates_open) {
    const int w = map.width, h = map.height;
    std::vector<Ground> ground(std::size_t(w) * std::size_t(h), Ground::Open);
    auto cover = [&](const MapObject& o, Ground g) {
        const Cell a = cell_at(o.x, o.y);
        const Cell b = cell_at(o.x + o.width - 1, o.y + o.height - 1);
        for (int y = std::max(0, a.y); y <= std::min(h - 1, b.y); ++y)
            for (int x = std::max(0, a.x); x <= std::min(w - 1, b.x); ++x) {
                Ground& cell = ground[std::size_t(y) * std::size_t(w) + std::size_t(x)];
                if (cell != Ground::Blocked) cell = g;
            }
    };
    for (const MapObject& o : map.collision) cover(o, Ground::Blocked);
    for (const MapObject& o : map.instances) {
        if (blocks_walking(o.kind) && !(gates_open && opens_when_solved(o.kind)))
            cover(o, Ground::Blocked);
        else if (levels::is_way_out(o.kind))
            cover(o, Ground::Zone);
    }
    const auto dist = walk_grid(w, h, ground, from);
    std::vector<bool> out(dist.size());
    for (std::size_t i = 0; i < dist.size(); ++i) out[i] = dist[i] >= 0;
    return out;
}

WriteOutcome write_or_keep(const RoomMap& map, const std::filesystem::path& folder, bool check_only,
                           std::string* error) {
    const std::filesystem::path file = folder / map_file_name(map.room, map.name);
    const std::string text = write_map(map);
    bool unreadable = false;
    if (std::ifstream in(file, std::ios::binary); in) {
        std::ostringstream old;
        old << in.rdbuf();
        if (old.str() == text) return WriteOutcome::Unchanged;
        std::string why;
        const auto parsed = parse_map(old.str(), why);
        if (parsed && parsed->edited) return WriteOutcome::KeptEdited;
        if (!parsed) {
            unreadable = true;
            if (error) *error = why;
        }
    }
    if (check_only) return WriteOutcome::WouldWrite;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        if (error) *error = "cannot write " + file.string();
        return WriteOutcome::Failed;
    }
    return unreadable ? WriteOutcome::ReplacedUnreadable : WriteOutcome::Written;
}

}  // namespace game::maps
