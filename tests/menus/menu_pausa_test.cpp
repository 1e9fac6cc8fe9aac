// The pause screen over a frozen room with the player: its fade-in, the keys of both choices,
// continuing (the room thawed, control as it was), ending (to RINIT, nothing written), the
// sign-in line of each system, the ticker, and taps in touch mode.
#include "menus/menu_pausa.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/random.hpp"
#include "engine/input/keys.hpp"
#include "frame/border_text.hpp"
#include "frame/txt.hpp"
#include "player/chara0_fixture.hpp"
#include "state/sounds.hpp"
#include "state/system.hpp"
#include "state/texts.hpp"

namespace {

using game::global;
using game::MenuPausa;
using Fase = MenuPausa::Fase;
namespace key = engine::key;

// Something that moves by itself every frame while it runs.
struct Rodante : engine::Instance {
    ENGINE_KIND(Rodante, engine::Instance)
  public:
    // The steady drift is what makes a freeze visible: while the instance runs, x grows by 3 a
    // frame, and an unchanged x means its step was not called.
    void on_step() override { x = x + 3; }
};
ENGINE_REGISTER(Rodante);

// Base of the pause tests. It gives the runtime two rooms, the one entered and RINIT, and puts the
// player in the first, so that both continuing and ending have somewhere to lead.
class PauseScreen : public testing_support::CharaTest {
  protected:
    // RINIT is added before the room is entered, so a test can end the game at once; the change of
    // room looks for that name in the end.
    PauseScreen() {
        engine::RoomDef first;
        first.number = 1;
        first.name = "RINIT";
        first.width = first.height = 480;
        rt().add_room(std::move(first));
        enter();
        player();
    }
    // The pretended system outlives a single test, so it is undone here even for tests that never
    // set one; the next test then starts on the real platform again.
    ~PauseScreen() override { game::stop_pretending_system(); }

    // One tap costs two frames, one with the key down and one with it up. The frame counts in the
    // tests include them: a tap followed by frames(17) is 19 frames.
    void tap_key(int k) {
        hold(k);
        frames(1);
        let_go(k);
        frames(1);
    }
    MenuPausa* screen() { return rt().find<MenuPausa>(); }
    // Esc, then the fade-in; the screen accepts keys from then on.
    MenuPausa& open() {
        // Opening takes 2 frames for the tap and 20 more for the fade. The sound log is emptied
        // afterwards, so the window's own sound is not counted and sounds() starts with the first
        // key of the test.
        tap_key(key::escape);
        MenuPausa* m = screen();
        EXPECT_NE(m, nullptr);
        frames(20);
        EXPECT_EQ(m->ok, 1);
        rt().audio().clear_log();
        return *m;
    }
    // Gives the numbers of the sounds played, in order. A log line "play 12" passes the prefix
    // check and substr(5) leaves "12"; lines such as "stop_all" are skipped.
    std::vector<int> sounds() const {
        std::vector<int> out;
        for (const std::string& l : rt_->audio().log())
            if (l.rfind("play ", 0) == 0) out.push_back(std::stoi(l.substr(5)));
        return out;
    }
    // Every file of the save area with its bytes.
    std::map<std::string, std::string> save_area() const {
        // Paths relative to the save area are the keys and the raw bytes the values, so comparing
        // two of these maps finds a file added, removed, renamed or changed.
        std::map<std::string, std::string> out;
        // The directory iterator throws on a path that does not exist, so an area not yet created
        // counts as an empty map.
        if (!std::filesystem::exists(dir_)) return out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir_)) {
            // Directories are passed over, so an empty one created in between makes no difference
            // to the comparison.
            if (!e.is_regular_file()) continue;
            // Binary mode keeps line ends as they are on disk; an empty file still gets an entry,
            // with an empty string.
            std::ifstream in(e.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            out[std::filesystem::relative(e.path(), dir_).string()] = bytes.str();
        }
        return out;
    }
};

TEST_F(PauseScreen, FadesInOverAFrozenRoomAndTakesNoKeyBeforeItIsShown) {
    Rodante& r = rt().create<Rodante>(100, 100);
    tap_key(key::escape);
    MenuPausa* m = screen();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(plays(game::S_Ventana), 1);
    EXPECT_FALSE(r.active());
    // Read only after the opening tap, since the first of its frames may still have moved the
    // instance. From here on x has to stay the same.
    const double rx = r.x;
    tap_key(key::escape);  // still fading in
    EXPECT_EQ(m->fase(), Fase::Entrando);
    EXPECT_EQ(m->ok, 0);
    // Two taps of 2 frames each and these 16 make the 20 of the fade-in. The second Esc fell in
    // frames 3 and 4 and must not have been kept for later.
    frames(16);
    EXPECT_EQ(m->ok, 1) << "20 frames after the opening";
    EXPECT_DOUBLE_EQ(m->a, 1);
    EXPECT_EQ(r.x, rx) << "nothing moves under the pause";
}

