// The console's pairing of the playing user and pad in the input translator, state by state:
// no user, playing, frozen, picker and question, with a recording console in place of the real
// one; and normalize_freeze after constrained mode.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "frame/elegir.hpp"
#include "frame/freeze_fixture.hpp"
#include "frame/frozen_screen.hpp"
#include "menus/menu_inicial.hpp"
#include "platform/console_fake.hpp"
#include "platform/console_services.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/global.hpp"
#include "state/settings.hpp"
#include "state/texts.hpp"

namespace {

namespace b = game::pad_button;
using game::GamePadMaper;
using game::global;
using Console = testing_support::RecordingConsole;

// The tests drive the input translator through pad events and frames, with a recording console
// standing for the platform, and check who is playing, on which pad and what the console was asked
// to do. Pairing keeps user 3 signed in on pad 0, and play() brings a test to the paired state
// from which pads are lost, users change or pickers open. Picker answers and button changes take
// effect during a frame, so each must be followed by one before its result is checked. This
// listener records the keys the translator produces, so a test can show that none came through.
struct PairingTestEar : engine::Instance {
    std::vector<std::pair<int, bool>> heard;
    void on_key_press(int k) override { heard.push_back({k, true}); }
    void on_key_release(int k) override { heard.push_back({k, false}); }
    void on_draw() override {}
};

class Pairing : public testing_support::FreezeTest {
  protected:
    Pairing() {
        // The console member is built before this body runs, so the system already counts as the
        // console here.
        global.ok = 1;
        console.sign_in(3, 0);
        console.names[3] = "Ana";
        // The rooms are needed by name: a change of user leads to RINIT, and Portada is the title.
        add_named_room(1, "RINIT");
        add_named_room(2, "Portada");
        // The kind is registered once for the whole run, because the fixture is built anew for
        // every test.
        static const engine::KindId ear =
            engine::register_kind<PairingTestEar>("PairingTestEar", engine::kNoKind, -1);
        ear_ = static_cast<PairingTestEar*>(rt().create_kind(ear, 0, 0));
    }
    void add_named_room(int number, const char* name) {
        engine::RoomDef r;
        r.number = number;
        r.name = name;
        rt().add_room(r);
    }
    engine::Input& in() { return rt().input(); }
    GamePadMaper& maper() { return *rt().find<GamePadMaper>(); }
    GamePadMaper& make_maper() { return rt().create<GamePadMaper>(0, 0); }
    // A press and, the frame after, the release of a pad's button.
    void tap(int pad, int button) {
        // Pairing happens on the release, so one frame must see the button down and the next must
        // see it up.
        in().gamepad_button(pad, button, true);
        rt().frame();
        in().gamepad_button(pad, button, false);
        rt().frame();
    }
    // User 3 plays on pad 0.
    void play() {
        in().gamepad_connect(0, "Pad");
        make_maper();
        tap(0, b::a);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(global.active_user, 3);
        // The start of the session is dropped from the record, so tests see only the events that
        // follow.
        console.events.clear();
    }
    // Answers the open question through the pad: down first for the second option, "yes".
    void answer(int pad, bool yes) {
        // The question takes no answer while it fades in, so the press must wait.
        frames(25);  // its fade-in
        // "No" is the first option and is chosen already; "yes" needs one step down.
        if (yes) tap(pad, b::dpad_down);
        tap(pad, b::a);
        frames(25);  // its fade-out, at whose end the translator hears the answer
    }
    std::string question_text() {
        auto* q = rt().find<game::Elegir>();
        // A missing question gives a readable text, so the comparison fails with a clear message
        // and no null pointer is followed.
        return q ? q->txt : "(no question)";
    }

