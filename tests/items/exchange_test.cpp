// The exchange chain played out step by step: each step's lines, its trade screen and its
// notice, the item held moving on by one; the talkers' rule; a scene made out of step; a refused
// trade; the flowers of step 6, the barrier and the achievement of step 10, and the statistics.
#include "items/exchange.hpp"

#include <gtest/gtest.h>

#include <string>

#include "families/npc.hpp"
#include "frame/aviso.hpp"
#include "frame/effects.hpp"
#include "frame/txt.hpp"
#include "items/elegir_trade.hpp"
#include "platform/achievement_store.hpp"
#include "platform/achievements.hpp"
#include "platform/console_fake.hpp"
#include "state/texts.hpp"
#include "world/barriers.hpp"
#include "world/examine_fixture.hpp"

namespace {

using game::CAM_Cambio;
using game::ElegirTrade;
using game::global;
using game::OfferLines;

// The chain as the townsfolk speak it: each step's opening, accept and decline lines.
struct Paso {
    int k;
    OfferLines opening, accept, decline;
};
// clang-format off
constexpr Paso kCadena[] = {
    {1,  {8, 5, 3},   {8, 11, 2},     {8, 14, 2}},
    {2,  {11, 1, 3},  {11, 37, 2},    {11, 40, 2}},
    {3,  {22, 7, 5},  {22, 13, 3},    {22, 17, 4, 3}},
    {4,  {11, 5, 3},  {11, 43, 2},    {11, 46, 2}},
    {5,  {11, 9, 3},  {11, 49, 2},    {11, 52, 2}},
    {6,  {22, 28, 4}, {22, 33, 2},    {22, 36, 3}},
    {7,  {11, 13, 3}, {11, 55, 2},    {11, 58, 2}},
    {8,  {11, 17, 3}, {11, 61, 2},    {11, 64, 2}},
    {9,  {11, 21, 3}, {11, 67, 2},    {11, 70, 2}},
    {10, {11, 25, 3}, {11, 73, 6, 3}, {11, 80, 2}},
};
// clang-format on

std::string nombre(int item) { return game::itemtext_get("ex" + std::to_string(item + 1)); }

// Plays the scenes by calling the exchange functions directly, with a bare npc as the talker, so
// no walking up to anyone is needed. The helpers each carry a trade one stage further and are
// called in that order.
class Exchange : public testing_support::ExamineTest {
  protected:
    Exchange() {
        game::init_achievements();
        talker_ = &rt().create<game::npc>(kFx, kFy);
    }

    game::TXT* bubble() { return rt().find<game::TXT>(); }
    // The condition does the work: on each try it presses Z and runs two frames, until no bubble
    // is left. A bubble may need several presses to read through. A failed ASSERT in here ends
    // only this helper, and the test goes on.
    void close_bubbles() {
        ASSERT_TRUE(run_until([&] {
            if (!bubble()) return true;
            press_z();
            frames(2);
            return false;
        }));
    }
    // The talker of step k is spoken to: the opening read through, the trade screen faded in.
    ElegirTrade* to_trade_screen(int k) {
        // global.ok at 0 means control is taken from the player. Clearing it first means that a
        // later wait for 1 shows the scene gave control back.
        global.ok = 0;
        // Null tells the caller either that the step was not offered or that the screen did not
        // come up in time. Otherwise the runtime owns the screen, and the pointer is good only
        // until the screen is gone.
        if (!game::crear_cam(k, *talker_)) return nullptr;
        close_bubbles();
        if (!run_until([&] { return rt().count<ElegirTrade>() == 1; })) return nullptr;
        // The trade screen ignores keys while it fades in, so a key sent before these frames would
        // be lost.
        frames(20);
        return rt().find<ElegirTrade>();
    }
    // OK on the trade screen; back once the answer's bubble is up.
    void accept_trade() {
        // The screen opens on cancel, so Right has to come first, or Z would refuse the trade.
        press(engine::key::right);
        press_z();
        ASSERT_TRUE(run_until([&] { return bubble() != nullptr; }));
    }
    // The accept's lines read through, up to the notice.
    void to_notice() {
        close_bubbles();
        ASSERT_TRUE(run_until([&] { return rt().count<game::Aviso2>() == 1; }));
    }
    // Reads the expected text through the same loader the bubbles use, with a cursor of its own,
    // so the tests name line numbers and do not copy the dialogue.
    static std::string line(int file, int n) {
        game::DialogCursor cur;
        std::string s;
        game::set_cartel(cur, s, file, n);
        return s;
    }
    void expect_lines(const game::TXT& t, const OfferLines& l, int k) {
        // The page count is checked first and ends the helper on a mismatch, because the loop
        // reads one page for each expected line.
        ASSERT_EQ(t.n, l.n) << "step " << k;
        for (int i = 0; i < l.n; ++i) {
            const auto p = std::size_t(i);
            EXPECT_EQ(t.txt[p], line(l.file, l.line + i)) << "step " << k << " page " << i;
            // dadad counts pages from 1 and i from 0. With {22, 17, 4, 3}, the page at i = 2 is
            // the one kHablaChara speaks, and the talker has the other three.
            const engine::InstanceId speaker = i + 1 == l.dadad ? game::kHablaChara : talker_->id();
            EXPECT_EQ(t.per[p], speaker) << "step " << k << " page " << i;
        }
    }

