// Brewing the yellow potion: the recipe test, what the chooser shows of a complete and a short
// recipe, its keys and taps, and the offer played out: the recipe taken on an accept, the two
// answers to a cancel, and the offer refused or emptied while a yellow potion is held.
#include "items/brewing.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/gfx/canvas.hpp"
#include "families/npc.hpp"
#include "frame/aviso.hpp"
#include "frame/border_text.hpp"
#include "frame/txt.hpp"
#include "items/bd_objetos.hpp"
#include "platform/achievement_store.hpp"
#include "platform/achievements.hpp"
#include "state/system.hpp"
#include "state/texts.hpp"
#include "world/examine_fixture.hpp"

namespace {

using game::CAM_Pocima;
using game::ElegirPocion;
using game::global;

// Every ingredient held in exactly the amount the potion takes.
void hold_recipe() {
    // The amounts are exact, with nothing to spare, so taking one away from any of them makes the
    // recipe short. After a brew from this state the ingredients and gems are all at 0.
    global.objeto[11] = 5;
    global.objeto[12] = 5;
    global.objeto[13] = 30;
    global.objeto[14] = 20;
    global.objeto[18] = 1;
    global.monedas = 200;
}

// Plays the part of whoever opened the chooser. The choice arrives in sel, 1 for OK and 0 for
// cancel, and the answer alarm says that it is final; counting the alarms shows an answer that
// came too early.
class PreguntaPrueba : public engine::Instance, public game::Preguntador {
    ENGINE_KIND(PreguntaPrueba, engine::Instance)
  public:
    int answers = 0;
    void on_alarm(int n) override {
        if (n == game::Chooser::kAskerAnswer) ++answers;
    }
};
ENGINE_REGISTER(PreguntaPrueba);

// No yellow potion may be held at the start, since the offer is refused while there is one. The
// destructor takes off the text watcher and the pretended system, which are set by free functions
// and could otherwise carry over into the next test.
class Brewing : public testing_support::ExamineTest {
  protected:
    Brewing() {
        game::init_achievements();
        global.objeto[game::kPocimaAmarilla] = 0;
    }
    ~Brewing() override {
        game::watch_border_text({});
        game::stop_pretending_system();
    }

    ElegirPocion& chooser() {
        // The asker comes first because the chooser needs its id to answer. Its sel starts at -1,
        // a value that is neither cancel nor OK, so a 0 found later was really written by the
        // chooser.
        asker_ = &rt().create<PreguntaPrueba>(0, 0);
        asker_->sel = -1;
        ElegirPocion& c = rt().create<ElegirPocion>(0, 0);
        c.ctrl = asker_->id();
        return c;
    }
    // The text of each outlined label drawn in one frame, with its colour.
    std::map<std::string, int> labels_drawn() {
        std::map<std::string, int> seen;
        game::watch_border_text([&](double, double, std::string_view text) {
            // The colour is the one the canvas holds at the moment the label is reported. If the
            // same text is drawn twice in the frame, the later colour replaces the earlier.
            seen[std::string(text)] = int(engine::to_bgr(rt().canvas().color()));
        });
        frames(1);
        game::watch_border_text({});
        return seen;
    }

    game::TXT* bubble() { return rt().find<game::TXT>(); }
    void close_bubbles() {
        // Z is pressed inside the predicate, with two frames after it, until no bubble is left;
        // this also turns the pages of longer texts.
        ASSERT_TRUE(run_until([&] {
            if (!bubble()) return true;
            press_z();
            frames(2);
            return false;
        }));
    }
    // The witch's offer up to its chooser, faded in.
    ElegirPocion& offer_to_chooser() {
        talker_ = &rt().create<game::npc>(kFx, kFy);
        // Control is taken by hand before the offer, as in a talk. The witch's bubbles must be
        // closed before the chooser appears, and the 20 frames let it fade in, because keys
        // pressed earlier are ignored.
        global.ok = 0;
        EXPECT_TRUE(game::crear_cam_pocima(*talker_));
        close_bubbles();
        EXPECT_TRUE(run_until([&] { return rt().count<ElegirPocion>() == 1; }));
        frames(20);
        return *rt().find<ElegirPocion>();
    }
    static std::string line(int file, int n) {
        game::DialogCursor cur;
        std::string s;
        game::set_cartel(cur, s, file, n);
        return s;
    }

