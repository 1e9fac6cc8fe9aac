// The load screen in a room between a title room and the game logo's room: the list and its
// bounds, the slide of a chosen card, a new game, the way back to the title, a continue that
// fails or succeeds as the loader reports, a deletion, the glory marker, and a phone's taps and
// orb rule.
#include "menus/menu_carga.hpp"

#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "platform/saved_games.hpp"
#include "state/game_state.hpp"
#include "state/sounds.hpp"
#include "state/state_fixture.hpp"
#include "state/system.hpp"

namespace {

using game::global;
using game::MenuCarga;
namespace key = engine::key;

// The tests tell the ways out of the screen apart by room: kTitle after exit or X, kLogo for a new
// game, kSaved as the room a successful load names.
constexpr int kTitle = 0, kLoad = 1, kLogo = 2, kSaved = 3;

// Runs the real screen with keys and frames in kLoad. The loader runs too, but load_report()
// replaces its result, so no test here needs a valid saved game on disk.
class LoadScreen : public testing_support::StateTest {
  protected:
    LoadScreen() {
        game::carga();
        global.st_lang = "en";
        testing_support::use_game_names(rt());
        for (int n : {kTitle, kLoad, kLogo, kSaved}) add_room(n);
        engine::RoomDef logo = *rt().room_def(kLogo);
        logo.name = "RLogoFin";
        rt().add_room(logo);
        rt().start(kLoad);
    }
    // Creates the screen, fills in the headers of slots 1 and 2 and waits until ok is 1, when it
    // takes input. Slot 0 stays empty, which the new game test relies on. The wait is an EXPECT
    // because an ASSERT cannot return from a function that gives back a reference.
    MenuCarga& open() {
        MenuCarga& m = rt().create<MenuCarga>(0, 0);
        // Slot 1 and 2 hold games, as their headers would say.
        for (int j : {1, 2}) {
            m.campos.cabe[j] = 1;
            m.campos.cabe_lugar[j] = "Hills";
            m.campos.cabe_hp[j] = 9;
        }
        EXPECT_TRUE(run_until([&] { return m.ok == 1; }));
        return m;
    }
    // Steps one frame at a time until done() holds or the limit is used up, and returns the final
    // state of the condition.
    template <class F>
    bool run_until(F done, int limit = 300) {
        for (int i = 0; i < limit && !done(); ++i) frames(1);
        return done();
    }
    // The key is down for exactly one frame. Its release is seen by whatever frame the caller runs
    // next.
    void press(int k) {
        rt().input().key_down(k);
        frames(1);
        rt().input().key_up(k);
    }
    // The cursor on slot j and Z, then the options once the card has slid.
    void choose(MenuCarga& m, int j) {
        while (m.sel < j) press(key::down);
        // The loop above only moves down, so the cursor has to be on slot j or higher up. Z sets
        // ok to 0 until the card has slid, hence the wait. A failed ASSERT leaves this helper, not
        // the test that called it.
        press(key::z);
        ASSERT_TRUE(run_until([&] { return m.ok == 1; }));
    }
    // Waits for the loader's report and makes it the given one, as the loader writes it.
    void load_report(MenuCarga& m, double loado, double room) {
        // The moment to step in is after the loader is gone and while the kInforme alarm still
        // runs. Values written sooner could be overwritten by the loader, and later ones would
        // miss the alarm.
        ASSERT_TRUE(run_until([&] {
            return !rt().exists_kind(game::GameLoader::static_kind()) &&
                   m.alarm[MenuCarga::kInforme] > 0;
        }));
        m.loado = loado;
        m.room_carga = room;
        ASSERT_TRUE(run_until([&] { return m.ok == 1; }));
    }
};

TEST_F(LoadScreen, TheListMovesBetweenSlotZeroAndExitWithoutWrapping) {
    MenuCarga& m = open();
    EXPECT_EQ(global.checkpoint, 0);
    press(key::up);
    EXPECT_EQ(m.sel, 0);
    for (int i = 0; i < 4; ++i) press(key::down);
    EXPECT_EQ(m.sel, MenuCarga::kSalir);
    press(key::up);
    EXPECT_EQ(m.sel, 2);
    // One click for each real move: three of the four downs (0 to 1, 1 to 2, 2 to exit) and the
    // one up. The first up at slot 0 and the fourth down at exit are silent.
    EXPECT_EQ(plays(game::S_Click), 4);
}

TEST_F(LoadScreen, TheChosenCardSlidesToTheMiddleRowBeforeInputOpens) {
    struct Case {
        int slot, frames;
    };
    // Slot 1 already stands in the middle row, so its wait is one frame; slots 0 and 2 are equally
    // far from it and take 16. The count includes the frame of the key press: for slot 0, ok is
    // still 0 after 16 frames and 1 after the 17th.
    for (const Case c : {Case{0, 16}, Case{1, 1}, Case{2, 16}}) {
        SCOPED_TRACE(c.slot);
        MenuCarga& m = open();
        // Slot 0 needs a game here, since Z on an empty slot would start a new game instead of
        // showing the options.
        m.campos.cabe[0] = 1;
        while (m.sel < c.slot) press(key::down);
        rt().input().key_down(key::z);
        frames(1);
        rt().input().key_up(key::z);
        EXPECT_EQ(m.paso, MenuCarga::kOpciones);
        EXPECT_EQ(m.selop, MenuCarga::kContinuar);
        frames(c.frames - 1);
        EXPECT_EQ(m.ok, 0);
        frames(1);
        EXPECT_EQ(m.ok, 1);
        EXPECT_EQ(m.psy, 100);
        rt().destroy(m);
        frames(1);
    }
}

TEST_F(LoadScreen, AnEmptySlotStartsANewGameInTheGameLogoRoom) {
    // Set to 1 so that the check after open() proves that opening the screen clears it.
    global.modopain = 1;
    MenuCarga& m = open();
    EXPECT_EQ(global.modopain, 0);
    press(key::z);
    EXPECT_EQ(m.paso, MenuCarga::kSaliendo);
    // With the frame of the key press, the room is still the same after 39 frames and has changed
    // by the 42nd.
    frames(38);
    EXPECT_EQ(rt().room(), kLoad);
    frames(3);
    EXPECT_EQ(rt().room_info().name, "RLogoFin");
    EXPECT_EQ(global.memoria, 0);
}

TEST_F(LoadScreen, ExitAndXGoBackToTheTitle) {
    for (bool by_x : {false, true}) {
        rt().goto_room(kLoad);
        frames(1);
        open();
        if (by_x) {
            press(key::x);
        } else {
            // Three downs take the cursor from slot 0 over 1 and 2 to exit.
            for (int i = 0; i < 3; ++i) press(key::down);
            press(key::z);
        }
        ASSERT_TRUE(run_until([&] { return rt().room() == kTitle; }, 45));
    }
}

TEST_F(LoadScreen, AGameThatCannotBeReadMarksItsCardAndResetsTheState) {
    MenuCarga& m = open();
    choose(m, 1);
    press(key::z);
    EXPECT_EQ(m.paso, MenuCarga::kCargando);
    // Any value other than 15 would do: the check at the end has to see it replaced.
    global.HP = 3;  // what a rejected record may have left
    for (int k : {key::x, key::c, key::escape, key::enter}) press(k);
    EXPECT_EQ(m.paso, MenuCarga::kCargando) << "only the report goes on";
    load_report(m, 0, -1);
    EXPECT_EQ(m.paso, MenuCarga::kLista);
    // The slot still counts as used, so the damaged card stays in the list instead of looking like
    // a free slot.
    EXPECT_EQ(m.campos.cabe[1], 1);
    EXPECT_EQ(m.campos.cabe_lugar[1], "Damaged file");
    EXPECT_EQ(m.campos.cabe_hp[1], 0);
    EXPECT_EQ(m.campos.cabe_gameprogress[1], "0%");
    // The report was 0, so the 1 shows that the screen sets the field back after handling a
    // failure.
    EXPECT_EQ(m.loado, 1);
    EXPECT_EQ(global.HP, 15) << "a new game's state";
    EXPECT_EQ(plays(game::S_Error), 1);
}

TEST_F(LoadScreen, ALoadedGameWaitsForZAndLeavesForItsRoom) {
    MenuCarga& m = open();
    choose(m, 2);
    press(key::z);
    load_report(m, 1, kSaved);
    // The step does not change on success: input is open again, but the screen stays in kCargando
    // until Z, and the other four keys do nothing.
    EXPECT_EQ(m.paso, MenuCarga::kCargando);
    EXPECT_EQ(global.memoria, 2);
    EXPECT_EQ(plays(game::S_Barrera), 1);
    for (int k : {key::x, key::c, key::escape, key::enter}) press(k);
    EXPECT_EQ(m.paso, MenuCarga::kCargando);
    press(key::z);
    EXPECT_TRUE(run_until([&] { return rt().room() == kSaved; }, 45));
}

TEST_F(LoadScreen, DeletingAsksFirstAndShowsTheSlotEmptyAfterwards) {
    MenuCarga& m = open();
    choose(m, 1);
    // From continue, left and then down lands on delete. X in the question puts the cursor back on
    // continue, so the same path is walked again below.
    press(key::left);
    press(key::down);
    EXPECT_EQ(m.selop, MenuCarga::kBorrar);
    press(key::z);
    EXPECT_EQ(m.paso, MenuCarga::kConfirmar);
    EXPECT_EQ(m.selop, MenuCarga::kNo);
    press(key::x);
    EXPECT_EQ(m.paso, MenuCarga::kOpciones);
    EXPECT_EQ(m.selop, MenuCarga::kContinuar);
    ASSERT_TRUE(run_until([&] { return m.ok == 1; }));
    press(key::left);
    press(key::down);
    press(key::z);
    // The question opens on no; right moves to the other answer, and Z then starts the deletion.
    press(key::right);
    press(key::z);
    EXPECT_EQ(m.paso, MenuCarga::kBorrando);
    // With the frame of Z, input is still closed after 121 frames and has to open within the next
    // ten.
    frames(120);
    EXPECT_EQ(m.ok, 0) << "the deletion takes its time";
    EXPECT_EQ(m.b_lugar, "Hills") << "the card as it was shows meanwhile";
    ASSERT_TRUE(run_until([&] { return m.ok == 1; }, 10));
    EXPECT_EQ(m.campos.cabe[1], 0);
    EXPECT_EQ(plays(game::S_Barrera), 1);
    // The result is left with Z alone; X keeps the step as it is.
    press(key::x);
    EXPECT_EQ(m.paso, MenuCarga::kBorrando);
    press(key::z);
    EXPECT_EQ(m.paso, MenuCarga::kLista);
}

TEST_F(LoadScreen, TheGloryMarkerTurnsTheBackdropButNotTheMode) {
    ASSERT_TRUE(files().make_dir("tarnosys"));
    // The marker has to exist before open(), and its one line is empty. The background layer
    // pushed next gives the screen an entry 0 whose image it can change.
    ASSERT_TRUE(files().write_lines("tarnosys/mpd", {""}));
    rt().room_info().backgrounds.push_back(engine::BackgroundLayer{});
    global.modopain = 1;
    open();
    EXPECT_EQ(global.enablepain, 1);
    EXPECT_EQ(global.modopain, 0);
    EXPECT_EQ(rt().room_info().backgrounds[0].image, rt().backgrounds().number_of("bg_carga_pain"));
}

TEST_F(LoadScreen, OnAPhoneATapActsAsZAndTheOrbsOfSlotZeroMoveOver) {
    game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
    global.bt_gamepad = -2;
    struct Orbs {
        double s0, s1, want0, want1;
    };
    // Slot 0's value moves to slot 1 and leaves 0 behind: 3 and 5 become 0 and 3, and the 5 is
    // lost. Nothing moves when slot 0 holds 0 or slot 1 holds -1.
    for (const Orbs o : {Orbs{3, 5, 0, 3}, Orbs{0, 5, 0, 5}, Orbs{3, -1, 3, -1}}) {
        global.ataque_s[0] = o.s0;
        global.ataque_s[1] = o.s1;
        MenuCarga::orbes_de_movil();
        EXPECT_EQ(global.ataque_s[0], o.want0);
        EXPECT_EQ(global.ataque_s[1], o.want1);
    }
    // The same 3 and 5 that moved above stay where they are once a pad is chosen.
    global.bt_gamepad = 1;  // a hardware pad
    global.ataque_s[0] = 3;
    global.ataque_s[1] = 5;
    MenuCarga::orbes_de_movil();
    EXPECT_EQ(global.ataque_s[0], 3);

    global.bt_gamepad = -2;
    MenuCarga& m = open();
    ASSERT_EQ(m.boton, 1);
    // The tap moves the cursor to slot 1 within its own frame; the action of Z follows up to 11
    // frames later.
    rt().input().touch(0, true, 200, 230);
    frames(1);
    rt().input().touch(0, false, 200, 230);
    EXPECT_EQ(m.sel, 1);
    EXPECT_TRUE(run_until([&] { return m.paso == MenuCarga::kOpciones; }, 11));
    ASSERT_TRUE(run_until([&] { return m.ok == 1; }));
    rt().input().touch(0, true, 300, 400);  // the delete button
    frames(1);
    rt().input().touch(0, false, 300, 400);
    EXPECT_EQ(m.selop, MenuCarga::kContinuar) << "(300, 400) is no area of state 1";
    // A tap at this place moves the cursor to delete at once, and the question opens a few frames
    // later.
    rt().input().touch(0, true, 100, 400);
    frames(1);
    rt().input().touch(0, false, 100, 400);
    EXPECT_EQ(m.selop, MenuCarga::kBorrar);
    EXPECT_TRUE(run_until([&] { return m.paso == MenuCarga::kConfirmar; }, 11));
}

}  // namespace
