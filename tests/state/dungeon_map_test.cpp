// The dungeon maps: the layout against the dungeons' floor table, how keys are spelt, marking
// cells, and the visited set's "dm" form.
#include "state/dungeon_map.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "state/global.hpp"

namespace {

using game::global;

// The functions under test work on the shared game::global, so each test starts from a freshly
// built layout, an empty visited set and no current cell. "none" is the stored text that reads
// back as no value.
class DungeonMapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game::dungeon_map_init();
        game::dungeon_map_create();
        global.current_floor = "none";
        global.map_current_room = "none";
    }
    // The same reset runs afterwards, so marks made here do not reach later tests that share the
    // global.
    void TearDown() override { SetUp(); }
};

// One row of the expected layout. Floors below ground are negative, and cells is a count, so the
// rooms run from 0 to cells - 1.
struct FloorCount {
    int level, floor, cells;
};

// Every mapped floor of every dungeon with its number of rooms.
// clang-format off
const std::vector<FloorCount> kFloors = {
    {0, 0, 13}, {0, 1, 4},
    {1, -1, 10}, {1, -2, 4},
    {2, 0, 11}, {2, -1, 5}, {2, 1, 1},
    {3, 0, 20},
    {4, -1, 2}, {4, 0, 2}, {4, 1, 5}, {4, 2, 2}, {4, 3, 2}, {4, 4, 3}, {4, 5, 1}, {4, 6, 1},
        {4, 7, 1}, {4, 8, 2},
    {5, 0, 16}, {5, 1, 3},
    {6, 0, 18}, {6, -1, 6},
    {7, 0, 14}, {7, 1, 5}, {7, 2, 2},
    {9, 0, 4}, {9, 1, 5}, {9, 2, 5}, {9, 3, 5}, {9, 4, 8}, {9, 5, 5}, {9, 6, 5}, {9, 7, 6},
        {9, 8, 5},
    {10, 0, 13}, {10, 1, 3},
};
// clang-format on

TEST_F(DungeonMapTest, LayoutHasEveryFloorWithItsCellsAndNothingElse) {
    // Tallies the keys the table should hold. A floor adds one key for its count and three for
    // each cell (the cell, its -X and its -Y), so dungeon 0's floor 1 with 4 cells adds 1 + 3 * 4
    // = 13. With each expected key found and the totals equal, there is no room for an extra one.
    std::size_t expected_keys = 0;
    for (const auto& f : kFloors) {
        const std::string floor_key = game::dmap_floor_key(f.level, f.floor);
        SCOPED_TRACE(floor_key);
        ASSERT_EQ(global.dungeon_map_data.count(floor_key), 1u);
        EXPECT_EQ(global.dungeon_map_data.at(floor_key), f.cells);
        EXPECT_EQ(game::dmap_floor_cells(f.level, f.floor), f.cells);
        for (int r = 0; r < f.cells; ++r) {
            const std::string key = game::dmap_cell_key(f.level, f.floor, r);
            EXPECT_EQ(global.dungeon_map_data.count(key), 1u) << key;
            EXPECT_EQ(global.dungeon_map_data.count(key + "-X"), 1u) << key;
            EXPECT_EQ(global.dungeon_map_data.count(key + "-Y"), 1u) << key;
        }
        // The cell count is itself the first room number past the end, so it must give no cell.
        EXPECT_FALSE(game::dmap_cell(f.level, f.floor, f.cells).has_value());
        expected_keys += 1 + 3 * std::size_t(f.cells);
    }
    // No stray floor, cell or level (8 and 11 have no map).
    EXPECT_EQ(global.dungeon_map_data.size(), expected_keys);
    EXPECT_EQ(game::dmap_floor_cells(8, 0), 0);
    EXPECT_EQ(game::dmap_floor_cells(11, 0), 0);
}

