// The rock puzzles, all eighteen: as the room starts each places its hole and rock or, solved,
// the filled hole alone; its own rock in its own hole sets its flag, in another hole it sets
// nothing. The level data's rock rows are the rooms' puzzles 7 to 17. The hole filler gives
// control back only when nothing else holds it.
#include "puzzles/rock_puzzle.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/aviso.hpp"
#include "frame/effects.hpp"
#include "player/contacts_fixture.hpp"
#include "rooms/level_data.hpp"
#include "rooms/setup_routines.hpp"

namespace {

using game::Agujero;
using game::AgujeroTapado;
using game::global;
using game::PuzleRoca;
using game::Roca;

struct Row {
    const char* kind;  // a fixed puzzle, or PuzleRoca set up as its room does
    int flag;
    const char* room;  // the room of a PuzleRoca
    double hole_x, hole_y, rock_x, rock_y;
};
// The holes of PuzleRoca stand where their rooms place the holder: here a cell right of the rock.
// clang-format off
const std::vector<Row> kRows = {
    {"PR1_EAlm",       0,  "",                  696,  456,  672,  480},
    {"PR_ALMA1",       1,  "",                  696, 1224, 1008, 1200},
    {"PR_Alma2",       2,  "",                  504,  504,  432,  480},
    {"PR_Alma3",       3,  "",                 1080,  504, 1488,  672},
    {"PR_ALM10",       4,  "",                 1080, 1224, 1056, 1104},
    {"PR_CuevaCol",    5,  "",                  216,  888,  192,  816},
    {"PuzzleRocaLago", 6,  "",                  360,  312,  288,  288},
    {"PuzleRoca",      7,  "LaberintoVerde3",  1128,  888, 1056,  864},
    {"PuzleRoca",      8,  "CiudadCentral8",    552,  600,  480,  576},
    {"PuzleRoca",      9,  "BosqueFeerico2",    408,  552,  336,  528},
    {"PuzleRoca",      10, "Cuevaceleste2",     504,  360,  432,  336},
    {"PuzleRoca",      11, "CastilloDeidad15",  504,  696,  432,  672},
    {"PuzleRoca",      12, "GrutaAnil1",        600,  456,  528,  432},
    {"PuzleRoca",      13, "BosqueAnil6",       360,  744,  288,  720},
    {"PuzleRoca",      14, "Odio3",             504,  552,  432,  528},
    {"PuzleRoca",      15, "Golfo2",            792,  312,  720,  288},
    {"PuzleRoca",      16, "Arboleda4",         312,  408,  240,  384},
    {"PuzleRoca",      17, "Desierto5",         216,  936,  144,  912},
};
// clang-format on

std::string what(const Row& r) { return std::string(r.kind) + " " + std::to_string(r.flag); }

class RockPuzzles : public testing_support::ContactsTest {
  protected:
    RockPuzzles() { enter("room0", 1600, 1400); }

