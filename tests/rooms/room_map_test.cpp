// The room maps as files: what is written reads back the same, and a damaged map is refused
// with a reason instead of half-read.
#include "rooms/room_map.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::maps::MapObject;
using game::maps::RoomMap;

// Builds the map that the tests below write out and damage. Each tile layer has 6 cells because
// the map is 3 wide and 2 high. The damage cases search the written text for these very values,
// such as a height of 2 or the kind "Cofre", so changing them here means changing the patterns
// too.
RoomMap small_map() {
    RoomMap m;
    m.room = 7;
    m.name = "CuevaPrado2";
    m.region = "005_meadow_caves";
    m.look = "cave";
    m.width = 3;
    m.height = 2;
    m.floor = {1, 2, 3, 4, 5, 6};
    m.walls = {9, 0, 9, 0, 0, 0};
    m.decoration = {0, 0, 0, 25, 0, 0};
    MapObject chest;
    chest.id = 2;
    chest.kind = "Cofre";
    chest.x = 48;
    chest.y = 48;
    chest.row = 0;
    MapObject wall;
    wall.id = 3;
    wall.kind = "Colision";
    wall.width = 144;
    m.instances = {chest};
    m.collision = {wall};
    return m;
}

// Compares the main fields one by one, then writes the map a second time. The second text also
// catches a difference in any written field that has no check of its own.
TEST(RoomMapFile, WhatIsWrittenReadsBackTheSame) {
    const RoomMap m = small_map();
    const std::string text = game::maps::write_map(m);
    std::string why;
    const auto back = game::maps::parse_map(text, why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->room, 7);
    EXPECT_EQ(back->name, "CuevaPrado2");
    EXPECT_EQ(back->look, "cave");
    EXPECT_FALSE(back->edited);
    EXPECT_EQ(back->floor, m.floor);
    EXPECT_EQ(back->walls, m.walls);
    EXPECT_EQ(back->decoration, m.decoration);
    ASSERT_EQ(back->instances.size(), 1u);
    EXPECT_EQ(back->instances[0].kind, "Cofre");
    EXPECT_EQ(back->instances[0].row, 0);
    EXPECT_EQ(back->collision[0].width, 144);
    EXPECT_EQ(game::maps::write_map(*back), text) << "writing is byte for byte repeatable";
    // The tileset's file name is built from the map's look, here "cave".
    EXPECT_NE(text.find("\"tilesets/ts_zona_cave.png\""), std::string::npos);
}

// Tiled writes plain arrays when a person switches the layer format; those read too, and so does
// the kind under its newer name "class".
TEST(RoomMapFile, PlainArraysAndClassReadToo) {
    // Edits the written text into the other accepted forms. Only the first data string, the floor,
    // becomes a plain array; the other layers keep their strings although their encoding label now
    // says csv, and the map must still read.
    std::string text = game::maps::write_map(small_map());
    const std::string encoded = "\"encoding\": \"base64\"";
    // The loop ends because the replacement does not contain the text being searched for.
    for (std::size_t at; (at = text.find(encoded)) != std::string::npos;)
        text.replace(at, encoded.size(), "\"encoding\": \"csv\"");
    std::string why;
    // 9 is the length of the search text, from the quote before data to the quote that opens the
    // string, so the copy starts at the first encoded character.
    const std::string floor_b64 = text.substr(text.find("\"data\": \"") + 9);
    const std::string first = floor_b64.substr(0, floor_b64.find('"'));
    // The extra character is the closing quote. What remains is the bare opening, which the next
    // step replaces with the array.
    text.replace(text.find(first), first.size() + 1, "");
    text.replace(text.find("\"data\": \""), 9, "\"data\": [1, 2, 3, 4, 5, 6]");
    const std::string type = "\"type\": \"Cofre\"";
    text.replace(text.find(type), type.size(), "\"class\": \"Cofre\"");
    const auto back = game::maps::parse_map(text, why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->floor, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(back->instances[0].kind, "Cofre");
}

// One way to spoil a written map, with a piece of the reason the reader must then give. The
// lambdas capture nothing, so they convert to the plain function pointer.
struct Damage {
    const char* what;
    std::string (*damage)(std::string);
    const char* reason;
};

class DamagedMap : public testing::TestWithParam<Damage> {};

// Checking the reason as well as the refusal makes sure the map fails for the intended damage and
// not for some other fault.
TEST_P(DamagedMap, IsRefusedWithAReason) {
    const Damage& d = GetParam();
    std::string why;
    EXPECT_FALSE(game::maps::parse_map(d.damage(game::maps::write_map(small_map())), why))
        << d.what;
    EXPECT_NE(why.find(d.reason), std::string::npos) << d.what << ": " << why;
}

// Text without the pattern comes back unchanged. The map would then read normally and the damage
// test would fail, so a pattern that no longer matches the writer's output is noticed.
std::string replace_first(std::string s, const std::string& a, const std::string& b) {
    const auto at = s.find(a);
    if (at != std::string::npos) s.replace(at, a.size(), b);
    return s;
}

// Only the first match is changed, so the outcome depends on the order in which the writer puts
// things: the first tile layer is the floor and the first object layer is instances. For "too few
// cells", four extra base64 characters add three bytes, and the data no longer comes to 6 cells.
INSTANTIATE_TEST_SUITE_P(
    Maps, DamagedMap,
    testing::Values(
        Damage{"truncated", [](std::string s) { return s.substr(0, s.size() / 2); }, "not a JSON"},
        Damage{"empty", [](std::string) { return std::string(); }, "not a JSON"},
        Damage{"a tile layer made an object layer",
               [](std::string s) {
                   return replace_first(s, "\"type\": \"tilelayer\"", "\"type\": \"objectgroup\"");
               },
               "no tile layer 'floor'"},
        Damage{"an object layer made a tile layer",
               [](std::string s) {
                   return replace_first(s, "\"type\": \"objectgroup\"", "\"type\": \"tilelayer\"");
               },
               "no object layer 'instances'"},
        Damage{"a layer of another size",
               [](std::string s) { return replace_first(s, "\"width\": 3", "\"width\": 4"); },
               "is not the map's size"},
        Damage{"too few cells",
               [](std::string s) { return replace_first(s, "\"data\": \"", "\"data\": \"AAAA"); },
               "does not hold 6 cells"},
        Damage{"another orientation",
               [](std::string s) { return replace_first(s, "\"orthogonal\"", "\"isometric\""); },
               "not an orthogonal map"},
        Damage{
            "an object without a kind",
            [](std::string s) { return replace_first(s, "\"type\": \"Cofre\"", "\"type\": \"\""); },
            "has no kind"},
        Damage{"a huge size",
               [](std::string s) { return replace_first(s, "\"height\": 2", "\"height\": 5000"); },
               "map size"}));

// The number is padded with zeros to three digits, so 7 becomes 007 while 536 stays as it is.
TEST(RoomMapFile, FileNamesCarryTheNumberAndName) {
    EXPECT_EQ(game::maps::map_file_name(7, "CuevaPrado2"), "007_CuevaPrado2.tmj");
    EXPECT_EQ(game::maps::map_file_name(536, "RSastreria"), "536_RSastreria.tmj");
}

}  // namespace
