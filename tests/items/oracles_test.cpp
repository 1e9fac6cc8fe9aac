// The oracles: the two hint lists and the draw over what is still open (the Varaz always last),
// the counters' refusals, the too-few-gems pages at both prices of both modes, a bought hint
// paid only once its bubble is closed, a cancel and a hint that failed to load costing nothing,
// and the service chooser that offers no OK to a purse that falls short.
#include "items/oracles.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/data/random.hpp"
#include "engine/input/keys.hpp"
#include "frame/aviso.hpp"
#include "frame/ctrl.hpp"
#include "frame/txt.hpp"
#include "items/bd_objetos.hpp"
#include "state/global.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"
#include "world/examine_fixture.hpp"

namespace {

using game::global;
namespace key = engine::key;

// A page as read, whatever the bubble's own re-wrap did to its line breaks.
std::string words(std::string text) {
    // Each '#' becomes a space, runs of spaces shrink to one and both ends are trimmed, so "#a##b
    // #c" reads as "a b c". Both sides of a comparison have to go through this, which is why
    // pages() and read_as() each call it.
    std::string out;
    for (const char c : text) {
        const char w = c == '#' ? ' ' : c;
        if (w == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += w;
    }
    // Runs were already collapsed in the loop, so at most one trailing space can be left and a
    // single pop is enough.
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Expected texts are read through the dialogue functions instead of being copied into the tests.
// The cursor is closed before returning, so a call leaves nothing open.
std::string line(int file, int n) {
    game::DialogCursor cur;
    game::dialog_init(cur, file, n);
    std::string text = game::dialog_get(cur);
    game::dialog_close(cur);
    return text;
}

// Fills the first "%0%" only. A text without the placeholder makes find return npos and replace
// throw std::out_of_range, so a wrong line number fails the test loudly instead of comparing an
// unfilled page.
std::string with(std::string text, const std::string& value) {
    text.replace(text.find("%0%"), 3, value);
    return text;
}

// A draw that always lands at `fraction` of the way through [0, n), and notes the n it was
// asked for.
struct FixedDraw {
    // Kept in [0, 1) so the result stays below n: 0.4 of 95 gives 38.
    double fraction;
    // A pointer, because operator() is const and the functor may be copied; the caller's variable
    // still receives n.
    double* asked = nullptr;
    double operator()(double n) const {
        if (asked) *asked = n;
        return fraction * n;
    }
};

// Touches only the chests in the list. The Varaz hangs on a flag in global.puzzle, so after this
// call he is still a candidate until that flag is set too.
void open_all_medallion_chests() {
    for (const game::Pista& p : game::lista_medallones()) global.cofre[p.objetivo] = 1;
}

// Puts one counter, its speaking figure and the hero in place, then drives the talk by keys and
// frames. The helpers look bubbles and choosers up afresh each time, because these come and go
// while a test runs.
class Oracles : public testing_support::ExamineTest {
  protected:
    static constexpr double kCx = kFx, kCy = kFy;  // the counter's centre

    // The figure is remembered so that tests can check who speaks and whom the view follows. A
    // second call overwrites it, so tests that loop over cases destroy the old counter and figure
    // before the next pass.
    template <class Counter, class Figure>
    Counter& oracle() {
        figure_ = &rt().create<Figure>(kCx, kCy - 48);
        Counter& c = rt().create<Counter>(kCx, kCy);
        at(kCx, kCy + 24 - 12 + 2);  // her feet 2 pixels below the counter
        return c;
    }

    game::TXT* bubble() { return rt().find<game::TXT>(); }
    // With no bubble open this is an empty list, so a comparison with expected pages fails instead
    // of reading through null.
    std::vector<std::string> pages() {
        std::vector<std::string> out;
        if (game::TXT* t = bubble())
            for (int i = 0; i < int(t->n); ++i) out.push_back(words(t->txt[std::size_t(i)]));
        return out;
    }
    // A missing bubble counts as false, so the check cannot pass just because there was nothing to
    // look at.
    bool every_page_spoken_by_the_figure() {
        game::TXT* t = bubble();
        if (!t) return false;
        for (int i = 0; i < int(t->n); ++i)
            if (t->per[std::size_t(i)] != figure_->id()) return false;
        return true;
    }
    game::ElegirTreasures* chooser() { return rt().find<game::ElegirTreasures>(); }
    // Waits for the same a >= 1 that the reading helpers require before they press Z.
    bool bubble_up() {
        return run_until([&] { return bubble() != nullptr && bubble()->a >= 1; });
    }
    // Reads the open bubble to its end.
    void read_bubble() {
        // The 600 turns are only a guard against hanging: the loop can end with a bubble still
        // open, so callers check the state they need afterwards. Bubbles that follow without a gap
        // are read as well.
        for (int i = 0; i < 600 && bubble(); ++i) {
            if (bubble()->a >= 1)
                press_z();
            else
                frames(1);
        }
    }
    // Frames until `done`, reading every bubble on the way.
    template <class F>
    bool read_until(F done, int limit = 900) {
        // The condition is tested before each step, so no key is sent once it holds. Z goes only
        // to a bubble that is ready; otherwise one frame passes, which lets a chooser open without
        // being answered by accident.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (bubble() && bubble()->a >= 1)
                press_z();
            else
                frames(1);
        }
        // Covers the state reached by the very last step, which the loop has not yet tested.
        return done();
    }
    // Z at the counter, then the sale's first bubble up.
    void ask() {
        // ASSERT_TRUE in a helper returns from the helper alone, so after a failure here the
        // calling test still runs on.
        press_z();
        ASSERT_TRUE(bubble_up());
    }
    // The pages a bubble of `lines` reads as.
    static std::vector<std::string> read_as(const std::vector<std::string>& lines) {
        std::vector<std::string> out;
        for (const std::string& l : lines) out.push_back(words(l));
        return out;
    }
    // Not owned: the runtime holds the figure, and the pointer is stale once the npc kind has been
    // destroyed.
    engine::Instance* figure_ = nullptr;
};

// --- the lists and the draw ---------------------------------------------------------------------

TEST(OracleLists, EachListNamesItsTargetsOnce) {
    // A set drops duplicates, so its size matches the length of the list only if no target is
    // repeated.
    std::set<int> chests, spots;
    for (const game::Pista& p : game::lista_medallones()) chests.insert(p.objetivo);
    for (const game::Pista& p : game::lista_trufas()) spots.insert(p.objetivo);
    EXPECT_EQ(chests.size(), game::kPistasMedallon) << "94 different chests";
    EXPECT_EQ(spots.size(), game::kPistasTrufa);
    // Lowest 0 and highest 44, together with the number of distinct spots checked above, leave no
    // room for a gap.
    EXPECT_EQ(*spots.begin(), 0);
    EXPECT_EQ(*spots.rbegin(), 44) << "every buried spot 0 to 44 once";
    EXPECT_EQ(chests.count(596), 1u);
    EXPECT_EQ(chests.count(1), 0u) << "a chest with no medallion";
}

// Adds nothing to the base fixture; it groups the tests that need the game's state and texts but
// no counter in the room.
class OracleLines : public testing_support::ExamineTest {};

TEST_F(OracleLines, EveryHintLineIsWrittenInBothLanguages) {
    for (const char* lang : {"es", "en"}) {
        global.st_lang = lang;
        std::vector<std::string> missing;
        // Starts at -1, a position outside the list for which get_res_medallones must also return
        // a line.
        for (int i = -1; i < int(game::kPistasMedallon); ++i)
            if (game::pista_fallida(game::get_res_medallones(i)))
                missing.push_back("medallion " + std::to_string(i));
        for (int i = 0; i < int(game::kPistasTrufa); ++i)
            if (game::pista_fallida(game::get_res_trufas(i)))
                missing.push_back("spot position " + std::to_string(i));
        // The message after << is evaluated only when the expectation fails, so front() is not
        // called on an empty vector. Only the first missing line is named.
        EXPECT_TRUE(missing.empty()) << lang << ": " << missing.front();
    }
}

TEST_F(OracleLines, SpotsThirtyFiveAndFortyFourShareTheLinesOfTheirNeighbours) {
    // get_res_trufas takes a position in the list, not a spot number, and the two differ: spot 30
    // sits at position 0.
    auto position_of = [](int spot) {
        const auto list = game::lista_trufas();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].objetivo == spot) return int(i);
        return -1;
    };
    const std::string lake = game::get_res_trufas(position_of(11));
    EXPECT_EQ(game::get_res_trufas(position_of(35)), lake);
    EXPECT_EQ(game::get_res_trufas(position_of(12)), lake);
    const std::string meadow = game::get_res_trufas(position_of(33));
    for (const int spot : {13, 14, 44}) EXPECT_EQ(game::get_res_trufas(position_of(spot)), meadow);
    // Without this, the equalities above would also hold if every lookup returned one and the same
    // text.
    EXPECT_NE(lake, meadow);
    EXPECT_EQ(game::get_res_medallones(game::kPistaVaraz), line(26, 1));
    EXPECT_EQ(game::get_res_medallones(0), line(14, 40));
    EXPECT_EQ(game::get_res_medallones(93), line(26, 7)) << "chest 596 shares the indigo line";
    EXPECT_EQ(game::get_res_trufas(44), line(14, 31));
}

