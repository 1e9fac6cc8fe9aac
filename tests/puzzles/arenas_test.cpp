// The ambush arenas: each row of the table closes on her crossing its line, seals the way at the
// camera marker, sends its wave at its centre and, once the watched monsters are gone, blows
// the seals up and marks the fight won; a won arena is gone at creation. The gauntlet's
// controller holds a room's monsters back and lets them loose behind two seals.
#include "puzzles/arenas.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "families/enemigo.hpp"
#include "frame/freeze.hpp"
#include "puzzles/candles.hpp"
#include "puzzles/puzzle_room_fixture.hpp"
#include "puzzles/watchers.hpp"
#include "world/barriers.hpp"

namespace {

using game::EscenaEne;
using game::global;

using Places = std::vector<std::pair<double, double>>;

// A ghost candle that shows when it is told to raise its ghost.
class VelaDePrueba : public game::CandelaFoghost {
    // Counts user event 0 instead of passing it to the base, so the test can tell how many times
    // the candle was called on without a real ghost joining the fight.
    ENGINE_KIND(VelaDePrueba, game::CandelaFoghost)
  public:
    int alzados = 0;
    void on_user(int n) override {
        if (n == 0) ++alzados;
    }
};
ENGINE_REGISTER(VelaDePrueba);

class Arenas : public testing_support::PuzzleRoomTest {
  protected:
    // Controller and marker stand apart on purpose: her crossing is measured against the first,
    // and the seals are placed from the second.
    static constexpr double kCx = 600, kCy = 480;  // the controller
    static constexpr double kVx = 336, kVy = 240;  // the camera marker

    Arenas() : p(player(900, 900)) {}

    engine::Instance& viewer(double x = kVx, double y = kVy) {
        return *rt().create_kind(testing_support::kind_or_plain("viewer"), x, y);
    }
    // The cast is unchecked, so the name must be that of a kind derived from EscenaEne.
    EscenaEne& arena(const std::string& member) {
        return static_cast<EscenaEne&>(*rt().create_kind(engine::kinds().find(member), kCx, kCy));
    }
    // Frames until the arena reaches `paso` (or has gone).
    void run_to(const EscenaEne& a, int paso) {
        const engine::InstanceId id = a.id();
        // Existence is tested first, so paso isn't read once the arena has gone. Since a vanished
        // arena also ends the wait, callers still have to check the state they came for.
        run_until([&] { return !rt().exists(id) || a.paso >= paso; });
    }
    // Sorted, so that comparisons don't depend on the order in which the instances were made.
    Places places_of(engine::KindId kind) {
        Places out;
        for (engine::Instance* i : rt().all_of(kind, true)) out.emplace_back(i->x, i->y);
        std::sort(out.begin(), out.end());
        return out;
    }
    Places places_of(const std::string& kind) { return places_of(engine::kinds().find(kind)); }
    void clear_monsters() {
        for (engine::Instance* m : rt().all_of(game::Enemigo::static_kind(), true))
            game::remove_monster_silently(static_cast<game::Enemigo&>(*m));
    }
    game::Chara0& p;
};

// One arena with its expected result. The member name is looked up as a kind, and pid is the index
// in global.puzzle that records the win.
struct Row {
    const char* member;
    int pid;
    // The pair fixes both the line and the direction of crossing. The library arena takes her from
    // x 800 to 500 past the controller's 600; the dunes take her from y 400 to 560 past its 480.
    std::pair<double, double> outside, inside;  // her place against the controller's line
    // In steps of 48 from the marker at (336, 240): the forest adds one to the right, the dunes
    // two to the left and the infernal arena one above.
    Places seals;
    std::vector<std::pair<const char*, Places>> wave;
};

// clang-format off
const std::vector<Row> kRows = {
    {"EscenaEneBiblio", 32, {800, 400}, {500, 400},
     {{336, 240}},
     {{"Braro", {{344, 336}, {472, 336}}}}},
    {"EscenaEneBosqueF", 59, {700, 400}, {500, 400},
     {{336, 240}, {384, 240}},
     {{"Deadfa", {{288, 432}, {672, 432}}}}},
    {"EscenaEneTorreE", 72, {700, 560}, {700, 400},
     {{336, 240}},
     {{"Deadfa", {{288, 432}, {480, 336}, {672, 432}}}, {"Braro2", {{480, 528}}},
      {"Gholest", {{504, 456}}}}},
    {"EscenaEneDunas", 174, {600, 400}, {600, 560},
     {{240, 240}, {288, 240}, {336, 240}},
     {{"Deadfa2", {{288, 528}, {672, 528}}}, {"Deadfa", {{480, 432}, {480, 624}}}}},
    {"EscenaEneInfernal", 179, {500, 480}, {700, 480},
     {{336, 192}, {336, 240}},
     {}},
};
// clang-format on

TEST_F(Arenas, EachRowClosesOnItsLineSealsAndSendsItsWave) {
    // All rows run one after another in the same room, so each must leave it as the next expects:
    // no arena, no seals, no marker and control given back.
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.member);
        global.ok = 1;
        viewer();
        p.x = r.outside.first;
        p.y = r.outside.second;
        EscenaEne& a = arena(r.member);
        EXPECT_EQ(a.pid, r.pid);
        // Ten frames on the near side show that the arena waits for the crossing and leaves her in
        // control until then.
        frames(10);
        EXPECT_EQ(a.paso, 0) << "not yet over its line";
        EXPECT_EQ(global.ok, 1);
        p.x = r.inside.first;
        p.y = r.inside.second;
        frames(1);
        EXPECT_EQ(a.paso, 1);
        EXPECT_EQ(global.ok, 0);
        // The arena advances through paso, and the checks follow it: seals by 6, wave by 11,
        // control back by 13. Waiting for a step instead of a frame keeps the test free of the
        // pauses in between.
        run_to(a, 6);
        EXPECT_EQ(places_of("Bloqueo"), r.seals);
        run_to(a, 11);
        for (const auto& [kind, at] : r.wave) {
            Places want = at;
            std::sort(want.begin(), want.end());
            // Only this kind itself: Braro2 is a Braro and Deadfa2 a Deadfa.
            Places got;
            // The place of birth is compared, not the present one, so a monster that has already
            // moved doesn't matter. The infernal row has no wave, so this loop is skipped for it.
            for (engine::Instance* i : rt().all_of(engine::kinds().find(kind), true))
                if (i->kind_name() == kind) got.emplace_back(i->xstart, i->ystart);
            std::sort(got.begin(), got.end());
            EXPECT_EQ(got, want) << kind;
        }
        EXPECT_EQ(global.ok, 0) << "the wave comes while the world is still held";
        run_to(a, 13);
        EXPECT_EQ(global.ok, 1) << "she fights with control";
        clear_monsters();
        // Taken beforehand, since the arena removes itself when the fight is won.
        const engine::InstanceId id = a.id();
        run_until([&] { return !rt().exists(id); });
        EXPECT_FALSE(rt().exists(id));
        EXPECT_EQ(global.puzzle[std::size_t(r.pid)], 1);
        EXPECT_EQ(rt().count<game::Bloqueo>(), 0) << "the seals burst";
        EXPECT_EQ(global.ok, 1);
        // A marker left behind would count as a second one in the next row, and the arena's ending
        // turns to a second marker where it finds one.
        rt().destroy_kind(testing_support::kind_or_plain("viewer"));
        frames(1);
    }
}

