// The population table: its lines, what each room receives from it, how the layout lays the
// furnishings out (against a wall, round a solid one, monsters away from where she arrives, the
// place marker last), and which monster each `monster` row of the level data becomes.
#include "rooms/population.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "families/enemigo.hpp"
#include "rooms/layout_gen.hpp"
#include "rooms/layout_lint.hpp"
#include "rooms/level_data.hpp"
#include "rooms/level_words.hpp"
#include "rooms/room_catalogue.hpp"

// Two monsters for the rows to become.
class MonstruoDeFila : public game::Enemigo {
    ENGINE_KIND(MonstruoDeFila, game::Enemigo)
};
// A second kind, so that a test can tell which of two `rows` lines a row drew from.
class OtroMonstruoDeFila : public game::Enemigo {
    ENGINE_KIND(OtroMonstruoDeFila, game::Enemigo)
};
// Registration makes the two names known to the engine. MonstruoQueFalta, which a test below uses
// as a kind not built, has no such line, and its rows stay with the base.
ENGINE_REGISTER(MonstruoDeFila);
ENGINE_REGISTER(OtroMonstruoDeFila);

namespace {

namespace fs = std::filesystem;
using game::maps::Furnishings;
using game::maps::Stand;

const fs::path kSource = ORVANE_SOURCE_DIR;

TEST(Population, BadLinesAreNamedAndTheRestStands) {
    std::vector<std::string> problems;
    // Each bad line breaks one rule: a missing count, a range that runs backwards, a count that is
    // no number, an unknown stand. The comment counts as a line too, so the first fault is
    // reported at 3.
    const auto lines = game::maps::parse_population(
        "# comment\n"
        "051_lower_hill FlorGorda 2-5 solid\n"
        "Prado1 Mocus\n"
        "Prado1 Mocus 5-2\n"
        "Prado1 Mocus x\n"
        "Prado1 Mocus 1 floating\n"
        "start-zones Guardado 1 wall  # one each\n",
        problems);
    // The first line after the comment and the last one remain, the last in spite of the comment
    // at its end.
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
    // The second line names room 5 again and the third has too few words. Both are reported, and
    // the marker read first stays.
    const auto markers =
        game::maps::parse_places("5 CuevaPrado1 LugarVolcan\n5 X L_Nieve\nbad\n", problems);
    EXPECT_EQ(markers.at(5), "LugarVolcan");
    EXPECT_EQ(problems.size(), 2u);
}

TEST(Population, TheShippedTablesReadClean) {
    std::vector<std::string> problems;
    const Furnishings f = game::maps::read_furnishings(kSource / "data" / "rooms", problems);
    // Compared with an empty list instead of calling empty(), so that a failure prints the
    // problems themselves.
    EXPECT_EQ(problems, std::vector<std::string>{});
    EXPECT_FALSE(f.population.empty());
    // One marker for each room line of places.txt, so this number has to follow when a room is
    // added or removed there.
    EXPECT_EQ(f.markers.size(), 519u);
}

// Builds a table from text that must parse without problems. It fills the population alone: a test
// that needs a place marker or a different `exists` sets it on the result.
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
    // Holds f by reference, so the `exists` set further down applies to the calls made after it.
    auto kinds = [&](int room, const char* name, const char* region, const char* look, bool zone) {
        std::vector<std::string> out;
        for (const auto& x : game::maps::furnishings_of(f, room, name, region, look, zone))
            out.push_back(x.kind);
        return out;
    };
    const auto prado1 = kinds(235, "Prado1", "235_meadow", "grass", true);
    // Prado1 draws from four kinds of line at once: the start zones through the zone flag, its
    // region, its own name, and * for every room.
    EXPECT_EQ(std::count(prado1.begin(), prado1.end(), "Guardado"), 1);
    const auto mocus = std::count(prado1.begin(), prado1.end(), "Mocus");
    EXPECT_GE(mocus, 1);
    EXPECT_LE(mocus, 3);
    EXPECT_EQ(std::count(prado1.begin(), prado1.end(), "Roca"), 2);
    EXPECT_EQ(prado1, kinds(235, "Prado1", "235_meadow", "grass", true)) << "the same every run";
    // No save point outside the start zones, no monster in a town even when the table asks.
    EXPECT_EQ(kinds(236, "Prado2", "235_meadow", "grass", false).front(), "Mocus");
    // The city look drops both Mocus that the region's line asks for, and the Barril from * is
    // what remains.
    EXPECT_EQ(kinds(141, "CiudadCentral2", "140_central_city", "city", false),
              std::vector<std::string>{"Barril"});
    // A kind the game lacks stays out.
    f.exists = [](std::string_view k) { return k != "Mocus"; };
    const auto without = kinds(235, "Prado1", "235_meadow", "grass", true);
    EXPECT_EQ(std::count(without.begin(), without.end(), "Mocus"), 0);
    // Taking a kind away must not disturb the counts of the others: one Guardado, two Roca and one
    // Barril are left, 4 in all, however many Mocus were drawn.
    EXPECT_EQ(without.size(), prado1.size() - std::size_t(mocus));
}

