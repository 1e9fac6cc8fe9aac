// The treasure hunter: the chest lists behind the count of every place code, the prices, the
// statues as the level data places them, who may talk to a statue, and the offer played out:
// asleep it only sets Dadad musing, awake it sells the count of that moment, and with too few
// gems only the cancel is offered.
#include "items/treasure_hunter.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/gfx/canvas.hpp"
#include "frame/aviso.hpp"
#include "frame/txt.hpp"
#include "items/elegir_venta.hpp"
#include "items/treasure_statue.hpp"
#include "rooms/level_data.hpp"
#include "state/texts.hpp"
#include "world/examine_fixture.hpp"
#include "world/walls.hpp"

namespace {

using game::CAM_TreasureH;
using game::global;
using game::gnc_get;
using game::gnc_precio;

// Chests are numbered 0 to 619, so 619 in kLeftOut is the last slot the loops below write.
constexpr int kChests = 620;
// clang-format off
const std::vector<int> kDungeonCodes = {-1, -2, -3, -4, -5, -8, -10, -11, -12, -13, -14};
// The chests of no list.
const std::set<int> kLeftOut = {9, 12, 17, 18, 19, 22, 89, 167, 211, 238, 251, 273, 350, 352,
                                356, 357, 358, 392, 466, 557, 611, 612, 613, 614, 615, 616, 619};
// clang-format on

std::vector<int> every_code() {
    // A region has a positive code and its dungeon the same number negated. The 14 regions and the
    // eleven entries of kDungeonCodes make 25 codes; regions 6, 7 and 9 have no dungeon, so -6, -7
    // and -9 are not among them.
    std::vector<int> codes;
    for (int r = 1; r <= 14; ++r) codes.push_back(r);
    codes.insert(codes.end(), kDungeonCodes.begin(), kDungeonCodes.end());
    return codes;
}

// In global.cofre 0 is a closed chest and 1 an opened one, and gnc_get counts the closed ones.
// Starting from all closed therefore gives the full length of a list.
void close_every_chest() {
    for (int c = 0; c < kChests; ++c) global.cofre[c] = 0;
}

// --- the lists, the counts, the prices --------------------------------------------------------

class ChestLists : public testing_support::ExamineTest {};

// The fourteen region counts add up to 593, which is the 620 chests less the 27 in kLeftOut.
// Moving a chest from one region to another changes two rows but must keep that sum; dungeon
// chests are already part of their region's count.
TEST_F(ChestLists, WithEveryChestClosedEachCodeCountsItsWholeList) {
    close_every_chest();
    struct Case {
        int code, count;
    };
    // clang-format off
    const Case cases[] = {
        {1, 41},   {2, 34},   {3, 57},   {4, 69},   {5, 76},   {6, 10},   {7, 21},
        {8, 60},   {9, 14},   {10, 52},  {11, 51},  {12, 14},  {13, 47},  {14, 47},
        {-1, 22},  {-2, 11},  {-3, 34},  {-4, 15},  {-5, 24},  {-8, 28},  {-10, 27},
        {-11, 34}, {-12, 9},  {-13, 15}, {-14, 13},
        // Codes that name no list.
        {0, 0}, {15, 0}, {-6, 0}, {-7, 0}, {-9, 0}, {-15, 0}, {99, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(gnc_get(c.code), c.count) << "code " << c.code;
    }
}

// Each chest opened alone shows which lists hold it.
TEST_F(ChestLists, EveryChestButTheNamedOnesBelongsToOneRegionAndItsDungeonAtMost) {
    // The full counts are taken once with everything closed, then one chest at a time is opened
    // and every code counted again. Chest 252, for instance, takes code 1 from 41 to 40 and code
    // -1 from 22 to 21, so it belongs to region 1 and its dungeon.
    close_every_chest();
    std::map<int, int> full;
    for (int code : every_code()) full[code] = gnc_get(code);
    int listed = 0;
    std::set<int> in_no_list;
    for (int chest = 0; chest < kChests; ++chest) {
        global.cofre[chest] = 1;
        std::vector<int> regions, dungeons;
        for (int code : every_code()) {
            const int dropped = full[code] - gnc_get(code);
            // A drop of 2 would mean that one list holds the same chest twice, and a negative one
            // that opening a chest raised a count.
            ASSERT_TRUE(dropped == 0 || dropped == 1) << "chest " << chest << ", code " << code;
            if (dropped == 1) (code > 0 ? regions : dungeons).push_back(code);
        }
        // Closed again before the next chest, since full[] was taken with all closed and a drop
        // must have a single possible cause.
        global.cofre[chest] = 0;
        ASSERT_LE(regions.size(), 1u) << "chest " << chest << " in two regions";
        ASSERT_LE(dungeons.size(), 1u) << "chest " << chest << " in two dungeons";
        if (regions.empty()) {
            EXPECT_TRUE(dungeons.empty()) << "chest " << chest << " in a dungeon but no region";
            in_no_list.insert(chest);
            continue;
        }
        // From here on the chest has exactly one region, so regions[0] exists for the comparison
        // with its dungeon.
        ++listed;
        if (!dungeons.empty()) {
            EXPECT_EQ(dungeons[0], -regions[0]) << "chest " << chest << " outside its region";
        }
    }
    EXPECT_EQ(listed, 593);
    EXPECT_EQ(in_no_list, kLeftOut);
}

// Each case starts from the full counts and names the places expected to change or to stay whole.
// Of chests 0, 3, 13 and 16 all four are in region 2, which goes from 34 to 30, but two are in its
// dungeon, which goes from 11 to 9.
TEST_F(ChestLists, OpenedChestsLeaveTheCountsOfTheirPlacesOnly) {
    struct Case {
        const char* what;
        std::vector<int> opened;
        std::vector<std::pair<int, int>> counts;  // code, count
    };
    for (const Case& c : {
             Case{"dungeon chests: the region counts them too",
                  {252, 274, 608},
                  {{1, 38}, {-1, 19}}},
             Case{"a region's own chests leave its dungeon whole", {106, 603}, {{1, 39}, {-1, 22}}},
             Case{"the first and last of a run", {0, 3, 13, 16}, {{2, 30}, {-2, 9}}},
             Case{"the chests left out count nowhere",
                  {9, 466, 619},
                  {{2, 34}, {14, 47}, {-13, 15}}},
             Case{"the desert and its ruins", {465, 461, 475}, {{14, 44}, {-14, 11}}},
             Case{"a region without a dungeon", {98, 598}, {{6, 8}, {-6, 0}}},
         }) {
        SCOPED_TRACE(c.what);
        // Without this the chests opened by the case before would still lower the counts.
        close_every_chest();
        for (int chest : c.opened) global.cofre[chest] = 1;
        for (const auto& [code, count] : c.counts) {
            EXPECT_EQ(gnc_get(code), count) << code;
        }
    }
    // Every chest open: each place still answers, with nothing left.
    for (int chest = 0; chest < kChests; ++chest) global.cofre[chest] = 1;
    for (int code : every_code()) {
        EXPECT_EQ(gnc_get(code), 0) << code;
    }
}

// Every dungeon chest is in its region's list too, so the relation must hold for any mix of open
// and closed chests. The fixed seed gives the same 40 mixes on every run, with about a third of
// the chests closed in each.
TEST_F(ChestLists, ADungeonNeverCountsMoreThanItsRegion) {
    std::mt19937 rng(24);
    for (int round = 0; round < 40; ++round) {
        for (int c = 0; c < kChests; ++c) global.cofre[c] = rng() % 3 == 0 ? 0 : 1;
        for (int d : kDungeonCodes) {
            EXPECT_LE(gnc_get(d), gnc_get(-d)) << "round " << round;
        }
    }
}

// Regions cost 120 and dungeons 140, except -12 and -14 at 180 and -13 at 220. The price depends
// on the code, not on how many chests are left.
TEST(TreasureHunterPrice, RegionsDungeonsAndTheLastThreeDungeons) {
    struct Case {
        int code, price;
    };
    for (const Case& c : {Case{1, 120}, Case{7, 120}, Case{14, 120}, Case{-1, 140}, Case{-5, 140},
                          Case{-11, 140}, Case{-12, 180}, Case{-13, 220}, Case{-14, 180}}) {
        EXPECT_EQ(gnc_precio(c.code), c.price) << "code " << c.code;
    }
    // This test has no fixture, so it puts the mode back to 0 itself; otherwise the tests after it
    // in the same run would start with it set.
    global.modopain = 1;
    EXPECT_EQ(gnc_precio(4), 120) << "the same in glory mode";
    global.modopain = 0;
}

// --- the statues as the rooms place them ------------------------------------------------------

TEST(TreasureStatues, TheLevelDataPlacesExactlyTheTabledStatues) {
    using Row = std::tuple<std::string, int, int, int>;  // room, place, needs, wake flag
    const auto data =
        game::levels::load_folder(std::filesystem::path(ORVANE_SOURCE_DIR) / "data" / "levels");
    // Comparing whole rows as sets ignores the order of rooms, yet fails if a statue stands on one
    // side alone or if any of its numbers differ.
    std::set<Row> placed;
    for (const auto& [number, room] : data.rooms)
        for (const auto& e : room.entries) {
            if (e.word != "treasure-stone") continue;
            ASSERT_GE(e.numbers.size(), 2u) << room.name;
            // An entry lists place, wake flag and, optionally, the needed flag, while Row puts the
            // needed flag before the wake flag. A missing third number becomes -1, the value for a
            // statue that needs no flag.
            const int needs = e.numbers.size() == 3 ? e.numbers[2] : -1;
            placed.insert({room.name, e.numbers[0], needs, e.numbers[1]});
        }
    std::set<Row> tabled;
    for (const auto& s : game::kEstatuasTHunter)
        tabled.insert({std::string(s.room), s.place, s.needs, s.flag});
    EXPECT_EQ(tabled.size(), game::kEstatuasTHunter.size()) << "a room twice";
    EXPECT_EQ(placed, tabled);
}

// --- the talk and the offer -------------------------------------------------------------------

class TreasureHunter : public testing_support::ExamineTest {
  protected:
    static constexpr int kPlace = 4, kWakeFlag = 265;

    // Enough for the two purchases of the buying test at 120 each, which leave 260.
    TreasureHunter() { global.monedas = 500; }
    void TearDown() override {
        // The service chooser's title is drawn every frame; that key ships with the oracles'
        // texts, so a copy of the texts without it reports only that one name missing.
        auto& m = engine::misses();
        const auto& names = m.names(engine::Miss::Text);
        // The exception applies when this is the sole missing name. With a second one nothing is
        // excused, and it has to be declared before the base TearDown runs.
        if (names.size() == 1 && names[0] == "sys:service")
            m.expect(engine::Miss::Text, m.count(engine::Miss::Text));
        ExamineTest::TearDown();
    }

    game::THunter& statue(bool awake) {
        // Written before set_artifact, which reads the flag to decide between the sleeping and the
        // waking statue. Setting it afterwards would leave the statue as it was set up.
        global.puzzle[kWakeFlag] = awake ? 1 : 0;
        game::THunter& t = rt().create<game::THunter>(kFx, kFy);
        game::set_artifact(t, kPlace, -1, -1, kWakeFlag);
        return t;
    }
    game::TXT* bubble() { return rt().find<game::TXT>(); }
    CAM_TreasureH* scene() { return rt().find<CAM_TreasureH>(); }
    // Each page once it is whole: a Z during the last one's fade-out would talk to the statue
    // again as control comes back.
    void close_bubbles() {
        // Returns at once when no bubble is up, so callers need not check first. A failure here
        // leaves this helper but not the calling test, which goes on to its next line.
        ASSERT_TRUE(run_until(
            [&] {
                game::TXT* t = bubble();
                if (!t) return true;
                if (t->ok == 1) press_z();
                return false;
            },
            900));
    }
    // Below the awake statue, Z, and the opening's pages read: the chooser, faded in.
    game::ElegirTreasures& talk_to_chooser() {
        statue(true);
        stand_below(4);
        press_z();
        close_bubbles();
        // EXPECT rather than ASSERT, because the fatal form needs a function returning void and
        // this one returns the chooser.
        EXPECT_TRUE(run_until([&] { return rt().count<game::ElegirTreasures>() == 1; }));
        frames(20);
        return *rt().find<game::ElegirTreasures>();
    }
    // Expected texts are read from the dialogue files by file and number, so the tests check which
    // line is shown and stay valid when its wording changes.
    static std::string line(int file, int n) {
        game::DialogCursor cur;
        std::string s;
        game::set_cartel(cur, s, file, n);
        return s;
    }
    // Puts the number where the text has its three-character marker, so a count of 55 turns "%0%"
    // into "55". If the marker is absent, replace throws and the test fails.
    static std::string with_count(int file, int n, int count) {
        std::string s = line(file, n);
        s.replace(s.find("%0%"), 3, std::to_string(count));
        return s;
    }
};

TEST_F(TreasureHunter, SheTalksFromItsColumnOrRowWithNothingInTheWay) {
    enum Faces { None, Up, Down, Left, Right };
    struct Case {
        const char* where;
        double x, y;
        bool wall_below, in_hole;
        Faces faces;
    };
    // The statue's box runs from 16 px above its square to the square's bottom.
    for (const Case& c : {
             // With x unchanged, +40 is answered and +44 in a later case is not, so those four
             // pixels hold the limit of her reach from below.
             Case{"column, below", kFx + 24, kFy + 40, false, false, Up},
             Case{"column, above", kFx + 24, kFy - 45, false, false, Down},
             Case{"row, left", kFx - 14, kFy + 14, false, false, Right},
             Case{"row, right", kFx + 61, kFy + 14, false, false, Left},
             Case{"diagonal, off the lower-left corner", kFx - 12, kFy + 40, false, false, None},
             Case{"column, 8 px below", kFx + 24, kFy + 44, false, false, None},
             Case{"a wall between", kFx + 24, kFy + 40, true, false, None},
             Case{"a wall below, she on the left", kFx - 14, kFy + 14, true, false, Right},
             Case{"on a hole's edge", kFx + 24, kFy + 40, false, true, None},
         }) {
        SCOPED_TRACE(c.where);
        game::THunter& t = statue(false);
        game::Colision* wall = nullptr;
        if (c.wall_below) {
            // Lies below the statue, so it blocks the talk from below but not the one from the
            // left, where it is not between them.
            wall = &rt().create<game::Colision>(kFx, kFy + 48);
            wall->image_yscale = 1.0 / 16;
        }
        game::Chara0& p = hero();
        // She starts facing down so that a turn can be seen. That is why None and Down share one
        // sprite check below, and the bubble tells those two apart.
        p.face_down();
        at(c.x, c.y);
        p.agujero = c.in_hole ? 1 : 0;
        press_z();
        EXPECT_EQ(bubble() != nullptr, c.faces != None);
        // global.ok is 1 while the player has control and drops to 0 once a talk begins.
        EXPECT_EQ(global.ok, c.faces == None ? 1 : 0);
        switch (c.faces) {
            case None:
            case Down:
                EXPECT_EQ(p.sprite_index, p.spdo_abajo);
                break;
            case Up:
                EXPECT_EQ(p.sprite_index, p.spdo_arriba);
                break;
            case Left:
            case Right:
                EXPECT_EQ(p.sprite_index, p.spdo_lado);
                // Left and right share one sprite, so the sign of xs tells which way she looks.
                EXPECT_EQ(p.xs, c.faces == Right ? 1 : -1);
                break;
        }
        close_bubbles();
        ASSERT_TRUE(run_until([] { return global.ok == 1; }));
        // The next case needs a clean place: a statue or wall left behind, or the hole flag still
        // set, would change its result.
        p.agujero = 0;
        rt().destroy(t);
        if (wall) rt().destroy(*wall);
        frames(1);
    }
}

TEST_F(TreasureHunter, AsleepItOnlySetsDadadMusing) {
    statue(false);
    stand_below(4);
    press_z();
    ASSERT_NE(bubble(), nullptr);
    EXPECT_EQ(scene(), nullptr);
    EXPECT_EQ(plays(game::S_Despertar), 0);
    const game::TXT& t = *bubble();
    // Fatal, because the loop below indexes the page arrays up to this count.
    ASSERT_EQ(t.n, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t.txt[std::size_t(i)], line(26, 45 + i));
        EXPECT_EQ(t.per[std::size_t(i)], game::kHablaChara);
    }
    close_bubbles();
    EXPECT_TRUE(run_until([] { return global.ok == 1; })) << "closing gives control back";
    EXPECT_EQ(global.monedas, 500);
}

TEST_F(TreasureHunter, AwakeItRumblesAndOffersTheCountOfItsPlace) {
    statue(true);
    stand_below(4);
    press_z();
    // The wake sound and the scene mark the awake path; the sleeping statue gives neither.
    EXPECT_EQ(plays(game::S_Despertar), 1);
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(scene()->idlugar, kPlace);
    EXPECT_EQ(scene()->precio, 120);
    ASSERT_NE(bubble(), nullptr);
    const game::TXT& t = *bubble();
    ASSERT_EQ(t.n, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(t.txt[std::size_t(i)], line(26, 34 + i));
        EXPECT_EQ(t.per[std::size_t(i)], game::kHablaNadie) << "the statue's voice has no tail";
    }
    // 0 here because the chooser still follows. The closing bubbles of a purchase or a cancel
    // carry 1 and hand control back.
    EXPECT_EQ(t.dok, 0);

    close_bubbles();
    ASSERT_TRUE(run_until([&] { return rt().count<game::ElegirTreasures>() == 1; }));
    const game::ElegirTreasures& e = *rt().find<game::ElegirTreasures>();
    // The chooser keeps the id of the scene that opened it, and its price matches the scene's.
    EXPECT_EQ(e.ctrl, scene()->id());
    EXPECT_EQ(e.str_potion, game::systext_get("looking_for_chest"));
    EXPECT_EQ(e.desc_potion, game::systext_get("looking_for_chest_desc"));
    EXPECT_EQ(e.sp_potion, rt().sprites().number_of("sp_icono_cofre"));
    EXPECT_EQ(e.sub_potion, 0);
    EXPECT_EQ(e.precio, 120);
    EXPECT_EQ(e.max_potion, 1);
    EXPECT_EQ(ctrl().comprando, 1);
    frames(2);
    engine::Canvas& c = rt().canvas();
    // string_width measures with the current font, so the price's font has to be chosen before the
    // expected position is worked out.
    c.set_font(int(global.trueFont2));
    EXPECT_DOUBLE_EQ(e.gem_x, e.mitad + game::ElegirVentaP::kRightX - c.string_width("120") -
                                  game::ElegirVentaP::kGemGap)
        << "the gem icon just left of the price, set after the chooser was made";
}

TEST_F(TreasureHunter, BuyingPaysAtOnceAndSaysTheCountOfThatMoment) {
    // Opens 14 chests, which takes the city from 69 to 55. Opening chest 90 at the end of the
    // first round makes it 54, so a count stored from the first purchase would be noticed in the
    // second.
    for (int c = 60; c <= 73; ++c) global.cofre[c] = 1;  // the library's, in the city's list
    for (int round : {0, 1}) {
        SCOPED_TRACE(round);
        const double before = global.monedas;
        const int count = gnc_get(kPlace);
        ASSERT_EQ(count, round == 0 ? 55 : 54);
        talk_to_chooser();
        press(engine::key::right);
        // Clears what the talk and the move to OK have played, so the gem sound counted below
        // comes from this purchase alone.
        rt().audio().clear_log();
        press(engine::key::z);
        ASSERT_TRUE(run_until([&] { return bubble() != nullptr; }));
        EXPECT_EQ(ctrl().comprando, 0);
        EXPECT_EQ(plays(game::S_Gema), 1);
        // Read while the bubble is open: 500 becomes 380 in the first round and 380 becomes 260 in
        // the second.
        EXPECT_EQ(global.monedas, before - 120) << "paid with the bubble still up";
        EXPECT_EQ(ctrl().alarm[game::CTRL::kRollGems], CAM_TreasureH::kRollDelay);
        const game::TXT& t = *bubble();
        ASSERT_EQ(t.n, 3);
        EXPECT_EQ(t.txt[0], line(26, 39));
        EXPECT_EQ(t.txt[1], with_count(26, 40, count));
        EXPECT_EQ(t.txt[2], line(26, 41));
        EXPECT_EQ(t.per[0], game::kHablaChara);
        EXPECT_EQ(t.per[1], game::kHablaNadie);
        EXPECT_EQ(t.per[2], game::kHablaNadie);
        EXPECT_EQ(t.dok, 1);
        close_bubbles();
        EXPECT_TRUE(run_until([] { return global.ok == 1; })) << "the bubble gives control back";
        EXPECT_TRUE(run_until([&] { return scene() == nullptr; }, 40));
        frames(60);
        EXPECT_EQ(rt().count<game::Aviso2>(), 0) << "no notice follows";
        // talk_to_chooser makes a new statue each time, so the old one must go before the next
        // round.
        rt().destroy(*rt().find<game::THunter>());
        global.cofre[90] = 1;  // another of the city's, before asking again
    }
    EXPECT_EQ(global.monedas, 500 - 2 * 120);
}

TEST_F(TreasureHunter, WithTooFewGemsOnlyTheCancelIsOffered) {
    // One gem short of the price of 120, the closest amount that must still be refused.
    global.monedas = 119;
    game::ElegirTreasures& e = talk_to_chooser();
    press(engine::key::right);
    // Entry 0 is the cancel, so Z after the attempted move still picks it.
    EXPECT_EQ(e.sel, 0) << "no OK to move to";
    press(engine::key::z);
    ASSERT_TRUE(run_until([&] { return bubble() != nullptr; }));
    // A cancel removes the scene by the time the bubble appears, whereas after a purchase it may
    // last up to 40 frames more.
    EXPECT_EQ(scene(), nullptr) << "gone at once";
    EXPECT_EQ(ctrl().comprando, 0);
    const game::TXT& t = *bubble();
    ASSERT_EQ(t.n, 1);
    EXPECT_EQ(t.txt[0], line(26, 43));
    EXPECT_EQ(t.per[0], game::kHablaChara);
    EXPECT_EQ(t.dok, 1);
    close_bubbles();
    EXPECT_TRUE(run_until([] { return global.ok == 1; }));
    EXPECT_EQ(global.monedas, 119);
}

}  // namespace