    // Barriers left, frozen ones too.
    std::size_t barriers() { return rt().all_of(game::Bloqueo::static_kind(), true).size(); }

    // Owned by the runtime. Its id is what the bubbles carry as the speaker.
    engine::Instance* talker_ = nullptr;
};

TEST_F(Exchange, EachStepTakesTheItemHeldAndGivesTheNextWithItsLinesAndIcon) {
    const int icons = rt().sprites().number_of("sp_cambios");
    for (const Paso& p : kCadena) {
        // Step k takes item k - 1, so the count is set to what the step needs and each round
        // stands on its own.
        global.cambios = p.k - 1;
        global.ok = 0;
        ASSERT_TRUE(game::crear_cam(p.k, *talker_)) << "step " << p.k;
        ASSERT_NE(bubble(), nullptr);
        expect_lines(*bubble(), p.opening, p.k);
        close_bubbles();
        ASSERT_TRUE(run_until([&] { return rt().count<ElegirTrade>() == 1; }));
        const ElegirTrade& screen = *rt().find<ElegirTrade>();
        // Items count from 0 and their text keys from 1: at step 1 the screen shows item 0, keyed
        // ex1, against item 1, keyed ex2.
        EXPECT_EQ(screen.str1, nombre(p.k - 1)) << "step " << p.k;
        EXPECT_EQ(screen.str2, nombre(p.k)) << "step " << p.k;
        EXPECT_EQ(screen.ico1, p.k - 1);
        EXPECT_EQ(screen.ico2, p.k);
        frames(20);
        accept_trade();
        expect_lines(*bubble(), p.accept, p.k);
        // Closing the accept lines must not give control back, because the reward notice still
        // follows and does that itself.
        EXPECT_EQ(bubble()->dok, 0);
        EXPECT_EQ(global.cambios, p.k - 1) << "nothing changes hands before the notice";
        to_notice();
        EXPECT_EQ(global.cambios, p.k);
        const game::Aviso2& notice = *rt().find<game::Aviso2>();
        // The expected notice is built from the system text by putting the item's name in the
        // place of the three characters %0%.
        std::string expected = game::systext_get("itemgot");
        expected.replace(expected.find("%0%"), 3, nombre(p.k));
        EXPECT_EQ(notice.str, expected);
        EXPECT_EQ(notice.sp, icons);
        EXPECT_EQ(notice.sub, p.k);
        EXPECT_EQ(rt().count<CAM_Cambio>(), 0);
        ASSERT_TRUE(run_until([&] {
            press_z();
            return global.ok == 1;
        })) << "the notice gives control back, step "
            << p.k;
        // The reward of step 6 leaves a flower patch behind. It is removed so that the later steps
        // start from a clear scene.
        rt().destroy_kind(game::FloresRojas::static_kind());
    }
}

TEST_F(Exchange, ATalkerOffersStepKOnlyWhileItemKMinusOneIsHeld) {
    struct Case {
        int k;
        double cambios;
        bool offered;
    };
    // The item held must be exactly k - 1. At step 5, holding 4 is accepted and holding 5 is
    // refused. With -1 not even step 1 is offered, and at 10 the chain is over.
    for (const Case& c : {Case{1, -1, false}, Case{1, 0, true}, Case{2, 0, false}, Case{5, 4, true},
                          Case{5, 5, false}, Case{10, 9, true}, Case{10, 10, false}}) {
        global.cambios = c.cambios;
        global.ok = 0;
        EXPECT_EQ(game::crear_cam(c.k, *talker_), c.offered) << c.k << " at " << c.cambios;
        EXPECT_EQ(rt().count<CAM_Cambio>(), c.offered ? 1 : 0) << c.k << " at " << c.cambios;
        // An offered case leaves its scene and its opening bubble running. Both are removed, and a
        // frame is run, or they would be counted in the next case.
        rt().destroy_kind(CAM_Cambio::static_kind());
        rt().destroy_kind(game::TXT::static_kind());
        frames(1);
    }
}

// A scene made at another step (a talker that skipped the rule) must not trade: it declines.
TEST_F(Exchange, ASceneOutOfStepSaysItsDeclineLinesAndTradesNothing) {
    struct Case {
        int k;
        double cambios;
    };
    // The items held cover one already traded (1 at step 1, 10 at step 10), one too early (1 at
    // step 3) and one too late (5 at step 3).
    for (const Case& c : {Case{1, 1}, Case{3, 1}, Case{3, 5}, Case{10, 10}}) {
        global.cambios = c.cambios;
        global.ok = 0;
        // abrir_cam makes the scene without the check crear_cam has just been shown to make, so
        // the scene's own check is what is tested here.
        game::abrir_cam(c.k, *talker_);
        ASSERT_NE(bubble(), nullptr);
        expect_lines(*bubble(), kCadena[c.k - 1].decline, c.k);
        EXPECT_EQ(bubble()->dok, 1) << "closing it gives control back";
        // One frame is enough for the scene to remove itself, while the bubble it opened stays up
        // and goes on without it.
        frames(1);
        EXPECT_EQ(rt().count<CAM_Cambio>(), 0);
        close_bubbles();
        ASSERT_TRUE(run_until([] { return global.ok == 1; }));
        // Gives a trade screen or a notice that came late the time to show up before both are
        // counted as absent.
        frames(60);
        EXPECT_EQ(rt().count<ElegirTrade>(), 0);
        EXPECT_EQ(rt().count<game::Aviso2>(), 0);
        EXPECT_EQ(global.cambios, c.cambios);
    }
}

TEST_F(Exchange, ARefusedTradeKeepsTheItemAndTheTalkerAsksAgain) {
    global.cambios = 0;
    ASSERT_NE(to_trade_screen(1), nullptr);
    press_z();  // the screen opens on cancel
    ASSERT_TRUE(run_until([&] { return bubble() != nullptr; }));
    expect_lines(*bubble(), kCadena[0].decline, 1);
    // The scene is already gone while its decline lines are up, so the bubble has to give control
    // back on closing, which dok at 1 makes it do.
    EXPECT_EQ(bubble()->dok, 1);
    EXPECT_EQ(rt().count<CAM_Cambio>(), 0);
    close_bubbles();
    ASSERT_TRUE(run_until([] { return global.ok == 1; }));
    EXPECT_EQ(global.cambios, 0);
    // The refusal left item 0 in hand, which is still what step 1 asks for, so the offer is made
    // again.
    EXPECT_NE(to_trade_screen(1), nullptr) << "the same step is offered at the next talk";
}

TEST_F(Exchange, StepSixsFlowersGrowOnlyAtTheReward) {
    global.cambios = 5;
    ASSERT_NE(to_trade_screen(6), nullptr);
    accept_trade();
    // The answer's bubble is kept open all this time. The flowers must wait for it to be read, not
    // just for some frames to pass.
    frames(60);
    EXPECT_EQ(rt().count<game::FloresRojas>(), 0) << "not at the answer";
    close_bubbles();
    ASSERT_TRUE(run_until([&] { return rt().count<game::Aviso2>() == 1; }));
    const game::FloresRojas* flores = rt().find<game::FloresRojas>();
    ASSERT_NE(flores, nullptr);
    EXPECT_EQ(flores->x, game::kFloresX);
    EXPECT_EQ(flores->y, game::kFloresY);
    const game::FX_BoomLight* burst = rt().find<game::FX_BoomLight>();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->x, game::kDestelloX);
    EXPECT_EQ(burst->y, game::kDestelloY);
    EXPECT_EQ(flores->image_speed, 0) << "a still patch";
}