TEST_F(Arenas, AWonArenaIsGoneAtCreationWithTheRoomsBarriers) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.member);
        // The win has to be recorded before the arena is made, because it is read during creation:
        // arena and barrier are both gone with no frame run.
        global.puzzle[std::size_t(r.pid)] = 1;
        rt().create<game::Bloqueo>(336, 240);
        const engine::InstanceId id = arena(r.member).id();
        EXPECT_FALSE(rt().exists(id));
        EXPECT_EQ(rt().count<game::Bloqueo>(), 0);
    }
}

TEST_F(Arenas, TheLibraryFightEndsOnItsTwoChargersWhateverElseLives) {
    viewer();
    p.x = 500;
    p.y = 400;
    EscenaEne& a = arena("EscenaEneBiblio");
    run_to(a, 13);
    // Added after the wave has come, and of another kind than the two chargers, so it shows that
    // this arena doesn't wait for an empty room.
    game::Enemigo& other = monster(1200, 800);
    std::vector<engine::Instance*> braros = rt().all_of(engine::kinds().find("Braro"), true);
    ASSERT_EQ(braros.size(), 2u);
    game::remove_monster_silently(static_cast<game::Enemigo&>(*braros[0]));
    // With one charger removed the arena must stay at 13 for the whole wait; the removal of the
    // second is what ends the fight.
    frames(100);
    EXPECT_EQ(a.paso, 13) << "one charger still stands";
    game::remove_monster_silently(static_cast<game::Enemigo&>(*braros[1]));
    const engine::InstanceId id = a.id();
    run_until([&] { return !rt().exists(id); });
    EXPECT_EQ(global.puzzle[32], 1);
    EXPECT_TRUE(rt().exists(other.id()));
}

TEST_F(Arenas, TheEndLooksAtASecondMarkerWhereThereIsOne) {
    viewer();
    // The second marker is far from the first, so a camera following it can't be confused with one
    // that stayed at the seals.
    engine::Instance& second = viewer(1200, 720);
    p.x = 500;
    p.y = 400;
    EscenaEne& a = arena("EscenaEneBiblio");
    run_to(a, 13);
    clear_monsters();
    run_to(a, 16);
    EXPECT_EQ(rt().view().follow, second.id());
}

