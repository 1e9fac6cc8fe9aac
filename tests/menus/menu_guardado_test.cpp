// The save screen over a room with the player and the room controller: the list, the overwrite
// question, the save's three results as the saver reports them, the keys it refuses while it
// saves, the respawn point and the header cache it leaves alone or changes, and its close.
#include "menus/menu_guardado.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/input/keys.hpp"
#include "platform/saved_games.hpp"
#include "state/sounds.hpp"
#include "state/system.hpp"
#include "state/texts.hpp"
#include "world/examine_fixture.hpp"

namespace {

using game::global;
using game::MenuGuardado;
namespace key = engine::key;

// Opens the save screen over a room with a live player, so the freeze and its end can be checked
// on global.ok and the hero. The real saver runs and writes files; report() then replaces only the
// result that the screen reads.
class SaveScreen : public testing_support::ExamineTest {
  protected:
    SaveScreen() {
        global.st_lang = "en";
        game::systext_load(std::filesystem::path(ORVANE_SOURCE_DIR) / "Lang");
        global.X = 500;
        global.Y = 300;
        // The respawn point (room 7, 11, 11) differs from the player's position (500, 300) on
        // purpose, so a test can tell whether it moved.
        global.savedroom = 7;
        global.savedX = global.savedY = 11;
        game::CamposCabecera none;
        game::carga_cabeceras_cached(none);  // sizes the cache
    }
    // Slot j as a used slot of the header cache, at place text `lugar`.
    void cache_used(int j, const std::string& lugar) {
        global.cached_cabe[j] = 1;
        global.cached_cabe_hp[j] = 4;
        global.cached_cabe_lugar[j] = lugar;
    }
    // Waits until ok is 1, since the screen takes no choice before that. The cursor starts on the
    // slot in global.memoria, so a test picks its slot by setting that first.
    MenuGuardado& open() {
        MenuGuardado& m = rt().create<MenuGuardado>(0, 0);
        EXPECT_TRUE(run_until([&] { return m.ok == 1; }));
        return m;
    }
    // Gives null once the screen has closed, which is how the tests see the close.
    MenuGuardado* screen() { return rt().find<MenuGuardado>(); }
    // Waits for the saver's report, then makes it the given one, as the saver writes it.
    void report(MenuGuardado& m, double errsv, double errxb) {
        // The saver must be gone and the kInforme alarm still running. Earlier, the saver could
        // overwrite the values set here; later, the screen would already have read its own.
        ASSERT_TRUE(run_until([&] {
            return !rt().exists_kind(game::GameSaver::static_kind()) &&
                   m.alarm[MenuGuardado::kInforme] > 0;
        }));
        // errsv 0 is a successful save. With errsv at 1, errxb tells the console storage error (1)
        // from other failures (0).
        m.errsv = errsv;
        m.errxb = errxb;
        ASSERT_TRUE(run_until([&] { return m.ok == 1; }));
    }
};

TEST_F(SaveScreen, OpensFrozenOnTheLastSlotAndMovesWithoutWrapping) {
    global.memoria = 2;
    MenuGuardado& m = open();
    EXPECT_EQ(global.ok, 0);
    EXPECT_EQ(m.sel, 2);
    press(key::down);
    EXPECT_EQ(m.sel, MenuGuardado::kCancelar);
    press(key::down);
    EXPECT_EQ(m.sel, MenuGuardado::kCancelar);
    for (int i = 0; i < 4; ++i) press(key::up);
    EXPECT_EQ(m.sel, 0);
    // The first down clicks and the second is silent; of the four ups, three move (cancel to 2, 1
    // and 0) and the last is silent, which makes four.
    EXPECT_EQ(plays(game::S_Click), 4) << "a move that moves nothing is silent";
}

TEST_F(SaveScreen, AnEmptySlotSavesAtOnceAndShowsTheNewCard) {
    global.HP = 12;
    // One past the highest count the card can show, so it reads 999+.
    global.nmuertes = 1000;
    // 362100 seconds. The card shows hours and minutes, and the hours may run to three digits:
    // 100:35.
    global.tiempo_jugado = 100 * 3600 + 35 * 60;
    MenuGuardado& m = open();
    press_z();
    EXPECT_EQ(m.paso, MenuGuardado::kGuardando) << "no question for an empty slot";
    EXPECT_EQ(m.psy, 100) << "the card stands in the middle row";
    EXPECT_EQ(m.campos.cabe[0], 0) << "still the empty card while it saves";
    report(m, 0, 0);
    EXPECT_EQ(m.campos.cabe[0], 1);
    EXPECT_EQ(m.campos.cabe_hp[0], 12);
    EXPECT_EQ(m.campos.cabe_muertes[0], "999+");
    EXPECT_EQ(m.campos.cabe_tiempo[0], "100:35");
    EXPECT_EQ(global.cached_cabe[0], 1) << "later screens show it from the cache";
    EXPECT_EQ(plays(game::S_Barrera), 1);
    EXPECT_EQ(global.savedroom, 7) << "only an overwrite moves the respawn point";
    EXPECT_EQ(global.memoria, 0);
    // The result stays until Z, which closes the whole screen and gives control back to the
    // player.
    press_z();
    EXPECT_TRUE(run_until([&] { return screen() == nullptr; }));
    EXPECT_EQ(global.ok, 1);
    EXPECT_TRUE(hero().active());
}

TEST_F(SaveScreen, NoKeyButZGoesOnWhileSavingOrOnTheResult) {
    MenuGuardado& m = open();
    press_z();
    for (int k : {key::x, key::c, key::escape, key::enter}) press(k);
    EXPECT_EQ(m.paso, MenuGuardado::kGuardando);
    report(m, 0, 0);
    // Input is open again after the report, so these keys are refused by the step itself and not
    // by a closed ok.
    for (int k : {key::x, key::c, key::escape, key::enter}) {
        press(k);
        EXPECT_EQ(m.paso, MenuGuardado::kGuardando) << k;
    }
    EXPECT_EQ(plays(game::S_Cancelar), 0);
}

TEST_F(SaveScreen, CancellingTheOverwriteLeavesFilesCacheAndRespawnPoint) {
    // A real game in slot 1 first, written by the saver itself.
    global.memoria = 1;
    rt().create<game::GameSaver>(0, 0);
    ASSERT_TRUE(run_until([&] { return !rt().exists_kind(game::GameSaver::static_kind()); }));
    // Joins the six files of slot 1, whose folder is slot2, into one string for comparing. A file
    // that cannot be read adds "-|", which the check below looks for.
    auto slot_files = [&] {
        std::string all;
        for (const char* name :
             {"data", "dm", "header", "data_backup", "dm_backup", "header_backup"})
            all += rt().files().read_file(std::string("saved/slot2/") + name).value_or("-") + '|';
        return all;
    };
    const std::string before = slot_files();
    ASSERT_EQ(before.find("-|"), std::string::npos)
        << "the slot was written: " << before.substr(0, 200);
    cache_used(1, "Hills");
    // Without a difference in the live game, an unwanted save might write the same bytes and go
    // unnoticed.
    global.monedas += 7;  // the live game now differs from the saved one
    MenuGuardado& m = open();
    press_z();
    EXPECT_EQ(m.paso, MenuGuardado::kSobrescribir);
    EXPECT_EQ(m.selop, MenuGuardado::kNo) << "cancel comes first";
    frames(1);
    // The first X only leaves the question for the list; the second one, below, closes the screen.
    press(key::x);
    EXPECT_EQ(m.paso, MenuGuardado::kLista);
    EXPECT_TRUE(run_until([&] { return m.ok == 1; }));
    press(key::x);
    EXPECT_TRUE(run_until([&] { return screen() == nullptr; }));
    EXPECT_EQ(global.cached_cabe_lugar[1], "Hills");
    EXPECT_EQ(global.cached_cabe_hp[1], 4);
    EXPECT_EQ(global.savedroom, 7);
    EXPECT_EQ(global.savedX, 11);
    EXPECT_EQ(global.ok, 1);
    EXPECT_EQ(plays(game::S_Cancelar), 1);
    // A few more frames, so a save started late would also show in the files.
    frames(5);
    EXPECT_EQ(slot_files(), before) << "nothing was written";
}

// One way for a save to fail. Both cases set errsv; errxb decides whether the card keeps its place
// text or shows the error in it.
struct Failure {
    const char* what;
    double errsv, errxb;
    const char* card_place;  // the card and the cache afterwards
};

TEST_F(SaveScreen, AFailedOverwriteStillMovesTheRespawnPointAndZGoesBackToTheList) {
    for (const Failure& f : {Failure{"other failure", 1, 0, "Hills"},
                             Failure{"console storage error", 1, 1, "ERROR!!"}}) {
        SCOPED_TRACE(f.what);
        // The first pass leaves the cache, the respawn room and the sound log changed, so each
        // pass sets them again. Otherwise the second could pass or fail on leftovers.
        cache_used(0, "Hills");
        global.savedroom = 7;
        rt().audio().clear_log();
        MenuGuardado& m = open();
        press_z();
        ASSERT_TRUE(run_until([&] { return m.ok == 1; }));
        // The question opens on no, so right is needed before Z confirms.
        press(key::right);
        press_z();
        // Checked before the report: the respawn point moves when the overwrite is confirmed,
        // whatever the save's result turns out to be.
        EXPECT_EQ(global.savedroom, rt().room());
        EXPECT_EQ(global.savedX, 500);
        EXPECT_EQ(global.savedY, 300);
        report(m, f.errsv, f.errxb);
        EXPECT_EQ(m.campos.cabe_lugar[0], f.card_place);
        EXPECT_EQ(global.cached_cabe_lugar[0], f.card_place);
        EXPECT_EQ(m.campos.cabe_hp[0], 4) << "the old card's values stay";
        EXPECT_EQ(plays(game::S_Error), 1);
        EXPECT_EQ(plays(game::S_Barrera), 0);
        press_z();
        EXPECT_EQ(m.paso, MenuGuardado::kLista) << "another slot can be tried";
        EXPECT_EQ(global.savedroom, rt().room());
        rt().destroy(m);
        frames(1);
    }
}

TEST_F(SaveScreen, ATapOnAPhoneChoosesAndActsTenFramesLater) {
    game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
    global.bt_gamepad = -2;
    cache_used(2, "Hills");
    MenuGuardado& m = open();
    EXPECT_EQ(m.boton, 1);
    auto tap = [&](double px, double py) {
        rt().input().touch(0, true, px, py);
        frames(1);
        rt().input().touch(0, false, px, py);
        frames(1);
    };
    tap(20, 20);
    EXPECT_EQ(m.target_pressed, 0) << "outside every area";
    tap(200, 330);
    EXPECT_EQ(m.sel, 2);
    EXPECT_EQ(m.target_pressed, 1);
    // The tap itself took two frames, so this makes nine with the list still showing. The question
    // has to open within three more.
    frames(7);
    EXPECT_EQ(m.paso, MenuGuardado::kLista);
    EXPECT_TRUE(run_until([&] { return m.paso == MenuGuardado::kSobrescribir; }, 3));
    // Every check above is an EXPECT, so a failed one does not skip this line and leave the phone
    // in force.
    game::stop_pretending_system();
}

}  // namespace