TEST_F(OracleLines, CandidatesAreTheOpenTargetsInListOrderWithTheVarazLast) {
    // The flags are indexed by chest number while the candidates are list positions: opening chest
    // 113 removes position 0, whereas chest 7 happens to be at position 7.
    global.cofre[113] = 1;  // position 0
    global.cofre[7] = 1;    // position 7
    std::vector<int> expected;
    for (int i = 1; i < 94; ++i)
        if (i != 7) expected.push_back(i);
    expected.push_back(game::kPistaVaraz);
    EXPECT_EQ(game::candidatos_medallones(), expected);

    // With the flag set only the last entry disappears; the open chests keep their order.
    global.puzzle[game::kFlagMedallonVaraz] = 1;
    expected.pop_back();
    EXPECT_EQ(game::candidatos_medallones(), expected) << "the Varaz has given his";

    global.enterrado[30] = 1;  // position 0
    global.enterrado[44] = 1;  // position 44, the last
    std::vector<int> spots;
    for (int i = 1; i < 44; ++i) spots.push_back(i);
    EXPECT_EQ(game::candidatos_trufas(), spots);
}

// The index is floor(r * 100 / 101). So r 1.0 gives 0.99 and picks 0, 1.02 gives 1.0099 and picks
// 1, and 50.5 gives exactly 50. The last index, 94, begins at r 94.94, so 94.9 still picks 93 and
// 94.95 reaches the Varaz.
TEST_F(OracleLines, ThePickIsCandidateFloorOfRTimesAHundredOverAHundredAndOne) {
    // Every target open: 95 candidates, the Varaz number 94.
    struct Case {
        double r;
        int position;
    };
    for (const Case& c : {Case{0, 0}, Case{1.0, 0}, Case{1.02, 1}, Case{50.5, 50}, Case{94.9, 93},
                          Case{94.95, game::kPistaVaraz}}) {
        double asked = 0;
        game::PistaOraculo p;
        game::res_medallones(p, [&](double n) {
            asked = n;
            return c.r;
        });
        // The range asked of the draw is the number of open candidates, so it has to shrink as
        // targets are found.
        EXPECT_EQ(asked, 95) << "r " << c.r;
        EXPECT_EQ(p.posible, 1) << "r " << c.r;
        EXPECT_EQ(p.resultado, game::get_res_medallones(c.position)) << "r " << c.r;
    }
    // The bare formula, beyond the length of either list: 100.99 gives 99.99 and floors to 99, and
    // 101 gives exactly 100.
    EXPECT_EQ(game::candidato_sorteado(100.99), 99u);
    EXPECT_EQ(game::candidato_sorteado(101), 100u);

    // The truffles over what is left: the third open spot at r 2.5 (2.47).
    global.enterrado[30] = global.enterrado[2] = 1;  // positions 0 and 2
    // Positions 1, 3, 4 and so on are left. Here 2.5 * 100 / 101 is about 2.475, so index 2 is
    // taken, which is position 4.
    game::PistaOraculo t;
    game::res_trufas(t, [](double) { return 2.5; });
    EXPECT_EQ(t.resultado, game::get_res_trufas(4));
}

