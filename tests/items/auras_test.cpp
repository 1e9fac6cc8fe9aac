// The monster auras: the room's rule of whether a kill may leave one, the challenge's numbers
// (difficulty, surcharge, demand, rank letter, clock), the aura touched up to the challenge, the
// challenge's taps, cancels, time-out and win with its achievements, the pause kept shut, and the
// suit's warning.
#include "items/auras.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "frame/aviso.hpp"
#include "frame/border_text.hpp"
#include "frame/txt.hpp"
#include "items/aura_challenge.hpp"
#include "monsters/vida_enemigo.hpp"
#include "platform/achievement_store.hpp"
#include "platform/achievements.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"
#include "world/examine_fixture.hpp"

namespace {

using game::AuraChallenge;
using game::AuraMons;
using game::global;

// A marker of the kind the auras' rule looks for, where the rooms have none yet.
struct MarcaSinAura : engine::Instance {};
// Looks the marker up by name before registering one, because the kind may already exist under
// that name. The function-local static runs the lookup once, so a later call returns the same id
// and cannot register the kind a second time.
engine::KindId no_aura_kind() {
    static const engine::KindId k = [] {
        const engine::KindId found = engine::kinds().find_if_any("NOAura");
        return found >= 0 ? found
                          : engine::register_kind<MarcaSinAura>("NOAura", engine::kNoKind, -1);
    }();
    return k;
}

// Puts the challenge's prerequisites in place for each test: the achievements, the installed rule
// and flag 233. The rule and the text watcher are set through free functions, not held by the
// fixture, so the destructor takes both off again; otherwise they would still be set after the
// test has gone.
class Auras : public testing_support::ExamineTest {
  protected:
    Auras() {
        game::init_achievements();
        game::instalar_regla_aura();
        global.puzzle[233] = 1;
    }
    ~Auras() override {
        game::set_aura_posible(nullptr);
        game::watch_border_text({});
    }

