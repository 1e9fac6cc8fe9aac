// The watchers: an enemy room opens only once every watched kind is gone, frozen ones counting
// as present; a hole room once every hole is filled; the turning screens open the room when all
// show one picture and punish her otherwise. The path flame, and the gates that switches and
// the story open.
#include "puzzles/watchers.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "families/enemigo.hpp"
#include "frame/freeze.hpp"
#include "frame/txt.hpp"
#include "monsters/breakables.hpp"
#include "puzzles/puzzle_room_fixture.hpp"
#include "puzzles/switches.hpp"
#include "rooms/level_data.hpp"
#include "world/barriers.hpp"
#include "world/hazard_returns.hpp"

namespace {

using game::global;
using game::Puz_Enemigos;

// Line `line` of dialogue file 14 in the game's language.
std::string line14(int line) {
    // The cursor is opened at one line, read once and closed again. The text is held in a string
    // of its own before the close, so what is returned does not depend on the cursor.
    game::DialogCursor d;
    game::dialog_init(d, 14, line);
    std::string text = game::dialog_get(d);
    game::dialog_close(d);
    return text;
}

// Common ground for the room watchers and gates: a player at (480, 480) that the tests move
// through p, and opened(), which judges a room by its flag and then by what happens to its
// barriers.
class Watchers : public testing_support::PuzzleRoomTest {
  protected:
    Watchers() : p(player(480, 480)) {}
    // The room opened: its flag, and the barriers on their way out (the reveal, or their fade).
    bool opened(int flag) {
        if (global.puzzle[std::size_t(flag)] != 1) return false;
        // The reveal is looked up by name, and its kind may not be registered. If it is, exactly
        // one must be present; if not, the barriers' own fade is checked instead.
        if (engine::kinds().find_if_any("EscenaP") != engine::kUnknownKind)
            return count_of("EscenaP") == 1;
        // One barrier whose alarm 0 is not running makes this false. With no barrier in the room
        // it stays true, so the result then rests on the flag alone.
        bool fading = true;
        rt().with<game::Bloqueo>([&](game::Bloqueo& b) { fading = fading && b.alarm[0] >= 0; });
        return fading;
    }
    game::Chara0& p;
};

// Each of these keeps an enemy room shut while it stands.
TEST_F(Watchers, AnEnemyRoomOpensOnlyOnceEveryWatchedKindIsGone) {
    for (const char* kind :
         {"Enemigo", "BarrilSorpresa", "Sorpresa2", "Sorpresa3", "FlorGholest"}) {
        SCOPED_TRACE(kind);
        // The previous kind's round ended with this flag at 1, which would make both the shut
        // check and opened() meaningless here.
        global.puzzle[84] = 0;
        rt().create<game::Bloqueo>(96, 96);
        Puz_Enemigos& w = rt().create<Puz_Enemigos>(0, 0);
        w.pid = 84;
        // The watcher removes itself when it opens the room, so its id is kept to ask about it
        // later; w must not be used after that.
        const engine::InstanceId watcher = w.id();
        engine::Instance& left = cell_of(kind, 720, 240);
        // Far longer than the 40 frames allowed below for opening, so a watcher that overlooked
        // this kind would have opened the room by now.
        frames(100);
        EXPECT_EQ(global.puzzle[84], 0);
        EXPECT_TRUE(rt().exists(watcher));
        rt().destroy(left);
        // What a barrel or a bush lets out is not the point here.
        for (engine::Instance* m : rt().all_of(game::Enemigo::static_kind(), true))
            game::remove_monster_silently(static_cast<game::Enemigo&>(*m));
        // The watcher looks at intervals of kEvery frames, and the removal may fall anywhere
        // within one. The wait is therefore bounded by kEvery + 1 and not tied to an exact frame.
        const int took = run_until([&] { return !rt().exists(watcher); }, 40);
        EXPECT_GT(took, 0);
        EXPECT_LE(took, Puz_Enemigos::kEvery + 1);
        EXPECT_TRUE(opened(84));
        // The next kind needs a clean room: opened() wants exactly one reveal, so one left over
        // from this round would make two and fail it.
        rt().destroy_kind(engine::kinds().find("Bloqueo"));
        rt().destroy_kind(engine::kinds().find_if_any("EscenaP"));
        frames(1);
    }
}

TEST_F(Watchers, ANoticeMidFightLeavesTheFlagAtZero) {
    Puz_Enemigos& w = rt().create<Puz_Enemigos>(0, 0);
    w.pid = 86;
    monster(720, 240);
    engine::Instance& notice = make("Cosa", 0, 0);
    // The freeze makes monsters inactive. A watcher that counted just the active ones would find
    // none and open the room in the middle of the fight.
    game::desactivar(notice);
    frames(100);
    EXPECT_EQ(global.puzzle[86], 0) << "the frozen monster is still in the room";
    // Lifts the freeze again, so the room is not left inactive when the test ends.
    game::activar(notice);
}

TEST_F(Watchers, AHoleRoomOpensOnceEveryHoleAndTrapBushIsGone) {
    game::PuzRocas& w = rt().create<game::PuzRocas>(0, 0);
    w.pid = 209;
    engine::Instance& h = hole(264, 264);
    engine::Instance& trap = cell_of("FlorTrampa", 720, 240);
    monster(600, 600);  // monsters do not matter here
    frames(60);
    // The hole and the bush go one at a time, with 60 frames after the first. The flag still at 0
    // then shows that the bush alone keeps the room shut.
    rt().destroy(h);
    frames(60);
    EXPECT_EQ(global.puzzle[209], 0);
    rt().destroy(trap);
    // The monster made above is still standing here, which proves that this watcher does not wait
    // for it.
    run_until([&] { return global.puzzle[209] == 1; }, 25);
    EXPECT_TRUE(opened(209));
}

// Adds the turning screens and their watcher. A test makes the watcher first, with flag 186, then
// places screens in a row at y 96 and chooses the picture each begins with.
class Screens : public Watchers {
  protected:
    game::CTRLPCambio& watcher() {
        game::CTRLPCambio& w = rt().create<game::CTRLPCambio>(0, 0);
        w.pid = 186;
        return w;
    }
    game::PantallaCambio& screen(double x, int shown) {
        auto& s = rt().create<game::PantallaCambio>(x, 96);
        s.sprite_index = 2;  // four pictures
        s.image_index = shown;
        return s;
    }
};

TEST_F(Screens, AllAlikeSetTheFlagAndOpenTheRoom) {
    game::CTRLPCambio& w = watcher();
    const engine::InstanceId id = w.id();
    std::vector<game::PantallaCambio*> s{&screen(96, 2), &screen(192, 2), &screen(288, 2)};
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A turning screen's index rests between whole pictures: 2.4 still shows picture 2, and
        // the screens must count as alike from such a value.
        s[i]->image_index = 2.4;
        s[i]->detener();
        // Stopping the first and second of three screens must decide nothing. The flag turns 1
        // when i is 2, since 2 + 1 equals the size.
        EXPECT_EQ(global.puzzle[186], i + 1 == s.size() ? 1 : 0) << i;
    }
    // No frame has run since the last screen stopped, so the watcher does its check, sets the flag
    // and goes within that last detener() call.
    EXPECT_FALSE(rt().exists(id));
    EXPECT_TRUE(opened(186));
    EXPECT_EQ(count_of("FX_NoPantalla"), 0);
}