    // The puzzle of a row as its room sets it up; null once its set-up removed it.
    PuzleRoca* set_up(const Row& r) {
        if (std::string(r.kind) != "PuzleRoca")
            return static_cast<PuzleRoca*>(
                alive_or_null(*rt().create_kind(engine::kinds().find(r.kind), 0, 0)));
        auto& p = rt().create<PuzleRoca>(r.hole_x, r.hole_y);
        game::check_proca(p, r.flag, r.rock_x, r.rock_y);
        return static_cast<PuzleRoca*>(alive_or_null(p));
    }
    static engine::Instance* alive_or_null(engine::Instance& i) { return i.alive() ? &i : nullptr; }
    void clear() {
        for (const char* k : {"PuzleRoca", "Roca", "Agujero", "AgujeroTapado", "Tapar"})
            rt().destroy_kind(engine::kinds().find(k));
        frames(1);
        global.puzzleRoca.assign(18, 0);
        global.ok = 1;
    }
    // The rock sent one cell right, onto whatever lies at its cell's centre there.
    void slide_onto(Roca& rock, double hole_cx, double hole_cy) {
        rock.x = hole_cx - 24 - 48;
        rock.y = hole_cy - 24;
        global.ok = 0;
        rock.direction = 0;
        rock.alarm[Roca::kPushStart] = 1;
        frames(120);
    }
};

TEST_F(RockPuzzles, EachPuzzleSetsUpFreshOrSolvedAndOnlyItsOwnHoleSolvesIt) {
    for (const Row& r : kRows) {
        // Fresh: the hole and the rock at their places, told the flag and the holder.
        PuzleRoca* p = set_up(r);
        ASSERT_NE(p, nullptr) << what(r);
        const auto* hole = rt().find<Agujero>();
        const auto* rock = rt().find<Roca>();
        ASSERT_TRUE(hole && rock) << what(r);
        EXPECT_EQ(hole->x, r.hole_x) << what(r);
        EXPECT_EQ(hole->y, r.hole_y) << what(r);
        EXPECT_EQ(rock->x, r.rock_x) << what(r);
        EXPECT_EQ(rock->y, r.rock_y) << what(r);
        EXPECT_EQ(hole->idp, r.flag) << what(r);
        EXPECT_EQ(rock->idp, r.flag) << what(r);
        EXPECT_EQ(rock->avisar, p->id()) << what(r);
        EXPECT_EQ(rt().count<PuzleRoca>(), 1) << what(r);

        // Its own hole: the flag, the holder gone, the hole filled.
        slide_onto(*rt().find<Roca>(), r.hole_x, r.hole_y);
        EXPECT_EQ(global.puzzleRoca[r.flag], 1) << what(r);
        EXPECT_EQ(rt().count<PuzleRoca>(), 0) << what(r);
        EXPECT_EQ(rt().count<AgujeroTapado>(), 1) << what(r);
        EXPECT_EQ(global.ok, 1) << what(r);

        // Solved: the filled hole alone on the next visit.
        rt().destroy_kind(AgujeroTapado::static_kind());
        frames(1);
        EXPECT_EQ(set_up(r), nullptr) << what(r);
        EXPECT_EQ(rt().count<Roca>() + rt().count<Agujero>(), 0) << what(r);
        ASSERT_EQ(rt().count<AgujeroTapado>(), 1) << what(r);
        EXPECT_EQ(rt().find<AgujeroTapado>()->x, r.hole_x) << what(r);
        clear();

        // Another hole, a plain one: filled, and no flag.
        p = set_up(r);
        auto& plain = rt().create<Agujero>(r.hole_x, r.hole_y + 96);
        slide_onto(*rt().find<Roca>(), plain.x, plain.y);
        EXPECT_EQ(rt().count<Roca>(), 0) << what(r);
        EXPECT_EQ(global.puzzleRoca[r.flag], 0) << what(r);
        EXPECT_TRUE(p && p->alive()) << what(r) << ": the puzzle stays open";
        EXPECT_EQ(rt().count<AgujeroTapado>(), 1) << what(r);
        clear();
    }
}

TEST_F(RockPuzzles, TheSolvedAlarmMarksItsPuzzleAndRemovesTheHolder) {
    PuzleRoca& p = rt().create<PuzleRoca>(0, 0);
    p.idp = 17;  // the last of the table
    p.alarm[PuzleRoca::kSolved] = 2;
    const engine::InstanceId id = p.id();
    frames(1);
    EXPECT_EQ(global.puzzleRoca[17], 0);
    EXPECT_TRUE(rt().exists(id));
    frames(1);
    EXPECT_EQ(global.puzzleRoca[17], 1);
    EXPECT_FALSE(rt().exists(id));
    for (int i = 0; i < 17; ++i) EXPECT_EQ(global.puzzleRoca[i], 0) << i;
}

TEST_F(RockPuzzles, TheLevelDataPlacesRockPuzzlesSevenToSeventeenInTheirRooms) {
    const auto data =
        game::levels::load_folder(std::filesystem::path(ORVANE_SOURCE_DIR) / "data" / "levels");
    std::vector<std::string> seen, expected;
    for (const auto& [number, room] : data.rooms)
        for (const auto& e : room.entries)
            if (e.word == "rock-hole")
                seen.push_back(room.name + " " + std::to_string(e.numbers[0]) + " (" +
                               std::to_string(e.numbers[1]) + ", " + std::to_string(e.numbers[2]) +
                               ")");
    for (const Row& r : kRows)
        if (r.flag >= 7)
            expected.push_back(std::string(r.room) + " " + std::to_string(r.flag) + " (" +
                               std::to_string(int(r.rock_x)) + ", " +
                               std::to_string(int(r.rock_y)) + ")");
    std::sort(seen.begin(), seen.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(seen, expected);
}

// The push took control; the fill gives it back only when nothing else has taken it since.
TEST_F(RockPuzzles, TheFillGivesControlBackOnlyWhenNothingElseHoldsIt) {
    struct Hold {
        const char* what;
        void (*take)(engine::Runtime&);
        bool back;
    };
    const Hold holds[] = {
        {"nothing", [](engine::Runtime&) {}, true},
        {"a notice", [](engine::Runtime& r) { r.create<game::Aviso>(0, 0); }, false},
        {"her death", [](engine::Runtime&) { global.HP = 0; }, false},
        {"the pause", [](engine::Runtime&) { game::freeze_state().frozen.push_back(1); }, false},
    };
    for (const Hold& h : holds) {
        global.HP = 10;
        global.ok = 0;
        rt().create<Agujero>(480, 480);
        const engine::InstanceId fill = rt().create<game::Tapar>(480, 480).id();
        frames(20);
        h.take(rt());
        for (int f = 0; rt().exists(fill) && f < 200; ++f) frames(1);
        ASSERT_FALSE(rt().exists(fill)) << h.what;
        EXPECT_EQ(global.ok, h.back ? 1 : 0) << h.what;
        EXPECT_EQ(rt().count<AgujeroTapado>(), 1) << h.what;
        game::freeze_state().frozen.clear();
        for (const char* k : {"Aviso", "AgujeroTapado"}) rt().destroy_kind(engine::kinds().find(k));
        frames(1);
    }
}

}  // namespace
