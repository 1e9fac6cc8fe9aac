// The title screen in the game's own rooms: its fade-in, the input choice, the main menu's rows
// and screens, the way to the load screen and out of the game, the backdrop, and the settings
// screen's volumes, language, presets, leaving, and the joystick mapping's swap rule.
#include "menus/menu_inicial.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/audio/sound_buffer.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/files.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "engine/runtime_fixture.hpp"
#include "platform/buttons.hpp"
#include "platform/gamepad_maper.hpp"
#include "rooms/room_catalogue.hpp"
#include "state/game_state.hpp"
#include "state/gamepad_maps.hpp"
#include "state/global.hpp"
#include "state/sounds.hpp"
#include "state/state_fixture.hpp"
#include "state/system.hpp"

namespace {

using game::global;
using game::Menu_inicial;
namespace key = engine::key;
namespace b = game::pad_button;

// Stands in for the system joystick: a test puts button numbers into `down` and they stay held
// until it takes them out, however many frames run. The axes rest at 0 so no direction is ever
// given by the stick. The ten buttons are the count the mapping screen is expected to show in
// `nbt`.
struct FakeJoystick : game::LegacyJoystick {
    bool here = true;
    std::vector<int> down;
    bool present() const override { return here; }
    double x() const override { return 0; }
    double y() const override { return 0; }
    bool button(int n) const override { return std::count(down.begin(), down.end(), n) > 0; }
    int button_count() const override { return 10; }
};

// Builds a fresh game for each test but leaves the room unstarted, so a test can still change the
// globals, pads, sounds or pretended system that the title reads as it starts. Tests then call
// start(), or to_settings(), which calls it.
class Title : public testing_support::RuntimeTest {
  protected:
    Title() {
        global = game::Global{};
        game::inic_globals();
        game::install_rooms(rt());
        testing_support::use_game_names(rt());
        rt().files().make_dir("config");
        rt().files().make_dir("gamepad");
    }
    ~Title() override {
        // The joystick pointer, the pretended system and `global` live outside the fixture, so
        // they are put back here. Otherwise the next test would start with this one's system, or
        // with a pointer to a joystick that is gone.
        game::set_legacy_joystick(nullptr);
        game::stop_pretending_system();
        global = game::Global{};
    }
    int room(const char* name) { return rt().room_number(name); }
    void start() { rt().start(room("Portada")); }
    // Looked up again on each call rather than kept by the tests, because leaving the input choice
    // starts the room again and a reference held from before would point at the old title.
    Menu_inicial& t() {
        Menu_inicial* m = rt().find<Menu_inicial>();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    // Runs frames until the title takes keys; false when it does not within `limit`.
    bool until_open(int limit = 200) {
        // The check comes before the frame, so a title that is already open costs no frame. find()
        // is asked first because t() records a test failure when there is no title. The fade-in
        // opens input at frame 119, well within the default limit.
        for (int n = 0; n < limit; ++n) {
            if (rt().find<Menu_inicial>() && t().ok == 1) return true;
            rt().frame();
        }
        return false;
    }
    // The key down for one frame, let go in the next.
    void tap(int k) {
        // Each tap runs two frames, which matters to tests that count them: where a single frame
        // decides the result they call key_down and frames(1) themselves.
        rt().input().key_down(k);
        rt().frame();
        rt().input().key_up(k);
        rt().frame();
    }
    void press_open(int k) {
        // For keys that change the screen, since input stays closed for some frames afterwards and
        // a key sent too early is lost. A failed ASSERT here leaves only this helper, not the
        // test, so callers check `paso` themselves.
        tap(k);
        ASSERT_TRUE(until_open());
    }
    int plays(int n) {
        // The space after the number keeps sound 1 from also matching 10 or 12. The count covers
        // everything since the log was last cleared.
        const std::string head = "play " + std::to_string(n) + " ";
        const auto& log = rt().audio().log();
        return int(std::count_if(log.begin(), log.end(),
                                 [&](const std::string& l) { return l.rfind(head, 0) == 0; }));
    }
    // The title on its settings screen with the row `fila` selected.
    void to_settings(int fila) {
        // Row 1 of the main menu opens the settings, which start on the return row at the bottom.
        // The walk therefore only goes up, and `fila` has to be that row or one above it.
        start();
        ASSERT_TRUE(until_open());
        tap(key::down);
        press_open(key::z);
        ASSERT_EQ(t().paso, Menu_inicial::kAjustes);
        while (t().sel > fila) tap(key::up);
        ASSERT_EQ(t().sel, fila);
    }
};

// The logo's `a` gains 0.025 a frame, so it is full at frame 40 and holds. The texts' `b` gains
// 0.05 a frame from frame 100: 0.95 after 19 steps at frame 118, 1 after 20 at frame 119, the same
// frame on which `ok` lets keys in.
TEST_F(Title, FadesInLogoThenTextsThenTakesKeys) {
    start();
    const struct {
        int frame;
        double a, b, ok;
    } timeline[] = {{0, 0, 0, 0},      {1, 0.025, 0, 0},  {40, 1, 0, 0}, {99, 1, 0, 0},
                    {100, 1, 0.05, 0}, {118, 1, 0.95, 0}, {119, 1, 1, 1}};
    int done = 0;
    for (const auto& s : timeline) {
        // The table gives frames counted from the start, so only the difference is run. The first
        // row runs none and checks the state the room starts in.
        frames(s.frame - done);
        done = s.frame;
        EXPECT_NEAR(t().a, s.a, 1e-9) << "frame " << s.frame;
        EXPECT_NEAR(t().b, s.b, 1e-9) << "frame " << s.frame;
        EXPECT_EQ(t().ok, s.ok) << "frame " << s.frame;
    }
}

// The press comes at about frame 20, long before input opens at 119. The 200 frames after it go
// past the opening, so a press that was remembered and acted on late would show as well.
TEST_F(Title, PlayDuringTheFadeInDoesNothing) {
    start();
    frames(20);
    tap(key::z);
    frames(200);
    EXPECT_EQ(rt().room(), room("Portada"));
    EXPECT_EQ(t().c, 0);
}

TEST_F(Title, RowsStopAtTheirEndsWithoutWrapping) {
    start();
    ASSERT_TRUE(until_open());
    tap(key::up);
    EXPECT_EQ(t().sel, 0);
    // Four rows, 0 to 3, so five presses are two more than needed: wrapping would end on row 1
    // instead of 3.
    for (int k = 0; k < 5; ++k) tap(key::down);
    EXPECT_EQ(t().sel, 3);
}

TEST_F(Title, AKeyFourFramesAfterAScreenChangeIsIgnoredAndTheFifthIsTaken) {
    start();
    ASSERT_TRUE(until_open());
    tap(key::down);
    // Pressed by hand because tap would run a second frame and shift the count. The screen changes
    // in this one frame, three more follow, and the next press falls in the fourth after the
    // change.
    rt().input().key_down(key::z);
    frames(1);
    rt().input().key_up(key::z);
    ASSERT_EQ(t().paso, Menu_inicial::kAjustes);
    ASSERT_EQ(t().sel, Menu_inicial::kFilaVolver);
    frames(3);  // four frames after the change
    rt().input().key_down(key::up);
    frames(1);
    rt().input().key_up(key::up);
    EXPECT_EQ(t().sel, Menu_inicial::kFilaVolver) << "input still closed";
    // The release and this new press both fall between two frames, and the press must still count
    // as a new one. It is read in the fifth frame after the change, the first that takes keys.
    rt().input().key_down(key::up);
    frames(1);
    rt().input().key_up(key::up);
    EXPECT_EQ(t().sel, Menu_inicial::kFilaEfectos);
}

// Every back key, from the credits and from the settings: the main menu on the row of the screen
// left.
TEST_F(Title, BackFromCreditsLandsOnRowTwoAndFromSettingsOnRowOne) {
    start();
    ASSERT_TRUE(until_open());
    // Each pass has to begin and end on row 0. Two downs reach the credits on row 2, coming back
    // leaves row 2 selected, one up gives the settings on row 1, and the last up returns to row 0
    // for the next key.
    for (const int back : {key::x, key::escape, key::c, key::enter, key::z}) {
        tap(key::down);
        tap(key::down);
        press_open(key::z);
        ASSERT_EQ(t().paso, Menu_inicial::kCreditos);
        press_open(back);
        EXPECT_EQ(t().paso, Menu_inicial::kPrincipal) << back;
        EXPECT_EQ(t().sel, Menu_inicial::kCreditosFila) << back;
        tap(key::up);
        press_open(key::z);
        ASSERT_EQ(t().paso, Menu_inicial::kAjustes);
        // In the settings z works the selected row, so it means "back" only on the return row.
        if (back == key::z) {
            while (t().sel < Menu_inicial::kFilaVolver) tap(key::down);
        }
        press_open(back);
        EXPECT_EQ(t().paso, Menu_inicial::kPrincipal) << back;
        EXPECT_EQ(t().sel, Menu_inicial::kConfig) << back;
        tap(key::up);
    }
    EXPECT_EQ(rt().room(), room("Portada"));
}

TEST_F(Title, BackKeysOnTheMainMenuDoNothing) {
    start();
    ASSERT_TRUE(until_open());
    // Row 1 is selected first so that a key wrongly taken as accept would open the settings and
    // show in `paso`. The 60 frames below are longer than the fade to the load screen, so a late
    // room change would show too.
    tap(key::down);
    for (const int back : {key::x, key::escape, key::c, key::enter}) tap(back);
    frames(60);
    EXPECT_EQ(t().paso, Menu_inicial::kPrincipal);
    EXPECT_EQ(t().sel, 1);
    EXPECT_EQ(rt().room(), room("Portada"));
}

// One start-up state and the screen it must lead to: `paso` is -1 for the input choice and 0 for
// the main menu. In `bt_gamepad`, -2 means nothing chosen yet, -1 the keyboard, and 0 or more the
// number of the playing pad.
struct ChoiceCase {
    bool pad;
    double option_done, bt_gamepad;
    bool android;
    double paso;
};

class TitleChoice : public Title, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(TitleChoice, TheInputChoiceShowsOnlyWithAPadOrAndroidAndNoChoiceYet) {
    const ChoiceCase c = GetParam();
    // All of this has to be in place before start(), because the title picks its first screen as
    // the room starts.
    if (c.android) game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
    if (c.pad) rt().input().gamepad_connect(0, "Pad");
    global.bt_option_done = c.option_done;
    global.bt_gamepad = c.bt_gamepad;
    start();
    // carga() does not touch the start-up's input globals.
    EXPECT_EQ(t().paso, c.paso);
}

// Only two cases show the choice: a pad, or Android without one, each with nothing chosen. The
// fourth case shows that a pad already playing (`bt_gamepad` 0) is enough to skip it, even with
// `bt_option_done` still 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TitleChoice,
    ::testing::Values(ChoiceCase{false, 0, -2, false, 0}, ChoiceCase{true, 0, -2, false, -1},
                      ChoiceCase{true, 1, -1, false, 0}, ChoiceCase{true, 0, 0, false, 0},
                      ChoiceCase{false, 0, -2, true, -1}, ChoiceCase{false, 1, -1, true, 0}));

TEST_F(Title, EnterAtTheInputChoiceChoosesTheKeyboardAndAsksNoMore) {
    rt().input().gamepad_connect(0, "Pad");
    start();
    ASSERT_EQ(t().paso, Menu_inicial::kEleccion);
    // Unlike the main menu, the choice takes keys before the fade-in is over, so until_open is not
    // used here.
    frames(3);  // still fading in
    tap(key::enter);
    EXPECT_EQ(global.bt_gamepad, -1);
    EXPECT_EQ(global.bt_gamepad_name, "_none_");
    EXPECT_EQ(global.bt_option_done, 1);
    EXPECT_EQ(t().paso, Menu_inicial::kPrincipal) << "the room started again";
}

TEST_F(Title, ReleasingAOnTheSecondPadAtTheInputChoiceMakesItThePlayingPad) {
    rt().input().gamepad_connect(0, "First");
    rt().input().gamepad_connect(1, "Second");
    start();
    ASSERT_EQ(t().paso, Menu_inicial::kEleccion);
    // Pad 1 is used, not pad 0, so the result can't come from simply taking the first pad
    // connected. Holding the button must change nothing; the release picks the pad, and the
    // translator's `gpagn` has to follow the global.
    rt().input().gamepad_button(1, b::a, true);
    frames(1);
    EXPECT_EQ(global.bt_gamepad, -2) << "taken on the release";
    rt().input().gamepad_button(1, b::a, false);
    frames(2);
    EXPECT_EQ(global.bt_gamepad, 1);
    EXPECT_EQ(global.bt_gamepad_name, "Second");
    EXPECT_EQ(t().paso, Menu_inicial::kPrincipal);
    EXPECT_EQ(rt().find<game::GamePadMaper>()->gpagn, 1);
}

TEST_F(Title, PlayFadesTheCoverInAndGoesToTheLoadScreen) {
    start();
    ASSERT_TRUE(until_open());
    // The cover's `c` gains 0.025 in each frame after this one: 0.5 after 20, and 1 after 40. The
    // tap of down below uses two of those forty, which is why only 18 more are run before the room
    // has changed.
    rt().input().key_down(key::z);
    frames(1);
    rt().input().key_up(key::z);
    EXPECT_EQ(t().ok, 0);
    EXPECT_EQ(plays(game::S_Barrera), 1);
    frames(20);
    EXPECT_NEAR(t().c, 0.5, 1e-9);
    tap(key::down);  // input stays off
    frames(18);
    EXPECT_EQ(rt().room(), room("RMenuCarga"));
}

TEST_F(Title, ExitFadesOverAHundredFramesAndEndsTheGame) {
    start();
    ASSERT_TRUE(until_open());
    // Exit is the last row, 3. From the frame after the press `a` falls and `c` rises by 0.01 a
    // frame, so both pass 0.5 at frame 50 and the game ends at frame 100, not before.
    for (int k = 0; k < 3; ++k) tap(key::down);
    rt().input().key_down(key::z);
    frames(1);
    rt().input().key_up(key::z);
    frames(50);
    EXPECT_NEAR(t().a, 0.5, 1e-9);
    EXPECT_NEAR(t().c, 0.5, 1e-9);
    EXPECT_FALSE(rt().ended());
    frames(50);
    EXPECT_TRUE(rt().ended());
}

TEST_F(Title, TheFirstVisitSetsTheGainsAtOnceALaterOneFadesThemIn) {
    start();
    EXPECT_DOUBLE_EQ(rt().audio().group_gain(engine::SoundGroup::Music), 0.85);
    EXPECT_EQ(global.menu_started_xb, 1);
    // `menu_started_xb` is now 1, so this second start counts as a later visit and fades the music
    // in over 3000 ms, or 180 frames. After 91 frames the gain is about half of 0.85, and 100 more
    // go past the end.
    rt().restart_room();
    frames(1);
    EXPECT_LT(rt().audio().group_gain(engine::SoundGroup::Music), 0.1);
    frames(90);  // half of 3000 ms
    EXPECT_NEAR(rt().audio().group_gain(engine::SoundGroup::Music), 0.85 / 2, 0.05);
    frames(100);
    EXPECT_DOUBLE_EQ(rt().audio().group_gain(engine::SoundGroup::Music), 0.85);
}

TEST_F(Title, TheMiddleLayerDriftsOnTheMenuAndGivesWayToThePlainBackdrop) {
    engine::Image sky(960, 480, 0);
    for (const auto& [n, name] : {std::pair{9001, "bg_titulo_cielo"},
                                  {9002, "bg_titulo_nubes"},
                                  {9003, "bg_titulo_bruma"},
                                  {9004, "bg_titulo_liso"}})
        rt().backgrounds().add(n, name, sky);
    // One drift step of 0.2 short of a wrap: -959.9 goes to -960.1, past the image's width of 960,
    // and is put back to -0.1. The position lives in `global`, so it outlasts the layers
    // themselves.
    global.bgXtitle = -959.9;
    start();
    auto& layers = rt().room_info().backgrounds;
    ASSERT_EQ(layers.size(), 3u);
    frames(1);
    EXPECT_NEAR(layers[1].x, -0.1, 1e-9) << "put back by 960";
    EXPECT_NEAR(global.bgXtitle, -0.1, 1e-9);
    ASSERT_TRUE(until_open());
    tap(key::down);
    press_open(key::z);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].image, 9004);
    // The settings replace the three layers with the plain one, so the drift has to stop here and
    // go on from this same position on the return. The final check allows six steps of 0.2, the
    // frames run until input opens again.
    const double kept = global.bgXtitle;
    frames(10);
    EXPECT_EQ(global.bgXtitle, kept) << "no drift off the main menu";
    press_open(key::x);
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_NEAR(layers[1].x, kept - 0.2 * 6, 1e-6);
}

