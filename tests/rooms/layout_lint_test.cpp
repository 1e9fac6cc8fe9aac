// The layout checks over small hand-made maps: what a good room looks like to the lint, and the
// faults it must catch with their room and position.
#include "rooms/layout_lint.hpp"

#include <gtest/gtest.h>

#include <string>

#include "families/enemigo.hpp"
#include "rooms/room_map.hpp"

// A monster a map may name for a row that names none.
class MonstruoDelMapa : public game::Enemigo {
    ENGINE_KIND(MonstruoDelMapa, game::Enemigo)
};
ENGINE_REGISTER(MonstruoDelMapa);

namespace {

using game::levels::LevelData;
using game::maps::MapObject;
using game::maps::RoomMap;

// CuevaPrado1 with one exit (to CuevaPrado2, whose way back arrives at (216, 120)).
LevelData fixture_data() {
    LevelData d;
    game::levels::parse_region(
        "room 5 CuevaPrado1\nexit CuevaPrado2\nroom 7 CuevaPrado2\nexit CuevaPrado1 216 120\n",
        "fixture.txt", d);
    return d;
}

MapObject object(int id, const char* kind, int cx, int cy, int row = -1) {
    MapObject o;
    o.id = id;
    o.kind = kind;
    o.x = cx * 48;
    o.y = cy * 48;
    o.row = row;
    return o;
}

// 10 x 6 cells inside a wall ring; the exit is a doorway in the top wall above the arrival cell.
RoomMap good_map() {
    RoomMap m;
    m.room = 5;
    m.name = "CuevaPrado1";
    m.look = "cave";
    m.width = 10;
    m.height = 6;
    m.floor.assign(60, game::maps::gid(game::maps::TileRow::Floor, 0));
    m.walls.assign(60, 0);
    m.decoration.assign(60, 0);
    for (int x = 0; x < 10; ++x) m.walls[std::size_t(x)] = m.walls[std::size_t(50 + x)] = 9;
    for (int y = 0; y < 6; ++y) m.walls[std::size_t(y * 10)] = m.walls[std::size_t(y * 10 + 9)] = 9;
    m.walls[4] = 0;  // the doorway at (4, 0)
    m.instances = {object(1, "CTRL", 0, 0), object(2, "CustomR", 4, 0, 0)};
    MapObject player = object(3, "Chara0", 5, 3);
    player.x += 24;
    player.y += 24;
    m.instances.push_back(player);
    return m;
}

bool says(const std::vector<game::levels::Problem>& ps, const std::string& text) {
    for (const auto& p : ps)
        if (game::levels::describe(p).find(text) != std::string::npos) return true;
    return false;
}

TEST(LayoutLint, AGoodRoomPasses) {
    const auto ps = game::levels::lint_map(fixture_data(), 5, good_map(), "005_CuevaPrado1.tmj");
    for (const auto& p : ps) ADD_FAILURE() << game::levels::describe(p);
}

TEST(LayoutLint, AWalledOffExitFailsWithItsRoomAndPosition) {
    RoomMap m = good_map();
    m.walls[14] = 9;  // the cell below the doorway: now nothing reaches it
    m.walls[13] = m.walls[15] = 9;
    const auto ps = game::levels::lint_map(fixture_data(), 5, m, "005_CuevaPrado1.tmj");
    EXPECT_TRUE(says(ps,
                     "005_CuevaPrado1.tmj: CuevaPrado1: CustomR row 0 at (192, 0) cannot be "
                     "reached from the placed position (264, 168)"));
    EXPECT_TRUE(says(ps, "no way out can be reached"));
}

TEST(LayoutLint, AnArrivalInsideAWallFailsWithItsPosition) {
    RoomMap m = good_map();
    m.walls[2 * 10 + 4] = 9;  // cell (4, 2) holds the arrival (216, 120)
    const auto ps = game::levels::lint_map(fixture_data(), 5, m, "005_CuevaPrado1.tmj");
    EXPECT_TRUE(
        says(ps, "CuevaPrado1: the arrival (216, 120) from CuevaPrado2 row 0 is inside a wall"));
}

TEST(LayoutLint, RowsMustAllBeThereOnceInOrderAndOfTheirKind) {
    RoomMap m = good_map();
    m.instances[1].kind = "Cofre";
    auto ps = game::levels::lint_map(fixture_data(), 5, m, "f.tmj");
    EXPECT_TRUE(says(ps, "row 0 (exit) is a Cofre, not a CustomR"));
    m = good_map();
    m.instances[1].row = -1;
    ps = game::levels::lint_map(fixture_data(), 5, m, "f.tmj");
    EXPECT_TRUE(says(ps, "row 0 (exit) is not in the map"));
    m = good_map();
    m.instances.push_back(object(9, "CustomR", 6, 0, 0));
    ps = game::levels::lint_map(fixture_data(), 5, m, "f.tmj");
    EXPECT_TRUE(says(ps, "row 0 is placed twice"));
}

TEST(LayoutLint, AnArrivalInsideAnExitFails) {
    RoomMap m = good_map();
    m.instances[1].x = 4 * 48;
    m.instances[1].y = 2 * 48;  // the exit stands on the arrival's cell
    const auto ps = game::levels::lint_map(fixture_data(), 5, m, "f.tmj");
    EXPECT_TRUE(says(ps, "the arrival (216, 120) from CuevaPrado2 row 0 is inside an exit"));
    // Her feet at (264, 168) reach 3 pixels into the cell below: an exit there takes her at once.
    m = good_map();
    m.instances[1].x = 5 * 48;
    m.instances[1].y = 4 * 48;
    EXPECT_TRUE(says(game::levels::lint_map(fixture_data(), 5, m, "f.tmj"),
                     "the placed position (264, 168) is inside an exit"));
}

TEST(LayoutLint, AMapOfAnotherRoomFails) {
    RoomMap m = good_map();
    m.room = 6;
    const auto ps = game::levels::lint_map(fixture_data(), 5, m, "f.tmj");
    EXPECT_TRUE(says(ps, "the map is of room 6"));
}

TEST(LayoutLint, MonstersKeepThreeCellsFromEveryArrival) {
    // The arrival (216, 120) is cell (4, 2), the placed position cell (5, 3).
    struct Case {
        int cx, cy;
        const char* complaint;  // nullptr: allowed
    } const cases[] = {
        {6, 2, "Enemigo at (288, 96) stands within three cells of the arrival (216, 120)"},
        {2, 4, "Enemigo at (96, 192) stands within three cells of the arrival (216, 120)"},
        {7, 4, "Enemigo at (336, 192) stands within three cells of the placed position"},
        {8, 4, nullptr},
        {8, 1, nullptr},
        {1, 4, nullptr},
    };
    for (const Case& c : cases) {
        RoomMap m = good_map();
        m.instances.push_back(object(9, "Enemigo", c.cx, c.cy));
        const auto ps = game::levels::lint_map(fixture_data(), 5, m, "f.tmj");
        if (c.complaint)
            EXPECT_TRUE(says(ps, c.complaint)) << c.cx << ", " << c.cy;
        else
            for (const auto& p : ps) ADD_FAILURE() << game::levels::describe(p);
    }
}

// A `monster` row, which names no kind, takes any monster and nothing else; a row that names its
// kind takes no monster in its place.
TEST(LayoutLint, AMonsterRowIsAnyMonsterAndNothingElse) {
    LevelData d;
    game::levels::parse_region(
        "room 5 CuevaPrado1\nexit CuevaPrado2\nmonster keep-if flag:3 quiet\n"
        "room 7 CuevaPrado2\nexit CuevaPrado1 216 120\n",
        "fixture.txt", d);
    struct Case {
        int row;
        const char* kind;
        const char* complaint;  // nullptr: allowed
    } const cases[] = {
        {1, "Enemigo", nullptr},
        {1, "MonstruoDelMapa", nullptr},
        {1, "Cofre", "row 1 (monster) is a Cofre, not a monster"},
        {1, "MonstruoSinHacer", "row 1 (monster) is a MonstruoSinHacer, not a monster"},
        {0, "MonstruoDelMapa", "row 0 (exit) is a MonstruoDelMapa, not a CustomR"},
    };
    for (const Case& c : cases) {
        RoomMap m = good_map();
        m.instances.insert(m.instances.begin() + 2, object(9, "Enemigo", 8, 4, 1));
        m.instances[std::size_t(1 + c.row)].kind = c.kind;
        const auto ps = game::levels::lint_map(d, 5, m, "f.tmj");
        if (c.complaint)
            EXPECT_TRUE(says(ps, c.complaint)) << c.kind;
        else
            for (const auto& p : ps) ADD_FAILURE() << c.kind << ": " << game::levels::describe(p);
    }
}

}  // namespace