TEST_F(Exchange, TheLastStepOpensTheCaveAtTheAnswerAndGrantsItsAchievementAtTheReward) {
    // pid ties the barrier to the puzzle flag the last step sets. The barrier is placed before the
    // scene starts, so it sees the flag change.
    rt().create<game::Bloqueo>(96, 96).pid = game::kFlagCuevaCambio;
    global.cambios = 9;
    ASSERT_NE(to_trade_screen(10), nullptr);
    EXPECT_EQ(global.puzzle[game::kFlagCuevaCambio], 0);
    accept_trade();
    // The last step has two moments: the flag is set as soon as OK is answered, while the item and
    // the achievement come with the notice after the lines.
    EXPECT_EQ(global.puzzle[game::kFlagCuevaCambio], 1) << "set at the answer";
    EXPECT_FALSE(game::store_holds("ACH_TRADE")) << "the achievement waits for the reward";
    frames(1);
    ASSERT_EQ(barriers(), 1u);
    EXPECT_LT(rt().find<game::Bloqueo>()->a, 1) << "its fade has begun";
    // No key is pressed in this wait, so the bubble stays open and the barrier has to fade while
    // the dialogue is up. Frozen barriers are counted too, so one that was merely stopped would
    // not pass as gone.
    ASSERT_TRUE(run_until([&] { return barriers() == 0; }, 40))
        << "the barrier fades while the lines are read";
    close_bubbles();
    ASSERT_TRUE(run_until([&] { return rt().count<game::Aviso2>() == 1; }));
    EXPECT_EQ(global.cambios, 10);
    EXPECT_TRUE(game::store_holds("ACH_TRADE"));
}