// --- settings ------------------------------------------------------------------------------

TEST_F(Title, TwentyRightsFromZeroReachFullVolumeAndTurnTheMusicOnAtTheFirst) {
    to_settings(Menu_inicial::kFilaMusica);
    global.bgvolume = 0;
    global.musica = 0;
    // The title has already started its music by now, so the log is cleared to count only the play
    // caused by the first step up from zero.
    rt().audio().clear_log();
    tap(key::right);
    EXPECT_EQ(global.musica, 1);
    EXPECT_EQ(plays(game::M_Heroe), 1);
    // With the press above this makes twenty steps of 0.05. The volumes are compared exactly, so
    // the steps can't be left as bare sums of doubles, which drift: 0.1 + 0.05 already gives a
    // little more than 0.15.
    for (int k = 1; k < 20; ++k) tap(key::right);
    EXPECT_EQ(global.bgvolume, 1.0);
    EXPECT_EQ(t().mus, "100%");
    EXPECT_EQ(plays(game::S_Click), 19) << "no tick at the last step";
    EXPECT_DOUBLE_EQ(rt().audio().group_gain(engine::SoundGroup::Music), 1);
    tap(key::right);
    EXPECT_EQ(global.bgvolume, 1.0);
    for (int k = 0; k < 20; ++k) tap(key::left);
    EXPECT_EQ(global.bgvolume, 0.0) << "exactly, not a hair off";
    EXPECT_EQ(t().mus, "0%");
}