// The keys of both choices, from the main choice with the upper option marked.
struct KeyCase {
    // The description doubles as the test's name once its spaces and punctuation are removed, so
    // it has to stay unique without them.
    const char* what;
    std::vector<int> keys;
    Fase fase;
    // paso is 0 on the main choice and 1 on the question that "end game" opens; sel is 0 for the
    // upper option and 1 for the lower.
    int paso, sel;
    // The exact sequence after the fade-in, so one sound too many fails a case as surely as a
    // missing one.
    std::vector<int> sounds;
};

class PauseKeys : public PauseScreen, public testing::WithParamInterface<KeyCase> {};

TEST_P(PauseKeys, LeadWhereTheyShould) {
    const KeyCase& c = GetParam();
    MenuPausa& m = open();
    // Each key gets its own two frames. At most two taps follow a closing choice, 4 frames, well
    // inside the fade-out, so the screen behind m still exists when its fields are read below.
    for (int k : c.keys) tap_key(k);
    EXPECT_EQ(m.fase(), c.fase);
    EXPECT_EQ(m.paso, c.paso);
    EXPECT_EQ(m.sel, c.sel);
    EXPECT_EQ(sounds(), c.sounds);
    if (c.fase == Fase::Continuando || c.fase == Fase::Terminando) {
        // A final choice takes input away at once, while the screen is still fading; the last case
        // of the table relies on it.
        EXPECT_EQ(m.ok, 0);
    }
}

using game::S_Aceptar;
using game::S_Barrera;
using game::S_Cancelar;
using game::S_Click;
constexpr int K_Up = key::up, K_Down = key::down, K_Z = key::z, K_X = key::x;
constexpr int K_Esc = key::escape, K_Enter = key::enter;
// Reading a row, "end game twice ends": Down marks the lower option (click), Z opens the question
// with the upper one marked again (accept), Down marks the lower (click) and Z ends (barrier),
// leaving paso 1 and sel 1. Note that X on the question goes one step back, while Esc leaves the
// pause altogether and keeps paso at 1.
INSTANTIATE_TEST_SUITE_P(
    Choices, PauseKeys,
    testing::Values(
        KeyCase{
            "down marks the lower option once", {K_Down, K_Down}, Fase::Eligiendo, 0, 1, {S_Click}},
        KeyCase{"up on the upper option is silent", {K_Up}, Fase::Eligiendo, 0, 0, {}},
        KeyCase{"Z on continue", {K_Z}, Fase::Continuando, 0, 0, {S_Aceptar}},
        KeyCase{"X continues", {K_X}, Fase::Continuando, 0, 0, {S_Aceptar}},
        KeyCase{"Enter continues", {K_Enter}, Fase::Continuando, 0, 0, {S_Aceptar}},
        KeyCase{"Esc continues silently", {K_Esc}, Fase::Continuando, 0, 0, {}},
        KeyCase{"Z on end game asks", {K_Down, K_Z}, Fase::Eligiendo, 1, 0, {S_Click, S_Aceptar}},
        KeyCase{"then cancel marks continue",
                {K_Down, K_Z, K_Z},
                Fase::Eligiendo,
                0,
                0,
                {S_Click, S_Aceptar, S_Aceptar}},
        KeyCase{"X on the question goes back",
                {K_Down, K_Z, K_Down, K_X},
                Fase::Eligiendo,
                0,
                0,
                {S_Click, S_Aceptar, S_Click, S_Cancelar}},
        KeyCase{"Esc on the question continues",
                {K_Down, K_Z, K_Esc},
                Fase::Continuando,
                1,
                0,
                {S_Click, S_Aceptar}},
        KeyCase{"end game twice ends",
                {K_Down, K_Z, K_Down, K_Z},
                Fase::Terminando,
                1,
                1,
                {S_Click, S_Aceptar, S_Click, S_Barrera}},
        KeyCase{"keys after the choice are ignored",
                {K_Z, K_Down, K_Z},
                Fase::Continuando,
                0,
                0,
                {S_Aceptar}}),
    [](const testing::TestParamInfo<KeyCase>& info) {
        // Test names may hold only letters, digits and underscores, so "X continues" becomes
        // "Xcontinues".
        std::string name;
        // The cast below matters: isalnum is undefined for a negative char, which plain char can
        // yield.
        for (char ch : std::string(info.param.what))
            if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
        return name;
    });