TEST_F(DungeonMapTest, CellsHoldTheirPictureAndPlace) {
    struct Case {
        int level, floor, room, sprite, x, y;
    };
    // Many rows take a floor's last room, such as room 12 of 13, where a row dropped or added
    // earlier in the layout would show as a shifted cell.
    const Case cases[] = {
        {0, 0, 0, 424, 252, 282},  {0, 0, 12, 423, 351, 276}, {0, 1, 3, 422, 216, 180},
        {1, -2, 3, 435, 219, 183}, {1, -1, 9, 431, 240, 183}, {2, 1, 0, 454, 198, 264},
        {3, 0, 19, 474, 228, 315}, {4, 8, 0, 478, 209, 269},  {4, 7, 0, 482, 210, 255},
        {5, 0, 15, 486, 273, 270}, {6, 0, 17, 494, 84, 252},  {7, 2, 1, 496, 216, 240},
        {9, 0, 0, 506, 216, 324},  {9, 8, 0, 504, 216, 303},  {9, 4, 7, 505, 261, 303},
        {9, 7, 5, 505, 171, 303},  {10, 0, 0, 590, 222, 342}, {10, 1, 2, 595, 222, 219},
    };
    for (const Case& c : cases) {
        auto cell = game::dmap_cell(c.level, c.floor, c.room);
        // The lookup returns an optional, so the test stops here before the reads below would
        // dereference an empty one.
        ASSERT_TRUE(cell.has_value()) << game::dmap_cell_key(c.level, c.floor, c.room);
        EXPECT_EQ(cell->sprite, c.sprite) << game::dmap_cell_key(c.level, c.floor, c.room);
        EXPECT_EQ(cell->x, c.x) << game::dmap_cell_key(c.level, c.floor, c.room);
        EXPECT_EQ(cell->y, c.y) << game::dmap_cell_key(c.level, c.floor, c.room);
    }
}

TEST_F(DungeonMapTest, EveryPictureIsADungeonMapCellSprite) {
    for (const auto& f : kFloors)
        for (int r = 0; r < f.cells; ++r) {
            int s = game::dmap_cell(f.level, f.floor, r)->sprite;
            // Two separate ranges are accepted: dungeon 10's cells, such as 590 and 595, fall in
            // the second, and a number between the ranges, such as 550, fails.
            EXPECT_TRUE((s >= 409 && s <= 506) || (s >= 590 && s <= 597))
                << game::dmap_cell_key(f.level, f.floor, r) << " = " << s;
        }
}

// Compares rooms 0 to cells - 1 of two floors in one dungeon by picture and place. A failed ASSERT
// leaves only this helper, so the caller still goes on to its next pair of floors.
void expect_same_cells(int level, int floor_a, int floor_b, int cells) {
    for (int r = 0; r < cells; ++r) {
        auto a = game::dmap_cell(level, floor_a, r);
        auto b = game::dmap_cell(level, floor_b, r);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->sprite, b->sprite) << level << ": " << floor_a << " vs " << floor_b;
        EXPECT_EQ(a->x, b->x);
        EXPECT_EQ(a->y, b->y);
    }
}

TEST_F(DungeonMapTest, FloorsThatShareALayoutShowIdenticalCells) {
    expect_same_cells(4, 2, 3, 2);
    expect_same_cells(4, 5, 6, 1);
    expect_same_cells(4, 5, 7, 1);
    // Comparing each wing with floor 1 is enough to show that they all match one another.
    for (int wing : {2, 3, 5, 6, 8}) expect_same_cells(9, 1, wing, 5);
    // The two larger wings start with the common five cells.
    expect_same_cells(9, 1, 4, 5);
    // Floor 7 has six cells and floor 4 has eight, so their rooms from 5 up are left out of the
    // comparison.
    expect_same_cells(9, 1, 7, 5);
}