TEST_F(Title, TurningTheMusicDownToZeroStopsTheTitleMusicAndRaisingItStartsItAgain) {
    engine::SoundBuffer quiet;
    quiet.samples.assign(44100 * 2, 0);
    // is_playing needs a real sound under this number, and it has to be there before to_settings,
    // since the title starts its music as the room starts.
    rt().audio().add_sound(game::M_Heroe, "title_music", engine::SoundGroup::Music, quiet);
    to_settings(Menu_inicial::kFilaMusica);
    ASSERT_TRUE(rt().audio().is_playing(game::M_Heroe));
    // One step above zero, so a single left reaches the point where the music is switched off.
    // Reaching zero clears `musica` as well as stopping the sound, and one right undoes both.
    global.bgvolume = 0.05;
    tap(key::left);
    EXPECT_EQ(global.bgvolume, 0.0);
    EXPECT_EQ(global.musica, 0);
    EXPECT_FALSE(rt().audio().is_playing(game::M_Heroe));
    tap(key::right);
    EXPECT_EQ(global.musica, 1);
    EXPECT_TRUE(rt().audio().is_playing(game::M_Heroe));
}

TEST_F(Title, TheEffectsRowSwitchesEffectsOffAtZeroAndOnAgain) {
    to_settings(Menu_inicial::kFilaEfectos);
    global.fxvolume = 0.05;
    tap(key::left);
    EXPECT_EQ(global.FX, 0);
    tap(key::right);
    EXPECT_EQ(global.FX, 1);
    EXPECT_EQ(t().eff, "5%");
}