TEST_F(PauseScreen, ContinuingThawsTheRoomAfterItsFadeAndLeavesControlAsItWas) {
    // Both values are tried because the pause also opens when the player has no control, and it
    // must then neither give control nor take it.
    for (double control : {0.0, 1.0}) {
        SCOPED_TRACE(control);
        global.ok = control;
        Rodante& r = rt().create<Rodante>(100, 100);
        MenuPausa& m = open();
        tap_key(key::escape);
        // Esc took 2 frames, so this is frame 19 of the closing; the room has to stay frozen until
        // the screen itself is gone, by frame 21.
        frames(17);
        EXPECT_EQ(screen(), &m) << "still fading out";
        EXPECT_FALSE(r.active());
        frames(2);
        EXPECT_EQ(screen(), nullptr);
        EXPECT_TRUE(r.active());
        EXPECT_EQ(global.ok, control);
        // -1 marks that no list of frozen instances is held any more; a value left over would mean
        // the thaw had not let go of it.
        EXPECT_EQ(global.frozen_list, -1);
        // Removed by hand because both rounds share one room, and the second creates its own.
        rt().destroy(r);
    }
}

TEST_F(PauseScreen, ABubblePausedWhileTypingResumesAtTheSameLetter) {
    global.ok = 1;
    game::TXT& t = rt().create<game::TXT>(0, 0);
    t.n = 1;
    t.txt[0] = "Una pagina bastante larga para que tarde en escribirse entera";
    t.per[0] = game::kHablaNadie;
    // Waits for the sixth letter but gives up after 200 frames, so a bubble that never types fails
    // the assertion below instead of hanging the run.
    for (int i = 0; i < 200 && t.char_ < 6; ++i) frames(1);
    ASSERT_GE(t.char_, 6) << "the bubble is typing";
    ASSERT_EQ(global.ok, 0);
    tap_key(key::escape);
    ASSERT_NE(screen(), nullptr);
    // Taken once the pause is open, because the bubble may type one more letter during the opening
    // tap.
    const double letter = t.char_;
    const std::string shown = t.str;
    // Long enough to show that no letter is added, and past the fade-in, so that the next Esc is
    // accepted.
    frames(60);
    EXPECT_EQ(t.char_, letter);
    tap_key(key::escape);
    // With the 2 frames of the tap this is frame 21, when the screen has just gone. Waiting longer
    // would let new letters in and spoil the equality checks that follow.
    frames(19);
    ASSERT_EQ(screen(), nullptr);
    EXPECT_EQ(t.char_, letter) << "the thaw takes it up where it stood";
    EXPECT_EQ(t.str, shown);
    EXPECT_EQ(global.ok, 0) << "the bubble still has control";
    frames(10);
    EXPECT_GT(t.char_, letter);
}

TEST_F(PauseScreen, EndingGoesToTheFirstRoomWithNothingWrittenAndNoSound) {
    // A known file makes the comparison meaningful: with an empty area, a file lost or rewritten
    // on ending could not be noticed.
    ASSERT_TRUE(rt().files().write_file("saved/slot1/data", "kept\n"));
    const auto before = save_area();
    global.latest_rich = "Exploring";
    MenuPausa& m = open();
    for (int k : {K_Down, K_Z, K_Down, K_Z}) tap_key(k);
    // The last Z already ran 2 frames, so this is frame 38 of 40 and the old room is still there;
    // the 4 frames further down pass the limit.
    frames(36);
    EXPECT_EQ(rt().room_info().name, "room0") << "the cover takes 40 frames";
    EXPECT_GT(m.b, 0.9);
    frames(4);
    EXPECT_EQ(rt().room_info().name, "RINIT");
    // Checking the last entry shows that the audio was stopped and that no sound was started after
    // it.
    EXPECT_EQ(rt().audio().log().back(), "stop_all");
    EXPECT_EQ(global.frozen_list, -1);
    EXPECT_EQ(save_area(), before);
}