    Console console;
    PairingTestEar* ear_ = nullptr;
};

TEST_F(Pairing, ASignedInUsersAPairsThatUserAndPadAndStartsTheSession) {
    in().gamepad_connect(0, "Pad");
    GamePadMaper& m = make_maper();
    // The pad is connected before the translator is made, yet it must not become the playing pad
    // until its user is known.
    EXPECT_EQ(m._gamepad, 0) << "no pad is taken before its user is";
    in().gamepad_button(0, b::a, true);
    rt().frame();
    EXPECT_EQ(global.active_user, -1) << "paired on the release";
    in().gamepad_button(0, b::a, false);
    rt().frame();
    EXPECT_EQ(global.active_user, 3);
    EXPECT_EQ(global.playing_index, 0);
    EXPECT_EQ(m.gpagn, 0);
    EXPECT_EQ(m._gamepad, 1);
    EXPECT_EQ(global.guid_str, "session-1");
    EXPECT_EQ(global.display_name, "Ana");
    EXPECT_EQ(global.spr_gamerpicture, 0);
    EXPECT_EQ(console.statistics_users, std::vector<double>{3});
    EXPECT_EQ(console.event_names(), std::vector<std::string>{"PlayerSessionStart"});
    EXPECT_TRUE(console.pickers_shown.empty());
}

TEST_F(Pairing, AnUnusableUsersAOpensThePickerAndACancelLeavesThingsAsTheyWere) {
    struct Case {
        // The cases hold plain function pointers, which lambdas without captures convert to.
        const char* what;
        void (*arrange)(Console&);
    };
    const Case cases[] = {
        {"nobody on the pad", [](Console& c) { c.pad_user.erase(0); }},
        {"signed out", [](Console& c) { c.signed_in_users.clear(); }},
        {"a guest", [](Console& c) { c.guests.insert(3); }},
    };
    in().gamepad_connect(0, "Pad");
    GamePadMaper& m = make_maper();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // sign_in restores the pad and the sign-in that an earlier case took away, but doesn't
        // touch the guests, so those are cleared apart.
        console.sign_in(3, 0);
        console.guests.clear();
        console.pickers_shown.clear();
        c.arrange(console);
        tap(0, b::a);
        EXPECT_EQ(console.pickers_shown, std::vector<int>{0});
        EXPECT_EQ(m.showing_account_picker, 1);
        // An answer without a user stands for a cancelled picker. It waits in the console until
        // the translator polls in the next frame.
        console.pick(game::kNoUser, 0);
        rt().frame();
        EXPECT_EQ(m.showing_account_picker, 0);
        EXPECT_EQ(global.active_user, -1);
        EXPECT_TRUE(console.events.empty());
    }
}

TEST_F(Pairing, OnlyThePendingPickersAnswerCounts) {
    console.guests.insert(3);
    in().gamepad_connect(0, "Pad");
    GamePadMaper& m = make_maper();
    tap(0, b::a);
    // The number is one less than the pending request, so this answer belongs to an older picker
    // and must be dropped, with the picker still counted as open.
    console.answers.push_back({console.last_request - 1, 3, 0});
    rt().frame();
    EXPECT_EQ(m.showing_account_picker, 1);
    EXPECT_EQ(global.active_user, -1);
    // User 3 stops being a guest, so the right answer names a user who can play.
    console.guests.clear();
    console.pick(3, 0);
    rt().frame();
    EXPECT_EQ(m.showing_account_picker, 0);
    EXPECT_EQ(global.active_user, 3);
}

TEST_F(Pairing, WhileThePickerIsUpNothingIsTranslated) {
    play();
    // The event opens the picker directly, without a lost pad or a frozen screen, so the silence
    // below is due to the picker alone.
    rt().perform_user(maper(), GamePadMaper::kShowAccountPicker);
    EXPECT_EQ(console.pickers_shown, std::vector<int>{0});
    // The press of A in play() may have been heard already; only what follows counts.
    ear_->heard.clear();
    in().gamepad_axis(0, game::pad_axis::left_x, -1);
    in().gamepad_button(0, b::x, true);
    rt().frame();
    EXPECT_TRUE(ear_->heard.empty());
}