TEST_F(Title, AHeldArrowRepeatsAfterFortyFramesThenEveryFive) {
    to_settings(Menu_inicial::kFilaMusica);
    global.bgvolume = 0;
    // The press itself steps in its first frame. The second step comes 40 frames later, then one
    // every 5, so the last 10 frames give two steps, from 0.15 to 0.25.
    rt().input().key_down(key::right);
    frames(1);
    EXPECT_EQ(global.bgvolume, 0.05);
    frames(39);
    EXPECT_EQ(global.bgvolume, 0.05);
    frames(1);
    EXPECT_EQ(global.bgvolume, 0.10);
    frames(5);
    EXPECT_EQ(global.bgvolume, 0.15);
    frames(10);
    EXPECT_EQ(global.bgvolume, 0.25);
    rt().input().key_up(key::right);
    frames(30);
    EXPECT_EQ(global.bgvolume, 0.25) << "the release stops it";
}

TEST_F(Title, AKeyAndThePadInOneFrameAreOneStepAndAHeldDpadRepeats) {
    rt().input().gamepad_connect(0, "Pad");
    // Marks the input choice as made, so that the connected pad does not bring that screen up in
    // place of the main menu that to_settings walks through.
    global.bt_option_done = 1;
    to_settings(Menu_inicial::kFilaMusica);
    ASSERT_EQ(rt().find<game::GamePadMaper>()->_gamepad, 1);
    global.bgvolume = 0.5;
    // Both inputs ask for the same step in the same frame: the volume must go from 0.5 to 0.55,
    // not 0.60. The d-pad alone then has to keep the same 40-frame wait as the arrow keys.
    rt().input().key_down(key::right);
    rt().input().gamepad_button(0, b::dpad_right, true);
    frames(1);
    EXPECT_EQ(global.bgvolume, 0.55);
    rt().input().key_up(key::right);
    rt().input().gamepad_button(0, b::dpad_right, false);
    frames(2);
    EXPECT_EQ(global.bgvolume, 0.55);
    rt().input().gamepad_button(0, b::dpad_right, true);
    frames(1);
    EXPECT_EQ(global.bgvolume, 0.60);
    frames(40);
    EXPECT_EQ(global.bgvolume, 0.65) << "the held d-pad repeats";
    rt().input().gamepad_button(0, b::dpad_right, false);
    frames(20);
    EXPECT_EQ(global.bgvolume, 0.65);
}