    // The kind is assigned after create returns, so nothing that runs during creation can see it.
    // No frame may pass in between, since the first frame already builds texts from the kind.
    AuraChallenge& challenge(int kind) {
        AuraChallenge& c = rt().create<AuraChallenge>(0, 0);
        c.mid = kind;
        return c;
    }
    // The challenge of `kind` faded in and counting taps.
    AuraChallenge& running(int kind) {
        AuraChallenge& c = challenge(kind);
        // EXPECT rather than ASSERT, because a gtest ASSERT cannot be used in a function that
        // returns a value. If the wait fails, the test is marked failed but goes on with a
        // challenge that has not started.
        EXPECT_TRUE(run_until([&] { return c.ok == 1; }));
        return c;
    }
    // The presses must fall in separate frames, since the challenge counts one tap a frame. Zero
    // presses nothing, which the cancel cases use for a clock that has not started.
    void tap(int n) {
        for (int i = 0; i < n; ++i) press_z();
    }
    void close_boxes() {
        // The predicate does the work itself: while a box is up it presses Z and lets two frames
        // pass, so a text of several pages is turned to its end. A failed ASSERT leaves this
        // helper but not the test that called it.
        ASSERT_TRUE(run_until([&] {
            if (!rt().exists_kind(game::ModalBox::static_kind())) return true;
            press_z();
            frames(2);
            return false;
        }));
    }
    // The text of each outlined label drawn in one frame.
    std::set<std::string> labels_drawn() {
        std::set<std::string> seen;
        // The watcher writes into a local set by reference, so it has to be taken off before the
        // function returns. Being a set, it tells whether a text was drawn but not how many times.
        game::watch_border_text([&](double, double, std::string_view t) { seen.emplace(t); });
        frames(1);
        game::watch_border_text({});
        return seen;
    }
    static std::string line(int file, int n) {
        game::DialogCursor cur;
        std::string s;
        game::set_cartel(cur, s, file, n);
        return s;
    }
    // Builds the expected sentence by putting the name where the text has %0%. The marker must be
    // there: without it find gives npos and replace throws std::out_of_range.
    static std::string named(const char* key, const std::string& name) {
        std::string t = game::systext_get(key);
        t.replace(t.find("%0%"), 3, name);
        return t;
    }
    bool holds(int achievement) { return game::store_holds(global.steam_ach[achievement]); }
};

// --- the rule ---------------------------------------------------------------------------------

TEST_F(Auras, AKillMayLeaveAnAuraOnlyWithFlag233ForAKindNotWonAndNotLyingAboutInARoomWithout) {
    // The set-up is a plain function pointer, so its lambdas can capture nothing and receive the
    // runtime as an argument.
    struct Case {
        const char* what;
        void (*set_up)(engine::Runtime&);
        int kind;
        bool posible;
    };
    // The cases come in pairs: the same fact about kind 5 forbids the aura and about kind 6 does
    // not, which shows that the rule looks at the kind asked for. The last two kinds, 28 and -1,
    // lie just outside 0 to 27 and must be turned down.
    const Case cases[] = {
        {"all clear", [](engine::Runtime&) {}, 5, true},
        {"the keeper has not explained", [](engine::Runtime&) { global.puzzle[233] = 0; }, 5,
         false},
        {"the kind won", [](engine::Runtime&) { global.mus_monster[5] = 1; }, 5, false},
        {"another kind won", [](engine::Runtime&) { global.mus_monster[6] = 1; }, 5, true},
        {"its aura lies about", [](engine::Runtime& r) { r.create<AuraMons>(200, 200).mid = 5; }, 5,
         false},
        {"another kind's aura lies about",
         [](engine::Runtime& r) { r.create<AuraMons>(200, 200).mid = 6; }, 5, true},
        {"a NOAura marker", [](engine::Runtime& r) { r.create_kind(no_aura_kind(), 0, 0); }, 5,
         false},
        {"no such kind", [](engine::Runtime&) {}, 28, false},
        {"no kind at all", [](engine::Runtime&) {}, -1, false},
    };
    for (const Case& c : cases) {
        // The cases share one room and one set of globals, so each begins by undoing the ones
        // before: flag 233 set, kinds 5 and 6 not won, no aura and no marker left. Without this a
        // case could fail for an earlier one's reason.
        global.puzzle[233] = 1;
        global.mus_monster[5] = global.mus_monster[6] = 0;
        rt().with<AuraMons>([&](AuraMons& a) { rt().destroy(a); });
        rt().destroy_kind(no_aura_kind());
        frames(1);
        c.set_up(rt());
        EXPECT_EQ(game::aura_posible(c.kind), c.posible) << c.what;
    }
}

TEST_F(Auras, AKillRollsItsKindsAuraOnePixelAboveAndASecondWaitsForTheFirstToGo) {
    // Destroying the monster is what rolls the aura, so creating and destroying one in a single
    // expression is a whole kill. The second kill finds kind 26 already lying in the room, which
    // the rule forbids.
    auto kill_bobus = [&] {
        rt().destroy(*rt().create_kind(engine::kinds().find("Bobus"), 200, 200));
    };
    kill_bobus();
    ASSERT_EQ(rt().count<AuraMons>(), 1) << "a Bobus leaves its aura whenever one is possible";
    const AuraMons& a = *rt().find<AuraMons>();
    EXPECT_EQ(a.mid, 26);
    EXPECT_EQ(a.x, 200);
    EXPECT_EQ(a.y, 199);
    kill_bobus();
    EXPECT_EQ(rt().count<AuraMons>(), 1) << "one aura of a kind at a time";
}

TEST_F(Auras, AnAuraBornInAWallGoesAtOnce) {
    // The point (220, 220) lies inside the wall and (400, 220) outside it. No frame runs between
    // creating and counting, so the aura must test its place while it is being created.
    wall(200, 200, 248, 248);
    rt().create<AuraMons>(220, 220);
    EXPECT_EQ(rt().count<AuraMons>(), 0);
    rt().create<AuraMons>(400, 220);
    EXPECT_EQ(rt().count<AuraMons>(), 1);
}

// --- the numbers ------------------------------------------------------------------------------

TEST_F(Auras, TheDifficultyFollowsTheMode) {
    // The mode adds 10, 4 and 10 to these three kinds, so its difficulties are neither a fixed
    // step nor a fixed factor above the normal ones. That is why three kinds are checked in both
    // modes.
    EXPECT_EQ(game::enemy_prob(0), 20);
    EXPECT_EQ(game::enemy_prob(17), 2);
    EXPECT_EQ(game::enemy_prob(27), 50);
    global.modopain = 1;
    EXPECT_EQ(game::enemy_prob(0), 30);
    EXPECT_EQ(game::enemy_prob(17), 6);
    EXPECT_EQ(game::enemy_prob(27), 60);
}

TEST_F(Auras, TheSurchargeWearsOffInFiveToTenCountedAttempts) {
    struct Case {
        double p, attempts, bonus;
    };
    // These values fit 1 - attempts / (5 + p / 20), held at 0 from below. With p 50 and 3 attempts
    // the divisor is 7.5, giving 1 - 0.4 = 0.6; 8 attempts would give a negative number, so the
    // result is 0. The divisor runs from 5 at p 0 to 10 at p 100.
    for (const Case& c :
         {Case{0, 0, 1}, Case{0, 4, 0.2}, Case{0, 5, 0}, Case{0, 9, 0}, Case{100, 5, 0.5},
          Case{100, 9, 0.1}, Case{100, 10, 0}, Case{50, 3, 0.6}, Case{50, 8, 0}}) {
        EXPECT_NEAR(game::bonus_aura(c.p, c.attempts), c.bonus, 1e-9)
            << "p " << c.p << " after " << c.attempts;
    }
    EXPECT_EQ(game::enemy_bonus(0, 0), 1) << "a first try";
    // Kind 0 has difficulty 20 in the normal mode, so the divisor is 5 + 20 / 20 = 6 and three
    // attempts leave half the surcharge.
    EXPECT_NEAR(game::enemy_bonus(0, 3), 1 - 3 / 6.0, 1e-9) << "kind 0 at p 20";
}

TEST_F(Auras, AFirstTryAtKindZeroAsksFiftyToFiftySixTaps) {
    const double p = game::enemy_prob(0), b = game::enemy_bonus(0, 0);
    // The third argument replaces the random source and receives the upper bound of the draw.
    // Returning 0 gives the smallest demand, and a value just under the bound gives the largest,
    // so both ends are fixed without relying on luck.
    EXPECT_EQ(game::aura_get_veces(p, b, [](double) { return 0.0; }), 50);
    EXPECT_EQ(game::aura_get_veces(p, b, [](double n) { return n * 0.999999; }), 56);
    std::set<int> seen;
    // Here the default random source is used, so only the range and a spread can be asserted: 50
    // to 56 allows seven values, and 200 draws must show at least four of them.
    for (int i = 0; i < 200; ++i) seen.insert(game::aura_get_veces(p, b));
    EXPECT_GE(*seen.begin(), 50);
    EXPECT_LE(*seen.rbegin(), 56);
    EXPECT_GT(seen.size(), 3u) << "the random part spreads the demand";
}

TEST_F(Auras, TheBraceletLowersTheDemandButNeverBelowFourteen) {
    const double p = game::enemy_prob(0);
    global.brazalete = 3;
    // With no surcharge and a draw of 0, what is left is 13 · 1.4 = 18.2, rounded up to 19.
    EXPECT_EQ(game::aura_get_veces(p, 0, [](double) { return 0.0; }), 19) << "ceil(13·1.4)";
    global.brazalete = 6;
    // Kind 17 has difficulty 2, so its surcharge is full at 0 attempts, about 0.41 at 3 and gone
    // at 20. With bracelet level 6 the demand is 14 in all six combinations, whatever the draw or
    // the surcharge.
    for (double attempts : {0.0, 3.0, 20.0})
        for (double r : {0.0, 0.999999}) {
            const double b = game::enemy_bonus(17, attempts);
            EXPECT_EQ(
                game::aura_get_veces(game::enemy_prob(17), b, [&](double n) { return n * r; }), 14);
        }
}

TEST_F(Auras, TheRankLetterAndTheClock) {
    struct Rank {
        double p;
        const char* letter;
    };
    // The values sit on the edges: 14 is still F and 15 already E, 85 is still A and 86 already S.
    for (const Rank& r : {Rank{0, "F"}, Rank{14, "F"}, Rank{15, "E"}, Rank{50, "C"}, Rank{85, "A"},
                          Rank{86, "S"}, Rank{100, "S"}})
        EXPECT_EQ(game::rango_aura(r.p), r.letter) << r.p;
    EXPECT_EQ(game::bidigit(0), "00");
    EXPECT_EQ(game::bidigit(9), "09");
    EXPECT_EQ(game::bidigit(10), "10");
    // The clock shows seconds and hundredths from a count of sixtieths. 419 is 6 whole seconds and
    // 59 frames, and 59 · 100 / 60 = 98.3 is cut to 98; 90 is 1 second and 30 frames, hence 50.
    EXPECT_EQ(AuraChallenge::reloj(420), "07:00");
    EXPECT_EQ(AuraChallenge::reloj(419), "06:98");
    EXPECT_EQ(AuraChallenge::reloj(90), "01:50");
    EXPECT_EQ(AuraChallenge::reloj(1), "00:01");
    EXPECT_EQ(AuraChallenge::reloj(0), "00:00");
}

// --- touching the aura ------------------------------------------------------------------------

TEST_F(Auras, TouchingTheAuraPlaysTheNoticeAndHerLineThenTheChallengeOfItsKind) {
    // The aura lies 60 above the heroine, so she must walk into it. Up is held until the aura is
    // gone and then released, or she would go on receiving the key during the notice.
    AuraMons& a = rt().create<AuraMons>(hero().x, hero().y - 60);
    a.mid = 17;
    hero().face_up();
    rt().input().key_down(engine::key::up);
    ASSERT_TRUE(run_until([&] { return rt().count<AuraMons>() == 0; }));
    rt().input().key_up(engine::key::up);
    // Control is taken with the touch and stays taken through notice, line and challenge. Both the
    // notice and the bubble carry dok 0, and global.ok is still 0 when the challenge appears.
    EXPECT_EQ(global.ok, 0);
    EXPECT_EQ(hero().sprite_index, hero().spdo_abajo);
    frames(2);
    game::Aviso2* notice = rt().find<game::Aviso2>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->sp, game::AuraGet::kIcon);
    EXPECT_EQ(notice->str, game::systext_get("aurafind"));
    EXPECT_EQ(notice->dok, 0);
    // The notice is given time to reach its own ok of 1 before Z is pressed; a press before that
    // might not close it.
    EXPECT_TRUE(run_until([&] { return notice->ok == 1; }));
    press_z();
    ASSERT_TRUE(run_until([&] { return rt().find<game::TXT>() != nullptr; }));
    game::TXT& t = *rt().find<game::TXT>();
    EXPECT_EQ(t.n, 1);
    EXPECT_EQ(t.txt[0], line(23, 61));
    EXPECT_EQ(t.per[0], game::kHablaChara);
    EXPECT_EQ(t.dok, 0);
    // The order matters here: the challenge must not exist while her line is still on screen, and
    // comes within 40 frames after it is closed.
    EXPECT_EQ(rt().count<AuraChallenge>(), 0);
    close_boxes();
    ASSERT_TRUE(run_until([&] { return rt().count<AuraChallenge>() == 1; }, 40));
    EXPECT_EQ(rt().find<AuraChallenge>()->mid, 17);
    EXPECT_EQ(rt().count<game::AuraGet>(), 0);
    EXPECT_EQ(global.ok, 0);
}

