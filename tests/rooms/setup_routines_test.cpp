// What a placed instance becomes from the game state when its room is entered: each level-data
// line is placed as the room would place it (its kind created, then its creation step).
#include "rooms/setup_routines.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.hpp"
#include "engine/runtime_fixture.hpp"
#include "families/enemigo.hpp"
#include "items/chests.hpp"
#include "puzzles/cracks.hpp"
#include "puzzles/rock_puzzle.hpp"
#include "rooms/level_data.hpp"
#include "rooms/level_words.hpp"
#include "rooms/room_catalogue.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/state_fixture.hpp"
#include "world/barriers.hpp"
#include "world/exits.hpp"

namespace {

using game::global;

// Gives each test a fresh game state and a running room 5. Tests set flags in the shared global
// and then place lines with place(), which can be called repeatedly in the same room; instances
// from earlier calls stay there unless something removes them.
class SetUpRoutines : public testing_support::RuntimeTest {
  protected:
    // The order matters: the state is cleared before carga() fills it, and the rooms are installed
    // before room 5 is started.
    SetUpRoutines() {
        global = game::Global{};
        game::carga();
        testing_support::use_game_names(rt());
        game::install_rooms(rt());
        rt().start(5);
    }
    // The global outlives the fixture, so it is cleared again to keep one test's flags out of the
    // next.
    ~SetUpRoutines() override { global = game::Global{}; }

    // Places the instance of one level-data line at (96, 144); null when its set-up removed it.
    engine::Instance* place(const std::string& line) {
        // The line is wrapped in a small region text with a header for room 5, so it passes
        // through the real parser and comes out as the only entry of that room.
        game::levels::LevelData d;
        game::levels::parse_region("room 5 CuevaPrado1\n" + line + "\n", "test.txt", d);
        EXPECT_TRUE(d.problems.empty()) << line;
        // Stops here because the lookups with at() below would throw if the line had produced no
        // entry.
        if (!d.problems.empty()) return nullptr;
        const game::levels::Entry& e = d.rooms.at(5).entries.at(0);
        const engine::KindId kind = engine::kinds().find(game::levels::kind_of(e));
        engine::Instance& i = *rt().create_kind(kind, 96, 144);
        game::levels::run_creation_step(i, e);
        // The creation step may destroy its own instance. The reference can still be asked, since
        // destroyed instances are not freed until the end of the frame.
        return i.alive() ? &i : nullptr;
    }
    template <class T>
    int count() {
        // Destroyed instances are not counted, even while they still wait to be freed.
        return int(rt().all_of(T::static_kind()).size());
    }
};

// One line, the flag that decides it clear and then set.
struct Case {
    // The two booleans say whether the instance survives its set-up before and after solve() has
    // run.
    const char* line;
    void (*solve)();
    bool stands_unsolved;
    bool stands_solved;
};

// The base already is a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class EachRoutine : public SetUpRoutines, public testing::WithParamInterface<Case> {};

// The same line is placed twice in one running room with only solve() in between, so a different
// outcome comes from the flag.
TEST_P(EachRoutine, StandsOrGoesAsTheStateSays) {
    const Case& c = GetParam();
    EXPECT_EQ(place(c.line) != nullptr, c.stands_unsolved) << c.line << " unsolved";
    c.solve();
    EXPECT_EQ(place(c.line) != nullptr, c.stands_solved) << c.line << " solved";
}

// In the last four cases the flag works the other way round: the instance goes while it is clear
// and stands once it is set. The deciding index is not always the number in the line: "suit-offer
// 4" looks at puzzle 297, and a keep-if looks at the flag or chest it names.
INSTANTIATE_TEST_SUITE_P(
    LevelWords, EachRoutine,
    testing::Values(
        Case{"blocker 87", [] { global.puzzle[87] = 1; }, true, false},
        Case{"balloon 93", [] { global.puzzle[93] = 1; }, true, false},
        Case{"monsters 84", [] { global.puzzle[84] = 1; }, true, false},
        Case{"lock 20", [] { global.cerradura[20] = 1; }, true, false},
        Case{"guardian 4", [] { global.portal[4] = 1; }, true, false},
        Case{"story-gate 16", [] { global.hacer = 16; }, true, false},
        Case{"screens 186", [] { global.puzzle[186] = 1; }, true, false},
        Case{"rocks 209", [] { global.puzzle[209] = 1; }, true, false},
        Case{"timed-reveal 256 161", [] { global.puzzle[256] = 1; }, true, false},
        Case{"crack 29 D_Colina1 +cp", [] { global.cerradura[29] = 1; }, true, false},
        Case{"rock-hole 15 720 288", [] { global.puzzleRoca[15] = 1; }, true, false},
        Case{"buried 30", [] { global.enterrado[30] = 1; }, true, false},
        Case{"treasure-stone -1 279 needs 92", [] { global.puzzle[92] = 1; }, false, true},
        Case{"chest 466 keep-if flag:247", [] { global.puzzle[247] = 1; }, false, true},
        Case{"suit-offer 4", [] { global.puzzle[297] = 1; }, false, true},
        Case{"monster keep-if chest:465 quiet", [] { global.cofre[465] = 1; }, false, true}));

// An opened chest stays in the room and only changes its frame, from 0 to 1. The opened state
// belongs to the chest number, so both instances with number 54 show it.
TEST_F(SetUpRoutines, ChestShowsOpenedFrameAndTwoChestsShareOneFlag) {
    engine::Instance* closed = place("chest 54");
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->image_index, 0);
    global.cofre[54] = 1;
    engine::Instance* a = place("chest 54");
    engine::Instance* b = place("chest 54");
    EXPECT_EQ(a->image_index, 1);
    EXPECT_EQ(b->image_index, 1);
    EXPECT_EQ(static_cast<game::Cofre*>(b)->mid, 54);
}