TEST_F(Title, TheLanguageRowSwitchesBetweenTheTwoLanguagesAndRelabels) {
    global.lang = 1;
    to_settings(Menu_inicial::kFilaIdioma);
    global.st_lang = "en";
    const std::string before = t().str_musica;
    for (const int k : {key::left, key::right}) {
        const double was = global.lang;
        tap(k);
        EXPECT_EQ(global.lang, 1 - was);
        EXPECT_EQ(global.st_lang, global.st_lang_x.at(std::size_t(global.lang)));
    }
    // The loop ends on the language it began with (1, 0, 1), so one more switch is needed before
    // the labels can differ from `before`.
    tap(key::left);
    EXPECT_NE(t().str_musica, before) << "the labels follow the language";
}

TEST_F(Title, TheLayoutRowTogglesTheKeyboardLayoutForTheTranslator) {
    to_settings(Menu_inicial::kFilaEntrada);
    tap(key::right);
    EXPECT_EQ(global._wasd, 1);
    EXPECT_EQ(rt().find<game::GamePadMaper>()->_wasd, 1);
    EXPECT_EQ(t()._wasd, "WASD + JKL");
    tap(key::left);
    EXPECT_EQ(global._wasd, 0);
}

TEST_F(Title, BackFromTheSettingsWritesTheSameFileAsReturn) {
    to_settings(Menu_inicial::kFilaMusica);
    tap(key::left);
    // Removed before each way out, so that what is read back can only have been written by that
    // way of leaving. The two downs go from the music row over the effects row to the return row.
    rt().files().remove("config/config");
    tap(key::down);
    tap(key::down);
    press_open(key::z);
    ASSERT_EQ(t().paso, Menu_inicial::kPrincipal);
    const auto by_return = rt().files().read_file("config/config");
    ASSERT_TRUE(by_return.has_value());
    press_open(key::z);
    ASSERT_EQ(t().paso, Menu_inicial::kAjustes);
    rt().files().remove("config/config");
    press_open(key::x);
    ASSERT_EQ(t().paso, Menu_inicial::kPrincipal);
    const auto by_back = rt().files().read_file("config/config");
    ASSERT_TRUE(by_back.has_value());
    EXPECT_EQ(*by_back, *by_return);
    EXPECT_FALSE(by_back->empty());
}