// The numbers arrive as doubles but must be spelt without a decimal part, so 2.0 gives "2". A
// basement's minus sign follows the separator directly: floor -1 becomes "F-1".
TEST(DungeonMapKeys, AreSpeltWithPlainIntegersAndTheBasementsMinusSign) {
    struct Case {
        double level, floor, room;
        const char* key;
    };
    const Case cases[] = {
        {0, 0, 0, "L0-F0-R0"},         {1, -1, 0, "L1-F-1-R0"}, {1, -2, 0, "L1-F-2-R0"},
        {10, 1, 12, "L10-F1-R12"},     {4, 8, 1, "L4-F8-R1"},   {6, -1, 5, "L6-F-1-R5"},
        {2.0, -1.0, 3.0, "L2-F-1-R3"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::dmap_cell_key(c.level, c.floor, c.room), c.key);
    EXPECT_EQ(game::dmap_floor_key(0, 1), "L0-F1");
    EXPECT_EQ(game::dmap_floor_key(1, -2), "L1-F-2");
}

TEST_F(DungeonMapTest, SettingACellMarksItAndMakesItCurrent) {
    game::dungeon_map_set(0, 0, 0);  // entering Almacen1
    // Presence is checked before the value, because operator[] on a map would itself insert a
    // missing key.
    EXPECT_EQ(global.dungeon_map.count("L0-F0-R0"), 1u);
    EXPECT_EQ(global.dungeon_map["L0-F0-R0"], 1);
    // Floor 1's first cell waits for the floor-change marker.
    EXPECT_EQ(game::check_dungeon_map(0, 1, 0), 0);
    EXPECT_EQ(game::dungeon_map_current_floor(), 0);
    EXPECT_EQ(game::dungeon_map_current_room(), 0);

    game::dungeon_map_set(1, -2, 3);
    EXPECT_EQ(game::check_dungeon_map(1, -2, 3), 1);
    // The current cell is kept as text, sign included, and the two accessors turn it back into
    // numbers.
    EXPECT_EQ(global.current_floor, "-2");
    EXPECT_EQ(global.map_current_room, "3");
    // Two cells were marked, and asking about the unvisited L0-F1-R0 above must not have added a
    // third.
    EXPECT_EQ(global.dungeon_map.size(), 2u);
}

TEST_F(DungeonMapTest, MarkingAVisitedCellAgainOnlyMovesTheCurrentCell) {
    game::dungeon_map_set(0, 0, 4);
    game::dungeon_map_set(0, 1, 2);
    // The key is already in the set, so its size stays 2, while the current cell moves from floor
    // 1, room 2 back to floor 0, room 4.
    game::dungeon_map_set(0, 0, 4);
    EXPECT_EQ(global.dungeon_map.size(), 2u);
    EXPECT_EQ(game::dungeon_map_current_floor(), 0);
    EXPECT_EQ(game::dungeon_map_current_room(), 4);
}

TEST_F(DungeonMapTest, ACellTheLayoutLacksChangesNothing) {
    // A valid cell is marked first, so both the visited set and the current cell hold known values
    // that a wrong write would disturb.
    game::dungeon_map_set(3, 0, 7);
    // This has to be a copy; a reference would compare the live set with itself and always match.
    const auto visited = global.dungeon_map;
    struct Case {
        double level, floor, room;
        const char* why;
    };
    // Rooms past the end use the count itself: dungeon 0's ground floor has 13 cells, so 12 is its
    // last room and 13 is refused.
    const Case cases[] = {
        {8, 0, 0, "level without a map"}, {11, 0, 0, "level without a map"},
        {12, 0, 0, "no such level"},      {-1, 0, 0, "no such level"},
        {0, 2, 0, "missing floor"},       {1, 0, 0, "missing ground floor"},
        {0, 0, 13, "room past the end"},  {9, 7, 6, "room past the end"},
        {0, 0, -1, "negative room"},
    };
    for (const Case& c : cases) {
        game::dungeon_map_set(c.level, c.floor, c.room);
        EXPECT_EQ(global.dungeon_map, visited) << c.why;
        EXPECT_EQ(game::dungeon_map_current_floor(), 0) << c.why;
        EXPECT_EQ(game::dungeon_map_current_room(), 7) << c.why;
    }
}

TEST_F(DungeonMapTest, CurrentCellIsUnknownUntilTheFirstDungeonRoom) {
    // No value is distinct from 0, which is a real floor and a real room.
    EXPECT_FALSE(game::dungeon_map_current_floor().has_value());
    EXPECT_FALSE(game::dungeon_map_current_room().has_value());
    // Dungeon 8 has no map, so entering it must not replace "none" either.
    game::dungeon_map_set(8, 0, 0);
    EXPECT_EQ(global.current_floor, "none");
}

TEST_F(DungeonMapTest, NewGameForgetsEveryVisitedCell) {
    for (const auto& f : kFloors)
        for (int r = 0; r < f.cells; ++r) game::dungeon_map_set(f.level, f.floor, r);
    // Checks the last cell marked before clearing; without it, the zeros below could also come
    // from marking that never worked.
    EXPECT_EQ(game::check_dungeon_map(10, 1, 2), 1);
    game::dungeon_map_create();
    for (const auto& f : kFloors)
        for (int r = 0; r < f.cells; ++r)
            EXPECT_EQ(game::check_dungeon_map(f.level, f.floor, r), 0);
    EXPECT_TRUE(global.dungeon_map.empty());
}

TEST_F(DungeonMapTest, VisitedSetIsWrittenAsOneObjectOfCellKeysWithOne) {
    // An empty set is still written as an object, which the loader needs, since it refuses empty
    // text.
    EXPECT_EQ(game::dungeon_map_to_json(), "{}");
    // The cells are marked in the opposite order to the expected text: the output follows the
    // sorted keys, not the order of visits.
    game::dungeon_map_set(1, -2, 0);
    game::dungeon_map_set(0, 0, 0);
    EXPECT_EQ(game::dungeon_map_to_json(), R"({"L0-F0-R0":1,"L1-F-2-R0":1})");
}

TEST_F(DungeonMapTest, VisitedSetRoundTripsThroughItsSavedText) {
    game::dungeon_map_set(0, 0, 0);
    game::dungeon_map_set(4, 8, 1);
    game::dungeon_map_set(9, 4, 7);
    const auto before = global.dungeon_map;
    const std::string text = game::dungeon_map_to_json();
    // The set is emptied first, so the match below can only come from the saved text.
    game::dungeon_map_create();
    ASSERT_TRUE(game::dungeon_map_from_json(text));
    EXPECT_EQ(global.dungeon_map, before);
}

TEST_F(DungeonMapTest, SavedTextThatIsNotAnObjectLeavesAnEmptySet) {
    for (const char* text : {"", "not json", "[\"L0-F0-R0\"]", "1", "{\"L0-F0-R0\":1"}) {
        // A cell is marked before each attempt, so the empty set afterwards shows that a failed
        // load clears old marks rather than keeping them. The last text is an object cut off
        // before its closing brace.
        game::dungeon_map_set(0, 0, 0);
        EXPECT_FALSE(game::dungeon_map_from_json(text)) << text;
        EXPECT_TRUE(global.dungeon_map.empty()) << text;
    }
}

TEST_F(DungeonMapTest, EveryMemberOfTheSavedObjectIsAVisitedCell) {
    // Only the member names count on loading: the values 1, "1" and 2 all mean visited, and each
    // is written back as 1.
    ASSERT_TRUE(game::dungeon_map_from_json(R"({"L0-F0-R1":1,"L2-F-1-R4":"1","L3-F0-R2":2})"));
    EXPECT_EQ(game::check_dungeon_map(0, 0, 1), 1);
    EXPECT_EQ(game::check_dungeon_map(2, -1, 4), 1);
    EXPECT_EQ(game::check_dungeon_map(3, 0, 2), 1);
    EXPECT_EQ(game::dungeon_map_to_json(), R"({"L0-F0-R1":1,"L2-F-1-R4":1,"L3-F0-R2":1})");
}

TEST_F(DungeonMapTest, NewGameEmptiesTheVisitedSet) {
    game::dungeon_map_set(0, 0, 0);
    game::dungeon_map_create();
    EXPECT_TRUE(global.dungeon_map.empty());
}

}  // namespace
