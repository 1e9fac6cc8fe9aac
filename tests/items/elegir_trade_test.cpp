// The trade screen under key scripts and taps: it opens on cancel, the arrows move between the
// buttons, every cancel key answers 1, keys in the fade-in do nothing, a tap confirms ten frames
// later, and what it draws.
#include "items/elegir_trade.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "frame/border_text.hpp"
#include "frame/elegir.hpp"
#include "state/global.hpp"
#include "state/sounds.hpp"
#include "state/system.hpp"
#include "state/texts.hpp"
#include "world/examine_fixture.hpp"

namespace {

using game::ElegirTrade;
using game::global;
namespace key = engine::key;

// Takes the screen's answer in the place of a real asker. It counts the answer alarm instead of
// setting a flag, so a test can also see that one choice gave one answer.
class TradeTestAsker : public engine::Instance, public game::Preguntador {
    ENGINE_KIND(TradeTestAsker, engine::Instance)
  public:
    int answers = 0;
    void on_alarm(int n) override {
        if (n == game::Chooser::kAskerAnswer) ++answers;
    }
};
ENGINE_REGISTER(TradeTestAsker);

class TradeScreen : public testing_support::ExamineTest {
  protected:
    TradeScreen() {
        global.FX = 1;
        asker_ = &rt().create<TradeTestAsker>(0, 0);
        // -1 is neither answer (0 is OK, 1 is cancel), so a test that reads sel before the screen
        // has written it fails.
        asker_->sel = -1;
    }
    // The text watcher and the pretended system are set through free functions, not on the
    // runtime, so they are undone here, even when a failed ASSERT has left the test body early.
    ~TradeScreen() override {
        game::watch_border_text({});
        game::stop_pretending_system();
    }
    // Makes the screen and fills in its fields before any frame runs. The answer finds its way
    // back through ctrl, which holds the asker's id.
    ElegirTrade& create() {
        ElegirTrade& t = rt().create<ElegirTrade>(0, 0);
        t.ctrl = asker_->id();
        t.str1 = "Old boot";
        t.str2 = "Fishing rod";
        t.ico1 = 0;
        t.ico2 = 1;
        return t;
    }
    // Made and faded in, ready for keys.
    ElegirTrade& open() {
        ElegirTrade& t = create();
        frames(20);
        // The window sound played when the screen is made is dropped here, so the counts in a test
        // start from its own keys and taps.
        rt().audio().clear_log();
        return t;
    }
    // The answer arrives once the fade out is over.
    void until_answered() {
        // The limit of 40 frames lets a screen that fails to answer end in a failed expectation
        // and not in an endless loop. It returns at once when answers is already above 0.
        for (int i = 0; i < 40 && asker_->answers == 0; ++i) frames(1);
    }
    // The finger is down for one frame. Lifting it runs no frame of its own, so the release is
    // first seen in the next frame the caller runs, which matters when frames are counted.
    void tap(double x, double y) {
        rt().input().touch(0, true, x, y);
        frames(1);
        rt().input().touch(0, false, x, y);
    }