// Placing a solved "monsters" line acts on the whole room: it removes the enemy, every barrier
// whatever its number, and itself.
TEST_F(SetUpRoutines, SolvedFightRemovesMonstersQuietlyAndEveryBarrier) {
    auto& m = rt().create<game::Enemigo>(300, 300);
    place("blocker 48");
    place("blocker 12");  // another puzzle's barrier goes too
    global.puzzle[48] = 1;
    EXPECT_EQ(place("monsters 48"), nullptr);
    // Destroyed instances are freed at the end of the frame, so its mark can still be read.
    EXPECT_FALSE(m.alive());
    // This mark on the enemy tells the quiet removal apart from an ordinary defeat.
    EXPECT_EQ(m.natural, 1);
    EXPECT_EQ(count<game::Bloqueo>(), 0);
}

// The line gives neither an arrival point nor +cp, yet the exit is a checkpoint with -1 as its
// arrival x. It stands at (96, 144), where the crack was placed, and 139 is CuevaG2's catalogue
// number.
TEST_F(SetUpRoutines, AnOpenCrackIsAlwaysACheckpointExitToItsRoom) {
    global.cerradura[30] = 1;
    EXPECT_EQ(place("crack 30 CuevaG2"), nullptr);
    const auto exits = rt().all_of(game::CustomR::static_kind());
    ASSERT_EQ(exits.size(), 1u);
    const auto& exit = static_cast<const game::CustomR&>(*exits[0]);
    EXPECT_EQ(exit.rom, 139);
    EXPECT_EQ(exit.xx, -1);
    EXPECT_EQ(exit._checkpoint, 1);
    EXPECT_EQ(exit.x, 96);
    EXPECT_EQ(exit.y, 144);
}

// While closed, the crack itself carries the target room, arrival position and checkpoint mark
// from its line, and no exit exists yet.
TEST_F(SetUpRoutines, AClosedCrackKeepsItsTargetForWhenItOpens) {
    auto* crack = static_cast<game::Grieta*>(place("crack 26 EPO1 1008 288 +cp"));
    ASSERT_NE(crack, nullptr);
    EXPECT_EQ(crack->pid, 26);
    EXPECT_EQ(crack->rom, game::catalogue_number("EPO1"));
    EXPECT_EQ(crack->xx, 1008);
    EXPECT_EQ(crack->_checkpoint, 1);
    EXPECT_EQ(count<game::CustomR>(), 0);
}