TEST_F(PauseScreen, APadThatWasThereComesBackOnContinue) {
    // Set before the pause opens, because the screen decides on its touch mode when it is created.
    game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
    const engine::KindId pad = testing_support::kind_or_plain("objScreenPad");
    rt().create_kind(pad, 0, 0);
    MenuPausa& m = open();
    EXPECT_EQ(m.padExists, 1);
    EXPECT_EQ(rt().count(pad), 0) << "the pause takes the touch pad away";
    tap_key(key::escape);
    // Two frames of the tap and 20 more outlast the fade-out. The count must be exactly 1, so the
    // pad is neither lost nor created twice.
    frames(20);
    EXPECT_EQ(rt().count(pad), 1);
}

struct SignInCase {
    bool available, signed_in;
    const char* name;
    // For icons 0 and 1 this is the key of a system text; for icon 2 it is the player's name
    // itself.
    const char* texto;
    int icono;
};

TEST_F(PauseScreen, ThePhoneServiceDecidesThePhonesLine) {
    // The rows show the order of the checks: a missing service wins even over a signed-in player
    // with a name, and an empty name counts as not signed in.
    const SignInCase cases[] = {
        {false, true, "Ana", "achievements_error", 0},
        {true, false, "Ana", "session_not_init", 1},
        {true, true, "", "session_not_init", 1},
        {true, true, "Ana#1", "Ana#1", 2},
    };
    for (const SignInCase& c : cases) {
        const game::SignInLine line = game::phone_sign_in(c.available, c.signed_in, c.name);
        const std::string want =
            line.icono == 2 ? game::playername_fix(c.texto) : game::systext_get(c.texto);
        EXPECT_EQ(line.texto, want) << c.texto;
        EXPECT_EQ(line.icono, c.icono) << c.texto;
    }
}

TEST_F(PauseScreen, EachSystemHasItsSignInLineAndOnlyDesktopsATicker) {
    struct Case {
        game::OsKind os;
        game::DeviceKind device;
        const char* texto;
        double shown, ticker;
    };
    // A desktop has both the line and the ticker, a phone only the line, a console neither.
    const Case cases[] = {
        {game::OsKind::Linux, game::DeviceKind::Desktop, "steam_not_logged", 1, 1},
        {game::OsKind::Android, game::DeviceKind::Phone, "achievements_error", 1, 0},
        {game::OsKind::XboxOne, game::DeviceKind::Console, "", 0, 0},
    };
    for (const Case& c : cases) {
        game::pretend_system_for_tests(c.os, c.device);
        // Created directly instead of by Esc, since only the values set on creation are of
        // interest; each is destroyed before the next system is pretended.
        MenuPausa& m = rt().create<MenuPausa>(0, 0);
        EXPECT_EQ(m.strl_user, *c.texto ? game::systext_get(c.texto) : "") << c.texto;
        EXPECT_EQ(m.session_subi, 0) << c.texto;
        EXPECT_EQ(m.sesion_visible, c.shown) << c.texto;
        EXPECT_EQ(m.ticker, c.ticker) << c.texto;
        rt().destroy(m);
    }
}

TEST_F(PauseScreen, TheFirstTipIsOneOfTheFourTheListFavours) {
    std::map<int, int> seen;
    // The fixed seed gives the same 1300 draws on each run, so the comparisons of frequency below
    // cannot fail by chance.
    engine::Random random(7);
    for (int i = 0; i < 1300; ++i) ++seen[game::first_ticker_text(random)];
    // The keys of the map are the tips that came up. Equality demands that all four appear and
    // that no other does; it comes before the seen[...] lines, which would insert a missing key.
    EXPECT_EQ((std::set<int>{0, 1, 3, 6}), [&] {
        std::set<int> keys;
        for (const auto& [k, n] : seen) keys.insert(k);
        return keys;
    }());
    EXPECT_GT(seen[0], seen[1]);
    EXPECT_GT(seen[6], seen[1]);
    EXPECT_GT(seen[1], seen[3]);
}

