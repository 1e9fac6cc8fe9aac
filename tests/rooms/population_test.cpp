// The population table: its lines, what each room receives from it, and how the layout lays the
// furnishings out (against a wall, round a solid one, monsters away from where she arrives, the
// place marker last).
#include "rooms/population.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "rooms/layout_gen.hpp"
#include "rooms/layout_lint.hpp"
#include "rooms/level_data.hpp"
#include "rooms/room_catalogue.hpp"

namespace {

namespace fs = std::filesystem;
using game::maps::Furnishings;
using game::maps::Stand;

const fs::path kSource = ORVANE_SOURCE_DIR;

TEST(Population, BadLinesAreNamedAndTheRestStands) {
    std::vector<std::string> problems;
    const auto lines = game::maps::parse_population(
        "# comment\n"
        "051_lower_hill FlorGorda 2-5 solid\n"
        "Prado1 Mocus\n"
        "Prado1 Mocus 5-2\n"
        "Prado1 Mocus x\n"
        "Prado1 Mocus 1 floating\n"
        "start-zones Guardado 1 wall  # one each\n",
        problems);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].where, "051_lower_hill");
    EXPECT_EQ(lines[0].least, 2);
    EXPECT_EQ(lines[0].most, 5);
    EXPECT_EQ(lines[0].stand, Stand::Solid);
    EXPECT_EQ(lines[1].stand, Stand::Wall);
    EXPECT_EQ(problems,
              (std::vector<std::string>{"population.txt:3: WHERE KIND COUNT [STAND] expected",
                                        "population.txt:4: a count of '5-2'",
                                        "population.txt:5: a count of 'x'",
                                        "population.txt:6: no way to stand called 'floating'"}));
}

TEST(Population, ThePlaceTableGivesEveryRoomOneMarker) {
    std::vector<std::string> problems;
    const auto markers =
        game::maps::parse_places("5 CuevaPrado1 LugarVolcan\n5 X L_Nieve\nbad\n", problems);
    EXPECT_EQ(markers.at(5), "LugarVolcan");
    EXPECT_EQ(problems.size(), 2u);
}

TEST(Population, TheShippedTablesReadClean) {
    std::vector<std::string> problems;
    const Furnishings f = game::maps::read_furnishings(kSource / "data" / "rooms", problems);
    EXPECT_EQ(problems, std::vector<std::string>{});
    EXPECT_FALSE(f.population.empty());
    EXPECT_EQ(f.markers.size(), 519u);
}

Furnishings table(const char* text) {
    std::vector<std::string> problems;
    Furnishings f;
    f.population = game::maps::parse_population(text, problems);
    EXPECT_EQ(problems, std::vector<std::string>{});
    return f;
}

TEST(Population, EachRoomGetsItsRegionsLinesWithinTheirCounts) {
    Furnishings f = table(
        "start-zones Guardado 1 wall\n"
        "235_meadow Mocus 1-3 monster\n"
        "Prado1 Roca 2 solid\n"
        "140_central_city Mocus 2 monster\n"
        "* Barril 1\n");
    auto kinds = [&](int room, const char* name, const char* region, const char* look, bool zone) {
        std::vector<std::string> out;
        for (const auto& x : game::maps::furnishings_of(f, room, name, region, look, zone))
            out.push_back(x.kind);
        return out;
    };
    const auto prado1 = kinds(235, "Prado1", "235_meadow", "grass", true);
    EXPECT_EQ(std::count(prado1.begin(), prado1.end(), "Guardado"), 1);
    const auto mocus = std::count(prado1.begin(), prado1.end(), "Mocus");
    EXPECT_GE(mocus, 1);
    EXPECT_LE(mocus, 3);
    EXPECT_EQ(std::count(prado1.begin(), prado1.end(), "Roca"), 2);
    EXPECT_EQ(prado1, kinds(235, "Prado1", "235_meadow", "grass", true)) << "the same every run";
    // No save point outside the start zones, no monster in a town even when the table asks.
    EXPECT_EQ(kinds(236, "Prado2", "235_meadow", "grass", false).front(), "Mocus");
    EXPECT_EQ(kinds(141, "CiudadCentral2", "140_central_city", "city", false),
              std::vector<std::string>{"Barril"});
    // A kind the game lacks stays out.
    f.exists = [](std::string_view k) { return k != "Mocus"; };
    const auto without = kinds(235, "Prado1", "235_meadow", "grass", true);
    EXPECT_EQ(std::count(without.begin(), without.end(), "Mocus"), 0);
    EXPECT_EQ(without.size(), prado1.size() - std::size_t(mocus));
}

int cheb(game::maps::Cell a, game::maps::Cell b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

TEST(Population, TheLayoutStandsEachFurnishingWhereItsKindBelongs) {
    static const auto data = game::levels::load_folder(kSource / "data" / "levels");
    Furnishings f = table(
        "start-zones Guardado 1 wall\n"
        "235_meadow Mocus 4 monster\n"
        "235_meadow Roca 3 solid\n");
    f.markers[game::catalogue_number("Prado1")] = "LugarPrado";
    const int room = game::catalogue_number("Prado1");
    const game::maps::LayoutGenerator gen(data, f);
    const game::maps::RoomMap m = gen.generate(room, "grass");
    auto cells = [&](const char* kind) {
        std::vector<game::maps::Cell> out;
        for (const auto& o : m.instances)
            if (o.kind == kind) out.push_back(game::maps::cell_at(o.x, o.y));
        return out;
    };
    ASSERT_EQ(cells("Guardado").size(), 1u);
    const auto g = cells("Guardado").front();
    auto wall = [&](int x, int y) { return m.walls[std::size_t(y * m.width + x)] != 0; };
    EXPECT_TRUE(wall(g.x - 1, g.y) || wall(g.x + 1, g.y) || wall(g.x, g.y - 1) ||
                wall(g.x, g.y + 1))
        << "the save point stands against a wall";
    EXPECT_EQ(cells("Roca").size(), 3u);
    const auto monsters = cells("Mocus");
    EXPECT_EQ(monsters.size(), 4u);
    std::vector<game::maps::Cell> arrivals = gen.arrival_cells(room);
    arrivals.push_back(cells("Chara0").front());
    for (auto c : monsters)
        for (auto a : arrivals) EXPECT_GE(cheb(c, a), 3) << c.x << "," << c.y;
    EXPECT_EQ(m.instances.back().kind, "LugarPrado");
    EXPECT_EQ(m.instances.front().kind, "CTRL");
    // The rocks part nothing: the lint still finds every exit from every arrival.
    for (const auto& p : game::levels::lint_map(data, room, m, "Prado1.tmj"))
        ADD_FAILURE() << game::levels::describe(p);
}

}  // namespace