TEST_F(Screens, OneDifferentCostsFiveAndRestartsEveryScreen) {
    watcher();
    game::PantallaCambio& a = screen(96, 1);
    game::PantallaCambio& b = screen(192, 1);
    game::PantallaCambio& c = screen(288, 3);
    a.detener();
    b.detener();
    // Confirms that the screen really stands still before the third is stopped; otherwise the
    // positive speed checked below would not show a restart.
    EXPECT_EQ(a.image_speed, 0);
    // The third screen stops through its touch event instead of a direct detener(), so that route
    // must lead to the same check. Its picture 3 differs from the others' 1.
    rt().perform_user(c, game::Blanco::kUserTocado);  // a wind shot's touch
    EXPECT_EQ(global.puzzle[186], 0);
    for (const game::PantallaCambio* s : {&a, &b, &c}) {
        EXPECT_EQ(s->parada, 0);
        EXPECT_GT(s->image_speed, 0);
    }
    // with() would check nothing if no such effect existed, so the count is asserted before the
    // damage is read.
    ASSERT_EQ(count_of("FX_NoPantalla"), 1);
    rt().with<game::FX_NoPantalla>([](game::FX_NoPantalla& f) { EXPECT_EQ(f.dano, 5); });
}

TEST_F(Watchers, ThePathFlameGoesOutOnceAndIsGone) {
    auto& f = rt().create<game::LLamaPaso>(480, 240);
    EXPECT_TRUE(f.solid);
    EXPECT_DOUBLE_EQ(f.image_speed, game::LLamaPaso::kAnim);
    rt().perform_user(f, game::LLamaPaso::kApagar);
    frames(5);
    // Half gone after five frames means 0.1 of alpha lost per frame, so the remaining 0.5 needs
    // the five further frames run below.
    EXPECT_NEAR(f.image_alpha, 0.5, 1e-9);
    rt().perform_user(f, game::LLamaPaso::kApagar);  // a second touch changes nothing
    // Taken while the flame still exists, since f cannot be used once it has faded out. Had the
    // second touch started the fade afresh, the flame would still be there after these frames.
    const engine::InstanceId id = f.id();
    frames(5);
    EXPECT_FALSE(rt().exists(id));
}