TEST_F(OracleLines, WithEveryChestOpenTheVarazIsTheOnlyHintWhateverTheDraw) {
    open_all_medallion_chests();
    // One candidate means r stays below 1, so the floor is 0 at the start, the middle and the end
    // of the range.
    for (const double f : {0.0, 0.4, 0.999}) {
        double asked = 0;
        game::PistaOraculo p;
        game::res_medallones(p, FixedDraw{f, &asked});
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(p.resultado, line(26, 1)) << f;
    }
    // No draw is passed here, so the default one is exercised, under twenty different seeds.
    for (int seed = 0; seed < 20; ++seed) {
        rt().random().seed(std::uint64_t(seed));
        game::PistaOraculo p;
        game::res_medallones(p);
        EXPECT_EQ(p.resultado, line(26, 1)) << "seed " << seed;
    }
    // With the Varaz done as well there are no candidates: the result stays empty, posible is 0
    // and the draw must not be called at all.
    global.puzzle[game::kFlagMedallonVaraz] = 1;
    game::PistaOraculo none;
    bool drew = false;
    game::res_medallones(none, [&](double) {
        drew = true;
        return 0.0;
    });
    EXPECT_EQ(none.posible, 0);
    EXPECT_EQ(none.resultado, "");
    EXPECT_FALSE(drew);
}