// --- the challenge ----------------------------------------------------------------------------

TEST_F(Auras, TheChallengeFadesInWaitsASecondAndOnlyThenFixesTheDemandAndCountsTaps) {
    AuraChallenge& c = challenge(0);
    // 80 is the value before the start; the real demand replaces it when counting begins. The rank
    // text needs one frame, because the kind is assigned after creation; kind 0 has difficulty 20,
    // which is rank E.
    EXPECT_EQ(c.pedidas, 80);
    frames(1);
    EXPECT_EQ(c.str_rango, named("descifrado", "E"));
    tap(5);
    EXPECT_EQ(c.veces, 0) << "taps before it starts count nothing";
    ASSERT_TRUE(run_until([&] { return c.a == 1; }));
    // Once the fade is complete, 59 frames must leave the challenge waiting and the sixtieth must
    // start it, which pins the wait to exactly one second.
    frames(59);
    EXPECT_EQ(c.ok, 0);
    frames(1);
    EXPECT_EQ(c.ok, 1);
    EXPECT_GE(c.pedidas, 50);
    EXPECT_LE(c.pedidas, 56);
    EXPECT_EQ(c.tiempo, AuraChallenge::kTime) << "the clock waits for the first tap";
    frames(10);
    EXPECT_EQ(c.tiempo, AuraChallenge::kTime);
    tap(1);
    EXPECT_EQ(c.veces, 1);
    EXPECT_EQ(c.empezado, 1);
    // Both key events arrive before a frame passes, so together they raise the count from 1 to 2
    // and not to 3.
    rt().perform_key(c, engine::key::z, true);
    rt().perform_key(c, engine::key::z, true);
    frames(1);
    EXPECT_EQ(c.veces, 2) << "one tap a frame";
    EXPECT_NEAR(c.lleno, 2 / c.pedidas, 1e-9);
    // The fill ratio jumps with the tap, while the drawn bar follows over kBarFrames frames; hence
    // the two are compared only after that many.
    frames(AuraChallenge::kBarFrames);
    EXPECT_NEAR(c.barra, c.lleno, 1e-9) << "the bar has caught up";
}