TEST_F(Title, PadPresetsStepRoundFourLayoutsAndLeftFromZeroGivesThree) {
    rt().input().gamepad_connect(0, "Pad");
    global.bt_option_done = 1;
    to_settings(Menu_inicial::kFilaEntrada);
    press_open(key::z);
    ASSERT_EQ(t().paso, Menu_inicial::kPresets);
    tap(key::up);
    ASSERT_EQ(t().sel, Menu_inicial::kPresetsFila);
    // The layout starts at 0, so left must wrap to 3 and the next right back to 0, unlike the menu
    // rows, which stop at their ends. The translator's own button is checked too, as it has to
    // change along with the global.
    tap(key::left);
    EXPECT_EQ(global.gpad_config, 3);
    const game::PadLayout three = game::pad_layout(3, false);
    EXPECT_EQ(rt().find<game::GamePadMaper>()->gpd_bt_spell_B, three.spell_b);
    tap(key::right);
    EXPECT_EQ(global.gpad_config, 0);
    press_open(key::escape);
    EXPECT_EQ(t().paso, Menu_inicial::kAjustes);
    EXPECT_EQ(t().sel, Menu_inicial::kFilaEntrada);
}

TEST_F(Title, ZOnTheLayoutRowWithTheKeyboardOpensNothing) {
    to_settings(Menu_inicial::kFilaEntrada);
    tap(key::z);
    frames(10);
    EXPECT_EQ(t().paso, Menu_inicial::kAjustes);
}