// --- the counters -------------------------------------------------------------------------------

TEST_F(Oracles, WithNothingLeftEachOracleSaysSoAndNoSaleStarts) {
    struct Case {
        const char* what;
        bool medallions;
        double orb;
        int first_line;
    };
    for (const Case& c :
         {Case{"medallions, all found", true, -1, 72}, Case{"truffles, all dug", false, 1, 72},
          Case{"truffles, no orb, all dug", false, -1, 76},
          Case{"truffles, no orb, spots left", false, -1, 76}}) {
        global.monedas = 5000;
        global.objeto[game::kOrbeDeCavar] = c.orb;
        open_all_medallion_chests();
        global.puzzle[game::kFlagMedallonVaraz] = 1;
        // The label steers the setup: only a case whose name ends in "spots left" keeps its spots
        // undug, so rewording it changes what is tested.
        const bool spots_left = std::string(c.what).ends_with("spots left");
        for (int s = 0; s < 45; ++s) global.enterrado[s] = spots_left ? 0 : 1;
        if (c.medallions)
            oracle<game::Ora_Medal, game::OraMedallones>();
        else
            oracle<game::Ora_Trufas, game::OraTrufas>();
        // Set to 1 first so that the 0 expected after the press shows that the counter took
        // control.
        global.ok = 1;
        press_z();
        EXPECT_EQ(pages(), read_as({line(27, c.first_line), line(27, c.first_line + 1),
                                    line(27, c.first_line + 2)}))
            << c.what;
        EXPECT_TRUE(every_page_spoken_by_the_figure()) << c.what;
        EXPECT_EQ(global.ok, 0) << c.what;
        EXPECT_EQ(hero().sprite_index, hero().spdo_arriba) << c.what;
        EXPECT_EQ(rt().count<game::VentaPA>(), 0) << c.what;
        read_bubble();
        EXPECT_TRUE(run_until([] { return global.ok == 1; })) << c.what << ": control back";
        EXPECT_EQ(global.monedas, 5000) << c.what;
        // The next pass builds a new pair on the same spot, and bubbles, speakers and key presses
        // must belong to that pair alone.
        rt().destroy_kind(game::Mostrador::static_kind());
        rt().destroy_kind(game::npc::static_kind());
        for (int i = 0; i < 620; ++i) global.cofre[i] = 0;
    }
}

