// The switches: a strike while off and with control sets what the kind sets and wakes every
// instance of its controller; the timed switch springs back unless its controller keeps it; the
// punishment cave's switch starts its fight; the timed set-up keeps its flag as given.
#include "puzzles/switches.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/contacts_fixture.hpp"
#include "puzzles/controllers.hpp"
#include "puzzles/e_lucha_castigo_standin.hpp"
#include "rooms/setup_routines.hpp"
#include "world/barriers.hpp"

namespace {

using game::global;
using game::Interruptor;
using game::InterruptorTiempo;

// Strikes switches through their user event and checks the on state, the puzzle flag, control and
// the wakings that follow. Two test controllers stand at the receiving end: one is tied to the
// object number fixed here and counts its wakings, the other answers an alarm by asking whether
// the timed switches are all on at once. sw() writes that same number into a switch, and
// controllers() registers the counting kind under it, so both must keep using this constant. Flags
// live in global.puzzle, which a looping test resets at the start of a round.
constexpr int kCtrlNumber = 9101;

// A controller woken by object number: it counts its user events 0.
struct CtrlPrueba : engine::Instance {
    int woken = 0;
    void on_user(int n) override {
        if (n == 0) ++woken;
    }
};
engine::KindId ctrl_kind() {
    // The static local makes the registration happen on the first call alone; later calls hand
    // back the same id, so the name and number are not registered twice.
    static const engine::KindId k =
        engine::register_kind<CtrlPrueba>("CtrlPrueba", engine::kNoKind, kCtrlNumber);
    return k;
}

// The timed switches' controller as the game's keeps them: once every timed switch is on at
// once, it cancels their springing back and sets its flag.
struct TiempoPrueba : game::EliminarBloqueoTime {
    void on_alarm(int n) override {
        if (n != InterruptorTiempo::kTimedSwitch) return;
        bool all_on = true;
        // One switch that is off turns all_on false for good, whatever comes after it. With no
        // timed switch in the room nothing is visited and all_on stays true.
        rt().with<InterruptorTiempo>([&](InterruptorTiempo& s) { all_on &= s.encendido(); });
        if (!all_on) return;
        // All of them are cleared, not just the one struck last, because the earlier ones are
        // already counting. With strikes ten frames apart, the first of three has used about 20 of
        // its 30 frames by the time the third comes on.
        rt().with<InterruptorTiempo>([](InterruptorTiempo& s) { s.alarm[s.kApagar] = -1; });
        // pid picks the cell, so a test has to set it on the controller before the switches are
        // struck.
        global.puzzle[pid] = 1;
    }
};
engine::KindId tiempo_kind() {
    // Names EliminarBloqueoTime as the parent where ctrl_kind() passes kNoKind, so the new kind
    // counts as a child of the game's own controller.
    static const engine::KindId k = engine::register_kind<TiempoPrueba>(
        "TiempoPrueba", game::EliminarBloqueoTime::static_kind(), -1);
    return k;
}

class Switches : public testing_support::ContactsTest {
  protected:
    Switches() { enter(); }