    PreguntaPrueba* asker_ = nullptr;
    engine::Instance* talker_ = nullptr;
};

TEST_F(Brewing, TheRecipeIsCompleteOnlyWithEveryIngredientInFull) {
    hold_recipe();
    EXPECT_TRUE(game::check_ingredientes());
    struct Short {
        int item;  // -1 the gems
        double held;
    };
    for (const Short& s : {Short{11, 4}, Short{12, 4}, Short{13, 29}, Short{14, 19}, Short{18, 0},
                           Short{18, -1}, Short{-1, 199}}) {
        // The full recipe is restored before each case, so exactly one ingredient is short. Six
        // cases lie one below the need; the seventh holds -1 of item 18, which must count as none.
        hold_recipe();
        (s.item < 0 ? global.monedas : global.objeto[s.item]) = s.held;
        EXPECT_FALSE(game::check_ingredientes()) << "item " << s.item << " at " << s.held;
    }
}

TEST_F(Brewing, TheChooserOffersOkOnlyForACompleteRecipeAndPalesWhatIsShort) {
    const std::string ok = game::systext_get("OK");
    struct Case {
        double gems, tears;
        bool offers_ok;
        int gem_colour, tear_colour;
        const char* tear_label;
    };
    // The count label reads needed/held: with -1 held it shows 1/0, so a negative amount is drawn
    // as 0. Gems show just the 200 needed, and at 199 that label only changes colour.
    for (const Case& c : {Case{200, 1, true, game::kHudWhite, game::kHudWhite, "1/1"},
                          Case{199, 1, false, game::kHudYellowGrey, game::kHudWhite, "1/1"},
                          Case{200, -1, false, game::kHudWhite, game::kHudYellowGrey, "1/0"}}) {
        hold_recipe();
        global.monedas = c.gems;
        global.objeto[18] = c.tears;
        ElegirPocion& ch = chooser();
        frames(20);
        const auto seen = labels_drawn();
        EXPECT_EQ(seen.count(ok), c.offers_ok ? 1u : 0u) << c.gems << " gems";
        ASSERT_EQ(seen.count("200"), 1u) << "the gems need no count held";
        EXPECT_EQ(seen.at("200"), c.gem_colour) << c.gems << " gems";
        ASSERT_EQ(seen.count(c.tear_label), 1u);
        EXPECT_EQ(seen.at(c.tear_label), c.tear_colour);
        EXPECT_EQ(seen.at("5/5"), game::kHudWhite);
        EXPECT_EQ(seen.at("30/30"), game::kHudWhite);
        // Both are removed before the next case, or the old chooser would still draw its labels
        // into the next count.
        rt().destroy(ch);
        rt().destroy(*asker_);
        frames(1);
    }
}

TEST_F(Brewing, RightMovesToOkOnlyForACompleteRecipe) {
    // With the recipe short, Right must leave the selection on cancel and make no click. Z then
    // answers 0, which differs from the asker's initial -1 and so proves that an answer came.
    ElegirPocion& ch = chooser();  // new game: nothing gathered
    frames(20);
    press(engine::key::right);
    EXPECT_EQ(ch.sel, 0);
    EXPECT_EQ(plays(game::S_Click), 0);
    press(engine::key::z);
    frames(20);
    EXPECT_EQ(asker_->answers, 1);
    EXPECT_EQ(asker_->sel, 0);
    EXPECT_EQ(plays(game::S_Cancelar), 1);
}

TEST_F(Brewing, KeysDuringTheFadeInAreIgnored) {
    hold_recipe();
    ElegirPocion& ch = chooser();
    frames(10);
    press(engine::key::right);
    press(engine::key::z);
    EXPECT_EQ(ch.sel, 0);
    EXPECT_EQ(ch.ok, 0);
    // Waiting well past the end of the fade shows that the two early keys were dropped and not
    // kept for later: the chooser is ready and has still not answered.
    frames(40);
    EXPECT_EQ(asker_->answers, 0) << "still waiting for a key";
    EXPECT_EQ(ch.ok, 1);
}

// Through the witch's offer: Escape must cancel the chooser rather than open the pause.
TEST_F(Brewing, EveryCancelKeyAnswersCancelFromOk) {
    for (int key : {engine::key::x, engine::key::c, engine::key::escape, engine::key::enter}) {
        hold_recipe();
        ElegirPocion& ch = offer_to_chooser();
        // The selection is moved to OK first, so a cancel key that merely confirmed the selected
        // button would accept and fail here.
        press(engine::key::right);
        ASSERT_EQ(ch.sel, 1);
        rt().audio().clear_log();
        press(key);
        EXPECT_EQ(plays(game::S_Cancelar), 1) << "key " << key;
        ASSERT_TRUE(run_until([&] { return bubble() != nullptr; }, 30)) << "key " << key;
        // The recipe is complete in this test, so the reply expected is the one for a declined
        // offer and not the one for missing ingredients.
        EXPECT_EQ(bubble()->txt[0], line(27, 57)) << "key " << key;
        EXPECT_EQ(rt().count<CAM_Pocima>(), 0);
        EXPECT_EQ(rt().count(engine::kinds().find_if_any("MenuPausa")), 0) << "key " << key;
        close_bubbles();
        // The next round creates its own witch, so this one is removed first.
        rt().destroy(*talker_);
    }
}

TEST_F(Brewing, ZOnOkAcceptsAndLeftGoesBack) {
    hold_recipe();
    ElegirPocion& ch = chooser();
    frames(20);
    press(engine::key::right);
    press(engine::key::left);
    EXPECT_EQ(ch.sel, 0);
    press(engine::key::right);
    // Right, Left and Right make one click each, which shows that going back to cancel sounds too.
    EXPECT_EQ(plays(game::S_Click), 3);
    press(engine::key::z);
    EXPECT_EQ(plays(game::S_Aceptar), 1);
    frames(20);
    EXPECT_EQ(asker_->sel, 1);
}

TEST_F(Brewing, ATapOnOkConfirmsItTenFramesLater) {
    // The system is pretended before the chooser is created, because the touch buttons are checked
    // straight after creation, with no frame in between.
    game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
    hold_recipe();
    ElegirPocion& ch = chooser();
    ASSERT_EQ(ch.boton, 1);
    frames(20);
    // The finger goes down, one frame passes and it is lifted with no further frame. The frame
    // counts below therefore start right after the tap's own frame.
    auto tap = [&](double x, double y) {
        rt().input().touch(0, true, x, y);
        frames(1);
        rt().input().touch(0, false, x, y);
    };
    tap(ch.mitad + 10, 340);  // between the buttons
    EXPECT_EQ(ch.target_pressed, 0);
    tap(ch.mitad + 100, 340);
    EXPECT_EQ(ch.sel, 1);
    // The tap selects OK at once but confirms later: after nine frames the chooser is still open,
    // and the tenth closes it. The answer reaches the asker once the closing fade has had time to
    // run.
    frames(9);
    EXPECT_EQ(ch.ok, 1);
    frames(1);
    EXPECT_EQ(ch.ok, 0) << "confirmed in the tenth frame after the tap's";
    frames(20);
    EXPECT_EQ(asker_->sel, 1);
}

TEST_F(Brewing, AnAcceptTakesExactlyTheRecipeAndGivesOneYellowPotion) {
    hold_recipe();
    // Three ingredients and the gems are held above the need, so the test can tell subtracting
    // from emptying: 7 - 5 = 2, 31 - 30 = 1, 3 - 1 = 2 and 450 - 200 = 250, while items 12 and 14
    // go to 0.
    global.objeto[11] = 7;
    global.objeto[13] = 31;
    global.objeto[18] = 3;
    global.monedas = 450;
    ElegirPocion& ch = offer_to_chooser();
    EXPECT_EQ(ctrl().comprando, 1);
    press(engine::key::right);
    press(engine::key::z);
    ASSERT_TRUE(run_until([&] { return bubble() != nullptr; }));
    (void)ch;
    EXPECT_EQ(ctrl().comprando, 0);
    EXPECT_EQ(bubble()->txt[0], line(12, 57));
    // The witch's reply comes before the exchange. Once her bubbles are closed, payment, potion,
    // achievement and notice are all in place by the frame in which the notice is found.
    EXPECT_EQ(global.monedas, 450) << "nothing is taken before the reward step";
    close_bubbles();
    ASSERT_TRUE(run_until([&] { return rt().count<game::Aviso2>() == 1; }));
    EXPECT_EQ(rt().count<CAM_Pocima>(), 0);
    EXPECT_EQ(global.objeto[11], 2);
    EXPECT_EQ(global.objeto[12], 0);
    EXPECT_EQ(global.objeto[13], 1);
    EXPECT_EQ(global.objeto[14], 0);
    EXPECT_EQ(global.objeto[18], 2);
    EXPECT_EQ(global.monedas, 250);
    EXPECT_EQ(global.objeto[game::kPocimaAmarilla], 1);
    EXPECT_EQ(ctrl().alarm[game::CTRL::kRollGems], 30);
    EXPECT_TRUE(game::store_holds("ACH_POTION"));
    const game::Aviso2& notice = *rt().find<game::Aviso2>();
    std::string expected = game::systext_get("itemgot");
    // The text keys count from one, so item11 names the item numbered 10.
    expected.replace(expected.find("%0%"), 3, game::itemtext_get("item11"));
    EXPECT_EQ(notice.str, expected);
    EXPECT_EQ(notice.sp, rt().sprites().number_of("sp_pocima_amarilla"));
    EXPECT_EQ(notice.sub, 0);
}

TEST_F(Brewing, ACancelSaysWhetherTheRecipeWasComplete) {
    struct Case {
        bool complete;
        int first_line, pages;
    };
    for (const Case& c : {Case{true, 57, 2}, Case{false, 60, 1}}) {
        hold_recipe();
        if (!c.complete) global.objeto[14] = 3;
        offer_to_chooser();
        press(engine::key::z);  // the chooser opens on cancel
        ASSERT_TRUE(run_until([&] { return bubble() != nullptr; }));
        EXPECT_EQ(rt().count<CAM_Pocima>(), 0);
        EXPECT_EQ(bubble()->n, c.pages);
        EXPECT_EQ(bubble()->txt[0], line(27, c.first_line));
        // With dok 1 the last bubble hands control back when it closes, which the wait for
        // global.ok then confirms. Nothing has been paid and no potion given.
        EXPECT_EQ(bubble()->dok, 1);
        close_bubbles();
        ASSERT_TRUE(run_until([] { return global.ok == 1; }));
        EXPECT_EQ(global.monedas, 200);
        EXPECT_EQ(global.objeto[game::kPocimaAmarilla], 0);
    }
}

TEST_F(Brewing, WithAYellowPotionHeldNothingIsOfferedOrBrewed) {
    hold_recipe();
    // Overrides the fixture's 0 with an otherwise complete recipe, so the held potion is the one
    // reason left for a refusal.
    global.objeto[game::kPocimaAmarilla] = 1;
    engine::Instance& witch = rt().create<game::npc>(kFx, kFy);
    EXPECT_FALSE(game::crear_cam_pocima(witch));
    EXPECT_EQ(rt().count<CAM_Pocima>(), 0);

    // A scene made all the same: its accept takes and gives nothing and hands control back.
    global.ok = 0;
    // Creates the scene directly, without the check that has just refused it, to reach the second
    // check made at the accept. The chooser still offers OK because the recipe itself is complete.
    game::crear_oferta<CAM_Pocima>(witch);
    close_bubbles();
    ASSERT_TRUE(run_until([&] { return rt().count<ElegirPocion>() == 1; }));
    frames(20);
    press(engine::key::right);
    press(engine::key::z);
    ASSERT_TRUE(run_until([&] { return bubble() != nullptr; }));
    EXPECT_EQ(rt().count<CAM_Pocima>(), 0);
    EXPECT_EQ(bubble()->dok, 1);
    close_bubbles();
    ASSERT_TRUE(run_until([] { return global.ok == 1; }));
    // A reward would show its notice some time after the bubbles, so the test waits 60 frames
    // before it concludes that none is coming.
    frames(60);
    EXPECT_EQ(rt().count<game::Aviso2>(), 0);
    EXPECT_EQ(global.monedas, 200);
    EXPECT_EQ(global.objeto[11], 5);
    EXPECT_EQ(global.objeto[game::kPocimaAmarilla], 1);
}

}  // namespace