TEST_F(Auras, TheBarAndFiguresShowAndTheHelpOnlyWhileItCounts) {
    AuraChallenge& c = challenge(0);
    ASSERT_TRUE(run_until([&] { return c.a == 1; }));
    std::set<std::string> drawn = labels_drawn();
    EXPECT_TRUE(drawn.contains("07:00"));
    EXPECT_TRUE(drawn.contains("0%"));
    EXPECT_FALSE(drawn.contains(c.str_pulsa));
    ASSERT_TRUE(run_until([&] { return c.ok == 1; }));
    // The demand is overwritten after the start, since the start itself would replace it. With 40
    // asked for, 10 taps are exactly 25%, whatever was drawn at random.
    c.pedidas = 40;
    tap(10);
    drawn = labels_drawn();
    EXPECT_TRUE(drawn.contains("25%"));
    EXPECT_TRUE(drawn.contains(named("pressaura", "Z")));
    EXPECT_TRUE(drawn.contains(named("auracancel", "X")));
    EXPECT_TRUE(drawn.contains(c.str_tiempo));
}

TEST_F(Auras, ACancelInTheFirstTwoSecondsCostsNoAttemptALaterOneOrTheTimeOutCostsOne) {
    struct Case {
        const char* what;
        int taps;  // a tap starts the clock; then it runs `wait` frames
        int wait;
        bool cancel;
        double counted;
    };
    // The clock holds 420 frames, and a cancel is free while more than 300 remain. The tap's own
    // press uses one, so waits of 118 and 119 leave 301 and 300, one on either side of the limit.
    // The last case waits 460 frames, longer than the clock.
    const Case cases[] = {
        {"cancelled before a tap", 0, 0, true, 0},
        {"cancelled with 301 frames left", 1, 118, true, 0},
        {"cancelled with 300 frames left", 1, 119, true, 1},
        {"out of time", 1, 460, false, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Starting from 2 rather than 0 shows that a failure adds to the count instead of setting
        // it, and that a free cancel leaves it as it was.
        global.mus_monster_intentos[3] = 2;
        AuraChallenge& c = running(3);
        tap(k.taps);
        frames(k.wait);
        if (k.cancel) {
            // The log is emptied after the taps, so an error sound found below can come only from
            // the cancel.
            rt().audio().clear_log();
            press(engine::key::x);
            EXPECT_EQ(c.ok, 0);
            EXPECT_EQ(c.tiempo, 0);
            const std::vector<int> s = sounds_played();
            EXPECT_NE(std::find(s.begin(), s.end(), game::S_Error), s.end());
        }
        ASSERT_TRUE(run_until([&] { return rt().count<AuraChallenge>() == 0; }));
        game::TXT* t = rt().find<game::TXT>();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->txt[0], game::systext_get("monsternotget"));
        EXPECT_EQ(t->per[0], game::kHablaNadie);
        EXPECT_EQ(global.mus_monster_intentos[3], 2 + k.counted);
        EXPECT_EQ(global.mus_monster[3], 0);
        close_boxes();
        // Control must be back before the next case creates its challenge in the same room.
        EXPECT_TRUE(run_until([&] { return global.ok == 1; }));
    }
}