TEST_F(Arenas, TheInfernalArenaRaisesItsCandlesGhosts) {
    // The candles must be in the room before the arena, which takes over their timing. They stand
    // in for a wave, and so the infernal row of the table lists none.
    std::vector<VelaDePrueba*> velas{&rt().create<VelaDePrueba>(200, 600),
                                     &rt().create<VelaDePrueba>(800, 600)};
    viewer();
    p.x = 700;
    p.y = 480;
    EscenaEne& a = arena("EscenaEneInfernal");
    for (const VelaDePrueba* v : velas) EXPECT_EQ(v->auto_, 0) << "they wait for the arena";
    // At this step the candles are inactive and haven't been called. By step 11 they are active
    // again and have been called exactly once, while she is still without control.
    run_to(a, 9);
    for (const VelaDePrueba* v : velas) {
        EXPECT_FALSE(v->active()) << "frozen with the world";
        EXPECT_EQ(v->alzados, 0);
    }
    run_to(a, 11);
    EXPECT_EQ(rt().count<game::Clon>(), 0) << "no still picture left over the candles";
    for (const VelaDePrueba* v : velas) {
        EXPECT_TRUE(v->active());
        EXPECT_EQ(v->alzados, 1);
    }
    EXPECT_EQ(global.ok, 0);
}

// --- The gauntlet ----------------------------------------------------------------------------

class Gauntlet : public Arenas {
  protected:
    // She starts at y 700, below the line at 480. The room holds a watcher and two monsters of
    // different kinds, so the controller has to bring back kinds as well as places.
    Gauntlet() {
        p.x = 480;
        p.y = 700;
        watcher = &rt().create<game::Puz_Enemigos>(480, 100);
        watcher->pid = 133;
        rt().create_kind(engine::kinds().find("Braro"), 240, 240);
        monster(720, 288);
    }
    game::Puz_Enemigos* watcher;
};

TEST_F(Gauntlet, HoldsTheMonstersBackAndLetsThemLooseBehindTwoSeals) {
    // Recorded before the controller exists, since it empties the room in its first frames.
    const Places before = places_of(game::Enemigo::static_kind());
    auto& c = rt().create<game::CTRL_CastilloPi>(480, 480);
    const engine::InstanceId id = c.id();
    frames(2);
    EXPECT_EQ(c.set, 1);
    // The number comes from the watcher the controller removed, and it is handed on to the new
    // watcher later.
    EXPECT_EQ(c.puz, 133);
    EXPECT_EQ(c.n_enemigos, 2);
    EXPECT_EQ(game::monsters_left(), 0);
    EXPECT_EQ(rt().count<game::Puz_Enemigos>(), 0);
    EXPECT_EQ(global.monsterdeaths, 0) << "taken away, not killed";
    // With no monsters left, a remaining watcher would mark puzzle 133 as solved in this time.
    // That is why it has to go together with them.
    frames(30);
    EXPECT_EQ(global.puzzle[133], 0) << "no watcher to call the room cleared";
    const int sounds = plays(game::S_Ventana);
    // From y 700 to 470 she crosses the controller's 480, and one frame is enough for the seals,
    // the monsters and the new watcher to appear.
    p.y = 470;
    frames(1);
    EXPECT_FALSE(rt().exists(id));
    // Both seals lie 48 pixels below the controller, behind her: one in its own column and one a
    // cell to the right.
    EXPECT_EQ(places_of("Bloqueo"), (Places{{480, 528}, {528, 528}}));
    EXPECT_EQ(places_of(game::Enemigo::static_kind()), before);
    EXPECT_EQ(rt().count(engine::kinds().find("Braro")), 1);
    ASSERT_EQ(rt().count<game::Puz_Enemigos>(), 1);
    EXPECT_EQ(rt().find<game::Puz_Enemigos>()->pid, 133);
    // Measured as a difference, so sounds from before the crossing don't count; the two seals
    // share one sound.
    EXPECT_EQ(plays(game::S_Ventana) - sounds, 1);
    clear_monsters();
    run_until([] { return global.puzzle[133] == 1; }, 40);
    EXPECT_EQ(global.puzzle[133], 1) << "the new watcher opens the room";
}

TEST_F(Gauntlet, AClearedRoomKeepsNoController) {
    // The missing watcher is what tells the controller that the room is cleared. It has to be gone
    // before the controller is made, which then removes itself and leaves both monsters where they
    // are.
    rt().destroy(*watcher);
    frames(1);
    auto& c = rt().create<game::CTRL_CastilloPi>(480, 480);
    const engine::InstanceId id = c.id();
    frames(2);
    EXPECT_FALSE(rt().exists(id));
    EXPECT_EQ(game::monsters_left(), 2);
}

}  // namespace