TEST_F(PauseScreen, TheTickerScrollsEvenWhileFadingAndTakesTheNextTipInTurn) {
    tap_key(key::escape);
    MenuPausa& m = *screen();
    const double w = rt().view().width;
    // Two frames of the tap have passed by now, so the starting position is checked as a range
    // just beyond the right edge and the exact scrolling is measured from here.
    const double x0 = m.xxtp;
    EXPECT_LE(x0, w + 30);
    EXPECT_GT(x0, w);
    frames(3);
    EXPECT_DOUBLE_EQ(m.xxtp, x0 - 6) << "2 pixels a frame, also during the fade-in";
    m.i_kh = game::kTickerTexts - 1;
    // Two pixels short of the turn: one frame brings xxtp to -ancho_kh, which is enough for the
    // next tip to start at the right. With i_kh on the last index, the next one must wrap to 0.
    m.xxtp = -m.ancho_kh + 2;
    frames(1);
    EXPECT_EQ(m.i_kh, 0) << "after the seventh tip the first";
    EXPECT_DOUBLE_EQ(m.xxtp, w + 120);
}

TEST_F(PauseScreen, DrawsEachChoicesTexts) {
    // Collects the texts drawn in a single frame. The watcher refers to the local set, so it has
    // to be taken off before the lambda returns.
    auto drawn = [&] {
        std::set<std::string> out;
        game::watch_border_text([&](double, double, std::string_view t) { out.emplace(t); });
        frames(1);
        game::watch_border_text(nullptr);
        return out;
    };
    MenuPausa& m = open();
    const std::set<std::string> main = drawn();
    for (const char* k : {"pause", "tocontinue", "gameend", "steam_not_logged"})
        EXPECT_TRUE(main.contains(game::systext_get(k))) << k;
    EXPECT_TRUE(main.contains(m.strlkh[std::size_t(m.i_kh)]));
    for (int k : {K_Down, K_Z}) tap_key(k);
    const std::set<std::string> question = drawn();
    // "gameend" is drawn on both choices, so only "tocontinue" and "pause" can prove that the main
    // choice is gone.
    for (const char* k : {"cancel", "gameend"})
        EXPECT_TRUE(question.contains(game::systext_get(k))) << k;
    EXPECT_FALSE(question.contains(game::systext_get("tocontinue")));
    EXPECT_FALSE(question.contains(game::systext_get("pause")));
}

class TouchPause : public PauseScreen {
  protected:
    // Runs after the base has set up the room and before the test body, so screens opened in these
    // tests see a phone unless the test pretends something else.
    TouchPause() { game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone); }
    // Costs one frame, unlike tap_key: the release is only reported here and is seen in the next
    // frame the test runs.
    void tap(double x, double y) {
        rt().input().touch(0, true, x, y);
        rt().frame();
        rt().input().touch(0, false, x, y);
    }
};

TEST_F(TouchPause, ATapMarksAnOptionAndActsAsZTenFramesLater) {
    MenuPausa& m = open();
    EXPECT_EQ(m.boton, 1);
    const double mid = std::round(rt().view().width / 2);
    tap(mid, 270);  // between the two frames
    EXPECT_EQ(m.target_pressed, 0);
    tap(mid + 150, 370);
    EXPECT_EQ(m.sel, 1);
    EXPECT_EQ(m.target_pressed, 1);
    // The option is marked at once but acted on later. After 9 frames the main choice still
    // stands; the tenth brings the delayed Z.
    frames(9);
    EXPECT_EQ(m.paso, 0);
    frames(1);
    EXPECT_EQ(m.paso, 1) << "the tap's Z on end game asks, 10 frames after the tap";
    EXPECT_EQ(m.sel, 0);
}

TEST_F(TouchPause, ATapOnTheSignInLineIsRefusedWithoutAServiceExceptOnIOS) {
    for (game::OsKind os : {game::OsKind::Android, game::OsKind::IOS}) {
        game::pretend_system_for_tests(os, game::DeviceKind::Phone);
        MenuPausa& m = open();
        tap(100, 15);
        EXPECT_EQ(plays(game::S_Error), os == game::OsKind::Android ? 1 : 0);
        EXPECT_EQ(m.paso, 0);
        // Closes this round's screen, with 22 frames for the fade, so that open() creates a new
        // one for the next system.
        tap_key(key::escape);
        frames(20);
    }
}

TEST_F(TouchPause, BackspaceContinuesOnAndroidOnly) {
    MenuPausa& m = open();
    tap_key(key::backspace);
    EXPECT_EQ(m.fase(), Fase::Continuando);
    // The first screen is gone after this, so m must not be used any more; n is a new one opened
    // under iOS.
    frames(20);
    game::pretend_system_for_tests(game::OsKind::IOS, game::DeviceKind::Phone);
    MenuPausa& n = open();
    tap_key(key::backspace);
    EXPECT_EQ(n.fase(), Fase::Eligiendo);
}

}  // namespace