// The nova's blast opens it: the exit it kept stands where it was, and stays open on later visits.
TEST_F(SetUpRoutines, ABlastedCrackBecomesItsExitAndStaysOpen) {
    auto* crack = static_cast<game::Grieta*>(place("crack 26 EPO1 1008 288 +cp"));
    ASSERT_NE(crack, nullptr);
    // The position is copied first because opening destroys the crack.
    const double cx = crack->x, cy = crack->y;
    rt().perform_user(*crack, game::Grieta::kUserAbrir);
    EXPECT_EQ(count<game::Grieta>(), 0);
    const auto exits = rt().all_of(game::CustomR::static_kind());
    ASSERT_EQ(exits.size(), 1u);
    const auto& exit = static_cast<const game::CustomR&>(*exits[0]);
    EXPECT_EQ(exit.x, cx);
    EXPECT_EQ(exit.y, cy);
    EXPECT_EQ(exit.rom, game::catalogue_number("EPO1"));
    EXPECT_EQ(exit.xx, 1008);
    EXPECT_EQ(exit.yy, 288);
    EXPECT_EQ(exit._checkpoint, 1);
    // This is the flag that the crack's set-up reads, so placing the line again would give the
    // exit straight away.
    EXPECT_EQ(global.cerradura[26], 1);
}

// An unsolved line makes three linked instances: the rock keeps the holder's id in avisar, and the
// holder keeps the hole's id in agujero. The line's coordinates place the rock, while the holder
// stands where the line was placed. Once solved, only a filled hole is added and the holder goes.
TEST_F(SetUpRoutines, RockHoleMakesHoleAndRockOrTheFilledHole) {
    auto* holder = static_cast<game::PuzleRoca*>(place("rock-hole 15 720 288"));
    ASSERT_NE(holder, nullptr);
    const auto holes = rt().all_of(game::Agujero::static_kind());
    const auto rocks = rt().all_of(game::Roca::static_kind());
    ASSERT_EQ(holes.size(), 1u);
    ASSERT_EQ(rocks.size(), 1u);
    EXPECT_EQ(static_cast<game::Agujero*>(holes[0])->idp, 15);
    EXPECT_EQ(rocks[0]->x, 720);
    EXPECT_EQ(static_cast<game::Roca*>(rocks[0])->avisar, holder->id());
    EXPECT_EQ(holder->agujero, holes[0]->id());
    global.puzzleRoca[15] = 1;
    EXPECT_EQ(place("rock-hole 15 720 288"), nullptr);
    EXPECT_EQ(count<game::AgujeroTapado>(), 1);
}

// The glint depends on the suit worn at the moment of placing, so the first spot gets none and is
// not given one later when the suit changes.
TEST_F(SetUpRoutines, BuriedSpotGlintsOnlyInSuitSixAndShowsItsHoleOnceDug) {
    place("buried 30");
    EXPECT_EQ(rt().all_of(engine::kinds().find("BrilloTrufa")).size(), 0u);
    global.currentSuit = 6;
    engine::Instance* spot = place("buried 30");
    const auto glints = rt().all_of(engine::kinds().find("BrilloTrufa"));
    ASSERT_EQ(glints.size(), 1u);
    // The glint stands 24 to the right of its spot: 96 + 24 = 120.
    EXPECT_EQ(glints[0]->x, spot->x + 24);
    global.enterrado[30] = 1;
    EXPECT_EQ(place("buried 30"), nullptr);
    EXPECT_EQ(rt().all_of(engine::kinds().find("O_Cogido")).size(), 1u);
    // The one glint still counted comes from the second placement; the dug spot adds none,
    // although suit 6 is still worn.
    EXPECT_EQ(rt().all_of(engine::kinds().find("BrilloTrufa")).size(), 1u) << "no new glint";
}

