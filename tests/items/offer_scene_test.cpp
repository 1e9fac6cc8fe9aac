// The offer scenes' shared steps, through a small member of the family: the opening bubble and
// its speakers, the question only once no bubble is left, the decline that gives control back at
// once, and the accept whose reward waits for its bubble to go.
#include "items/offer_scene.hpp"

#include <gtest/gtest.h>

#include <string>

#include "families/npc.hpp"
#include "frame/aviso.hpp"
#include "frame/elegir.hpp"
#include "frame/txt.hpp"
#include "state/texts.hpp"
#include "world/examine_fixture.hpp"

namespace {

using game::global;
using game::OfferLines;
using game::OfferScene;

// What the member saw, kept outside it: the scene is gone by the time a test reads it.
struct OfertaLog {
    int accepted_calls = 0;
    int rewards = 0;
    // Written at the moment of the reward, since a test that looks later could not tell whether
    // the bubble had gone before it or after.
    bool bubble_at_reward = false;
    std::uint64_t rewarded_in = 0;
};

// Supplies only its lines, its prize and counters. The order of the steps, the polling and the
// notice come from OfferScene, so these tests hold for the shared steps and not for one offer.
class OfertaPrueba : public OfferScene {
    ENGINE_KIND(OfertaPrueba, OfferScene)
  public:
    // Static, so it also carries over from one test to the next; the fixture's constructor clears
    // it.
    static inline OfertaLog log;

  protected:
    const game::OfferRow& row() const override {
        // Page 2 of the decline is Dadad's.
        static const game::OfferRow kRow{{12, 11, 3}, {12, 57, 2}, {27, 57, 2, 2}, {12, 13, 1}};
        return kRow;
    }
    void accepted() override { ++log.accepted_calls; }
    game::OfferPrize prize() const override { return {"Cosa", 238, 0}; }
    void reward() override {
        // The log is written before the parent's reward runs, because that step raises the notice
        // and the scene is gone afterwards.
        ++log.rewards;
        log.bubble_at_reward = rt().exists_kind(game::TXT::static_kind());
        log.rewarded_in = rt().frame_number();
        Parent::reward();
    }
};
ENGINE_REGISTER(OfertaPrueba);

class OfferSceneTest : public testing_support::ExamineTest {
  protected:
    OfferSceneTest() {
        OfertaPrueba::log = {};
        talker_ = &rt().create<game::npc>(kFx, kFy);
        global.ok = 0;  // the talker has taken control
    }

    OfertaPrueba& offer() { return game::crear_oferta<OfertaPrueba>(*talker_); }
    game::TXT* bubble() { return rt().find<game::TXT>(); }
    bool alive(engine::InstanceId id) { return rt().exists(id); }
    // Z every few frames until no bubble is left.
    void close_bubbles() {
        // The predicate presses Z and runs frames itself, so one call can go through a bubble of
        // several pages.
        ASSERT_TRUE(run_until([&] {
            if (!bubble()) return true;
            press_z();
            frames(2);
            return false;
        }));
    }
    // Answers without going through the menu: it stores the choice, 0 to accept and 1 to decline,
    // and then fires the alarm that handles it. The order matters, as the alarm reads sel.
    void answer(OfertaPrueba& s, double sel) {
        s.sel = sel;
        rt().perform_alarm(s, OfferScene::kAnswer);
    }
    static std::string line(int file, int n) {
        game::DialogCursor cur;
        std::string s;
        game::set_cartel(cur, s, file, n);
        return s;
    }

    engine::Instance* talker_ = nullptr;
};

TEST_F(OfferSceneTest, OpeningBubbleHoldsTheRowsLinesSpokenByTheTalkerAndKeepsTheWorldFrozen) {
    OfertaPrueba& s = offer();
    EXPECT_EQ(s.talker, talker_->id());
    game::TXT* t = bubble();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->n, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t->txt[std::size_t(i)], line(12, 11 + i)) << "page " << i;
        EXPECT_EQ(t->per[std::size_t(i)], talker_->id()) << "page " << i;
    }
    EXPECT_EQ(t->dok, 0);
    // The wait for the question is armed as soon as the scene is made, with a full polling
    // interval.
    EXPECT_EQ(s.alarm[OfferScene::kAsk], OfferScene::kPoll);
}