// A key counts toward the dungeon the room shows: a key chest anywhere else fails, the bugged
// mansion's (a dungeon only for a while) is a note, and other chests are no concern.
TEST(LayoutLint, AKeyChestMustStandWhereADungeonsKeysShow) {
    struct Case {
        const char* marker;  // nullptr: the map has none
        int chest;
        const char* failure;  // nullptr: none
        bool note;
    } const cases[] = {
        {"L_AlmacenS", 6, nullptr, false},
        {"L_CriptaOdio", 456, nullptr, false},
        {"LugarPrado", 6, "CuevaPrado1: chest 6 holds a key, but the room (LugarPrado)", false},
        {nullptr, 616, "chest 616 holds a key, but the room (no marker)", false},
        {"L_MansionBug", 616, nullptr, true},
        {"LugarPrado", 7, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chest);
        LevelData d;
        game::levels::parse_region("room 5 CuevaPrado1\nchest " + std::to_string(c.chest) + "\n",
                                   "fixture.txt", d);
        RoomMap m = good_map();
        if (c.marker) m.instances.push_back(object(8, c.marker, 1, 1));
        game::levels::LintReport r;
        game::levels::lint_key_chests(d, 5, m, "f.tmj", r);
        if (c.failure)
            EXPECT_TRUE(says(r.failures, c.failure));
        else
            EXPECT_TRUE(r.failures.empty());
        EXPECT_EQ(r.notes.size(), c.note ? 1u : 0u);
    }
}