TEST_F(Pairing, ALostPadFreezesAndTheSameUsersOtherPadResumesWithoutEndingTheSession) {
    play();
    in().gamepad_connect(1, "Other pad");
    in().gamepad_disconnect(0);
    rt().frame();
    EXPECT_EQ(global.frozenMode, 1);
    EXPECT_EQ(rt().count<game::FrozenScreen>(), 1);
    EXPECT_EQ(maper().gpagn, -1);
    EXPECT_EQ(maper()._gamepad, 0);
    EXPECT_EQ(global.playing_index, -1);
    EXPECT_EQ(global.active_user, 3) << "the user stays";
    // Pad 1 now belongs to user 3 as well. Since that is still the active user, one press of A
    // resumes the game with no picker.
    console.sign_in(3, 1);
    tap(1, b::a);
    EXPECT_EQ(global.frozenMode, 0);
    EXPECT_EQ(rt().count<game::FrozenScreen>(), 0);
    EXPECT_EQ(global.playing_index, 1);
    EXPECT_EQ(maper().gpagn, 1);
    EXPECT_TRUE(console.pickers_shown.empty()) << "no question for the same user";
    EXPECT_TRUE(console.events.empty()) << "the session goes on: no end, no second start";
}

TEST_F(Pairing, LosingAPadBelowThePlayingOneFreezesAndAboveItDoesNot) {
    in().gamepad_connect(0, "Low");
    in().gamepad_connect(2, "Playing");
    in().gamepad_connect(3, "High");
    console.sign_in(3, 2);
    make_maper();
    tap(2, b::a);
    ASSERT_EQ(maper().gpagn, 2);
    // The higher pad goes first because it must not freeze the game; after a freeze this could not
    // be told apart.
    in().gamepad_disconnect(3);
    rt().frame();
    EXPECT_EQ(global.frozenMode, 0);
    // Pad 2, the playing one, is still connected, yet the loss of a lower pad freezes the game
    // too.
    in().gamepad_disconnect(0);
    rt().frame();
    EXPECT_EQ(global.frozenMode, 1);
}

TEST_F(Pairing, AnotherUserTakesOverOnlyThroughThePickerAndAYes) {
    play();
    in().gamepad_connect(1, "Second pad");
    // User 5 is signed in and no guest, so the picker below opens only because user 3 is still the
    // active one.
    console.sign_in(5, 1);
    in().gamepad_disconnect(0);
    rt().frame();
    ASSERT_EQ(global.frozenMode, 1);

    tap(1, b::a);
    EXPECT_EQ(console.pickers_shown, std::vector<int>{1}) << "another user's pad asks the picker";
    console.pick(5, 1);
    rt().frame();
    EXPECT_EQ(question_text(), game::systext_get("changing_lost"));
    EXPECT_EQ(maper().gpagn, 1) << "the question is answered on the picked pad";
    EXPECT_EQ(maper().mos_changing, 1);

    // A "no" leaves user 3 active and asks the picker a second time on the same pad. No session
    // event may be fired yet.
    answer(1, false);
    EXPECT_EQ(rt().count<game::Elegir>(), 0);
    EXPECT_EQ(console.pickers_shown, (std::vector<int>{1, 1})) << "no: the picker again";
    EXPECT_EQ(global.active_user, 3);
    EXPECT_TRUE(console.events.empty());

    // The new picker has a new request number, and pick() answers the latest one.
    console.pick(5, 1);
    rt().frame();
    answer(1, true);
    EXPECT_EQ(global.active_user, 5);
    EXPECT_EQ(global.playing_index, 1);
    // The old session must end before the new one starts, each under its own user id.
    ASSERT_EQ(console.event_names(),
              (std::vector<std::string>{"PlayerSessionEnd", "PlayerSessionStart"}));
    EXPECT_EQ(console.events[0].user, "user-3");
    // The fake strips the user id from the fields, so back() is the last value the game sent.
    EXPECT_EQ(console.events[0].fields.back(), game::StatField{0.0}) << "ended by a user change";
    EXPECT_EQ(console.events[1].user, "user-5");
    EXPECT_EQ(console.save_owners, std::vector<double>{5});
    EXPECT_EQ(global._music, -1);
    EXPECT_EQ(rt().room_info().name, "RINIT") << "outside the title the game starts over";
}

