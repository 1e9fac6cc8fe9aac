// The game-over chain over a room with the player and the room controller: the death hands over
// to MenuNoHP and the screen SinHP; continuing puts her at the respawn point with part of her
// points and all she gained, ending goes back to the first room and writes nothing, and no key
// but Up, Down and Z (or a phone's tap) acts on the screen.
#include "menus/sin_hp.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/keys.hpp"
#include "menus/menu_nohp.hpp"
#include "menus/menu_pausa.hpp"
#include "player/damage.hpp"
#include "state/sounds.hpp"
#include "state/system.hpp"
#include "state/texts.hpp"
#include "world/examine_fixture.hpp"

namespace {

using game::global;
using game::SinHP;
namespace key = engine::key;

// Both differ from room 0, where the tests start, so the room number alone tells whether the
// screen continued, ended or did nothing yet.
constexpr int kRespawnRoom = 7, kFirstRoom = 9;

class GameOver : public testing_support::ExamineTest {
  protected:
    // Sets up all that both ways out need: the texts, the room to respawn in with its saved
    // position, and RINIT for the ending.
    GameOver() {
        global.st_lang = "en";
        game::systext_load(std::filesystem::path(ORVANE_SOURCE_DIR) / "Lang");
        add_room(kRespawnRoom, 960, 480);
        engine::RoomDef first;
        first.number = kFirstRoom;
        first.name = "RINIT";
        first.width = first.height = 480;
        rt().add_room(std::move(first));
        global.savedroom = kRespawnRoom;
        global.savedX = 96;
        global.savedY = 144;
        global.musica = 1;
    }
    ~GameOver() override { game::stop_pretending_system(); }

    SinHP* screen() { return rt().find<SinHP>(); }
    // The hand-over as the controller makes it, and its screen once it takes input.
    SinHP& open() {
        // Starts at the hand-over without a death, so HP and the dead flag are whatever the test
        // has set. Clearing the log leaves only sounds made after the screen takes input.
        rt().create<game::MenuNoHP>(0, 0);
        EXPECT_TRUE(run_until([&] { return screen() && screen()->ok == 1; }));
        rt().audio().clear_log();
        return *screen();
    }
    // Returns void because ASSERT_TRUE may only be used in such functions. The limit of 120 frames
    // leaves ample time for either fade.
    void leave_for(int room) {
        ASSERT_TRUE(run_until([&] { return rt().room() == room; }, 120));
    }
    int files_in_save_area() const {
        int n = 0;
        // The save area has to exist already, since the iterator throws on a missing directory.
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir_))
            n += e.is_regular_file() ? 1 : 0;
        return n;
    }
};

TEST_F(GameOver, TheDeathHandsOverToTheScreenOverTheFrozenWorld) {
    const double deaths = global.nmuertes;
    // Taking all her points goes through the real death, unlike open(), so the whole chain up to
    // the screen is covered.
    game::quitar_vida(global.HP);
    EXPECT_EQ(global.nmuertes, deaths + 1);
    ASSERT_TRUE(run_until([&] { return screen() != nullptr; }, 130));
    EXPECT_EQ(rt().count<game::MenuNoHP>(), 0) << "the hand-over goes within its creation";
    EXPECT_EQ(global._music, game::M_Derrota);
    EXPECT_EQ(plays(game::S_Ventana), 1);
    EXPECT_EQ(ctrl().b, 0) << "the display goes at once";
    EXPECT_EQ(global.ok, 0);
    EXPECT_EQ(screen()->ok, 0) << "no input while it fades in";
    EXPECT_TRUE(run_until([&] { return screen()->ok == 1; }, 20));
    EXPECT_EQ(screen()->a, 1);
}

TEST_F(GameOver, ContinuingGivesPartOfHerPointsAtTheRespawnPointAndKeepsTheRest) {
    struct Case {
        double max_hp, mp, max_mp;
        double hp_after, mp_after;
    };
    // clang-format off
    const Case cases[] = {
        {15, 0,  0,   10, 0},   // 8 is below the floor of 10; no magic yet stays none
        {40, 50, 60,  20, 50},  // magic above the floor is kept
        {15, 3,  30,  10, 18},
        {15, 3,  10,  10, 10},  // the floor of 15 stops at her maximum
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "maxHP " << c.max_hp << ", MP " << c.mp << "/" << c.max_mp);
        // The previous round ended in the respawn room; the frame lets the change back to room 0
        // happen before the values are set.
        rt().goto_room(0);
        frames(1);
        global.HP = 0;
        global.maxHP = c.max_hp;
        global.MP = c.mp;
        global.maxMP = c.max_mp;
        // Coins, chest and deaths have to come through unchanged, while the place and position set
        // after them must be replaced by the saved ones.
        global.monedas = 777;
        global.cofre[5] = 1;
        global.nmuertes = 3;
        global.lugar = -6;
        global.X = global.Y = 500;
        open();
        press_z();
        EXPECT_EQ(plays(game::S_Aceptar), 1);
        EXPECT_EQ(screen()->ok, 0);
        EXPECT_EQ(rt().room(), 0) << "the screen fades out first";
        leave_for(kRespawnRoom);
        EXPECT_EQ(global.HP, c.hp_after);
        EXPECT_EQ(global.MP, c.mp_after);
        EXPECT_EQ(global.X, 96);
        EXPECT_EQ(global.Y, 144);
        EXPECT_EQ(global.lugar, -1) << "the respawn room's place shows its banner again";
        EXPECT_EQ(global.monedas, 777);
        EXPECT_EQ(global.cofre[5], 1);
        EXPECT_EQ(global.nmuertes, 3);
    }
}