TEST_F(Watchers, APathFlameShownLowGrowsBackToFull) {
    auto& f = rt().create<game::LLamaPaso>(480, 240);
    f.image_alpha = 0.5;
    f.image_yscale = 0.5;
    frames(3);
    // Three steps of 0.1 lead from 0.5 to 0.8. The comparison allows a tiny error because 0.1 has
    // no exact binary form.
    EXPECT_NEAR(f.image_alpha, 0.8, 1e-9);
    EXPECT_NEAR(f.image_yscale, 0.8, 1e-9);
    frames(5);
    // Five more steps would give 1.3, so this checks that both values stop at full size and
    // opacity.
    EXPECT_DOUBLE_EQ(f.image_alpha, 1);
    EXPECT_DOUBLE_EQ(f.image_yscale, 1);
}

// --- The hill gate ---------------------------------------------------------------------------

class HillGate : public Watchers {
  protected:
    // The story step must be 4 before a test makes its gate, because a gate created at step 5 is
    // gone at once. The chests are kept in the order of their names, and a test opens one by
    // setting its picture to 1.
    HillGate() {
        global.hacer = 4;
        for (const char* name : {"Cofre17", "Cofre18", "Cofre19"})
            chests.push_back(&make(name, 600, 96));
    }
    std::vector<engine::Instance*> chests;
    // Looks the bubble up afresh at each call and gives null while none is open, so tests assert
    // it before reading its lines.
    game::TXT* bubble() { return rt().find<game::TXT>(); }
};

TEST_F(HillGate, AllThreeChestsOpenLetHerDownTheHill) {
    for (engine::Instance* c : chests) c->image_index = 1;
    auto& gate = rt().create<game::CTRL_Oni1>(0, 600);
    const engine::InstanceId id = gate.id();
    // The chests are open, but she stands at y 480 and the gate's line is at 600; two frames show
    // that open chests alone do not set it off.
    frames(2);
    EXPECT_TRUE(rt().exists(id)) << "she is still above its line";
    p.y = 650;
    frames(1);
    EXPECT_FALSE(rt().exists(id));
    EXPECT_EQ(global.hacer, 5);
    // Control is taken from her in the same frame that the story step moves from 4 to 5 and the
    // bubble opens.
    EXPECT_EQ(global.ok, 0);
    ASSERT_NE(bubble(), nullptr);
    EXPECT_EQ(bubble()->n, 4);
    // If the lookup failed, line14() would give this error text, and the comparison below could
    // pass with the same error on both sides.
    EXPECT_NE(line14(78), "ERROR :(");
    EXPECT_EQ(bubble()->txt[0], line14(78));
    EXPECT_EQ(bubble()->txt[3], line14(81));
    EXPECT_EQ(bubble()->xpress[0], p.spdo_fanfare);
    EXPECT_EQ(bubble()->xpress[1], p.spdo_ein);
    EXPECT_EQ(bubble()->xpress[2], p.spdo_abajo);
    // xpress runs beside txt, one entry per line. The first three name sprites, while the last
    // line carries -1 in place of one.
    EXPECT_EQ(bubble()->xpress[3], -1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bubble()->per[std::size_t(i)], game::kHablaChara);
    EXPECT_EQ(int(p.sprite_index), p.spdo_abajo);
}

TEST_F(HillGate, AChestStillShutSendsHerBackWithTwoLines) {
    // The first and third chests are opened and the middle one stays shut, so a gate that looked
    // at just the first or the last would let her pass.
    chests[0]->image_index = 1;
    chests[2]->image_index = 1;
    auto& gate = rt().create<game::CTRL_Oni1>(0, 600);
    p.x = 480;
    p.y = 590;
    // This frame above the line lets the gate note (480, 590). Both coordinates change before the
    // next frame, so the checks show that x is put back as well as y.
    frames(1);
    p.x = 500;
    p.y = 610;
    frames(1);
    EXPECT_TRUE(rt().exists(gate.id()));
    EXPECT_EQ(global.hacer, 4);
    EXPECT_EQ(p.x, 480) << "put back where she last stood above the line";
    EXPECT_EQ(p.y, 590);
    ASSERT_NE(bubble(), nullptr);
    EXPECT_EQ(bubble()->n, 2);
    EXPECT_EQ(bubble()->txt[1], line14(84));
    EXPECT_EQ(bubble()->xpress[0], p.spdo_ein);
}

TEST_F(HillGate, IsGoneOnceTheStoryIsPastIt) {
    global.hacer = 5;
    // The id is all that is kept, because the gate is already gone when creation returns; no frame
    // needs to run.
    const engine::InstanceId id = rt().create<game::CTRL_Oni1>(0, 600).id();
    EXPECT_FALSE(rt().exists(id));
}