// --- the joystick mapping ------------------------------------------------------------------

class TitleMapping : public Title {
  protected:
    FakeJoystick joy;
    void open_mapping() {
        // The system and the joystick are set before the room starts, so that the translator has
        // already found the joystick when the settings are reached; with the keyboard, z on this
        // row opens nothing.
        game::pretend_system_for_tests(game::OsKind::Windows, game::DeviceKind::Desktop);
        game::set_legacy_joystick(&joy);
        to_settings(Menu_inicial::kFilaEntrada);
        ASSERT_EQ(rt().find<game::GamePadMaper>()->_joystick, 1);
        press_open(key::z);
        ASSERT_EQ(t().paso, Menu_inicial::kMapeo);
        ASSERT_EQ(t().nbt, 10);
    }
    // The two maps mirror each other.
    void expect_mirrored() {
        // `keyjoy` goes from action to button, `keyjoyR` from the button's number as text to the
        // action. The cast gives "3"; the double itself would be written "3.000000" and never be
        // found. Two actions on one button fail the match, and the equal sizes catch an entry left
        // behind for a button no longer in use.
        for (const auto& [action, button] : global.keyjoy)
            EXPECT_EQ(global.keyjoyR.at(std::to_string(int(button))), action);
        EXPECT_EQ(global.keyjoyR.size(), global.keyjoy.size());
    }
};