// With 120 still left, a "timer 180" line changes nothing, so entering another timed room cannot
// prolong or shorten a running countdown.
TEST_F(SetUpRoutines, TimerStartsOnlyWhenNoCountdownRuns) {
    place("timer 300");
    EXPECT_EQ(global.tiempo_restante, 300);
    global.tiempo_restante = 120;
    place("timer 180");
    EXPECT_EQ(global.tiempo_restante, 120);
}

// An arrival of -1 is kept as written, and without +cp the exit is no checkpoint. The conditional
// exit takes its second room only when both conditions hold: suit 4 worn and chest 618 unopened.
// Opening the chest sends it back to 233 even in suit 4.
TEST_F(SetUpRoutines, ExitsKeepTheirArrivalAndConditionalExitsChooseByState) {
    auto* e = static_cast<game::CustomR*>(place("exit CuevaPradoD4 -1 1"));
    EXPECT_EQ(e->rom, 19);
    EXPECT_EQ(e->xx, -1);
    EXPECT_EQ(e->yy, 1);
    EXPECT_EQ(e->_checkpoint, 0);
    const std::string cat_exit = "exit LagoExtra1 instead LagoExtra2 if suit:4 !chest:618";
    EXPECT_EQ(static_cast<game::CustomR*>(place(cat_exit))->rom, 233);
    global.currentSuit = 4;
    EXPECT_EQ(static_cast<game::CustomR*>(place(cat_exit))->rom, 234);
    global.cofre[618] = 1;
    EXPECT_EQ(static_cast<game::CustomR*>(place(cat_exit))->rom, 233);
}

// These lines matter for what they write to the global state, so the instance that place() returns
// is ignored.
TEST_F(SetUpRoutines, RoomWideStepsWriteTheState) {
    place("set-flag 191");
    EXPECT_EQ(global.puzzle[191], 1);
    global.cofre[9] = 1;
    // Chest 9 is closed again only while puzzle 4 is unsolved; once that flag is set, the opened
    // chest stays open.
    place("reclose-chest 9 4");
    EXPECT_EQ(global.cofre[9], 0);
    global.cofre[9] = 1;
    global.puzzle[4] = 1;
    place("reclose-chest 9 4");
    EXPECT_EQ(global.cofre[9], 1);
    global.gatover1 = global.gatover2 = 1;
    place("clear-cat-flags");
    EXPECT_EQ(global.gatover1 + global.gatover2, 0);
    global.puzzle[97] = 1;
    // Flag 99 is set only when 97 and 98 are both set; with 97 alone it stays 0.
    place("flag-rule 99 97 98");
    EXPECT_EQ(global.puzzle[99], 0);
    global.puzzle[98] = 1;
    place("flag-rule 99 97 98");
    EXPECT_EQ(global.puzzle[99], 1);
}

// The first call has nothing pending and must leave both the saved place and the kill list alone.
// With the checkpoint flag set, the second call stores the running room, 5, and the position, then
// clears the flag and the kills.
TEST_F(SetUpRoutines, CheckPointCommitsAPendingCheckpointAndForgetsKills) {
    global.monsterTree["5-Slime-100"] = 1;
    global.X = 456;
    global.Y = 216;
    game::check_point();
    EXPECT_EQ(global.savedroom, -1) << "nothing pending";
    EXPECT_FALSE(global.monsterTree.empty());
    global.checkpoint = 1;
    game::check_point();
    EXPECT_EQ(global.savedroom, 5);
    EXPECT_EQ(global.savedX, 456);
    EXPECT_EQ(global.savedY, 216);
    EXPECT_EQ(global.checkpoint, 0);
    EXPECT_TRUE(global.monsterTree.empty());
}

// Indexes 0 to 6 each give a room, and 7, the first one past the end, gives -1. No runtime is
// needed, as the answer depends only on the index.
TEST(WorldPortals, GetPortalGivesTheRingRooms) {
    const int rooms[] = {149, 240, 259, 110, 184, 401, 441};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(game::get_portal(i), rooms[i]) << i;
    EXPECT_EQ(game::get_portal(7), -1);
}

}  // namespace