// The larger of the two axis distances, so a diagonal step counts as one: from (2,5) to (4,9) it
// is max(2, 4) = 4.
int cheb(game::maps::Cell a, game::maps::Cell b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

TEST(Population, TheLayoutStandsEachFurnishingWhereItsKindBelongs) {
    static const auto data = game::levels::load_folder(kSource / "data" / "levels");
    Furnishings f = table(
        "start-zones Guardado 1 wall\n"
        "235_meadow Mocus 4 monster\n"
        "235_meadow Roca 3 solid\n");
    // table() fills no markers, so the room gets its own here; without it the check of the last
    // instance would have nothing to find.
    f.markers[game::catalogue_number("Prado1")] = "LugarPrado";
    const int room = game::catalogue_number("Prado1");
    const game::maps::LayoutGenerator gen(data, f);
    const game::maps::RoomMap m = gen.generate(room, "grass");
    // Instances carry positions in the map, while walls and distances are counted in cells, so
    // each position is converted first.
    auto cells = [&](const char* kind) {
        std::vector<game::maps::Cell> out;
        for (const auto& o : m.instances)
            if (o.kind == kind) out.push_back(game::maps::cell_at(o.x, o.y));
        return out;
    };
    ASSERT_EQ(cells("Guardado").size(), 1u);
    const auto g = cells("Guardado").front();
    // The walls lie row by row: in a map 20 cells wide, cell (3,2) is at 2 * 20 + 3 = 43.
    auto wall = [&](int x, int y) { return m.walls[std::size_t(y * m.width + x)] != 0; };
    // One wall on any of the four sides is enough; a wall that touches only at a corner does not
    // count.
    EXPECT_TRUE(wall(g.x - 1, g.y) || wall(g.x + 1, g.y) || wall(g.x, g.y - 1) ||
                wall(g.x, g.y + 1))
        << "the save point stands against a wall";
    EXPECT_EQ(cells("Roca").size(), 3u);
    const auto monsters = cells("Mocus");
    EXPECT_EQ(monsters.size(), 4u);
    std::vector<game::maps::Cell> arrivals = gen.arrival_cells(room);
    // She can also begin where Chara0 stands in the map, so that cell keeps its distance from
    // monsters like the exits' arrival cells.
    arrivals.push_back(cells("Chara0").front());
    // A distance of 3 leaves at least two cells between a monster and an arrival, diagonals
    // included.
    for (auto c : monsters)
        for (auto a : arrivals) EXPECT_GE(cheb(c, a), 3) << c.x << "," << c.y;
    // The order of the instances matters at both ends: CTRL comes first and the place marker last,
    // after all that the population added.
    EXPECT_EQ(m.instances.back().kind, "LugarPrado");
    EXPECT_EQ(m.instances.front().kind, "CTRL");
    // The rocks part nothing: the lint still finds every exit from every arrival.
    for (const auto& p : game::levels::lint_map(data, room, m, "Prado1.tmj"))
        ADD_FAILURE() << game::levels::describe(p);
}

TEST(Population, RowsLinesAreReadAndAddNothingOfTheirOwn) {
    std::vector<std::string> problems;
    Furnishings f;
    f.population = game::maps::parse_population(
        "070_hill_caves MonstruoDeFila rows\n"
        "070_hill_caves MonstruoDeFila rows monster\n"
        "start-zones MonstruoDeFila rows\n"
        "070_hill_caves Barril 1\n",
        problems);
    // The first line and the Barril line remain; the two refused ones are reported and leave
    // nothing in the table.
    ASSERT_EQ(f.population.size(), 2u);
    EXPECT_TRUE(f.population[0].rows);
    EXPECT_FALSE(f.population[1].rows);
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "population.txt:2: a rows line takes no STAND",
                            "population.txt:3: rows in the start zones name no region"}));
    const auto got =
        game::maps::furnishings_of(f, 70, "CuevaColina1", "070_hill_caves", "cave", false);
    // A `rows` line only names the kind for monsters that the level data already places, so the
    // Barril is the single furnishing.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, "Barril");
}