TEST_F(TitleMapping, TheMenuButtonOnTheAcceptRowSwapsTheTwoActions) {
    open_mapping();
    tap(key::up);  // row 2, accept
    ASSERT_EQ(t().sel, 2);
    // Accept starts on button 2 and menu on 3. Taking 3 for accept must hand 2 to menu, so that no
    // action is left without a button and no button has two.
    joy.down = {3};  // the menu's button
    frames(1);
    EXPECT_EQ(global.keyjoy.at("jk_aceptar"), 3);
    EXPECT_EQ(global.keyjoy.at("jk_menu"), 2);
    expect_mirrored();
    EXPECT_EQ(rt().find<game::GamePadMaper>()->bt_aceptar, 3);
    frames(30);  // held: not assigned again
    EXPECT_EQ(global.keyjoy.at("jk_aceptar"), 3);
    // The button has to be seen released for a frame before another press is taken as new. The
    // second swap works the same way: the first spell gives up 1 for 10, and pause, which had 10,
    // gets 1.
    joy.down.clear();
    frames(1);
    tap(key::up);  // row 1, first spell
    joy.down = {11 - 1};
    frames(1);
    EXPECT_EQ(global.keyjoy.at("jk_atacar"), 10);
    EXPECT_EQ(global.keyjoy.at("jk_pausa"), 1);
    expect_mirrored();
}

TEST_F(TitleMapping, AFreeButtonTakesTheActionAndLeavingWritesBothMaps) {
    open_mapping();
    tap(key::up);
    tap(key::up);  // row 1, first spell
    // No action uses button 7, so nothing is swapped: the spell's old button 1 simply becomes
    // free, and its entry must go from `keyjoyR`.
    joy.down = {7};
    frames(1);
    EXPECT_EQ(global.keyjoy.at("jk_atacar"), 7);
    EXPECT_EQ(global.keyjoyR.count("1"), 0u);
    expect_mirrored();
    joy.down.clear();
    frames(6);
    // Back down from row 1 to row 3, the row the mapping opens on and the one where z leaves it.
    for (int k = 0; k < 2; ++k) tap(key::down);
    press_open(key::z);
    EXPECT_EQ(t().paso, Menu_inicial::kAjustes);
    EXPECT_EQ(t().sel, Menu_inicial::kFilaEntrada);
    const auto map0 = game::vek_map_load_file(game::kGamepadMap0);
    ASSERT_TRUE(map0.has_value());
    EXPECT_EQ((*map0)["jk_atacar"], 7);
}

TEST_F(TitleMapping, AJoystickThatGoesClosesTheMappingOnTheLanguageRow) {
    open_mapping();
    joy.here = false;
    // No key is pressed here: the translator only looks at the joystick from time to time, and 61
    // frames are enough for it to notice. The mapping then closes by itself, on the language row
    // rather than the input row, and still writes its map file.
    frames(61);  // the translator's joystick watch
    EXPECT_EQ(t().paso, Menu_inicial::kAjustes);
    EXPECT_EQ(t().sel, Menu_inicial::kFilaIdioma);
    EXPECT_TRUE(game::vek_map_load_file(game::kGamepadMap1).has_value());
}

}  // namespace