TEST_F(OfferSceneTest, TheQuestionComesOnlyOnceNoBubbleIsLeft) {
    OfertaPrueba& s = offer();
    // Many polls pass in this time, and each must find the bubble and put the question off again.
    frames(120);  // the bubble waits for Z
    EXPECT_EQ(rt().count<game::Elegir>(), 0);
    close_bubbles();
    EXPECT_EQ(global.ok, 0) << "the opening leaves control with the scene";
    // The bubble may go just after a poll, so the question can take one whole interval more, plus
    // a frame.
    ASSERT_TRUE(run_until([&] { return rt().count<game::Elegir>() == 1; }, OfferScene::kPoll + 1));
    game::Elegir* q = rt().find<game::Elegir>();
    EXPECT_EQ(q->ctrl, s.id());
    EXPECT_EQ(q->txt, line(12, 13));
    EXPECT_EQ(q->op1, game::systext_get("yes"));
}

TEST_F(OfferSceneTest, ADeclinePlaysItsLinesHandsControlBackAndTheSceneGoesAtOnce) {
    OfertaPrueba& s = offer();
    // Copied now, because the answer destroys the scene and s must not be touched after it.
    const engine::InstanceId id = s.id();
    close_bubbles();
    answer(s, 1);
    EXPECT_FALSE(alive(id)) << "gone in the answer itself";
    game::TXT* t = bubble();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->n, 2);
    EXPECT_EQ(t->txt[0], line(27, 57));
    EXPECT_EQ(t->per[0], talker_->id());
    EXPECT_EQ(t->per[1], game::kHablaChara) << "the row gives page 2 to Dadad";
    EXPECT_EQ(t->dok, 1);
    close_bubbles();
    ASSERT_TRUE(run_until([] { return global.ok == 1; }));
    // A declined offer ends without a prize notice.
    EXPECT_EQ(rt().count<game::Aviso2>(), 0);
}

TEST_F(OfferSceneTest, AnAcceptRewardsOnlyAfterItsBubbleIsGone) {
    OfertaPrueba& s = offer();
    const engine::InstanceId id = s.id();
    close_bubbles();
    answer(s, 0);
    EXPECT_EQ(OfertaPrueba::log.accepted_calls, 1) << "the immediate effects come with the answer";
    game::TXT* t = bubble();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->txt[0], line(12, 57));
    EXPECT_EQ(t->dok, 0);
    frames(200);
    EXPECT_EQ(OfertaPrueba::log.rewards, 0) << "the bubble is still up";
    close_bubbles();
    // The frame count at which the bubble was seen gone; the reward may come at most one polling
    // interval after it.
    const std::uint64_t gone = rt().frame_number();
    ASSERT_TRUE(run_until([&] { return !alive(id); }, OfferScene::kPoll + 1));
    EXPECT_EQ(OfertaPrueba::log.rewards, 1);
    EXPECT_FALSE(OfertaPrueba::log.bubble_at_reward);
    EXPECT_LE(OfertaPrueba::log.rewarded_in, gone + OfferScene::kPoll);
    EXPECT_EQ(global.ok, 0) << "the notice gives control back, not the scene";
    game::Aviso2* notice = rt().find<game::Aviso2>();
    ASSERT_NE(notice, nullptr);
    // The prize name from the test's own prize takes the place of the mark in the shared text, and
    // 238 reaches the notice as its sprite.
    std::string expected = game::systext_get(OfferScene::kItemGot);
    expected.replace(expected.find("%0%"), 3, "Cosa");
    EXPECT_EQ(notice->str, expected);
    EXPECT_EQ(notice->sp, 238);
    EXPECT_EQ(notice->dok, 1);
}

TEST_F(OfferSceneTest, TheTwoOptionQuestionsFirstAnswerIsTheAccept) {
    offer();
    close_bubbles();
    ASSERT_TRUE(run_until([&] { return rt().count<game::Elegir>() == 1; }));
    // Gives the question some frames on screen before Z is pressed.
    frames(20);
    press_z();  // the question opens on its first option
    ASSERT_TRUE(run_until([&] { return bubble() != nullptr; }));
    // Unlike the other tests this one goes through the real menu, so it ties the first option on
    // screen to sel 0.
    EXPECT_EQ(OfertaPrueba::log.accepted_calls, 1);
    EXPECT_EQ(bubble()->txt[0], line(12, 57));
}

}  // namespace