// What each of a room's first rows becomes.
std::vector<std::string> row_kinds(const Furnishings& f, int room, const char* name,
                                   const char* region, const char* look, int rows = 16) {
    // Asks the table alone, by row number, without looking at the level data. The 16 rows are
    // therefore a sample to compare and need not exist in the room.
    std::vector<std::string> out;
    for (int row = 0; row < rows; ++row)
        out.push_back(game::maps::row_monster_of(f, room, name, region, look, row));
    return out;
}

TEST(Population, EachMonsterRowTakesOneOfItsRegionsKindsByRoomAndRow) {
    const Furnishings f = table(
        "070_hill_caves MonstruoDeFila rows\n"
        "070_hill_caves OtroMonstruoDeFila rows\n"
        "070_hill_caves Barril 2\n");
    const auto kinds = row_kinds(f, 70, "CuevaColina1", "070_hill_caves", "cave");
    // The set shows two things at once: each monster kind turns up among the 16 rows, and Barril,
    // which has a count line, does not.
    EXPECT_EQ(std::set<std::string>(kinds.begin(), kinds.end()),
              (std::set<std::string>{"MonstruoDeFila", "OtroMonstruoDeFila"}))
        << "the rows share out both kinds, and only them";
    EXPECT_EQ(kinds, row_kinds(f, 70, "CuevaColina1", "070_hill_caves", "cave"))
        << "the same every run";
    // The room takes part in the draw, so the same lines give the next room another sequence.
    EXPECT_NE(kinds, row_kinds(f, 71, "CuevaColina2", "070_hill_caves", "cave"))
        << "another room draws its own";
}

TEST(Population, ARoomsOwnRowsLinesComeFirstThenItsRegionsThenEveryRooms) {
    const Furnishings f = table(
        "CuevaColina1 OtroMonstruoDeFila rows\n"
        "070_hill_caves MonstruoDeFila rows\n"
        "* OtroMonstruoDeFila rows\n");
    // As long as the default number of rows in row_kinds, since the whole lists are compared.
    const std::vector<std::string> own(16, "OtroMonstruoDeFila");
    const std::vector<std::string> region(16, "MonstruoDeFila");
    // The nearest level that has a `rows` line replaces the wider ones and does not mix with them.
    // CuevaColina1 gets its own kind in all 16 rows although its region names another, and
    // CuevaColina2, with no line of its own, falls to the region.
    EXPECT_EQ(row_kinds(f, 70, "CuevaColina1", "070_hill_caves", "cave"), own);
    EXPECT_EQ(row_kinds(f, 71, "CuevaColina2", "070_hill_caves", "cave"), region);
    EXPECT_EQ(row_kinds(f, 181, "LagoModoke1", "181_lake", "lake"), own) << "from *";
    const std::vector<std::string> base(16, "");
    EXPECT_EQ(row_kinds(table("070_hill_caves MonstruoDeFila 1 monster\n"), 70, "CuevaColina1",
                        "070_hill_caves", "cave"),
              base)
        << "a count line names no row's kind";
}