TEST_F(Oracles, AHintThatFailedToLoadIsNothingToSell) {
    global.monedas = 5000;
    game::Ora_Medal& counter = oracle<game::Ora_Medal, game::OraMedallones>();
    // The broken language lasts for the one press only. It is put back at once so that later
    // lookups read real files again.
    const std::string lang = global.st_lang;
    global.st_lang = "xx";  // no such language folder: every dialogue file fails to open
    testing_support::expect_misses(testing_support::Miss::Dialogue, 2);  // the hint and the refusal
    press_z();
    global.st_lang = lang;
    EXPECT_EQ(counter.posible, 0);
    EXPECT_EQ(counter.resultado, "");
    EXPECT_EQ(rt().count<game::VentaPA>(), 0);
    // Only the number of pages is compared, since the refusal's own text was requested while the
    // language was broken.
    EXPECT_EQ(bubble()->n, 3) << "the three pages of nothing to offer";
    read_bubble();
    EXPECT_TRUE(run_until([] { return global.ok == 1; }));
    EXPECT_EQ(global.monedas, 5000);
}

// --- the sales ----------------------------------------------------------------------------------

TEST_F(Oracles, TooFewGemsHearThePriceOfTheModeAndNoChooserOpens) {
    // Each purse is exactly one gem short of its price, for example 299 against 300, so a
    // comparison off by one would open the chooser and fail.
    struct Case {
        bool medallions;
        double glory, gems;
        int first_line;
        const char* price;
    };
    for (const Case& c : {Case{true, 0, 299, 8, "300"}, Case{true, 1, 499, 8, "500"},
                          Case{false, 0, 499, 14, "500"}, Case{false, 1, 699, 14, "700"}}) {
        const std::string what = std::string(c.medallions ? "medallion" : "truffle") +
                                 (c.glory != 0 ? ", glory" : ", normal");
        global.modopain = c.glory;
        global.monedas = c.gems;
        global.objeto[game::kOrbeDeCavar] = 1;
        global.ok = 1;
        if (c.medallions)
            oracle<game::Ora_Medal, game::OraMedallones>();
        else
            oracle<game::Ora_Trufas, game::OraTrufas>();
        ask();
        EXPECT_EQ(pages(),
                  read_as({line(13, c.first_line), with(line(13, c.first_line + 1), c.price)}))
            << what;
        EXPECT_TRUE(every_page_spoken_by_the_figure()) << what;
        // It is 1 when this bubble ends the talk, against the 0 expected in the bought sale, where
        // a chooser follows.
        EXPECT_EQ(bubble()->dok, 1) << what;
        // Remembers a chooser seen at any step; looking only at the end would miss one that had
        // opened and closed again.
        bool chose = false;
        read_until([&] {
            chose = chose || chooser() != nullptr;
            return rt().count<game::VentaPA>() == 0;
        });
        EXPECT_FALSE(chose) << what;
        EXPECT_EQ(global.monedas, c.gems) << what;
        EXPECT_TRUE(run_until([] { return global.ok == 1; })) << what;
        rt().destroy_kind(game::Mostrador::static_kind());
        rt().destroy_kind(game::npc::static_kind());
    }
}