    TradeTestAsker* asker_ = nullptr;
};

TEST_F(TradeScreen, OpensOnCancelSoZAtOnceDeclines) {
    ElegirTrade& t = open();
    EXPECT_EQ(t.sel, ElegirTrade::kCancel);
    press(key::z);
    EXPECT_EQ(plays(game::S_Cancelar), 1);
    until_answered();
    EXPECT_EQ(asker_->answers, 1);
    EXPECT_EQ(asker_->sel, 1);
    EXPECT_EQ(rt().count<ElegirTrade>(), 0);
}

TEST_F(TradeScreen, RightPicksOkLeftPicksCancelAndUpAndDownDoNothing) {
    ElegirTrade& t = open();
    struct Step {
        int key;
        double sel;
        int clicks;  // so far
    };
    // The clicks add up over the whole script: Left on cancel is silent, the first Right makes 1,
    // a second Right on OK leaves it at 1, then Left makes 2 and the last Right 3. A click
    // therefore means that the choice moved.
    for (const Step& s : {Step{key::left, 1, 0}, Step{key::up, 1, 0}, Step{key::right, 0, 1},
                          Step{key::right, 0, 1}, Step{key::down, 0, 1}, Step{key::left, 1, 2},
                          Step{key::right, 0, 3}}) {
        press(s.key);
        EXPECT_EQ(t.sel, s.sel) << "key " << s.key;
        EXPECT_EQ(plays(game::S_Click), s.clicks) << "key " << s.key;
    }
    press(key::z);
    EXPECT_EQ(plays(game::S_Aceptar), 1);
    until_answered();
    EXPECT_EQ(asker_->sel, 0);
}

TEST_F(TradeScreen, EveryCancelKeyAnswersCancelFromOk) {
    for (int k : {key::x, key::c, key::escape, key::enter}) {
        // The count goes back to 0 for each key, or until_answered would return at once on the
        // answer of the key before.
        asker_->answers = 0;
        asker_->sel = -1;
        ElegirTrade& t = open();
        // The choice is first moved to OK, so that an answer of 1 can come only from the cancel
        // key and not from where the screen opened.
        press(key::right);
        ASSERT_EQ(t.sel, ElegirTrade::kAccept);
        press(k);
        EXPECT_EQ(plays(game::S_Cancelar), 1) << "key " << k;
        // ok is 1 while the screen takes input. It drops to 0 with the choice, before the fade out
        // ends and the answer is sent.
        EXPECT_EQ(t.ok, 0) << "key " << k;
        until_answered();
        EXPECT_EQ(asker_->answers, 1) << "key " << k;
        EXPECT_EQ(asker_->sel, 1) << "key " << k;
    }
}

TEST_F(TradeScreen, KeysDuringTheFadeInAreIgnored) {
    ElegirTrade& t = create();
    // Ten frames end inside the fade in, while the twenty that open() runs are enough to finish
    // it.
    frames(10);
    press(key::right);
    press(key::z);
    EXPECT_EQ(t.sel, ElegirTrade::kCancel);
    EXPECT_EQ(t.ok, 0);
    // These frames carry the screen past its fade in. Had the early Z been kept for later, it
    // would confirm now and the asker would have an answer.
    frames(40);
    EXPECT_EQ(asker_->answers, 0) << "still waiting for a key";
    EXPECT_EQ(t.ok, 1);
}

TEST_F(TradeScreen, OpeningPlaysTheWindowSoundAndDucksTheMusic) {
    rt().audio().clear_log();
    // open() would not do here, because it clears the sound log after the fade in and the window
    // sound with it.
    create();
    EXPECT_EQ(plays(game::S_Ventana), 1);
    EXPECT_EQ(global.ok, 0);
}

TEST_F(TradeScreen, ATapOnOkConfirmsItTenFramesLaterAndLaterTapsAreIgnored) {
    // The system is set before the screen is made, and the ASSERT on boton checks that touch mode
    // is on before any tap is tried.
    game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
    ElegirTrade& t = open();
    ASSERT_EQ(t.boton, 1);
    tap(t.mitad, ElegirTrade::kButtonsY);  // between the buttons
    EXPECT_EQ(t.target_pressed, 0);
    tap(t.mitad + ElegirTrade::kButtonDx, ElegirTrade::kButtonsY);
    EXPECT_EQ(t.sel, ElegirTrade::kAccept);
    tap(t.mitad - ElegirTrade::kButtonDx, ElegirTrade::kButtonsY);
    EXPECT_EQ(t.sel, ElegirTrade::kAccept) << "a second tap changes nothing";
    // The tap on OK ran its own frame and the second tap ran frame 1 after it. With a delay of 10,
    // these 8 frames reach frame 9, where ok is still 1, and the single frame below is the tenth.
    frames(ElegirTrade::kTapDelay - 2);
    EXPECT_EQ(t.ok, 1);
    frames(1);
    EXPECT_EQ(t.ok, 0) << "confirmed in the tenth frame after the tap's";
    until_answered();
    EXPECT_EQ(asker_->sel, 0);
}

TEST_F(TradeScreen, ShowsTheQuestionBothItemsAndBothButtons) {
    open();
    std::set<std::string> seen;
    // The watcher is handed each border text as it is drawn. A set folds repeated draws of one
    // string together, so the counts below are 1 however often a text was drawn.
    game::watch_border_text([&](double, double, std::string_view s) { seen.emplace(s); });
    frames(1);
    // The watcher holds seen by reference, so it has to be taken off before that local goes out of
    // scope.
    game::watch_border_text({});
    for (const std::string& s :
         {game::systext_get("trade_quest"), std::string("Old boot"), std::string("Fishing rod"),
          game::systext_get("cancel"), game::systext_get("OK")})
        EXPECT_EQ(seen.count(s), 1u) << s;
}

}  // namespace