// "" leaves the row the level data's monster base.
TEST(Population, ARowKeepsTheBaseKindWhereNoMonsterOfTheTableCanStand) {
    const std::vector<std::string> base(16, "");
    struct Case {
        const char* why;
        const char* text;
        const char* look;
    } const cases[] = {
        {"a town", "070_hill_caves MonstruoDeFila rows\n", "city"},
        {"a house", "070_hill_caves MonstruoDeFila rows\n", "interior"},
        {"a kind not built", "070_hill_caves MonstruoQueFalta rows\n", "cave"},
        {"a kind that is no monster", "070_hill_caves Cofre rows\n", "cave"},
        {"no line for the region", "181_lake MonstruoDeFila rows\n", "cave"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(row_kinds(table(c.text), 70, "CuevaColina1", "070_hill_caves", c.look), base)
            << c.why;
}

// A kind not built yet leaves only its own rows as the base: the rows that drew the other keep
// it, and once the kind comes each of its rows has it.
TEST(Population, AMissingKindLeavesItsOwnRowsAndNoOthers) {
    Furnishings f = table(
        "070_hill_caves MonstruoDeFila rows\n"
        "070_hill_caves OtroMonstruoDeFila rows\n");
    const auto built = row_kinds(f, 70, "CuevaColina1", "070_hill_caves", "cave");
    // Hides one kind after the first draw, so both draws use the same lines and differ in `exists`
    // alone.
    f.exists = [](std::string_view k) { return k != "OtroMonstruoDeFila"; };
    const auto missing = row_kinds(f, 70, "CuevaColina1", "070_hill_caves", "cave");
    // The kind is drawn first and looked up afterwards. If missing kinds were taken out before the
    // draw, MonstruoDeFila would spread to the other's rows, and these would change again once the
    // kind was built.
    for (std::size_t row = 0; row < built.size(); ++row)
        EXPECT_EQ(missing[row], built[row] == "OtroMonstruoDeFila" ? "" : built[row]) << row;
}

// The layout writes the picked kind into the map's row object, stands it as a monster, and the
// lint takes the room as it is.
TEST(Population, TheLayoutPlacesEachMonsterRowAsItsKind) {
    static const auto data = game::levels::load_folder(kSource / "data" / "levels");
    const int room = game::catalogue_number("CuevaColina1");
    // An instance's `row` is an index into these entries, so the list must be that of the room
    // being generated. The static data keeps the reference valid.
    const auto& rows = data.rooms.at(room).entries;
    const Furnishings f = table(
        "070_hill_caves MonstruoDeFila rows\n"
        "070_hill_caves OtroMonstruoDeFila rows\n");
    const game::maps::LayoutGenerator gen(data, f);
    // The same room under two looks: in the cave the table decides each row's kind, while in the
    // city each row keeps the base, Enemigo.
    for (const char* look : {"cave", "city"}) {
        const game::maps::RoomMap m = gen.generate(room, look);
        std::vector<game::maps::Cell> arrivals = gen.arrival_cells(room);
        for (const auto& o : m.instances)
            if (o.kind == "Chara0") arrivals.push_back(game::maps::cell_at(o.x, o.y));
        int monsters = 0;
        for (const auto& o : m.instances) {
            // Instances that come from no row have a negative `row`, which must be ruled out
            // before it is used as an index.
            if (o.row < 0 || !game::levels::is_unnamed_monster(rows[std::size_t(o.row)])) continue;
            ++monsters;
            const std::string want =
                std::string(look) == "city"
                    ? "Enemigo"
                    : game::maps::row_monster_of(f, room, "CuevaColina1", "070_hill_caves", look,
                                                 o.row);
            EXPECT_EQ(o.kind, want) << look << " row " << o.row;
            for (auto a : arrivals)
                EXPECT_GE(cheb(game::maps::cell_at(o.x, o.y), a), 3) << look << " row " << o.row;
        }
        // The room has eight `monster` rows, and both looks place them all: a town keeps the
        // table's monsters out, not the level data's rows. The count also shows that the checks in
        // the loop ran.
        EXPECT_EQ(monsters, 8) << look;
        for (const auto& p : game::levels::lint_map(data, room, m, "CuevaColina1.tmj"))
            ADD_FAILURE() << look << ": " << game::levels::describe(p);
    }
}

// Every region whose level data has `monster` rows names their kinds, but towns and houses.
TEST(Population, TheShippedTableNamesTheMonsterOfEveryRegionWithMonsterRows) {
    std::vector<std::string> problems;
    const Furnishings f = game::maps::read_furnishings(kSource / "data" / "rooms", problems);
    const auto data = game::levels::load_folder(kSource / "data" / "levels");
    const auto looks = game::maps::read_looks(kSource / "data" / "rooms" / "looks.txt");
    std::set<std::string> named;
    // Count lines are passed over, because they name no row's kind, even when their furnishing is
    // a monster.
    for (const auto& p : f.population)
        if (p.rows) named.insert(p.where);
    std::set<std::string> regions;
    for (const auto& [number, room] : data.rooms) {
        const std::string region = game::maps::region_of(data, number);
        const bool has_rows =
            std::any_of(room.entries.begin(), room.entries.end(), game::levels::is_unnamed_monster);
        // Rooms whose look keeps monsters out are skipped, since their rows stay with the base
        // whatever the table says.
        if (!has_rows ||
            game::maps::keeps_out_monsters(game::maps::look_of(looks, region, room.name)))
            continue;
        regions.insert(region);
        // A line for the region, for the room itself or for * will do, the same three levels that
        // row_monster_of searches.
        EXPECT_TRUE(named.count(region) || named.count(room.name) || named.count("*"))
            << room.name << " of " << region;
    }
    // Without one region checked, the loop above would pass without having tested anything.
    EXPECT_FALSE(regions.empty());
}

}  // namespace