TEST_F(Oracles, ABoughtMedallionHintIsToldThenPaidOnceItsBubbleIsClosed) {
    global.monedas = 1000;
    game::Ora_Medal& counter = oracle<game::Ora_Medal, game::OraMedallones>();
    ask();
    // The sale exists only after the press, so it is looked up once ask() has returned.
    game::VentaMedallones* sale = rt().find<game::VentaMedallones>();
    ASSERT_NE(sale, nullptr);
    // The hint must be drawn once and handed over. A second draw in the sale could tell another
    // hint than the one the counter had checked.
    EXPECT_EQ(sale->resultado, counter.resultado) << "the sale tells the hint drawn at the press";
    EXPECT_FALSE(game::pista_fallida(sale->resultado));
    EXPECT_EQ(rt().view().follow, figure_->id());
    EXPECT_EQ(pages(), read_as({line(13, 5), with(line(13, 6), "300")}));
    EXPECT_EQ(bubble()->dok, 0) << "the world stays frozen for the chooser";

    ASSERT_TRUE(read_until([&] { return chooser() != nullptr; }));
    EXPECT_EQ(ctrl().comprando, 1);
    EXPECT_EQ(chooser()->precio, 300);
    EXPECT_EQ(chooser()->max_potion, 1);
    EXPECT_EQ(chooser()->str_potion, game::systext_get("looking_for_medal"));
    EXPECT_EQ(chooser()->desc_potion, game::systext_get("looking_for_medal_desc"));
    EXPECT_EQ(chooser()->sp_potion, rt().sprites().number_of("sp_medallon"));
    frames(20);
    // Right moves from cancel, sel 0, to OK, sel 1, and Z then confirms.
    press(key::right);
    press_z();

    ASSERT_TRUE(bubble_up());
    EXPECT_EQ(pages(), read_as({counter.resultado, line(13, 17)}));
    EXPECT_TRUE(every_page_spoken_by_the_figure());
    EXPECT_EQ(ctrl().comprando, 0);
    // No key is sent during these frames, so the bubble stays open and an early payment would
    // show.
    frames(120);
    EXPECT_EQ(global.monedas, 1000) << "nothing is paid while the hint is told";
    read_bubble();
    // Payment may come some frames after the bubble closes, hence a wait of up to 40 instead of an
    // immediate check. Then 1000 - 300 leaves 700.
    ASSERT_TRUE(run_until([] { return global.monedas != 1000; }, 40));
    EXPECT_EQ(global.monedas, 700);
    EXPECT_GT(ctrl().alarm[game::CTRL::kRollGems], 0);
    ASSERT_TRUE(run_until([&] { return rt().count<game::VentaPA>() == 0; }));
    // The view was on the figure during the sale and must be handed back to the hero when it ends.
    EXPECT_EQ(rt().view().follow, hero().id());
    EXPECT_EQ(global.ok, 1) << "the hint's bubble gave control back";
    EXPECT_EQ(rt().count<game::Aviso2>(), 0) << "nothing is granted";
}

TEST_F(Oracles, ABoughtTruffleHintFillsTheFirstPageAndCostsTheGloryPrice) {
    global.modopain = 1;
    // Exactly the price: an equal purse must be enough, and it ends at 0.
    global.monedas = 700;
    global.objeto[game::kOrbeDeCavar] = 1;
    game::Ora_Trufas& counter = oracle<game::Ora_Trufas, game::OraTrufas>();
    ask();
    EXPECT_EQ(pages(), read_as({line(13, 11), with(line(13, 12), "700")}));
    ASSERT_TRUE(read_until([&] { return chooser() != nullptr; }));
    EXPECT_EQ(chooser()->str_potion, game::systext_get("looking_for_truffle"));
    // The expected sprite comes from the object table, so the chooser has to show the truffle as
    // it is defined there.
    game::ObjetoFields truffle;
    game::bd_objetos(truffle, game::kObjetoTrufa);
    EXPECT_EQ(chooser()->sp_potion, int(truffle._spr_));
    frames(20);
    press(key::right);
    press_z();
    ASSERT_TRUE(bubble_up());
    // The drawn hint goes into the placeholder of the first page, unlike the medallion sale, where
    // the hint is a page of its own.
    EXPECT_EQ(pages(),
              read_as({with(line(13, 20), counter.resultado), line(13, 21), line(13, 22)}));
    read_bubble();
    ASSERT_TRUE(run_until([&] { return rt().count<game::VentaPA>() == 0; }));
    EXPECT_EQ(global.monedas, 0);
}

