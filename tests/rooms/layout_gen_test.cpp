// The room layouts made from the shipped level data: the same bytes every time, edited maps left
// alone, arrival points free and beside the exit they came through, mazes that keep their
// directions, gates that close one way, rocks with room to roll, and in every room every exit
// reached on foot.
#include "rooms/layout_gen.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "puzzles/arenas.hpp"
#include "rooms/layout_lint.hpp"
#include "rooms/level_data.hpp"
#include "rooms/level_rooms.hpp"
#include "rooms/level_words.hpp"
#include "rooms/room_catalogue.hpp"

namespace {

namespace fs = std::filesystem;
using game::levels::LevelData;
using game::maps::Cell;
using game::maps::MapObject;
using game::maps::RoomMap;
using game::maps::WayOut;
using game::maps::WriteOutcome;

// The level data, the furnishings, the looks and the committed maps are all found under this root,
// which the build has to define.
const fs::path kSource = ORVANE_SOURCE_DIR;

// The level data is loaded on the first call and shared by every test after it, so it is handed
// out as const.
const LevelData& shipped() {
    static const LevelData d = game::levels::load_folder(kSource / "data" / "levels");
    return d;
}
// Each call reads the folder again. A problem found on the way fails the test that asked, but the
// furnishings are still returned so that the test can go on.
game::maps::Furnishings furnishings() {
    std::vector<std::string> problems;
    auto f = game::maps::read_furnishings(kSource / "data" / "rooms", problems);
    EXPECT_EQ(problems, std::vector<std::string>{});
    return f;
}
// One generator serves the whole run, so the maps, arrival cells and ways out that a test compares
// come from the same plan.
const game::maps::LayoutGenerator& generator() {
    static const game::maps::LayoutGenerator g(shipped(), furnishings());
    return g;
}
// The region's look is the default and the room's name may override it, so both are looked up. The
// looks file is read only once.
std::string look(int room) {
    static const game::maps::Looks looks =
        game::maps::read_looks(kSource / "data" / "rooms" / "looks.txt");
    return game::maps::look_of(looks, game::maps::region_of(shipped(), room),
                               game::maps::room_name_of(shipped(), room));
}
RoomMap layout(int room) { return generator().generate(room, look(room)); }
int number(std::string_view name) { return game::catalogue_number(name); }

Cell cell_of(const MapObject& o) { return game::maps::cell_at(o.x, o.y); }
// Cells are stored row after row: in a map 20 wide, cell (3, 2) is at 2 * 20 + 3 = 43. Nothing is
// checked here, so callers must pass a cell inside the map.
std::size_t index(const RoomMap& m, Cell c) { return std::size_t(c.y * m.width + c.x); }
// The sum of both distances is 1 only for the four side neighbours. A diagonal gives 2 and the
// cell itself 0.
bool adjacent(Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

// Finds an object by the level data row it was made from. If there is none the test fails, but the
// first object is returned so that the caller still holds a valid reference; the map must not be
// empty.
const MapObject& row_object(const RoomMap& m, int row) {
    for (const MapObject& o : m.instances)
        if (o.row == row) return o;
    ADD_FAILURE() << m.name << ": no object of row " << row;
    return m.instances.front();
}
// Like row_object, this records a failure and falls back to an existing object when the room has
// no Chara0. The reference lives as long as the map.
const MapObject& player(const RoomMap& m) {
    for (const MapObject& o : m.instances)
        if (o.kind == "Chara0") return o;
    ADD_FAILURE() << m.name << ": no Chara0";
    return m.instances.back();
}

// The cells the collision layer covers.
std::vector<int> solid_walls(const RoomMap& m) {
    // Each cell holds how many collision rectangles cover it, not just whether one does, so that
    // an overlap shows up as 2.
    std::vector<int> covered(std::size_t(m.width * m.height), 0);
    for (const MapObject& o : m.collision) {
        const Cell a = cell_of(o);
        // Sizes are in pixels and are turned into whole cells. Parts of a rectangle outside the
        // map are skipped, which keeps the index in range.
        for (int y = a.y; y < a.y + int(o.height) / game::maps::kCell; ++y)
            for (int x = a.x; x < a.x + int(o.width) / game::maps::kCell; ++x)
                if (x >= 0 && y >= 0 && x < m.width && y < m.height) ++covered[index(m, {x, y})];
    }
    return covered;
}

// The pointers lead into the map's own object list, so the map must outlive them and its list must
// not change meanwhile.
std::vector<const MapObject*> exit_zones(const RoomMap& m) {
    std::vector<const MapObject*> out;
    for (const MapObject& o : m.instances)
        if (game::levels::is_way_out(o.kind)) out.push_back(&o);
    return out;
}

std::string read_file(const fs::path& p) {
    // Binary mode keeps line ends as they are, since the tests compare files byte for byte.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A scratch folder that lasts as long as the object. The process id keeps test programs running
// side by side apart, but two objects alive at once in one process would share the same folder.
class TempFolder {
  public:
    TempFolder()
        : path_(fs::temp_directory_path() / ("orvane-layout-" + std::to_string(::getpid()))) {
        // A run that ended early may have left a folder of the same name, and its files would
        // change what write_or_keep reports.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Three routes must agree to the byte: the shared generator, a newly built one and the free
// function. A difference would mean that the output depends on what was generated earlier or on
// how the generator was set up.
TEST(LayoutFiles, GeneratingTwiceGivesTheSameBytes) {
    for (const char* name : {"CuevaPrado1", "Odio1", "QuestA1", "CasaGolfo", "GrutaTermal1",
                             "CiudadCentral4", "LaberintoVerde3"}) {
        const int room = number(name);
        const game::maps::LayoutGenerator other(shipped(), furnishings());
        EXPECT_EQ(game::maps::write_map(layout(room)),
                  game::maps::write_map(other.generate(room, look(room))))
            << name;
        EXPECT_EQ(game::maps::write_map(layout(room)),
                  game::maps::write_map(
                      game::maps::generate_layout(shipped(), room, look(room), furnishings())))
            << name;
    }
}

TEST(LayoutFiles, AnEditedMapIsKeptAndAnyOtherRewritten) {
    const TempFolder dir;
    const RoomMap fresh = layout(number("CuevaPrado1"));
    const fs::path file = dir.path() / game::maps::map_file_name(fresh.room, fresh.name);
    // With false as the last argument the call may write. The first call finds no file and writes
    // it, and the second finds equal bytes and leaves them.
    EXPECT_EQ(game::maps::write_or_keep(fresh, dir.path(), false), WriteOutcome::Written);
    EXPECT_EQ(read_file(file), game::maps::write_map(fresh));
    EXPECT_EQ(game::maps::write_or_keep(fresh, dir.path(), false), WriteOutcome::Unchanged);

    RoomMap improved = fresh;
    // The flag protects the file, and the shifted object makes its text differ from the fresh map.
    // Without a difference, keeping it could not be told from finding it unchanged.
    improved.edited = true;
    improved.instances.back().x += 48;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // write_or_keep reads the file.
    std::ofstream(file, std::ios::binary) << game::maps::write_map(improved);
    EXPECT_EQ(game::maps::write_or_keep(fresh, dir.path(), false), WriteOutcome::KeptEdited);
    EXPECT_EQ(read_file(file), game::maps::write_map(improved));

    // The same shift without the flag counts as out of date and is written over.
    RoomMap stale = fresh;
    stale.instances.back().x += 48;
    std::ofstream(file, std::ios::binary) << game::maps::write_map(stale);
    EXPECT_EQ(game::maps::write_or_keep(fresh, dir.path(), false), WriteOutcome::Written);
    EXPECT_EQ(read_file(file), game::maps::write_map(fresh));

    // Text that cannot be parsed cannot show an edited flag, so it is replaced too, with an
    // outcome of its own and a message saying why.
    std::ofstream(file, std::ios::binary) << "{ half a map";
    std::string error;
    EXPECT_EQ(game::maps::write_or_keep(fresh, dir.path(), false, &error),
              WriteOutcome::ReplacedUnreadable);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(read_file(file), game::maps::write_map(fresh));
}

TEST(LayoutFiles, CheckingWritesNothing) {
    const TempFolder dir;
    const RoomMap fresh = layout(number("CuevaPrado1"));
    const fs::path file = dir.path() / game::maps::map_file_name(fresh.room, fresh.name);
    // With true as the last argument the call only reports. A missing file and an unreadable one
    // both give WouldWrite, and the disk stays as it was.
    EXPECT_EQ(game::maps::write_or_keep(fresh, dir.path(), true), WriteOutcome::WouldWrite);
    EXPECT_FALSE(fs::exists(file));
    std::ofstream(file, std::ios::binary) << "not a map";
    EXPECT_EQ(game::maps::write_or_keep(fresh, dir.path(), true), WriteOutcome::WouldWrite);
    EXPECT_EQ(read_file(file), "not a map");
    // After a real write the same check must report Unchanged, which shows that checking and
    // writing compare against the same text.
    game::maps::write_or_keep(fresh, dir.path(), false);
    EXPECT_EQ(game::maps::write_or_keep(fresh, dir.path(), true), WriteOutcome::Unchanged);
}

TEST(LayoutFiles, LooksComeFromTheRegionUnlessTheRoomHasItsOwn) {
    // The second line gives a region its look and one room an exception. The last line has a
    // single word and must not disturb the others.
    const auto looks = game::maps::parse_looks(
        "# region and look\n"
        "393_dream_world dream RFINAL=city\n"
        "005_meadow_caves cave\n"
        "broken\n");
    EXPECT_EQ(game::maps::look_of(looks, "393_dream_world", "MundoS1"), "dream");
    EXPECT_EQ(game::maps::look_of(looks, "393_dream_world", "RFINAL"), "city");
    EXPECT_EQ(game::maps::look_of(looks, "005_meadow_caves", "CuevaPrado1"), "cave");
    // An unknown region gives an empty look, not a failure.
    EXPECT_EQ(game::maps::look_of(looks, "999_nowhere", "X"), "");
    // These two go through the shipped looks file and the generator, so they show that a look
    // really ends up as the tileset of the map.
    EXPECT_EQ(layout(number("RFINAL")).tileset(), "ts_zona_city");
    EXPECT_EQ(layout(number("CuevaPrado1")).tileset(), "ts_zona_cave");
}

TEST(Layouts, ARoomWithoutRowsStillGetsAMap) {
    const auto rooms = game::level_room_numbers(shipped());
    const int intro3 = number("R_Intro3");
    // This room has no entry in the level data, yet it is listed among the rooms and must get a
    // map with the fixed objects.
    EXPECT_EQ(shipped().rooms.count(intro3), 0u);
    ASSERT_NE(std::find(rooms.begin(), rooms.end(), intro3), rooms.end());
    const RoomMap m = layout(intro3);
    EXPECT_EQ(m.region, "527_opening");
    // CTRL, Chara0 and the opening's place marker.
    ASSERT_EQ(m.instances.size(), 3u);
    EXPECT_EQ(m.instances.front().kind, "CTRL");
    EXPECT_EQ(m.instances[1].kind, "Chara0");
    EXPECT_EQ(m.instances.back().kind, "LugarAzul");
}

// Every arrival point stands on free floor, and the exit its way back pairs with is beside it.
TEST(Layouts, ArrivalPointsStandFreeBesideTheirExits) {
    std::vector<std::string> names = {"Golfo1",  "Odio1",           "CiudadCentral4",  "CasaGolfo",
                                      "CasaCC1", "LaberintoVerde1", "MansionBugeada1", "RFINAL"};
    for (int k = 1; k <= 5; ++k) names.push_back("GrutaTermal" + std::to_string(k));
    for (int k = 1; k <= 10; ++k) names.push_back("QuestA" + std::to_string(k));
    for (const std::string& name : names) {
        const int room = number(name);
        const RoomMap m = layout(room);
        const auto walls = solid_walls(m);
        for (Cell a : generator().arrival_cells(room)) {
            // The strict bounds keep the arrival point off the outer ring. The check has to come
            // before the index below, which does not test its cell.
            ASSERT_TRUE(a.x > 0 && a.y > 0 && a.x < m.width - 1 && a.y < m.height - 1)
                << name << " (" << a.x << ", " << a.y << ")";
            EXPECT_EQ(walls[index(m, a)], 0) << name << " (" << a.x << ", " << a.y << ")";
            for (const MapObject& o : m.instances)
                EXPECT_TRUE(o.kind == "CTRL" || cell_of(o) != a)
                    << name << ": " << o.kind << " on the arrival point (" << a.x << ", " << a.y
                    << ")";
        }
        const Cell start = cell_of(player(m));
        // A way out either names the cell its way back lands on, or says that it lands at Chara0's
        // place, or neither. In the last case it is one-way and no cell has to be beside it.
        for (const WayOut& w : generator().ways_out(room)) {
            const Cell exit = cell_of(row_object(m, w.row));
            if (w.back_at) {
                EXPECT_TRUE(adjacent(exit, *w.back_at)) << name << ": row " << w.row;
            } else if (w.back_at_start) {
                EXPECT_TRUE(adjacent(exit, start)) << name << ": row " << w.row;
            }
        }
    }
}

TEST(Layouts, AWayBackLandingOnAMazesOwnLandingIsOneWay) {
    // QuestA2 -> QuestA1 lands where QuestA1's own exits land; the pair by order is no door pair.
    const auto a2 = generator().ways_out(number("QuestA2"));
    // The count is asserted first, since a loop over an empty list would pass without checking
    // anything.
    ASSERT_EQ(a2.size(), 4u);
    for (const WayOut& w : a2) EXPECT_FALSE(w.back_at || w.back_at_start) << "row " << w.row;
    // A plain pair: CuevaPrado2's exit to CuevaPrado1 stands beside CuevaPrado1's way in.
    const auto cp2 = generator().ways_out(number("CuevaPrado2"));
    ASSERT_GE(cp2.size(), 1u);
    EXPECT_EQ(cp2[0].target, number("CuevaPrado1"));
    ASSERT_TRUE(cp2[0].back_at_start);
}

// A maze exit leaves through the wall opposite the side it lands on in its target.
TEST(Layouts, MazeExitsLeaveOppositeTheirLanding) {
    // One expectation: the object of this row in this room must stand in the named wall.
    struct Case {
        const char* room;
        int row;
        const char* wall;
    };
    const Case cases[] = {
        {"QuestA2", 1, "top"},
        {"QuestA2", 2, "bottom"},  // lands at the bottom, at the top
        {"QuestA2", 3, "right"},
        {"QuestA2", 4, "left"},  // lands on the left, on the right
        {"QuestA1", 1, "top"},
        {"QuestA1", 3, "right"},
        {"QuestA1", 4, "left"},
        {"GrutaTermal1", 0, "top"},
        {"GrutaTermal1", 1, "right"},
        {"Odio3", 7, "top"},  // the wing's way back to its hub lands by the hub's bottom wall
    };
    for (const Case& c : cases) {
        const RoomMap m = layout(number(c.room));
        const Cell exit = cell_of(row_object(m, c.row));
        // The rows are tested before the columns, so a corner counts as top or bottom. An exit off
        // the border gives "inside", which matches no case and so fails.
        const std::string wall = exit.y == 0              ? "top"
                                 : exit.y == m.height - 1 ? "bottom"
                                 : exit.x == 0            ? "left"
                                 : exit.x == m.width - 1  ? "right"
                                                          : "inside";
        EXPECT_EQ(wall, c.wall) << c.room << " row " << c.row;
    }
    // The direction maze's rooms share one size, so that a landing means one side in all.
    const RoomMap a1 = layout(number("QuestA1"));
    for (int k = 2; k <= 10; ++k) {
        const RoomMap m = layout(number("QuestA" + std::to_string(k)));
        EXPECT_EQ(m.width, a1.width) << m.name;
        EXPECT_EQ(m.height, a1.height) << m.name;
    }
}

TEST(Layouts, AHouseKeepsItsWayOutInTheBottomWall) {
    for (const char* name :
         {"CasaCC1", "CasaPrado1", "RSastreria", "CasaBrujaAmarilla", "R_CasaBrujaR", "Museo1"}) {
        const RoomMap m = layout(number(name));
        // Records that an exit was really checked, since a house whose ways out were all skipped
        // would otherwise pass.
        bool found = false;
        for (const WayOut& w : generator().ways_out(m.room)) {
            const std::string target = game::maps::room_name_of(shipped(), w.target);
            // Ways to other Museo or Casa rooms do not count as the way out of the house. The
            // first one left after skipping them must be in the bottom wall, and the search ends
            // there.
            if (target.starts_with("Museo") || target.starts_with("Casa")) continue;
            const Cell exit = cell_of(row_object(m, w.row));
            EXPECT_EQ(exit.y, m.height - 1) << name << " -> " << target;
            found = true;
            break;
        }
        EXPECT_TRUE(found) << name;
    }
}

// The barriers stand in the corridor of the room's last exit: she who arrives through it (at her
// own place in GrutaInfernal10, whose way in keeps it) reaches only that exit while they stand,
// the rest of the room reaches every other exit, and with them gone all is one room.
TEST(Layouts, AGateClosesTheWayOfTheLastExit) {
    for (const char* name : {"GrutaInfernal10", "TorreED1"}) {
        const RoomMap m = layout(number(name));
        const auto ways = generator().ways_out(m.room);
        const WayOut& last = ways.back();
        const Cell gated = cell_of(row_object(m, last.row));
        // The test needs to know where she lands when she comes through the last exit, so a
        // one-way exit cannot serve here.
        ASSERT_TRUE(last.back_at || last.back_at_start) << name;
        const Cell arrival = last.back_at ? *last.back_at : cell_of(player(m));
        // The last argument says whether the barriers count as open. The pocket is what the
        // arrival reaches with them closed, the rest is what the first exit reaches, and the third
        // fill repeats the arrival with them open.
        const auto pocket = game::maps::reachable(m, arrival, false);
        const auto rest = game::maps::reachable(m, cell_of(row_object(m, ways.front().row)), false);
        const auto open = game::maps::reachable(m, arrival, true);
        for (const MapObject* e : exit_zones(m)) {
            const bool is_gated = cell_of(*e) == gated;
            // The gated exit must be in the pocket and not in the rest, and each other exit the
            // other way round. An exit in both, or in neither, fails one of the two checks.
            EXPECT_EQ(pocket[index(m, cell_of(*e))], is_gated) << name << " row " << e->row;
            EXPECT_EQ(rest[index(m, cell_of(*e))], !is_gated) << name << " row " << e->row;
            EXPECT_TRUE(open[index(m, cell_of(*e))]) << name << " row " << e->row;
        }
    }
}

// The fight rooms: walking in by the way in, she crosses the controller's line within a few
// steps, her feet by then clear of every seal; the seals rise on open floor, never where she
// arrives, and once they stand the fight's own cells (its middle and its wave) and the room's
// other exits lie beyond them, while the cells themselves were open floor she reached before.
struct FightRoom {
    const char* room;
    const char* controller;
};
// clang-format off
const FightRoom kFightRooms[] = {
    {"Biblioteca7", "EscenaEneBiblio"},   {"BosqueFeericoI", "EscenaEneBosqueF"},
    {"TorreE6", "EscenaEneTorreE"},       {"DunasBlancas6", "EscenaEneDunas"},
    {"GrutaInfernal21", "EscenaEneInfernal"},
    {"CastilloP2", "CTRL_CastilloPi"},    {"CastilloP3", "CTRL_CastilloPi"},
    {"CastilloP4", "CTRL_CastilloPi"},    {"CastilloP5", "CTRL_CastilloPi"},
    {"CastilloP6", "CTRL_CastilloPi"},    {"CastilloP7", "CTRL_CastilloPi"},
    {"CastilloP8", "CTRL_CastilloPi"},    {"CastilloP9", "CTRL_CastilloPi"},
    {"CastilloP10", "CTRL_CastilloPi"},   {"CastilloP11", "CTRL_CastilloPi"},
};
// clang-format on

std::unique_ptr<game::EscenaEne> arena_named(std::string_view kind) {
    if (kind == "EscenaEneBiblio") return std::make_unique<game::EscenaEneBiblio>();
    if (kind == "EscenaEneBosqueF") return std::make_unique<game::EscenaEneBosqueF>();
    if (kind == "EscenaEneTorreE") return std::make_unique<game::EscenaEneTorreE>();
    if (kind == "EscenaEneDunas") return std::make_unique<game::EscenaEneDunas>();
    if (kind == "EscenaEneInfernal") return std::make_unique<game::EscenaEneInfernal>();
    return nullptr;
}

// Returns null when the kind is absent, unlike player and row_object, so callers have to check it.
const MapObject* first_of(const RoomMap& m, std::string_view kind) {
    for (const MapObject& o : m.instances)
        if (o.kind == kind) return &o;
    return nullptr;
}

// The cells reached from `from` past the walls and the `blocked` cells.
std::vector<bool> reached_past(const RoomMap& m, Cell from, const std::vector<Cell>& blocked) {
    // A flood fill over the four side neighbours. It exists because the seals are no objects of
    // the generated map, so the extra blocked cells must be passed in by hand.
    const auto walls = solid_walls(m);
    std::vector<bool> seen(walls.size(), false);
    std::vector<Cell> todo{from};
    // Cells are marked when they are put on the list, so none is listed twice. The start is marked
    // without a test, so it should be a free cell.
    seen[index(m, from)] = true;
    while (!todo.empty()) {
        const Cell c = todo.back();
        todo.pop_back();
        for (Cell n :
             {Cell{c.x + 1, c.y}, Cell{c.x - 1, c.y}, Cell{c.x, c.y + 1}, Cell{c.x, c.y - 1}}) {
            // The bounds come first because the lookups below index straight into the map.
            if (n.x < 0 || n.y < 0 || n.x >= m.width || n.y >= m.height) continue;
            if (seen[index(m, n)] || walls[index(m, n)] != 0 ||
                std::count(blocked.begin(), blocked.end(), n) != 0)
                continue;
            seen[index(m, n)] = true;
            todo.push_back(n);
        }
    }
    return seen;
}

TEST(Layouts, AFightRoomsSealsCloseThePassageBehindHer) {
    constexpr double kCellPx = game::maps::kCell;
    for (const FightRoom& f : kFightRooms) {
        // Adds the room's name to each failure in this pass, since most messages below name only
        // cells.
        SCOPED_TRACE(f.room);
        const RoomMap m = layout(number(f.room));
        const MapObject* ctrl = first_of(m, f.controller);
        ASSERT_NE(ctrl, nullptr);
        const MapObject& her = player(m);
        const Cell start = cell_of(her);
        const std::unique_ptr<game::EscenaEne> arena = arena_named(f.controller);

        // The seals' top-left corners and the fight's cells, as the controllers make them.
        std::vector<std::pair<double, double>> seals;
        std::vector<Cell> fight;
        if (arena) {
            const MapObject* viewer = first_of(m, "viewer");
            ASSERT_NE(viewer, nullptr);
            const game::FilaArena& row = arena->fila();
            for (int i = 0; i < row.n_sellos; ++i) {
                const game::Punto& p = row.sellos[std::size_t(i)];
                // A point with sala set is already in room coordinates. Any other is an offset
                // from the viewer object, so moving the viewer moves those seals with it.
                seals.emplace_back(p.sala ? p.x : viewer->x + p.x, p.sala ? p.y : viewer->y + p.y);
            }
            fight.push_back(game::maps::cell_at(row.centro.x, row.centro.y));
            // The wave is a list that ends at the first piece with an empty kind, so anything
            // after it is not read.
            for (const game::Pieza& p : row.oleada) {
                if (p.kind.empty()) break;
                // Pieces are placed from the fight's centre, not from the viewer as the seals are,
                // unless they too are in room coordinates.
                fight.push_back(
                    p.en.sala ? game::maps::cell_at(p.en.x, p.en.y)
                              : game::maps::cell_at(row.centro.x + p.en.x, row.centro.y + p.en.y));
            }
        } else {
            // Two seals side by side, 48 pixels below the controller: with it at (480, 480) they
            // have their corners at (480, 528) and (528, 528).
            seals = {{ctrl->x, ctrl->y + 48}, {ctrl->x + 48, ctrl->y + 48}};
        }
        std::vector<Cell> sealed;
        for (const auto& [x, y] : seals) sealed.push_back(game::maps::cell_at(x, y));

        // The gates count as open here, so a seal or fight cell must merely belong to the same
        // floor as her place.
        const auto open = game::maps::reachable(m, start, true);
        const auto walls = solid_walls(m);
        for (Cell c : sealed) {
            EXPECT_EQ(walls[index(m, c)], 0) << "a seal in a wall at " << c.x << "," << c.y;
            EXPECT_TRUE(open[index(m, c)]) << "a seal off her floor at " << c.x << "," << c.y;
            EXPECT_NE(c, start) << "a seal where she arrives";
        }
        for (Cell c : fight) {
            EXPECT_EQ(walls[index(m, c)], 0) << "a fight cell in a wall at " << c.x << "," << c.y;
            EXPECT_TRUE(open[index(m, c)]) << "a fight cell she cannot reach";
            EXPECT_NE(c, start);
        }

        // She walks straight on from her place through the seal cell in front of it.
        const auto ahead =
            std::find_if(sealed.begin(), sealed.end(), [&](Cell c) { return adjacent(c, start); });
        // Without this stop the direction below would be read from the end of the list.
        ASSERT_NE(ahead, sealed.end()) << "no seal in front of her place";
        // The two cells are side neighbours, so one of these is 1 or -1 and the other 0, and each
        // step of the walk is one pixel.
        const double dx = ahead->x - start.x, dy = ahead->y - start.y;
        auto crossed = [&](double px, double py) {
            if (arena) {
                // The arena was made without a room and its line depends on where it stands, so it
                // takes the controller's place on the map before it is asked.
                arena->x = ctrl->x;
                arena->y = ctrl->y;
                return arena->cruzada(px, py);
            }
            return py < ctrl->y;  // the gauntlet's line: she is above it
        };
        // If she were over the line already, the walk would take no step and the seals would be
        // tested at her arrival place.
        EXPECT_FALSE(crossed(her.x, her.y)) << "over the line as she arrives";
        int walked = 0;
        double px = her.x, py = her.y;
        // The walk gives up after three cells, so a line she never meets ends in the failure below
        // and not in an endless loop.
        while (!crossed(px, py) && walked < 3 * kCellPx) {
            px += dx;
            py += dy;
            ++walked;
        }
        ASSERT_TRUE(crossed(px, py)) << "not over the line three cells on";
        // Her feet box as she crosses: clear of every seal.
        for (const auto& [sx, sy] : seals) {
            // The box runs from 9 left to 9 right of her and from 12 to 27 below her y. With a
            // seal's top at 528 she is clear at y 500, as 527 is less than 528, but not at 501.
            const bool apart =
                px + 9 < sx || px - 9 >= sx + kCellPx || py + 27 < sy || py + 12 >= sy + kCellPx;
            EXPECT_TRUE(apart) << "a seal on her at " << sx << "," << sy;
        }

        // With the seals up, her way back is all she reaches from where she arrived.
        const auto behind = reached_past(m, start, sealed);
        for (Cell c : fight) EXPECT_FALSE(behind[index(m, c)]) << "the fight is not closed off";
        int exits_behind = 0;
        // Each reached exit adds 1. A sum of 0 would mean that the seals cut her off from the way
        // she came, and 2 that they leave another exit on her side.
        for (const MapObject* e : exit_zones(m)) exits_behind += behind[index(m, cell_of(*e))];
        EXPECT_EQ(exits_behind, 1) << "only the way she came lies behind the seals";
    }
}

TEST(Layouts, RocksHaveAStraightFreeRunToTheirHoles) {
    int rocks = 0;
    for (const auto& [room, data] : shipped().rooms)
        for (std::size_t row = 0; row < data.entries.size(); ++row) {
            // The place of the entry in the list is its row number, which is how the placed hole
            // is found again below.
            const auto& e = data.entries[row];
            if (e.word != "rock-hole") continue;
            ++rocks;
            const RoomMap m = layout(room);
            const auto walls = solid_walls(m);
            // The rock's start is given by the row's own numbers, while the hole is the object
            // placed for that row.
            const Cell rock = game::maps::cell_at(e.numbers[1], e.numbers[2]);
            const Cell hole = cell_of(row_object(m, int(row)));
            // Both must lie in one row or column, since the length and the unit step below are
            // only right along a straight line.
            ASSERT_TRUE(rock.x == hole.x || rock.y == hole.y) << data.name;
            const int length = std::abs(hole.x - rock.x) + std::abs(hole.y - rock.y);
            EXPECT_GE(length, 2) << data.name;
            EXPECT_LE(length, 4) << data.name;
            // Dividing by the length gives a step of one cell: a rock at (5, 7) and a hole at (8,
            // 7) have length 3 and step (1, 0).
            const Cell d{(hole.x - rock.x) / length, (hole.y - rock.y) / length};
            // A cell is free without a wall or any object but CTRL and the one of this very row.
            // That exception is needed because the run ends on the hole itself.
            auto free = [&](Cell c) {
                if (walls[index(m, c)] != 0) return false;
                for (const MapObject& o : m.instances)
                    if (o.kind != "CTRL" && o.row != int(row) && cell_of(o) == c) return false;
                return true;
            };
            // The run starts one cell behind the rock and ends on the hole, leaving out the rock's
            // own cell. For length 3 the steps tested are -1, 1, 2 and 3.
            for (int i = -1; i <= length; ++i) {
                if (i == 0) continue;
                EXPECT_TRUE(free({rock.x + d.x * i, rock.y + d.y * i}))
                    << data.name << " step " << i;
            }
        }
    // Guards against a loop that matched nothing. The number has to be changed along with the
    // level data when a rock row is added or removed.
    EXPECT_EQ(rocks, 11);
}

// The checks every room's layout passes.
class AllLayouts : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The maps are made before the first test of the suite and freed after the last. Between
        // those two calls maps() may be used, and outside them the pointer is null.
        maps_ = new std::map<int, RoomMap>;
        for (int room : game::level_room_numbers(shipped())) (*maps_)[room] = layout(room);
    }
    static void TearDownTestSuite() {
        delete maps_;
        maps_ = nullptr;
    }
    static const std::map<int, RoomMap>& maps() { return *maps_; }

  private:
    static std::map<int, RoomMap>* maps_;
};
// A static member that is not inline needs this one definition outside its class.
std::map<int, RoomMap>* AllLayouts::maps_ = nullptr;

TEST_F(AllLayouts, EveryRoomOfTheWorldHasOne) {
    EXPECT_EQ(maps().size(), shipped().rooms.size() + 1);  // and R_Intro3
    for (const auto& [room, data] : shipped().rooms) EXPECT_EQ(maps().count(room), 1u) << data.name;
}

TEST_F(AllLayouts, EveryRowIsPlacedOnceInOrder) {
    for (const auto& [room, m] : maps()) {
        const auto it = shipped().rooms.find(room);
        // A room that is missing from the level data counts as having no rows, so only its fixed
        // objects are checked.
        const std::size_t rows = it == shipped().rooms.end() ? 0 : it->second.entries.size();
        // CTRL, the rows, the furnishings, Chara0 and the place marker.
        ASSERT_GE(m.instances.size(), rows + 2) << m.name;
        EXPECT_EQ(m.instances.front().kind, "CTRL");
        // The rows take places 1 to their count, so with three rows everything from place 4 on
        // must carry -1, the mark of an object that comes from no row.
        for (std::size_t k = rows + 1; k < m.instances.size(); ++k)
            EXPECT_EQ(m.instances[k].row, -1) << m.name;
        EXPECT_EQ(m.instances.front().x, 0);
        EXPECT_EQ(m.instances.front().y, 0);
        EXPECT_EQ(player(m).kind, "Chara0") << m.name;
        for (std::size_t row = 0; row < rows; ++row) {
            const MapObject& o = m.instances[row + 1];
            EXPECT_EQ(o.row, int(row)) << m.name;
            // The iterator is used only when there are rows, so it is never the end of the map
            // here.
            EXPECT_TRUE(game::levels::fits_row(it->second.entries[row], o.kind))
                << m.name << ": row " << row << " is a " << o.kind;
        }
    }
}

// The fairy slime is the only one of its kind: one room of the whole world holds it.
TEST_F(AllLayouts, TheFairySlimeLivesInOneRoom) {
    int fairies = 0;
    for (const auto& [room, m] : maps())
        for (const MapObject& o : m.instances) fairies += o.kind == "HadaMocus" ? 1 : 0;
    EXPECT_EQ(fairies, 1);
}

TEST_F(AllLayouts, NothingStandsInAWallOrOnAnotherThing) {
    for (const auto& [room, m] : maps()) {
        const auto walls = solid_walls(m);
        // Remembers who holds each cell. Inserting does not replace an earlier holder, so on a
        // clash the message names both objects.
        std::map<Cell, const MapObject*> taken;
        for (const MapObject& o : m.instances) {
            // CTRL sits at the origin, in the corner of the outer ring, and takes up no floor.
            if (o.kind == "CTRL") continue;
            const Cell c = cell_of(o);
            ASSERT_TRUE(c.x >= 0 && c.y >= 0 && c.x < m.width && c.y < m.height) << m.name;
            EXPECT_EQ(walls[index(m, c)], 0) << m.name << ": " << o.kind << " row " << o.row;
            const auto [it, fresh] = taken.emplace(c, &o);
            EXPECT_TRUE(fresh) << m.name << ": " << o.kind << " on " << it->second->kind;
        }
    }
}

// The outer ring is wall but for doorways, the collision layer covers exactly the wall tiles, and
// every arrival point lies inside the room with a free cell between it and the border.
TEST_F(AllLayouts, WallsRingTheRoomAndCollisionCoversThem) {
    for (const auto& [room, m] : maps()) {
        EXPECT_GE(m.width, 20) << m.name;
        EXPECT_GE(m.height, 10) << m.name;
        const auto walls = solid_walls(m);
        // Only exits are stored. Asking for another cell below adds it as false, which means no
        // doorway.
        std::map<Cell, bool> doorway;
        for (const MapObject* e : exit_zones(m)) doorway[cell_of(*e)] = true;
        for (int y = 0; y < m.height; ++y)
            for (int x = 0; x < m.width; ++x) {
                const std::size_t i = index(m, {x, y});
                const bool wall_tile = m.walls[i] != 0;
                // Exactly one rectangle per wall tile: 0 on a wall would be a gap, 2 an overlap,
                // and 1 on open floor a wall that is not drawn.
                EXPECT_EQ(walls[i], wall_tile ? 1 : 0) << m.name << " (" << x << ", " << y << ")";
                const bool ring = x == 0 || y == 0 || x == m.width - 1 || y == m.height - 1;
                if (ring) {
                    const bool open = doorway[Cell{x, y}];
                    // On the ring a cell must be either wall or exit. Equal values would mean an
                    // exit inside a wall or a hole without an exit.
                    EXPECT_NE(wall_tile, open) << m.name << " (" << x << ", " << y << ")";
                }
            }
        for (Cell a : generator().arrival_cells(room)) {
            // In a room 20 wide the border is column 19, so an arrival point may be at column 17
            // at most and column 18 lies between.
            EXPECT_LE(a.x, m.width - 3) << m.name;
            EXPECT_LE(a.y, m.height - 3) << m.name;
        }
    }
}

TEST_F(AllLayouts, EveryExitIsReachedWithTheGatesOpen) {
    for (const auto& [room, m] : maps()) {
        std::vector<Cell> froms = generator().arrival_cells(room);
        // Her own place is added to the arrival cells because it is a start of its own and need
        // not be among them.
        froms.push_back(cell_of(player(m)));
        for (Cell from : froms) {
            const auto reach = game::maps::reachable(m, from, true);
            for (const MapObject* e : exit_zones(m))
                EXPECT_TRUE(reach[index(m, cell_of(*e))])
                    << m.name << ": row " << e->row << " from (" << from.x << ", " << from.y << ")";
        }
    }
}

// With every barrier and lock standing some exit is still reached from everywhere she may stand,
// and the gate cuts off one exit at most, never the room's first.
TEST_F(AllLayouts, SomeExitIsReachedWithTheGatesClosed) {
    for (const auto& [room, m] : maps()) {
        const auto zones = exit_zones(m);
        // A room without exits has nothing to reach, and the first way out read further down needs
        // at least one.
        if (zones.empty()) continue;
        std::vector<Cell> froms = generator().arrival_cells(room);
        froms.push_back(cell_of(player(m)));
        for (Cell from : froms) {
            const auto reach = game::maps::reachable(m, from, false);
            EXPECT_TRUE(
                std::any_of(zones.begin(), zones.end(),
                            [&](const MapObject* e) { return reach[index(m, cell_of(*e))]; }))
                << m.name << " from (" << from.x << ", " << from.y << ")";
        }
        const auto ways = generator().ways_out(room);
        // Filling from the first exit makes the count below the number of exits that the closed
        // gates separate from it.
        const auto reach =
            game::maps::reachable(m, cell_of(row_object(m, ways.front().row)), false);
        const auto cut = std::count_if(zones.begin(), zones.end(), [&](const MapObject* e) {
            return !reach[index(m, cell_of(*e))];
        });
        EXPECT_LE(cut, 1) << m.name;
    }
}

// Paths and decorations lie on open floor; nothing placed stands on a path or an arrival point
// but the exits and the gates meant to be there.
TEST_F(AllLayouts, PathsAndDecorationsStayClearOfWhatIsPlaced) {
    using game::maps::gid;
    using game::maps::TileRow;
    // Path tiles are the numbers from the start of the Path row up to the start of the Decoration
    // row, so the test relies on those two rows following each other in the tileset.
    auto is_path = [](int tile) {
        return tile >= gid(TileRow::Path, 0) && tile < gid(TileRow::Decoration, 0);
    };
    for (const auto& [room, m] : maps()) {
        int decorated = 0, bare = 0;
        for (std::size_t i = 0; i < m.floor.size(); ++i) {
            if (m.decoration[i]) {
                ++decorated;
                EXPECT_EQ(m.walls[i], 0) << m.name;
                EXPECT_FALSE(is_path(m.floor[i])) << m.name;
            }
            if (is_path(m.floor[i])) {
                EXPECT_EQ(m.walls[i], 0) << m.name;
            }
            bare += m.walls[i] == 0 ? 1 : 0;
        }
        // At most 6 in 100 open cells may be decorated. In whole numbers, 200 open cells allow 12
        // decorations, as 1200 is not above 1200.
        EXPECT_LE(decorated * 100, bare * 6) << m.name;
        std::vector<Cell> arrivals = generator().arrival_cells(room);
        for (const MapObject& o : m.instances) {
            // These may stand on a path: exits and gates belong in the way, and Chara0 marks where
            // she starts.
            if (o.kind == "CTRL" || o.kind == "Chara0" || game::levels::is_way_out(o.kind) ||
                game::maps::opens_when_solved(o.kind))
                continue;
            const Cell c = cell_of(o);
            EXPECT_EQ(m.decoration[index(m, c)], 0) << m.name << ": " << o.kind;
            EXPECT_FALSE(is_path(m.floor[index(m, c)])) << m.name << ": " << o.kind;
            EXPECT_EQ(std::count(arrivals.begin(), arrivals.end(), c), 0)
                << m.name << ": " << o.kind;
        }
    }
}

// data/rooms holds what the generator makes (or a map a person edited): run orvane-layout after
// changing the level data, the looks or the generator.
TEST_F(AllLayouts, TheCommittedMapsAreTheGeneratorsOutput) {
    const fs::path folder = kSource / "data" / "rooms";
    for (const auto& [room, m] : maps()) {
        const fs::path file = folder / game::maps::map_file_name(room, m.name);
        ASSERT_TRUE(fs::exists(file)) << file.string();
        const std::string text = read_file(file);
        // Equal bytes settle the matter at once. Only a file that differs is parsed, and it passes
        // only if it can be read and carries the edited flag.
        if (text == game::maps::write_map(m)) continue;
        std::string error;
        const auto parsed = game::maps::parse_map(text, error);
        ASSERT_TRUE(parsed) << file.string() << ": " << error;
        EXPECT_TRUE(parsed->edited) << file.string() << " is not what orvane-layout writes";
    }
}

}  // namespace