TEST_F(Auras, ATapHoldsTheCancelKeysOffForFortyFrames) {
    AuraChallenge& c = running(3);
    tap(1);
    frames(30);
    // All four cancel keys are refused, then Enter is accepted after ten more frames. Enter is in
    // both steps on purpose: it proves that the earlier refusal came from the time since the tap
    // and not from the key.
    for (int key : {engine::key::x, engine::key::c, engine::key::escape, engine::key::enter})
        press(key);
    EXPECT_EQ(c.ok, 1);
    frames(10);
    press(engine::key::enter);
    EXPECT_EQ(c.ok, 0);
}

TEST_F(Auras, ThePauseKeyDoesNothingWhileTheChallengeIsUp) {
    AuraChallenge& c = challenge(3);
    frames(5);
    press(engine::key::escape);
    EXPECT_EQ(rt().count(engine::kinds().find("MenuPausa")), 0);
    EXPECT_TRUE(c.alive());
    // Escape during the fade neither opens the pause nor ends the challenge. No tap has been made
    // in this test, so after the start Escape is not held off and gives up at once.
    EXPECT_EQ(c.fase, AuraChallenge::Fase::Entra) << "it goes on fading in";
    ASSERT_TRUE(run_until([&] { return c.ok == 1; }));
    press(engine::key::escape);
    EXPECT_EQ(rt().count(engine::kinds().find("MenuPausa")), 0);
    EXPECT_EQ(c.ok, 0) << "Escape gives the challenge up instead";
}