TEST_F(Oracles, ACancelledHintCostsNothing) {
    global.monedas = 1000;
    oracle<game::Ora_Medal, game::OraMedallones>();
    ask();
    ASSERT_TRUE(read_until([&] { return chooser() != nullptr; }));
    frames(20);
    // Moves on to OK first, so the test shows that X cancels even when the cursor is not on
    // cancel.
    press(key::right);
    press(key::x);
    ASSERT_TRUE(bubble_up());
    EXPECT_EQ(pages(), read_as({line(13, game::kLineaAdios)}));
    EXPECT_EQ(ctrl().comprando, 0);
    read_bubble();
    ASSERT_TRUE(run_until([&] { return rt().count<game::VentaPA>() == 0; }));
    EXPECT_EQ(global.monedas, 1000);
    EXPECT_EQ(global.ok, 1);
}

// --- the service chooser ------------------------------------------------------------------------

class ServiceAsker : public engine::Instance, public game::Comprador {
    ENGINE_KIND(ServiceAsker, engine::Instance)
  public:
    int answers = 0;
    // Plays the part of the sale: the chooser reports by firing this alarm on its asker. Counting
    // the calls lets a test tell one answer from none or several.
    void on_alarm(int n) override {
        if (n == game::Chooser::kAskerAnswer) ++answers;
    }
};

class ServiceChooser : public testing_support::ExamineTest {
  protected:
    // Opens a chooser for a single service priced at 300, with the purse as the only variable. The
    // gems are set before the chooser exists, and its fields before any frame runs, so it never
    // updates half filled in.
    game::ElegirTreasures& open(double gems) {
        global.monedas = gems;
        asker_ = &rt().create<ServiceAsker>(0, 0);
        // Neither cancel (0) nor OK (1), so a later 0 can only be a real answer.
        asker_->sel = -1;
        game::ElegirTreasures& e = rt().create<game::ElegirTreasures>(0, 0);
        e.ctrl = asker_->id();
        e.str_potion = game::systext_get("looking_for_medal");
        e.sp_potion = rt().sprites().number_of("sp_medallon");
        e.precio = 300;
        e.max_potion = 1;
        frames(20);
        // Drops whatever was heard while opening, so the log holds only the sounds of the keys a
        // test presses.
        rt().audio().clear_log();
        return e;
    }
    ServiceAsker* asker_ = nullptr;
};

TEST_F(ServiceChooser, TooFewGemsLeaveOnlyCancelAndNoQuantityToPick) {
    game::ElegirTreasures& e = open(299);
    press(key::right);
    EXPECT_EQ(e.sel, 0) << "Right does not reach an OK that is not there";
    // Up and Down would change a quantity; here it must stay at 1 and, as the empty log shows,
    // make no sound.
    press(key::up);
    press(key::down);
    EXPECT_EQ(e.cantidad, 1);
    EXPECT_EQ(sounds_played(), std::vector<int>{}) << "no click for anything";
    press_z();
    frames(20);
    EXPECT_EQ(asker_->answers, 1);
    EXPECT_EQ(asker_->sel, 0) << "Z answers cancel";
}

TEST_F(ServiceChooser, EnoughGemsOfferOkForOneService) {
    game::ElegirTreasures& e = open(300);
    // The purse equals the price, so OK is offered, but max_potion is 1 and Up cannot raise the
    // total above 300.
    press(key::up);
    EXPECT_EQ(e.total(), 300) << "one service, whatever the keys";
    press(key::right);
    EXPECT_EQ(e.sel, 1);
    press_z();
    // The answer reaches the asker some frames after Z, so its fields are read only after this
    // wait.
    frames(20);
    EXPECT_EQ(asker_->sel, 1);
    EXPECT_EQ(asker_->cantidad_sell, 1);
}

}  // namespace