TEST_F(GameOver, NoKeyButUpDownAndZActs) {
    global.HP = 0;
    global.muerto = 1;
    SinHP& s = open();
    // Esc is among these keys, so this also shows that the pause cannot open over the game-over
    // screen.
    for (int k : {key::x, key::c, key::escape, key::enter, key::left, key::right}) press(k);
    EXPECT_EQ(s.paso, SinHP::kPrincipal);
    EXPECT_EQ(s.sel, SinHP::kArriba);
    EXPECT_EQ(rt().count<game::MenuPausa>(), 0);
    EXPECT_TRUE(sounds_played().empty());
    // Longer than the 40 frames of the ending's cover, so a choice wrongly started by one of those
    // keys would have changed the room by now.
    frames(60);
    EXPECT_EQ(rt().room(), 0);
    press(key::down);
    press(key::down);
    EXPECT_EQ(s.sel, SinHP::kAbajo);
    EXPECT_EQ(plays(game::S_Click), 1) << "a move that moves nothing is silent";
}

TEST_F(GameOver, EndingAsksFirstAndCancelComesBackOnContinue) {
    SinHP& s = open();
    press(key::down);
    press_z();
    EXPECT_EQ(s.paso, SinHP::kConfirmacion);
    EXPECT_EQ(s.sel, SinHP::kArriba) << "the confirmation opens on cancel";
    // Z on the marked "cancel": it returns to the main choice with the upper option marked and not
    // the one she came from. Both presses play the accept sound.
    press_z();
    EXPECT_EQ(s.paso, SinHP::kPrincipal);
    EXPECT_EQ(s.sel, SinHP::kArriba);
    EXPECT_EQ(plays(game::S_Aceptar), 2);
}

TEST_F(GameOver, EndingGoesToTheFirstRoomAndWritesNothing) {
    const int files = files_in_save_area();
    // Serves as a marker: continuing would have raised it to 10 or more, so 0 in the first room
    // shows that nothing was restored on the way.
    global.HP = 0;
    SinHP& s = open();
    press(key::down);
    press_z();
    // The confirmation opens on cancel, so Down is needed a second time before Z can end the game.
    press(key::down);
    press_z();
    EXPECT_EQ(plays(game::S_Barrera), 1);
    EXPECT_EQ(s.ok, 0);
    // Ten frames short of the full cover, so the room has not changed although the choice is made.
    frames(30);
    EXPECT_EQ(rt().room(), 0) << "the dark grey cover takes 40 frames";
    EXPECT_GT(s.b, 0.5);
    leave_for(kFirstRoom);
    EXPECT_EQ(files_in_save_area(), files);
    EXPECT_EQ(global.HP, 0) << "the start-up chain, not the screen, resets the game";
}

TEST_F(GameOver, OnAPhoneATapMarksAnOptionAndActsAsZTenFramesLater) {
    game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
    global.bt_gamepad = -2;
    SinHP& s = open();
    ASSERT_EQ(s.boton, 1);
    const double mid = rt().view().width / 2;
    // Costs one frame; the release is seen in the next frame the test runs.
    auto tap = [&](double x, double y) {
        rt().input().touch(0, true, x, y);
        frames(1);
        rt().input().touch(0, false, x, y);
    };
    // Same height as the next tap but 50 pixels further right, so the option's edge lies between
    // the two and a miss marks nothing.
    tap(mid + 200, 330);  // beside the lower option
    EXPECT_EQ(s.sel, SinHP::kArriba);
    tap(mid + 150, 330);
    EXPECT_EQ(s.sel, SinHP::kAbajo);
    // The tap marks the option at once, but its Z has to wait: not yet after 7 more frames, and
    // then within the next 4.
    frames(7);
    EXPECT_EQ(s.paso, SinHP::kPrincipal);
    EXPECT_TRUE(run_until([&] { return s.paso == SinHP::kConfirmacion; }, 4));
}

}  // namespace