    // Makes a switch by kind name at (x, 96) and ties it to the counting controller. The cast is
    // unchecked, so the name must belong to a kind derived from Interruptor. A flag of 0 or more
    // goes through the game's set-up; a negative one skips it and sets just the controller number.
    Interruptor& sw(const std::string& kind, int flag, double x = 96) {
        auto& s = static_cast<Interruptor&>(*rt().create_kind(engine::kinds().find(kind), x, 96));
        // The timed switches have no set-up of their own: only their controller has a flag.
        if (flag >= 0)
            game::check_interruptor(s, flag, kCtrlNumber);
        else
            s.ctrl = kCtrlNumber;
        return s;
    }
    // Returns plain pointers to instances that the runtime holds. A looping test destroys them at
    // the end of its round, after which the pointers must not be used.
    std::vector<CtrlPrueba*> controllers(int n) {
        std::vector<CtrlPrueba*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(static_cast<CtrlPrueba*>(rt().create_kind(ctrl_kind(), 0, 0)));
        return out;
    }
    // Placed without check_interruptor(), because this switch finds its own flag: its on state and
    // idp are already right when creation returns.
    engine::Instance& place_ccas() {
        return *rt().create_kind(engine::kinds().find("Interru_CCas"), 96, 96);
    }
    // Performs the struck event directly, with no weapon or contact involved, so the tests see the
    // switch's answer and nothing else.
    void strike(Interruptor& s) { rt().perform_user(s, game::Blanco::kUserPulsado); }
};

// sets_flag tells whether the strike itself writes the puzzle flag. Where it is false the flag
// must stay at 0 and the controllers are merely woken.
struct Kind {
    const char* kind;
    bool sets_flag;
};
constexpr Kind kKinds[] = {
    {"InterruptorPuzzle", true},
    {"InterruptorPersistente", true},
    {"InterruptorMultiple", false},
};

TEST_F(Switches, AStruckSwitchShowsOnSetsWhatItsKindSetsAndWakesEveryController) {
    for (const Kind& k : kKinds) {
        // The round before may have left this at 1, and the last kind in the table is expected to
        // end with 0.
        global.puzzle[21] = 0;
        auto ctrls = controllers(2);
        Interruptor& s = sw(k.kind, 21);
        EXPECT_FALSE(s.encendido()) << k.kind;
        strike(s);
        EXPECT_TRUE(s.encendido()) << k.kind;
        EXPECT_EQ(global.puzzle[21], k.sets_flag ? 1 : 0) << k.kind;
        for (CtrlPrueba* c : ctrls) EXPECT_EQ(c->woken, 1) << k.kind;
        // Twice the thirty frames after which a lone timed switch goes off again.
        frames(60);
        EXPECT_TRUE(s.encendido()) << k.kind << " stays on";
        for (CtrlPrueba* c : ctrls) rt().destroy(*c);
        rt().destroy(s);
    }
}

TEST_F(Switches, AStrikeWithoutControlOrOnASwitchAlreadyOnChangesNothing) {
    const char* all[] = {"InterruptorPuzzle", "InterruptorPersistente", "InterruptorMultiple",
                         "InterruptorTiempo", "Interru_CCas"};
    for (const char* kind : all) {
        for (const bool already_on : {false, true}) {
            global.puzzle[21] = 0;
            // Each round has a single reason to refuse the strike. While off, the switch lacks
            // control (ok is 0); while on, control is there (ok is 1) and being on is what stops
            // it.
            global.ok = already_on ? 1 : 0;
            auto ctrls = controllers(1);
            Interruptor& s = sw(kind, 21);
            // The picture is set by hand rather than by a strike, so no flag, alarm or waking
            // comes from turning it on.
            if (already_on) s.image_index = 1;
            strike(s);
            frames(1);
            const std::string what =
                std::string(kind) + (already_on ? " already on" : " no control");
            EXPECT_EQ(s.encendido(), already_on) << what;
            EXPECT_EQ(global.puzzle[21], 0) << what;
            EXPECT_EQ(ctrls[0]->woken, 0) << what;
            EXPECT_EQ(global.ok, already_on ? 1 : 0) << what;
            EXPECT_EQ(s.alarm[InterruptorTiempo::kApagar], -1) << what;
            EXPECT_EQ(rt().count<game::E_LuchaCastigo>(), 0) << what;
            rt().destroy(*ctrls[0]);
            rt().destroy(s);
        }
    }
}

TEST_F(Switches, ATimedSwitchAloneIsOffAgainAtFrameThirty) {
    rt().create_kind(tiempo_kind(), 0, 0);
    static_cast<game::EliminarBloqueoTime*>(rt().first(tiempo_kind()))->pid = 242;
    Interruptor& a = sw("InterruptorTiempo", -1, 96);
    // This second switch stays off, which keeps the controller from cancelling the first one's
    // return.
    sw("InterruptorTiempo", -1, 192);
    strike(a);
    frames(29);
    EXPECT_TRUE(a.encendido());
    frames(1);
    EXPECT_FALSE(a.encendido());
    EXPECT_EQ(global.puzzle[242], 0);
}

TEST_F(Switches, AllTimedSwitchesOnTogetherSetTheFlagAndNoneSpringsBack) {
    auto* c = static_cast<game::EliminarBloqueoTime*>(rt().create_kind(tiempo_kind(), 0, 0));
    c->pid = 242;
    std::vector<Interruptor*> set;
    for (double x : {96.0, 192.0, 288.0}) set.push_back(&sw("InterruptorTiempo", -1, x));
    for (Interruptor* s : set) {
        // Strikes fall at frames 0, 10 and 20, so the third comes while the first still has ten
        // frames to go. When the loop ends, 30 frames have passed since the first strike, just
        // when it would have sprung back on its own.
        strike(*s);
        frames(10);
    }
    EXPECT_EQ(global.puzzle[242], 1);
    frames(60);
    for (Interruptor* s : set) EXPECT_TRUE(s->encendido());
}

TEST_F(Switches, TheTimedSetUpKeepsItsFlagAndAFlagOutsideTheTableWritesNothing) {
    auto& c = rt().create<game::EliminarBloqueoTime>(0, 0);
    rt().create<game::Bloqueo>(480, 480);
    Interruptor& s = sw("InterruptorTiempo", -1);
    // The number is kept in pid as given, and the puzzle is not taken as solved: the controller
    // lives on, the barrier stands and the switch stays off.
    game::check_btime(c, 298, 161);
    EXPECT_EQ(c.pid, 298);
    EXPECT_TRUE(c.alive());
    EXPECT_EQ(rt().count<game::Bloqueo>(), 1);
    EXPECT_FALSE(s.encendido());
    // The whole table is searched, since a clamped or wrapped index would show up in some other
    // cell.
    for (double v : global.puzzle.cells()) ASSERT_EQ(v, 0);

    auto& solved = rt().create<game::EliminarBloqueoTime>(0, 0);
    // The flag has to be set before the set-up runs, which then takes the solved path at once:
    // this controller goes, the switch placed earlier shows on and the barrier disappears, with no
    // frame run in between.
    global.puzzle[253] = 1;
    game::check_btime(solved, 253, 161);
    EXPECT_FALSE(solved.alive());
    EXPECT_TRUE(s.encendido());
    EXPECT_EQ(rt().count<game::Bloqueo>(), 0);
}

TEST_F(Switches, ThePunishmentCaveSwitchStartsItsFightWhichGivesControlBackAndLeavesFlag41) {
    // The flag is read at creation, so it is set before each place_ccas(): the first instance is
    // made with 1 and shows on, the second with 0 and shows off.
    global.puzzle[41] = 1;
    EXPECT_TRUE(static_cast<Interruptor&>(place_ccas()).encendido()) << "won before";
    global.puzzle[41] = 0;
    auto& s = static_cast<Interruptor&>(place_ccas());
    EXPECT_FALSE(s.encendido());
    EXPECT_EQ(s.idp, 41);
    strike(s);
    EXPECT_TRUE(s.encendido());
    EXPECT_EQ(global.ok, 0);
    EXPECT_EQ(rt().count<game::E_LuchaCastigo>(), 1);
    // Two frames are enough for the fight used here to end by itself. It returns ok from 0 to 1
    // but leaves the flag at 0, so merely starting it does not count as a win.
    frames(2);
    EXPECT_EQ(rt().count<game::E_LuchaCastigo>(), 0);
    EXPECT_EQ(global.ok, 1);
    EXPECT_EQ(global.puzzle[41], 0);
}

}  // namespace
