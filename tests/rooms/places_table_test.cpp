// The table of the place marker each room holds (data/rooms/places.txt), read against the level
// data, the room catalogue and the 47 marker kinds.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/level_data.hpp"
#include "rooms/room_catalogue.hpp"

namespace {

struct MarkerKind {
    std::string_view name;
    int place;
};

// Every place marker kind with the place it sets: one for each of 45 places, two for 13 and -3.
constexpr MarkerKind kKinds[] = {
    {"Lugar_Colinas", 0},
    {"LugarAzul", 13},
    {"LugarAnil", 13},
    {"LugarEriol", 12},
    {"L_Nieve", 7},
    {"L_Delta", 9},
    {"L_Misterioso", -12},
    {"LagoModoke", 3},
    {"LugarArboleda", -28},
    {"LugarPrado", 8},
    {"LugarCabo", 1},
    {"Lugar_Ciudad", 2},
    {"Lugar_BiblioOrvane", -5},
    {"L_CasaDadad", -17},
    {"L_GrutaAnil", -26},
    {"L_MundoOnirico", -18},
    {"L_PilarOnirico", -19},
    {"L_Heroe", -20},
    {"L_CastilloB", -23},
    {"L_CasaOraculo", -24},
    {"L_CValor", -25},
    {"L_CastilloPina", -21},
    {"L_GrutaSecreta", -22},
    {"LugarIsla", 11},
    {"LugarVolcan", 4},
    {"Lugar_PicoCele", 10},
    {"LugarOtedo", 6},
    {"LugarAbisal", 5},
    {"L_AlmacenS", -3},
    {"Lugar_SotanoB", -6},
    {"L_CuevaCastigo", -10},
    {"L_Bosquefeerico", -11},
    {"L_TorreEmerger", -13},
    {"L_Dunas", -14},
    {"L_GrutaInfernal", -15},
    {"L_CastilloDeidad", -16},
    {"L_AlmacenSecreto", -3},
    {"L_CriptaOdio", -27},
    {"L_RuinasDesierto", -29},
    {"L_SubterraneaAnimas", -30},
    {"L_MansionBug", -32},
    {"L_CasaBrujaRoja", -2},
    {"L_CasaBrujaVerde", -7},
    {"L_CasaBrujaAmarilla", -9},
    {"L_CasaEncantada", -4},
    {"L_Museo", -31},
    {"L_Sastre", -33},
};
static_assert(std::size(kKinds) == 47);

// The one room outside the level data that holds a marker: it places nothing of its own.
constexpr int kIntro3 = 529;

// The dungeon whose keys and map a place shows, as the room controller derives it at room start.
int dungeon_of_place(int place) {
    switch (place) {
        case -3:
            return 0;
        case -6:
            return 1;
        case -10:
            return 2;
        case -11:
            return 3;
        case -13:
            return 4;
        case -14:
            return 5;
        case -15:
            return 6;
        case -16:
            return 7;
        case -25:
            return 8;
        case -27:
            return 9;
        case -29:
            return 10;
        case -32:
            return 11;
        default:
            return -1;
    }
}

const MarkerKind* find_kind(std::string_view name) {
    for (const MarkerKind& k : kKinds)
        if (k.name == name) return &k;
    return nullptr;
}

struct Line {
    int number = -1;
    std::string name;
    std::string marker;
    int at = 0;  // line in the file
};

struct Table {
    bool opened = false;
    std::vector<Line> lines;
    std::vector<std::string> faults;  // lines that do not read as a comment or a room line
};

Table read_table() {
    Table t;
    std::ifstream in(ORVANE_SOURCE_DIR "/data/rooms/places.txt");
    t.opened = static_cast<bool>(in);
    std::string text;
    int at = 0;
    while (std::getline(in, text)) {
        ++at;
        if (text.empty()) continue;
        if (text[0] == '#') {
            if (!t.lines.empty())
                t.faults.push_back("comment among the rooms, line " + std::to_string(at));
            continue;
        }
        std::istringstream words(text);
        Line l;
        l.at = at;
        std::string extra;
        if (!(words >> l.number >> l.name >> l.marker) || (words >> extra)) {
            t.faults.push_back("line " + std::to_string(at) + ": " + text);
            continue;
        }
        t.lines.push_back(l);
    }
    return t;
}

const game::levels::LevelData& levels() {
    static const game::levels::LevelData d =
        game::levels::load_folder(ORVANE_SOURCE_DIR "/data/levels");
    return d;
}

TEST(PlacesTable, EveryLevelRoomHasOneLineInRoomOrderWithItsName) {
    const Table t = read_table();
    ASSERT_TRUE(t.opened);
    EXPECT_TRUE(t.faults.empty()) << t.faults.front();
    const auto& rooms = levels().rooms;
    ASSERT_FALSE(rooms.empty());

    std::map<int, int> lines_of;
    int previous = -1;
    for (const Line& l : t.lines) {
        ++lines_of[l.number];
        EXPECT_GT(l.number, previous) << "out of room order, line " << l.at;
        previous = l.number;
        EXPECT_EQ(l.name, game::room_name(l.number)) << "line " << l.at;
        const auto room = rooms.find(l.number);
        if (room != rooms.end())
            EXPECT_EQ(l.name, room->second.name) << "line " << l.at;
        else
            EXPECT_EQ(l.number, kIntro3) << l.name << " is not a room of the level data";
    }
    for (const auto& [number, room] : rooms)
        EXPECT_EQ(lines_of[number], 1) << number << " " << room.name;
    EXPECT_EQ(lines_of[kIntro3], 1) << "R_Intro3";
}

TEST(PlacesTable, MarkersAreTheKindsAndEveryKindStandsSomewhere) {
    std::set<int> places;
    for (const MarkerKind& k : kKinds) places.insert(k.place);
    EXPECT_EQ(places.size(), 45u);

    const Table t = read_table();
    ASSERT_FALSE(t.lines.empty());
    std::set<std::string_view> standing;
    for (const Line& l : t.lines) {
        if (l.marker == "-") continue;
        const MarkerKind* k = find_kind(l.marker);
        EXPECT_NE(k, nullptr) << l.marker << " is no marker kind (" << l.name << ")";
        if (k) standing.insert(k->name);
    }
    for (const MarkerKind& k : kKinds) EXPECT_TRUE(standing.count(k.name)) << k.name;
}

// A room that marks cells of a dungeon map must set a place that shows that dungeon, or the map
// page and the keys would be another dungeon's.
TEST(PlacesTable, DungeonMapRoomsShowTheirOwnDungeon) {
    const Table t = read_table();
    std::map<int, std::string> marker_of;
    for (const Line& l : t.lines) marker_of[l.number] = l.marker;

    int map_rooms = 0;
    for (const auto& [number, room] : levels().rooms) {
        for (const auto& e : room.entries) {
            if (e.word != "map" || e.numbers.empty()) continue;
            ++map_rooms;
            const MarkerKind* k = find_kind(marker_of[number]);
            ASSERT_NE(k, nullptr) << room.name;
            EXPECT_EQ(dungeon_of_place(k->place), e.numbers[0])
                << room.name << " holds " << k->name << " but marks dungeon map " << e.numbers[0];
        }
    }
    EXPECT_GT(map_rooms, 0);
}

}  // namespace