// --- The switch gates ------------------------------------------------------------------------

TEST_F(Watchers, TheMazeGateOpensOnTheLastOfItsFourSwitches) {
    auto& gate = rt().create<game::CTRL_Lab>(0, 0);
    const engine::InstanceId id = gate.id();
    std::vector<game::InterruptorMultiple*> sw;
    for (int i = 0; i < 4; ++i) sw.push_back(&rt().create<game::InterruptorMultiple>(96 * i, 48));
    for (int i = 0; i < 4; ++i) {
        // The switch is turned on by its picture and the gate's event is sent by hand, so the gate
        // has to count the switches itself at each waking. Its fourth waking finds all four on and
        // sets flag 20.
        sw[std::size_t(i)]->image_index = 1;
        rt().perform_user(gate, game::CTRL_Lab::kSwitch);
        EXPECT_EQ(global.puzzle[20], i == 3 ? 1 : 0) << i;
        if (i < 3) {
            EXPECT_EQ(rt().find<game::TXT>(), nullptr);
        }
    }
    EXPECT_FALSE(rt().exists(id));
    ASSERT_NE(rt().find<game::TXT>(), nullptr);
    EXPECT_EQ(rt().find<game::TXT>()->txt[0], line14(86));
}

TEST_F(Watchers, TheVolcanoDoorWantsAllThreeCaveSwitches) {
    auto& gate = rt().create<game::CTRL_PuertaVolcan1>(0, 0);
    // The gate reads the flags, so no switch is placed here. With 34 and 36 set and 35 missing, a
    // gate that checked just the two ends would open too early.
    global.puzzle[34] = global.puzzle[36] = 1;
    rt().perform_user(gate, game::CTRL_PuertaVolcan1::kSwitch);
    EXPECT_EQ(global.puzzle[37], 0);
    global.puzzle[35] = 1;
    // Sending the event again makes the gate look at all three flags afresh; the earlier refusal
    // leaves nothing that blocks it.
    rt().perform_user(gate, game::CTRL_PuertaVolcan1::kSwitch);
    EXPECT_EQ(global.puzzle[37], 1);
    EXPECT_EQ(global.ok, 0);
}

// The gates that only clear their room's barriers once their flag or the story says so.
TEST_F(Watchers, BarrierGatesClearTheirRoomOnlyWhenOpened) {
    // A gate's kind name paired with the step that makes its condition true, so that one loop can
    // serve flags and story alike.
    struct Case {
        const char* gate;
        std::function<void()> open;
    };
    const std::vector<Case> cases = {
        {"CTRL_Lab2", [] { global.puzzle[20] = 1; }},
        {"CTRL_BloqueoCuevaV1", [] { global.puzzle[37] = 1; }},
        {"CTRL_BloqueBosque", [] { global.hacer = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gate);
        // Clears all three conditions, since the round before left its own one set.
        global.puzzle[20] = global.puzzle[37] = 0;
        global.hacer = 0;
        rt().create<game::Bloqueo>(96, 96);
        rt().create_kind(engine::kinds().find(c.gate), 0, 0);
        EXPECT_EQ(rt().count<game::Bloqueo>(), 1);
        c.open();
        // A second gate is made because the check takes place at creation: the first saw the
        // condition unmet and left the barrier, this one sees it met, and the barrier is gone
        // without a frame being run.
        rt().create_kind(engine::kinds().find(c.gate), 0, 0);
        EXPECT_EQ(rt().count<game::Bloqueo>(), 0);
    }
}

// The fight and screen rooms' flags as the level data gives them to their watchers.
TEST(WatchedRooms, EachListedRoomWatchesItsFlagInTheLevelData) {
    // Reads the project's real level data from the source tree and needs no running room, hence
    // the plain TEST.
    const game::levels::LevelData d =
        game::levels::load_folder(std::filesystem::path(ORVANE_SOURCE_DIR) / "data" / "levels");
    // Collects the first number of each matching entry in the rooms of that name. The result is
    // compared with a list of one, so a missing entry (empty list) fails just as a repeated one
    // (two numbers) does.
    auto flags_of = [&](std::string_view name, std::string_view word) {
        std::vector<int> flags;
        for (const auto& [number, room] : d.rooms)
            if (room.name == name)
                for (const game::levels::Entry& e : room.entries)
                    if (e.word == word) flags.push_back(e.numbers[0]);
        return flags;
    };
    for (const game::SalaEnemigos& s : game::kSalasEnemigos)
        EXPECT_EQ(flags_of(s.room, "monsters"), std::vector<int>{s.flag}) << s.room;
    for (const game::SalaEnemigos& s : game::kSalasPantallas)
        EXPECT_EQ(flags_of(s.room, "screens"), std::vector<int>{s.flag}) << s.room;
}

}  // namespace
