// The input translator: which pad it takes, what a pad, the legacy joystick and the W, A, S, D
// layout send, and pads that are unplugged and plugged back in.
#include "platform/gamepad_maper.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/runtime.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "engine/runtime_fixture.hpp"
#include "platform/buttons.hpp"
#include "state/gamepad_maps.hpp"
#include "state/global.hpp"
#include "state/system.hpp"

namespace {

namespace key = engine::key;
namespace b = game::pad_button;
using game::GamePadMaper;

// Every key event sent to every instance, as (key, press).
struct PadTestEar : engine::Instance {
    PadTestEar() { persistent = true; }  // it hears across the title test's room change
    std::vector<std::pair<int, bool>> heard;
    void on_key_press(int k) override { heard.push_back({k, true}); }
    void on_key_release(int k) override { heard.push_back({k, false}); }
    // Empty, so that the frames draw nothing for this instance.
    void on_draw() override {}
};
// The static registers the kind on the first call only. Later calls return the same id, however
// many tests create an ear.
engine::KindId ear_kind() {
    static const engine::KindId k =
        engine::register_kind<PadTestEar>("PadTestEar", engine::kNoKind, -1);
    return k;
}

// A joystick whose state the tests set directly. `down` lists the numbers of the buttons held at
// the moment, and clearing it lets go of them all.
struct FakeJoystick : game::LegacyJoystick {
    bool here = true;
    double jx = 0, jy = 0;
    std::vector<int> down;
    bool present() const override { return here; }
    double x() const override { return jx; }
    double y() const override { return jy; }
    bool button(int n) const override {
        for (int d : down)
            if (d == n) return true;
        return false;
    }
};

// Fixture with an ear already listening. A test connects pads and sets `global` first, then calls
// maper(), then reads frame by frame what keys were sent.
class Translator : public testing_support::RuntimeTest {
  protected:
    Translator() {
        game::global = game::Global{};
        add_room(0);
        rt().start(0);
        ear_ = static_cast<PadTestEar*>(rt().create_kind(ear_kind(), 0, 0));
    }
    ~Translator() override {
        // The joystick is a local of the test body and is gone by now, so the pointer to it is
        // dropped first.
        game::set_legacy_joystick(nullptr);
        game::stop_pretending_system();
        game::global = game::Global{};
    }
    engine::Input& in() { return rt().input(); }
    // The translator looks for its pad and joystick when it is created, so whatever it should find
    // must be in place before this call.
    GamePadMaper& maper() { return rt().create<GamePadMaper>(0, 0); }
    // One frame; returns what the ear heard in it.
    std::vector<std::pair<int, bool>> frame() {
        // Cleared first, so the result covers this frame alone. It is returned as a copy and stays
        // valid when the next frame clears the list.
        ear_->heard.clear();
        rt().frame();
        return ear_->heard;
    }
    using Heard = std::vector<std::pair<int, bool>>;
    // Not owned here: the runtime created the instance.
    PadTestEar* ear_ = nullptr;
};

TEST_F(Translator, TakesTheChosenPadElseTheLowestConnectedWhilePadsMayBeTaken) {
    in().gamepad_connect(2, "Pad two");
    in().gamepad_connect(5, "Pad five");
    GamePadMaper& first = maper();
    EXPECT_EQ(first._gamepad, 1);
    EXPECT_EQ(first.gpagn, 2);
    // Each translator is destroyed before the next is created, so only one is at work at a time.
    rt().destroy(first);

    // The chosen pad 5 wins although pad 2 is connected and has the lower index.
    game::global.bt_gamepad = 5;
    game::global.jgamepad = 0;
    GamePadMaper& chosen = maper();
    EXPECT_EQ(chosen.gpagn, 5);
    rt().destroy(chosen);

    // `jgamepad` is still 0 from the step above, so without a choice neither connected pad is
    // taken. `gpagn` is then -1, since 0 would be a valid pad index.
    game::global.bt_gamepad = -1;
    GamePadMaper& none = maper();
    EXPECT_EQ(none._gamepad, 0);
    EXPECT_EQ(none.gpagn, -1);
}

TEST_F(Translator, StickDirectionsStartPastTheLimitAndEndAtIt) {
    in().gamepad_connect(0, "Pad");
    maper();
    // The limit is strict and the same both ways: a direction holds only while the axis is below
    // -0.4. So -0.4 starts nothing, -0.41 starts left, and going back to -0.4 ends it.
    in().gamepad_axis(0, game::pad_axis::left_x, -0.4);
    EXPECT_EQ(frame(), Heard{}) << "exactly -0.4 starts nothing";
    in().gamepad_axis(0, game::pad_axis::left_x, -0.41);
    EXPECT_EQ(frame(), (Heard{{key::left, true}}));
    EXPECT_EQ(frame(), Heard{}) << "a held direction does not repeat";
    in().gamepad_axis(0, game::pad_axis::left_x, -0.4);
    EXPECT_EQ(frame(), (Heard{{key::left, false}})) << "a latched direction ends at -0.4";
}

TEST_F(Translator, ADiagonalStartsUpThenLeftAndEndsLeftThenUp) {
    in().gamepad_connect(0, "Pad");
    maper();
    // Both axes change before the same frame, so the order heard is the translator's own and not
    // that of the input.
    in().gamepad_axis(0, game::pad_axis::left_x, -0.9);
    in().gamepad_axis(0, game::pad_axis::left_y, -0.9);
    EXPECT_EQ(frame(), (Heard{{key::up, true}, {key::left, true}}));
    in().gamepad_axis(0, game::pad_axis::left_x, 0);
    in().gamepad_axis(0, game::pad_axis::left_y, 0);
    EXPECT_EQ(frame(), (Heard{{key::left, false}, {key::up, false}}));
}

TEST_F(Translator, LettingGoOfTheDpadEndsADirectionTheStickStartsAgain) {
    in().gamepad_connect(0, "Pad");
    maper();
    // Pad button and stick share one latch per direction, so both together send a single press.
    // Letting go of the button frees the latch and sends the release even though the stick is
    // still at -1. The stick then starts the direction again one frame later.
    in().gamepad_button(0, b::dpad_left, true);
    in().gamepad_axis(0, game::pad_axis::left_x, -1);
    EXPECT_EQ(frame(), (Heard{{key::left, true}}));
    in().gamepad_button(0, b::dpad_left, false);
    EXPECT_EQ(frame(), (Heard{{key::left, false}}));
    EXPECT_EQ(frame(), (Heard{{key::left, true}}));
}

// For one layout, the pad buttons that send X, C and Escape. The button for Z is not listed
// because it is `a` in each layout.
struct LayoutCase {
    int layout;
    int spell_a, spell_b, pause;
};

// Joins the translator fixture to a parameter, which TEST_P needs for running once per layout.
class TranslatorLayouts : public Translator, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(TranslatorLayouts, EachButtonSendsItsKeyOnlyOnThePressFrame) {
    const LayoutCase c = GetParam();
    game::global.gpad_config = c.layout;
    in().gamepad_connect(0, "Pad");
    maper();
    // Only the first entry spells out std::pair: the element type of the list is deduced from it.
    for (auto [button, sent] : {std::pair{b::a, key::z},
                                {c.spell_a, key::x},
                                {c.spell_b, key::c},
                                {c.pause, key::escape}}) {
        in().gamepad_button(0, button, true);
        EXPECT_EQ(frame(), (Heard{{sent, true}})) << "layout " << c.layout << " button " << button;
        EXPECT_EQ(frame(), Heard{}) << "a held button sends nothing more";
        // The frame after the release is run but not compared. It only makes sure that the next
        // button starts with none held.
        in().gamepad_button(0, button, false);
        frame();
    }
}

// Layouts 1 and 2 agree on these buttons. They differ in the menu and info buttons, which the next
// test covers.
INSTANTIATE_TEST_SUITE_P(Layouts, TranslatorLayouts,
                         ::testing::Values(LayoutCase{0, b::x, b::y, b::start},
                                           LayoutCase{1, b::b, b::y, b::start},
                                           LayoutCase{2, b::b, b::y, b::start},
                                           LayoutCase{3, b::x, b::b, b::start}));

// No fixture is needed, because pad_layout is given the layout and the phone flag as arguments.
TEST(PadLayouts, MenuAndInfoButtonsPerLayoutAndAPhoneAlwaysHasLayoutTwo) {
    struct Row {
        int layout;
        bool phone;
        int menu, info;
    };
    // On a phone, layouts 0 and 3 both give the x and select of layout 2. The unknown layout 7
    // falls back to the buttons of layout 0.
    for (const Row r : {Row{0, false, b::b, b::select}, Row{1, false, b::select, b::x},
                        Row{2, false, b::x, b::select}, Row{3, false, b::y, b::select},
                        Row{0, true, b::x, b::select}, Row{3, true, b::x, b::select},
                        Row{7, false, b::b, b::select}}) {
        const game::PadLayout l = game::pad_layout(r.layout, r.phone);
        EXPECT_EQ(l.menu, r.menu) << r.layout << " phone " << r.phone;
        EXPECT_EQ(l.info, r.info) << r.layout << " phone " << r.phone;
    }
}

TEST_F(Translator, TriggersPageOnceWhenPressedPastHalfWay) {
    in().gamepad_connect(0, "Pad");
    GamePadMaper& m = maper();
    // The comparison is strict, as with the stick: 0.5 leaves the trigger up and 0.8 counts as
    // pressed.
    in().gamepad_axis(0, game::pad_axis::trigger_l, 0.5);
    frame();
    EXPECT_FALSE(m.trigger_l_down) << "exactly half way is not pressed";
    in().gamepad_axis(0, game::pad_axis::trigger_l, 0.8);
    frame();
    EXPECT_TRUE(m.trigger_l_down);
}

TEST_F(Translator, WasdSendsArrowsAndJklActWithOrWithoutAPad) {
    game::global._wasd = 1;
    maper();
    in().key_down(key::a);
    // The translator adds the arrow to the typed key and does not replace it, so the ear hears
    // both, A first.
    EXPECT_EQ(frame(), (Heard{{key::a, true}, {key::left, true}}));
    in().key_up(key::a);
    EXPECT_EQ(frame(), (Heard{{key::a, false}, {key::left, false}}));
    in().key_down(key::j);
    Heard h = frame();
    // Only the wanted pair is searched for, whatever else is heard in the frame.
    EXPECT_NE(std::find(h.begin(), h.end(), std::pair{key::z, true}), h.end());
    in().key_up(key::j);
    frame();

    in().gamepad_connect(0, "Pad");
    // A new translator looks for pads afresh and takes pad 0. From then on W sends no arrow, while
    // K still sends X.
    rt().destroy(*rt().find<GamePadMaper>());
    maper();
    in().key_down(key::w);
    h = frame();
    EXPECT_EQ(std::find(h.begin(), h.end(), std::pair{key::up, true}), h.end())
        << "W does not act while a pad is active";
    in().key_down(key::k);
    h = frame();
    EXPECT_NE(std::find(h.begin(), h.end(), std::pair{key::x, true}), h.end());
}

TEST_F(Translator, ArrowLayoutLeavesWasdAlone) {
    // `_wasd` keeps the value of a fresh Global here, the arrow layout, so A and J send neither an
    // arrow nor Z.
    maper();
    in().key_down(key::a);
    in().key_down(key::j);
    const Heard h = frame();
    EXPECT_EQ(std::find(h.begin(), h.end(), std::pair{key::left, true}), h.end());
    EXPECT_EQ(std::find(h.begin(), h.end(), std::pair{key::z, true}), h.end());
}

// `bt_gamepad` is never set to this pad, so there is no choice to drop: one frame after the
// unplugging the translator has no pad.
TEST_F(Translator, LosingAnUnchosenActivePadHandsOverToTheKeyboardAtOnce) {
    in().gamepad_connect(0, "Pad");
    GamePadMaper& m = maper();
    ASSERT_EQ(m._gamepad, 1);
    in().gamepad_disconnect(0);
    frame();
    EXPECT_EQ(m._gamepad, 0);
    EXPECT_EQ(m.gpagn, -1);
}

TEST_F(Translator, AChosenPadIsDroppedWhenPulledAndTakenBackByItsDescription) {
    // A choice is an index together with the pad's description. The index is lost with the plug,
    // and the description is what finds the pad again, even at another index: here it leaves as 0
    // and comes back as 3.
    game::global.bt_gamepad = 0;
    game::global.bt_gamepad_name = "Blue pad";
    in().gamepad_connect(0, "Blue pad");
    GamePadMaper& m = maper();
    in().gamepad_disconnect(0);
    frame();
    EXPECT_EQ(m._gamepad, 0);
    EXPECT_EQ(m.gpagn, -1);
    EXPECT_EQ(game::global.bt_gamepad, -1);
    EXPECT_EQ(game::global.bt_gamepad_name, "Blue pad") << "kept, so the pad is known again";

    // A free pad is not enough while a chosen one is awaited: the description has to match.
    in().gamepad_connect(1, "Other pad");
    frame();
    EXPECT_EQ(m._gamepad, 0) << "another pad is not taken";
    in().gamepad_connect(3, "Blue pad");
    frame();
    EXPECT_EQ(m._gamepad, 1);
    EXPECT_EQ(m.gpagn, 3) << "its new index";
    EXPECT_EQ(game::global.bt_gamepad, 3);
}

TEST_F(Translator, AChosenPadPulledWhileItsTwinStaysHandsOverToTheTwin) {
    game::global.bt_gamepad = 0;
    // Both pads carry the same description, so the search that follows the loss of pad 0 finds pad
    // 1 within the same frame, and the translator is not seen without a pad.
    game::global.bt_gamepad_name = "Pad";
    in().gamepad_connect(0, "Pad");
    in().gamepad_connect(1, "Pad");
    GamePadMaper& m = maper();
    in().gamepad_disconnect(0);
    frame();
    EXPECT_EQ(m._gamepad, 1);
    EXPECT_EQ(m.gpagn, 1);
}

// The pairing at the title's input choice is tested with the title itself, in
// tests/startup/menu_inicial_test.cpp.

TEST_F(Translator, AJoystickAcceptHeldAtCreationActsOnlyAfterALetGo) {
    // The joystick is looked for only on Windows, so the system is set before the translator is
    // created.
    game::pretend_system_for_tests(game::OsKind::Windows, game::DeviceKind::Desktop);
    FakeJoystick joy;
    game::set_legacy_joystick(&joy);
    // Fills in the default button numbers, under which 2 is accept and 1 the first spell.
    game::global.keyjoy = game::mapas_gamepad_por_defecto().keyjoy;
    joy.down = {2, 1};  // accept and first spell, the default buttons
    GamePadMaper& m = maper();
    ASSERT_EQ(m._joystick, 1);
    const Heard first = frame();
    EXPECT_EQ(first, (Heard{{key::x, true}})) << "the first spell acts at once, accept waits";
    // One frame with nothing held ends the wait of the accept button, so its next press sends Z.
    joy.down.clear();
    frame();
    joy.down = {2};
    EXPECT_EQ(frame(), (Heard{{key::z, true}}));
}

TEST_F(Translator, NoJoystickOffWindows) {
    // `here` is true by default, so it is not a missing joystick that leaves `_joystick` at 0.
    FakeJoystick joy;
    game::set_legacy_joystick(&joy);
    EXPECT_EQ(maper()._joystick, 0);
}

TEST_F(Translator, TheFreezeClearsADirectionLatch) {
    in().gamepad_connect(0, "Pad");
    GamePadMaper& m = maper();
    in().gamepad_axis(0, game::pad_axis::left_y, 1);
    frame();
    // The result tells whether a held latch was cleared: true for the held down direction, false
    // the second time because it is already clear, and false for Z, which holds no direction.
    EXPECT_TRUE(m.clear_latch(key::down));
    EXPECT_FALSE(m.clear_latch(key::down));
    EXPECT_FALSE(m.clear_latch(key::z));
}

}  // namespace
