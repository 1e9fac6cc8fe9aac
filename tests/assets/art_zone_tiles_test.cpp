// The regions' tile sets: one for every look a region's rooms take, on the grid the rooms' maps
// use, with opaque floor, wall and path rows, decorations clear of their tile's corners, and
// variants that meet along their sides wherever the map puts them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "assets/art_fixture.hpp"
#include "rooms/room_map.hpp"

namespace {

using art_test::game_art;
using game::maps::kCell;
using game::maps::kTilesetColumns;
using game::maps::kTilesetRows;
using game::maps::TileRow;

// Every look data/rooms/looks.txt names: a region's own and those its rooms take by name.
std::set<std::string> looks_of_the_regions() {
    std::ifstream in(std::filesystem::path(ORVANE_SOURCE_DIR) / "data/rooms/looks.txt");
    std::set<std::string> looks;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string region, look;
        words >> region >> look;
        if (!look.empty()) looks.insert(look);
        for (std::string room_look; words >> room_look;)
            if (auto eq = room_look.find('='); eq != std::string::npos)
                looks.insert(room_look.substr(eq + 1));
    }
    return looks;
}

const engine::Image* tile_set(const std::string& look) {
    const int n = game_art().backgrounds.number_of("ts_zona_" + look);
    return n < 0 ? nullptr : game_art().backgrounds.get(n);
}

engine::Image tile(const engine::Image& set, TileRow row, int column) {
    engine::Image t(kCell, kCell);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x)
            t.at(x, y) = set.at(column * kCell + x, int(row) * kCell + y);
    return t;
}

int luma(engine::Pixel p) {
    return (engine::pixel_r(p) * 3 + engine::pixel_g(p) * 6 + engine::pixel_b(p)) / 10;
}

// The mean brightness of each 16-pixel stretch of a tile's outermost row or column, side by side
// (top, bottom, left, right): what a neighbour's side meets.
std::vector<int> side_profile(const engine::Image& t) {
    std::vector<int> profile;
    for (int side = 0; side < 4; ++side)
        for (int from = 0; from < kCell; from += 16) {
            int sum = 0;
            for (int k = from; k < from + 16; ++k) {
                const int x = side == 2 ? 0 : side == 3 ? kCell - 1 : k;
                const int y = side == 0 ? 0 : side == 1 ? kCell - 1 : k;
                sum += luma(t.at(x, y));
            }
            profile.push_back(sum / 16);
        }
    return profile;
}

TEST(ZoneTileSets, EveryLookOfTheRegionsHasItsTileSetOnTheMapsGrid) {
    ASSERT_TRUE(game_art().ok);
    const std::set<std::string> looks = looks_of_the_regions();
    ASSERT_GE(looks.size(), 10u) << "data/rooms/looks.txt was not read";
    EXPECT_TRUE(looks.count("city")) << "a room's own look (RFINAL=city) was not read";
    for (const std::string& look : looks) {
        const engine::Image* set = tile_set(look);
        ASSERT_NE(set, nullptr) << "ts_zona_" << look;
        EXPECT_EQ(set->width, kTilesetColumns * kCell) << look;
        EXPECT_EQ(set->height, kTilesetRows * kCell) << look;
    }
}

TEST(ZoneTileSets, GroundRowsAreOpaqueAndDecorationsClearOfTheirCorners) {
    for (const std::string& look : looks_of_the_regions()) {
        const engine::Image* set = tile_set(look);
        ASSERT_NE(set, nullptr) << look;
        int holes = 0;
        for (int y = 0; y < int(TileRow::Decoration) * kCell; ++y)
            for (int x = 0; x < set->width; ++x) holes += engine::pixel_a(set->at(x, y)) != 255;
        EXPECT_EQ(holes, 0) << look << ": floor, wall and path must hide what is under them";
        for (int column = 0; column < kTilesetColumns; ++column) {
            const engine::Image t = tile(*set, TileRow::Decoration, column);
            for (const auto& [x, y] :
                 {std::pair{0, 0}, {kCell - 1, 0}, {0, kCell - 1}, {kCell - 1, kCell - 1}})
                EXPECT_EQ(engine::pixel_a(t.at(x, y)), 0) << look << " decoration " << column;
            int drawn = 0;
            for (engine::Pixel p : t.pixels) drawn += engine::pixel_a(p) > 0;
            EXPECT_GT(drawn, 30) << look << " decoration " << column << " draws nothing";
        }
    }
}

// A map puts any variant of a row next to any other, so their sides must match: a shape cut off
// at a side, another base colour or a frame line on one variant shows as a seam.
TEST(ZoneTileSets, VariantsOfARowDifferButMeetAlongTheirSides) {
    struct RowVariants {
        TileRow row;
        int columns;  // the path's last four are its edges against the floor
    };
    const RowVariants rows[] = {{TileRow::Floor, 8}, {TileRow::Wall, 8}, {TileRow::Path, 4}};
    for (const std::string& look : looks_of_the_regions()) {
        const engine::Image* set = tile_set(look);
        ASSERT_NE(set, nullptr) << look;
        for (const auto& [row, columns] : rows) {
            const engine::Image common = tile(*set, row, 0);
            const std::vector<int> expected = side_profile(common);
            // The grain alone moves a stretch's mean by a few levels; a shape cut off at the side
            // or another base colour moves it by far more.
            for (int column = 1; column < columns; ++column) {
                const engine::Image variant = tile(*set, row, column);
                EXPECT_NE(variant.pixels, common.pixels)
                    << look << " row " << int(row) << " " << column << " copies column 0";
                const std::vector<int> got = side_profile(variant);
                for (std::size_t k = 0; k < got.size(); ++k)
                    EXPECT_LE(std::abs(got[k] - expected[k]), 16)
                        << look << " row " << int(row) << " column " << column << " side " << k / 3
                        << " stretch " << k % 3;
            }
        }
    }
}

TEST(ZoneTileSets, ARecordTheRoutineCannotDrawIsSkippedWithItsReason) {
    const struct {
        const char* look;
        int width;
        const char* reason;
    } cases[] = {
        {R"("floor": "speckle")", 192, "384 x 192"},
        {R"("wall": "marble")", 384, "unknown wall style \"marble\""},
        {R"("path": "lava")", 384, "unknown path style \"lava\""},
        {R"("floor_detail": "snails")", 384, "unknown floor_detail \"snails\""},
        {R"("decor": "tuft,unicorn")", 384, "unknown shape \"unicorn\" in decor"},
        {R"("wall_marks": "crack,wisp")", 384, "\"wisp\" is see-through"},
    };
    for (const auto& c : cases) {
        const std::string table =
            std::string(R"({"backgrounds": [{"n": 1100, "name": "ts_zona_x",)") +
            " \"w\": " + std::to_string(c.width) +
            R"(, "h": 192, "look": {"kind": "zone_tileset", )" + c.look + "}}]}";
        art::Catalogue cat;
        std::ostringstream log;
        ASSERT_TRUE(art::parse_background_table(table, cat, log)) << c.look;
        EXPECT_TRUE(cat.backgrounds.empty()) << c.look;
        EXPECT_NE(log.str().find(c.reason), std::string::npos) << log.str();
    }
    // The same record with nothing wrong is kept, every option left to its default.
    art::Catalogue cat;
    std::ostringstream log;
    ASSERT_TRUE(art::parse_background_table(
        R"({"backgrounds": [{"n": 1100, "name": "ts_zona_x", "w": 384, "h": 192, "look": {"kind": "zone_tileset"}}]})",
        cat, log));
    EXPECT_EQ(cat.backgrounds.size(), 1u) << log.str();
}

}  // namespace