TEST_F(Auras, AWinSendsTheKindToTheMuseumWithItsNoticeAndTheMuseumsLine) {
    AuraChallenge& c = running(17);
    rt().audio().clear_log();
    // Exactly the demanded number of taps wins. The hit sound must be logged once for each tap,
    // the last included, and the win adds its own sound.
    tap(int(c.pedidas));
    EXPECT_EQ(c.ok, 0);
    EXPECT_EQ(c.lleno, 1);
    EXPECT_EQ(c.str_lleno, "100%");
    const std::vector<int> s = sounds_played();
    EXPECT_EQ(std::count(s.begin(), s.end(), game::S_Golpe), int(c.pedidas));
    EXPECT_NE(std::find(s.begin(), s.end(), game::S_Barrera), s.end());
    EXPECT_EQ(global.mus_monster[17], 0) << "it is won once the overlay has gone";
    // The win is recorded late: the kind enters the museum by the time the notice exists, not at
    // the last tap. The notice keeps control with dok 0, and it is back after the museum's line
    // has been closed.
    ASSERT_TRUE(run_until([&] { return rt().find<game::Aviso2>() != nullptr; }, 100));
    EXPECT_EQ(global.mus_monster[17], 1);
    EXPECT_EQ(global.mus_monster_intentos[17], 0);
    const std::string name = game::systext_get("mons17");
    game::Aviso2& notice = *rt().find<game::Aviso2>();
    EXPECT_EQ(notice.sp, AuraChallenge::kIcon);
    EXPECT_EQ(notice.str, named("monsterget", name));
    EXPECT_EQ(notice.dok, 0);
    EXPECT_TRUE(run_until([&] { return notice.ok == 1; }));
    press_z();
    ASSERT_TRUE(run_until([&] { return rt().find<game::TXT>() != nullptr; }, 60));
    game::TXT& t = *rt().find<game::TXT>();
    EXPECT_EQ(t.txt[0], named("museumsent", name));
    EXPECT_EQ(t.per[0], game::kHablaNadie);
    EXPECT_EQ(rt().count<AuraChallenge>(), 0);
    close_boxes();
    EXPECT_TRUE(run_until([&] { return global.ok == 1; }));
}