TEST_F(Exchange, ARefusedLastStepLeavesTheCaveShut) {
    rt().create<game::Bloqueo>(96, 96).pid = game::kFlagCuevaCambio;
    global.cambios = 9;
    ASSERT_NE(to_trade_screen(10), nullptr);
    press_z();
    close_bubbles();
    // The same 40 that the accepted trade allows for its barrier to vanish. Here the barrier is
    // still there after them, at full opacity.
    frames(40);
    EXPECT_EQ(barriers(), 1u);
    EXPECT_EQ(rt().find<game::Bloqueo>()->a, 1);
    EXPECT_EQ(global.puzzle[game::kFlagCuevaCambio], 0);
    EXPECT_FALSE(game::store_holds("ACH_TRADE"));
}

TEST_F(Exchange, TheRewardSendsTheItemAndProgressStatistics) {
    testing_support::RecordingConsole console;
    // User 0 is signed in and made the active user before the trade, so that the statistics have
    // someone to be sent for.
    console.signed_in_users.insert(0);
    global.active_user = 0;
    global.cambios = 3;
    ASSERT_NE(to_trade_screen(4), nullptr);
    accept_trade();
    EXPECT_TRUE(console.events.empty()) << "nothing at the answer";
    to_notice();
    // At least two events, because only the first two and their order matter here. The ASSERT also
    // guards the indexing below.
    ASSERT_GE(console.events.size(), 2u);
    const auto& item = console.events[0];
    EXPECT_EQ(item.name, "ItemAcquired");
    EXPECT_EQ(std::get<double>(item.fields[0]), 9) << "the exchange items' section";
    // Step 4 moves the item held from 3 to 4, so the new number is sent both as the item and as
    // the quantity.
    EXPECT_EQ(std::get<double>(item.fields[5]), 4) << "the item";
    EXPECT_EQ(std::get<double>(item.fields[10]), 4) << "the quantity";
    EXPECT_EQ(console.events[1].name, "GameProgress");
}

}  // namespace