TEST_F(Pairing, TheSignOutWatchFreezesTheGame) {
    play();
    // The first 30 frames show that a signed-in user isn't disturbed; the next 30 are enough for
    // the watch to notice the sign-out.
    frames(30);
    EXPECT_EQ(global.frozenMode, 0);
    console.signed_in_users.erase(3);
    frames(30);
    EXPECT_EQ(global.frozenMode, 1);
}

TEST_F(Pairing, ANewRoomKeepsThePairedPadOnlyWhileItIsStillTheUsers) {
    in().gamepad_connect(0, "Pad");
    // These two values stand for what an earlier room left behind; the translator reads them when
    // it is created.
    global.playing_index = 0;
    global.active_user = 3;
    GamePadMaper& first = make_maper();
    EXPECT_EQ(first.gpagn, 0);
    EXPECT_EQ(first._gamepad, 1);
    // The first translator is destroyed so that the second one is alone and has to decide anew.
    rt().destroy(first);
    // The pad now belongs to user 4 while the active user is 3, so neither the pad nor the user
    // may be kept.
    console.pad_user[0] = 4;
    GamePadMaper& m = make_maper();
    EXPECT_EQ(m.gpagn, -1);
    EXPECT_EQ(global.playing_index, -1);
    EXPECT_EQ(global.active_user, -1);
}

TEST_F(Pairing, AtTheTitlesStartScreenASignedInUserTakesOverTheTitle) {
    // The frame carries out the room change, so the title menu is created in the new room.
    rt().goto_room(2);
    rt().frame();
    auto& title = rt().create<game::Menu_inicial>(0, 0);
    title.paso = game::Menu_inicial::kEleccion;
    title.ok = 1;  // faded in, taking input
    // The user's own settings have the music off; the console's language is English while the
    // title still reads Spanish.
    global.musica = 0;
    // The music is saved as off and then turned on in memory, so the 0 checked below can only come
    // from reading the saved settings.
    ASSERT_TRUE(game::guardar_ajustes());
    global.musica = 1;
    global.lang = 1;
    global.st_lang = "es";
    game::systext_load();
    // Had the texts been English already, the last text check would pass without any reload.
    ASSERT_NE(game::systext_get("play"), "Play");
    in().gamepad_connect(0, "Pad");
    make_maper();
    tap(0, b::a);
    EXPECT_EQ(global.active_user, 3);
    EXPECT_EQ(console.save_owners, std::vector<double>{3});
    EXPECT_EQ(global.musica, 0);
    EXPECT_EQ(global.st_lang, "en");
    EXPECT_EQ(game::systext_get("play"), "Play") << "the texts read again in the user's language";
    EXPECT_EQ(console.event_names(), std::vector<std::string>{"PlayerSessionStart"});
}

TEST_F(Pairing, NormalizeFreezeDropsAChangeWhoseProposedPadIsGone) {
    play();
    in().gamepad_connect(1, "Second pad");
    console.sign_in(5, 1);
    in().gamepad_disconnect(0);
    rt().frame();
    tap(1, b::a);
    console.pick(5, 1);
    rt().frame();
    ASSERT_EQ(rt().count<game::Elegir>(), 1);
    // With pad 1 connected the change can still be answered, so the question must survive this
    // call.
    game::normalize_freeze();
    EXPECT_EQ(rt().count<game::Elegir>(), 1) << "the proposed user's pad is still here";
    EXPECT_EQ(maper().showing_account_picker, 0);
    in().gamepad_disconnect(1);
    // The translator needs a frame to see that the pad is gone before the state is put in order.
    rt().frame();
    game::normalize_freeze();
    EXPECT_EQ(rt().count<game::Elegir>(), 0);
    EXPECT_EQ(maper().mos_changing, 0);
    // An alarm at -1 is off. Left running, it would look for the answer to a question that no
    // longer exists.
    EXPECT_EQ(maper().alarm[GamePadMaper::kQuestionAnswer], -1);
}

}  // namespace