// A number missing from both lists is not checked in that case.
struct WinCase {
    int won_before;  // kinds 0 .. won_before - 1 already in the museum
    int kind;        // the kind won now
    std::vector<int> granted, not_granted;
};

class AuraWins : public Auras, public testing::WithParamInterface<WinCase> {};

TEST_P(AuraWins, AWinGrantsTheCollectionsAchievementsByCountAndForTheLastFourKinds) {
    const WinCase& k = GetParam();
    // All 28 entries are written so that the total is known: the kinds below won_before plus the
    // one won now, which must not be among them.
    for (int i = 0; i < 28; ++i) global.mus_monster[i] = i < k.won_before ? 1 : 0;
    // Level 6 lowers the demand, which keeps the taps for the harder kinds few.
    global.brazalete = 6;
    AuraChallenge& c = running(k.kind);
    tap(int(c.pedidas));
    ASSERT_TRUE(run_until([&] { return rt().find<game::Aviso2>() != nullptr; }, 100));
    for (int n : k.granted) EXPECT_TRUE(holds(n)) << n;
    for (int n : k.not_granted) EXPECT_FALSE(holds(n)) << n;
}

// The totals after the win are 4, 5, 15, 24, 25, 25 and 28: 5 brings achievement 23, 15 brings 24,
// 24 has 25 and 28 brings 26. Kinds 24 to 27 bring 39 to 42. In the last case kinds 24 to 26 are
// already marked as won, yet 39 to 41 are not granted, because those go with the win itself and
// not with the stored marks.
INSTANTIATE_TEST_SUITE_P(Counts, AuraWins,
                         testing::Values(WinCase{3, 10, {}, {23}}, WinCase{4, 10, {23}, {24}},
                                         WinCase{14, 20, {23, 24}, {25}},
                                         WinCase{23, 24, {23, 24, 25, 39}, {26, 40}},
                                         WinCase{24, 25, {25, 40}, {26, 39, 41, 42}},
                                         WinCase{24, 26, {41}, {26, 40, 42}},
                                         WinCase{27, 27, {23, 24, 25, 26, 42}, {39, 40, 41}}));

// --- the suit's warning -----------------------------------------------------------------------

TEST_F(Auras, TheSuitsWarningSwellsSettlesWaitsAndFadesOverHerHead) {
    global.currentSuit = 3;
    ctrl().avisarAura = 1;
    rt().audio().clear_log();
    // An alarm of 1 fires in the next frame, so the warning can be expected after frames(1).
    ctrl().alarm[game::CTRL::kAuraNotice] = 1;
    frames(1);
    game::AvisoAura* w = rt().find<game::AvisoAura>();
    ASSERT_NE(w, nullptr);
    const std::vector<int> s = sounds_played();
    EXPECT_NE(std::find(s.begin(), s.end(), game::S_Aura), s.end());
    struct At {
        int frame;
        double alpha, width;
    };
    int done = 1;  // its first frame
    // The frames are counted from the warning's first one, so each step advances by the
    // difference. It is opaque and half as wide again at 10, back to its width at 15, unchanged
    // until 75, then fades while widening and is gone by 85.
    for (const At& at :
         {At{5, 0.5, 1.0}, At{10, 1, 1.5}, At{15, 1, 1}, At{75, 1, 1}, At{80, 0.5, 1.5}}) {
        frames(at.frame - done);
        done = at.frame;
        EXPECT_NEAR(w->image_alpha, at.alpha, 1e-9) << at.frame;
        EXPECT_NEAR(w->image_xscale, at.width, 1e-9) << at.frame;
    }
    frames(5);
    EXPECT_EQ(rt().count<game::AvisoAura>(), 0);
}

}  // namespace
