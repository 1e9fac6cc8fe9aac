// The tailor's shop: the mannequins and sale spots the shop sets up from the suits owned and its
// two flags, the tailor's talks (the first one puts four suits on sale, 15 frames apart), the sale
// of a suit (too few gems, a cancel, a purchase and its showing with the achievement at its end),
// and the mannequin's talk and try-on.
#include "items/tailor.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/data/random.hpp"
#include "engine/runtime_fixture.hpp"
#include "frame/aviso.hpp"
#include "frame/camera.hpp"
#include "frame/effects.hpp"
#include "frame/elegir.hpp"
#include "frame/txt.hpp"
#include "items/elegir_venta.hpp"
#include "items/tailor_scenes.hpp"
#include "platform/achievement_store.hpp"
#include "platform/achievements.hpp"
#include "player/suits.hpp"
#include "rooms/level_data.hpp"
#include "rooms/level_rooms.hpp"
#include "rooms/room_catalogue.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/sounds.hpp"
#include "state/state_fixture.hpp"
#include "state/texts.hpp"
#include "world/examine_fixture.hpp"

namespace {

using game::global;
namespace key = engine::key;

// The text must hold "%0%"; its first occurrence is replaced, and without one replace throws
// std::out_of_range.
std::string with(std::string text, const std::string& value) {
    text.replace(text.find("%0%"), 3, value);
    return text;
}

// Reads one line through a cursor of its own, so calls do not affect each other. The string is
// taken before the cursor is closed.
std::string line(int file, int n) {
    game::DialogCursor cur;
    game::dialog_init(cur, file, n);
    std::string s = game::dialog_get(cur);
    game::dialog_close(cur);
    return s;
}

// Only adds suits. Those set earlier stay owned, so a test that needs an exact set clears 1 to 7
// first.
void own(std::initializer_list<int> suits) {
    for (int s : suits) global.trajeDadad[s] = 1;
}

// --- the shop's set-up, from the shipped level data -------------------------------------------

const game::levels::LevelData& shipped() {
    // Loaded on the first call and kept for the rest of the run, so tests share one read-only copy
    // and the folder is read once.
    static const game::levels::LevelData d =
        game::levels::load_folder(std::filesystem::path(ORVANE_SOURCE_DIR) / "data" / "levels");
    return d;
}

class TailorShop : public testing_support::RuntimeTest {
  protected:
    // Starts from a fresh global state with its texts and suits loaded, then installs the rooms
    // from the shipped levels. Entering the shop thus runs its real set-up instead of placing
    // mannequins by hand.
    TailorShop() {
        global = game::Global{};
        game::carga();
        game::init_trajes();
        testing_support::use_game_names(rt());
        game::install_rooms(rt());
        game::install_level_rooms(rt(), shipped());
    }
    // The state is global to the program, so it is reset on the way out as well, to keep owned
    // suits and flags from reaching the next test.
    ~TailorShop() override { global = game::Global{}; }
};

// An owned suit shows on its mannequin as the frame of its own number. Unowned ones show frame 8,
// except 1 and 3, which show 9 and are not put on sale in any case. Suits 2, 4, 5 and 7 need the
// first flag to be sold; 6 needs both.
TEST_F(TailorShop, TheMannequinsAndSpotsFollowTheSuitsOwnedAndBothFlags) {
    struct Case {
        const char* what;
        std::vector<int> owned;
        double flag297, flag75;
        std::vector<int> frames;  // of the mannequins of suits 0 to 7
        std::set<int> spots;      // the suits on sale
    };
    // clang-format off
    const Case cases[] = {
        {"before the first talk", {}, 0, 1, {0, 9, 8, 9, 8, 8, 8, 8}, {}},
        {"after it, collector unmet", {}, 1, 0, {0, 9, 8, 9, 8, 8, 8, 8}, {2, 4, 5, 7}},
        {"collector met", {}, 1, 1, {0, 9, 8, 9, 8, 8, 8, 8}, {2, 4, 5, 6, 7}},
        {"two bought", {2, 5}, 1, 1, {0, 9, 2, 9, 8, 5, 8, 8}, {4, 6, 7}},
        {"chests' suits and 6", {1, 3, 6}, 1, 1, {0, 1, 8, 3, 8, 8, 6, 8}, {2, 4, 5, 7}},
        {"all", {1, 2, 3, 4, 5, 6, 7}, 1, 1, {0, 1, 2, 3, 4, 5, 6, 7}, {}},
    };
    // clang-format on
    const int room = game::catalogue_number("RSastreria");
    bool entered = false;
    for (const Case& c : cases) {
        global = game::Global{};
        game::carga();
        game::init_trajes();
        game::systext_load();
        game::itemtext_load();
        for (int s : c.owned) global.trajeDadad[s] = 1;
        // Flags and suits are set before the room is entered, because the shop decides on its
        // mannequins and spots at that point.
        global.puzzle[game::kFlagSastre] = c.flag297;
        global.puzzle[game::kFlagTrufas] = c.flag75;
        // The runtime is started once, with the first case. Later cases go to the same room again
        // and run a frame, so that the change takes place and the shop is set up anew.
        if (entered) {
            rt().goto_room(room);
            rt().frame();
        } else {
            rt().start(room);
            entered = true;
        }
        // -1 marks a mannequin that was not found, which matches no expected frame. at() throws if
        // one carries an id outside 0 to 7.
        std::vector<int> frames(8, -1);
        rt().with<game::Maniquies>(
            [&](game::Maniquies& m) { frames.at(std::size_t(m.id_maniqui)) = int(m.image_index); });
        EXPECT_EQ(frames, c.frames) << c.what;
        std::set<int> spots;
        // A spot's image_index is the number of the suit it sells.
        rt().with<game::TrajeVenta>([&](game::TrajeVenta& t) { spots.insert(int(t.image_index)); });
        EXPECT_EQ(spots, c.spots) << c.what;
    }
}

// --- the talks, the sale and the mannequins ----------------------------------------------------

class Tailor : public testing_support::ExamineTest {
  protected:
    // Achievements are set up before any sale can earn one. The tailor is created for all tests
    // because his id is the speaker of his bubbles.
    Tailor() {
        game::init_achievements();
        sastre_ = &rt().create<game::Sastre>(kFx + 24, kFy - 40);
    }

    game::TXT* bubble() { return rt().find<game::TXT>(); }
    // The bubble goes as if read to its end.
    void close_bubble() {
        // Destroying the bubble stands in for reading all its pages; the frame after it lets
        // whatever waits for the bubble notice that it is gone.
        if (game::TXT* t = bubble()) rt().destroy(*t);
        frames(1);
    }
    template <class F>
    bool until(F done, int limit = 600) {
        return run_until(done, limit);
    }
    // Her box `gap` pixels below a sale spot at (kFx + 24, kFy + 24), `dx` off its x.
    void stand_below_spot(double gap, double dx = 0) { at(kFx + 24 + dx, kFy + 32 + gap); }
    // Sets both flags, so any suit may be sold, 6 included, and leaves her 2 pixels below the
    // spot. Tests of reach must therefore move her after this call.
    game::TrajeVenta& spot(int suit) {
        global.puzzle[game::kFlagSastre] = 1;
        global.puzzle[game::kFlagTrufas] = 1;
        auto& t = rt().create<game::TrajeVenta>(kFx + 24, kFy + 24);
        game::check_traje_venta(t, suit);
        stand_below_spot(2);
        return t;
    }
    // check_maniqui picks the frame from the suits owned at that moment, so ownership has to be
    // set before this is called.
    game::Maniquies& mannequin(int suit) {
        auto& m = rt().create<game::Maniquies>(kFx, kFy);
        game::check_maniqui(m, suit);
        return m;
    }
    // Z at the spot and on to the chooser, faded in.
    game::ElegirVentaP* to_chooser() {
        // Gives null if either the bubble or the chooser fails to come, and callers assert on
        // that. The bubble is closed as read, and 20 frames pass before the chooser gets a key.
        press_z();
        if (!until([&] { return bubble() != nullptr; })) return nullptr;
        close_bubble();
        if (!until([&] { return rt().find<game::ElegirVentaP>() != nullptr; })) return nullptr;
        frames(20);
        return rt().find<game::ElegirVentaP>();
    }

    game::Sastre* sastre_ = nullptr;
};

TEST_F(Tailor, TheFirstTalkPutsFourSpotsOnSaleFifteenFramesApartThenGivesControlBack) {
    rt().create<game::Info_Flor>(kFx, kFy);
    stand_below(2);
    press_z();
    game::TXT* t = bubble();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->n, 19);
    EXPECT_EQ(t->dok, 0);
    // The flag is set as the talk opens, not when it ends, so a later talk takes the other branch.
    EXPECT_EQ(global.puzzle[game::kFlagSastre], 1);
    EXPECT_EQ(t->txt[0], line(27, 1));
    EXPECT_EQ(t->txt[18], line(27, 19));
    // Pages count from 1, as the dialogue lines do, while per counts from 0. The hero speaks five
    // of the nineteen and the tailor the rest.
    for (int page = 1; page <= 19; ++page) {
        const bool hers = page == 3 || page == 6 || page == 8 || page == 13 || page == 17;
        EXPECT_EQ(t->per[std::size_t(page - 1)], hers ? game::kHablaChara : sastre_->id())
            << "page " << page;
    }
    frames(30);
    EXPECT_EQ(rt().count<game::TrajeVenta>(), 0) << "nothing appears while she talks";
    close_bubble();

    struct Seen {
        int suit;
        double x, y;
        std::uint64_t frame;
        bool puff;
    };
    std::vector<Seen> seen;
    std::set<engine::InstanceId> known;
    // Runs frame by frame and notes each spot in the frame it first exists, together with its
    // place and whether a puff stands on the very same point.
    ASSERT_TRUE(until([&] {
        rt().with<game::TrajeVenta>([&](game::TrajeVenta& s) {
            // insert reports false for an id already noted, so a spot is recorded once however
            // many frames it stays.
            if (!known.insert(s.id()).second) return;
            bool puff = false;
            rt().with<game::FX_Boom>(
                [&](game::FX_Boom& b) { puff = puff || (b.x == s.x && b.y == s.y); });
            seen.push_back({int(s.image_index), s.x, s.y, rt().frame_number(), puff});
        });
        return seen.size() == 4;
    }));
    // Only suit, place and puff are compared with this list. The frame is left at 0 here because
    // the gaps between the recorded frames are checked instead.
    const Seen want[] = {{7, 504, 288, 0, true},
                         {2, 552, 288, 0, true},
                         {4, 648, 288, 0, true},
                         {5, 696, 288, 0, true}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(seen[i].suit, want[i].suit);
        EXPECT_EQ(seen[i].x, want[i].x);
        EXPECT_EQ(seen[i].y, want[i].y);
        EXPECT_TRUE(seen[i].puff) << "spot " << i;
        if (i > 0) {
            EXPECT_EQ(seen[i].frame - seen[i - 1].frame, 15u) << "spot " << i;
        }
    }
    EXPECT_EQ(global.ok, 0);
    // 55 frames on she must still be without control, and then it has to return within 20 more,
    // which brackets the 60.
    frames(55);
    EXPECT_EQ(global.ok, 0) << "control comes back 60 frames after the last spot";
    EXPECT_TRUE(until([] { return global.ok == 1; }, 20));
}

TEST_F(Tailor, LaterTalksGreetThenSpeakOfTheSuitsOwned) {
    struct Case {
        std::vector<int> owned;
        int line, n;
    };
    for (const Case& c : {Case{{}, 25, 4}, Case{{1}, 25, 4}, Case{{1, 3}, 30, 3},
                          Case{{1, 3, 2, 4, 5, 6}, 30, 3}, Case{{2, 4, 5, 6, 7}, 34, 4},
                          Case{{3, 2, 4, 5, 6, 7}, 34, 4}, Case{{1, 2, 3, 4, 5, 6, 7}, 39, 3}}) {
        for (int s = 1; s < 8; ++s) global.trajeDadad[s] = 0;
        for (int s : c.owned) global.trajeDadad[s] = 1;
        const game::PaginasSastre p = game::charla_por_trajes();
        EXPECT_EQ(p.line, c.line) << c.owned.size() << " suits";
        EXPECT_EQ(p.n, c.n) << c.owned.size() << " suits";
    }

    global.puzzle[game::kFlagSastre] = 1;
    for (int s = 1; s < 8; ++s) global.trajeDadad[s] = 0;
    own({1, 3});
    rt().create<game::Info_Flor>(kFx, kFy);
    stand_below(2);
    press_z();
    game::TXT* t = bubble();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->n, 6);
    EXPECT_EQ(t->dok, 1);
    EXPECT_EQ(t->txt[0], line(27, 21));
    EXPECT_EQ(t->txt[3], line(27, 30));
    EXPECT_EQ(t->txt[5], line(27, 32));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(t->per[std::size_t(i)], sastre_->id());
    close_bubble();
    EXPECT_EQ(global.ok, 1);
    EXPECT_EQ(rt().count<game::TrajeVenta>(), 0) << "only the first talk puts spots out";
}

TEST_F(Tailor, ASpotServesWithin32PixelsAnd24OfItsXWithControlAndNoSaleRunning) {
    struct Case {
        const char* what;
        double gap, dx;
        bool control, sale_running, serves;
    };
    // Both limits are tested on either side: 31 below serves and 32 does not, 24 to the side
    // serves and 25 does not. The last two cases are within reach and fail on state alone.
    for (const Case& c :
         {Case{"close below", 2, 0, true, false, true}, Case{"31 below", 31, 0, true, false, true},
          Case{"32 below", 32, 0, true, false, false},
          Case{"24 to the side", 2, 24, true, false, true},
          Case{"25 to the side", 2, 25, true, false, false},
          Case{"no control", 2, 0, false, false, false},
          Case{"a sale runs", 2, 0, true, true, false}}) {
        game::TrajeVenta& s = spot(2);
        // spot() has already put her 2 pixels below, so the case's own place is set after it.
        stand_below_spot(c.gap, c.dx);
        global.ok = c.control ? 1 : 0;
        engine::Instance* other = c.sale_running ? &rt().create<game::VentaPA>(0, 0) : nullptr;
        EXPECT_EQ(s.serves(), c.serves) << c.what;
        if (other) rt().destroy(*other);
        rt().destroy(s);
    }
}

TEST_F(Tailor, AHiddenSpotSaysItHasNothingToSellInTheLanguageOfTheGame) {
    for (double lang : {0.0, 1.0}) {
        global.lang = lang;
        game::TrajeVenta& s = spot(4);
        // Visibility is what tells the spot whether it has something to sell. Hidden, it still
        // answers Z, but with three lines of talk and no sale object.
        s.visible = false;
        press_z();
        game::TXT* t = bubble();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(rt().count<game::VentaTraje>(), 0);
        ASSERT_EQ(t->n, 3);
        EXPECT_EQ(t->txt[0], lang == 0 ? "¡Buenas!" : "Hi!");
        EXPECT_EQ(t->txt[2], lang == 0 ? "Vuelve más tarde, seguro que tengo algo interesante."
                                       : "Come back later.");
        EXPECT_EQ(t->per[0], sastre_->id());
        close_bubble();
        EXPECT_EQ(global.ok, 1);
        rt().destroy(s);
    }
}

TEST_F(Tailor, TooFewGemsNameThePriceAndOpenNoChooser) {
    // One gem short of the price of 2500. The talk still names and describes the suit before
    // giving the price.
    global.monedas = 2499;
    spot(2);
    press_z();
    EXPECT_EQ(rt().count<game::VentaTraje>(), 1);
    EXPECT_EQ(hero().sprite_index, hero().spdo_arriba);
    ASSERT_TRUE(until([&] { return bubble() != nullptr; }));
    game::TXT* t = bubble();
    ASSERT_EQ(t->n, 3);
    EXPECT_EQ(t->txt[0], with(game::systext_get("esoes"), game::itemtext_get("suit2")));
    EXPECT_EQ(t->txt[1], game::itemtext_get("suit2_desc"));
    EXPECT_EQ(t->txt[2], with(game::systext_get("buycost"), "2500"));
    EXPECT_EQ(t->per[0], sastre_->id());
    close_bubble();
    EXPECT_EQ(global.ok, 1);
    EXPECT_TRUE(until([&] { return rt().count<game::VentaTraje>() == 0; }));
    // A chooser would come some frames after the bubble, so its absence is checked after a wait
    // and not at once.
    frames(60);
    EXPECT_EQ(rt().count<game::ElegirVentaP>(), 0);
    EXPECT_EQ(global.monedas, 2499);
    EXPECT_EQ(global.trajeDadad[2], 0);
}

TEST_F(Tailor, ACancelledSaleSaysItsLineAndTakesNothing) {
    global.monedas = 5000;
    spot(5);
    game::ElegirVentaP* c = to_chooser();
    ASSERT_NE(c, nullptr);
    press_z();  // the chooser opens on cancel
    ASSERT_TRUE(until([&] { return bubble() != nullptr; }));
    EXPECT_EQ(bubble()->txt[0], line(27, 43));
    EXPECT_EQ(bubble()->dok, 1);
    EXPECT_EQ(ctrl().comprando, 0);
    close_bubble();
    EXPECT_TRUE(until([&] { return rt().count<game::VentaTraje>() == 0; }));
    EXPECT_EQ(global.monedas, 5000);
    EXPECT_EQ(global.trajeDadad[5], 0);
    // The spot stays where it is, so the suit can still be bought later.
    EXPECT_EQ(rt().count<game::TrajeVenta>(), 1);
    EXPECT_EQ(global.ok, 1);
}

// A purchase of the last suit but one is shown on its mannequin; the last one earns the
// achievement, and only once the showing ends.
TEST_F(Tailor, ABoughtSuitIsPaidShownOnItsMannequinAndTheLastEarnsTheAchievementAtTheEnd) {
    // The pass without the achievement must come first: once earned it stays in the store, and the
    // check before the end of the showing would fail.
    for (bool last : {false, true}) {
        global.monedas = 5000;
        // The conditional binds last, so the whole || is its test. The first pass lacks 4 and 7
        // and still lacks 7 after the purchase; the second lacks 4 alone, so buying it completes
        // the set.
        for (int s = 1; s < 8; ++s) global.trajeDadad[s] = s == 4 || (!last && s == 7) ? 0 : 1;
        game::Maniquies& bare = mannequin(4);
        // Kept as a plain id because the showing replaces this mannequin, and the id is how its
        // end is noticed.
        const engine::InstanceId bare_id = bare.id();
        EXPECT_EQ(bare.image_index, 8);
        game::TrajeVenta& s = spot(4);
        s.x = kFx + 24 + 200;  // beside the mannequin rather than on it
        stand_below_spot(2, 200);

        game::ElegirVentaP* c = to_chooser();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->str_potion, game::itemtext_get("suit4"));
        EXPECT_EQ(c->desc_potion, game::itemtext_get("item_brief_8"));
        EXPECT_EQ(c->precio, 4200);
        EXPECT_EQ(c->sp_potion, game::kSpriteTrajeIcono);
        EXPECT_EQ(c->sub_potion, 4);
        EXPECT_EQ(c->max_potion, 1);
        EXPECT_EQ(ctrl().comprando, 1);
        press(key::right);
        press_z();

        ASSERT_TRUE(until([&] { return bubble() != nullptr; }));
        ASSERT_EQ(bubble()->n, 2);
        EXPECT_EQ(bubble()->txt[0], line(27, 45));
        EXPECT_EQ(bubble()->txt[1], line(27, 46));
        EXPECT_EQ(global.monedas, 5000) << "paid only once the thanks are read";
        close_bubble();
        ASSERT_TRUE(until([&] { return rt().count<game::Aviso2>() == 1; }));
        const game::Aviso2& n = *rt().find<game::Aviso2>();
        EXPECT_EQ(n.str, with(game::systext_get("itemgot"), game::itemtext_get("suit4")));
        EXPECT_EQ(n.sub, 4);
        EXPECT_EQ(n.dok, 0);
        EXPECT_EQ(global.trajeDadad[4], 1);
        // 5000 less the price of 4200. Suit, gems and the removal of the spot are all in place
        // once the notice is up.
        EXPECT_EQ(global.monedas, 800);
        EXPECT_EQ(rt().count<game::TrajeVenta>(), 0);
        frames(60);
        EXPECT_EQ(rt().count<game::EscenaManiqui>(), 0) << "the showing waits for the notice";
        // Removing the notice stands in for closing it with Z; the showing starts only after it
        // has gone.
        rt().destroy(*rt().find<game::Aviso2>());
        ASSERT_TRUE(until([&] { return rt().count<game::EscenaManiqui>() == 1; }));
        EXPECT_EQ(global.ok, 0);

        ASSERT_TRUE(until([&] { return !rt().exists(bare_id); }));
        const game::Maniquies& dressed = *rt().find<game::Maniquies>();
        EXPECT_EQ(dressed.image_index, 4);
        EXPECT_EQ(dressed.x, kFx);
        EXPECT_LT(dressed.image_alpha, 0.1) << "it fades in";
        // The new mannequin starts nearly transparent, so a copy of the old picture, frame 8,
        // covers the place while it fades in. The copy must be gone by the end of the showing.
        ASSERT_EQ(rt().count<game::Reemplazo>(), 1);
        EXPECT_EQ(rt().find<game::Reemplazo>()->image_index, 8) << "over the bare one's picture";
        EXPECT_FALSE(game::store_holds("ACH_TRAJES"));
        frames(20);
        EXPECT_EQ(dressed.image_alpha, 1);

        ASSERT_TRUE(until([&] { return rt().count<game::EscenaManiqui>() == 0; }));
        EXPECT_EQ(rt().count<game::Reemplazo>(), 0);
        // True in the second pass alone, and not before the showing has ended, as the check above
        // for its absence shows.
        EXPECT_EQ(game::store_holds("ACH_TRAJES"), last);
        EXPECT_TRUE(until([] { return global.ok == 1; }, 20));
        // The next pass builds its own bare mannequin at the same place and looks mannequins up by
        // kind, so the dressed one must not remain.
        rt().destroy(*rt().find<game::Maniquies>());
    }
}

TEST_F(Tailor, AShowingWithoutItsMannequinGoesStraightToItsEnd) {
    global.ok = 0;
    // No mannequin for suit 6 was made, so there is nothing to swap or fade. The scene must still
    // finish within 60 frames and return control, or she would stay frozen.
    rt().create<game::EscenaManiqui>(0, 0).id_traje = 6;
    EXPECT_TRUE(until([&] { return rt().count<game::EscenaManiqui>() == 0; }, 25 + 30 + 5));
    EXPECT_TRUE(until([] { return global.ok == 1; }, 20));
}

TEST_F(Tailor, BareAndCoveredMannequinsDoNotAnswer) {
    // Neither suit is owned: 1 gives the covered mannequin, frame 9, and 2 the bare one, frame 8.
    // Both must leave her in control.
    for (int suit : {1, 2}) {
        game::Maniquies& m = mannequin(suit);
        stand_below(2);
        press_z();
        frames(2);
        EXPECT_EQ(bubble(), nullptr) << "frame " << m.image_index;
        EXPECT_EQ(global.ok, 1);
        rt().destroy(m);
    }
}

TEST_F(Tailor, TheSuitAlreadyWornOnlyShowsItsDescription) {
    own({4});
    // Owned and worn at once, so the talk has nothing to offer and ends after the description; 60
    // frames later there is still no question.
    global.currentSuit = 4;
    mannequin(4);
    stand_below(2);
    press_z();
    game::TXT* t = bubble();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->n, 2);
    EXPECT_EQ(t->txt[0], with(game::systext_get("esoes"), game::itemtext_get("suit4")));
    EXPECT_EQ(t->txt[1], game::itemtext_get("suit4_desc"));
    EXPECT_EQ(t->per[0], game::kHablaChara);
    EXPECT_EQ(t->dok, 1);
    close_bubble();
    frames(60);
    EXPECT_EQ(rt().count<game::Elegir>(), 0);
    EXPECT_EQ(global.ok, 1);
}

TEST_F(Tailor, ANoPutsNothingOnAndGivesControlBack) {
    own({6});
    game::Maniquies& m = mannequin(6);
    stand_below(2);
    press_z();
    close_bubble();
    ASSERT_TRUE(until([&] { return rt().count<game::Elegir>() == 1; }));
    const game::Elegir& e = *rt().find<game::Elegir>();
    EXPECT_EQ(e.txt, with(game::systext_get("equipasuit"), game::itemtext_get("suit6")));
    // The question carries the mannequin's id, because the answer goes back to that mannequin.
    EXPECT_EQ(e.ctrl, m.id());
    rt().destroy(*rt().find<game::Elegir>());
    // The answer is given by hand: the question is removed, sel is written (1 for no, 0 for yes)
    // and the alarm that handles the answer is run directly.
    m.sel = 1;
    rt().perform_alarm(m, game::Maniquies::kAnswer);
    EXPECT_TRUE(until([] { return global.ok == 1; }, 20));
    EXPECT_EQ(global.currentSuit, 0);
}

TEST_F(Tailor, TheFinalPoseHasThreeTwoOneAndOneChancesInSeven) {
    std::vector<std::string> poses;
    // Walks through all seven possible draws: 0 to 2 give the fanfare, 3 and 4 "ein", 5 "muerto"
    // and 6 "tirando".
    for (int r = 0; r < 7; ++r) poses.emplace_back(game::pose_final_prueba(r));
    EXPECT_EQ(poses, (std::vector<std::string>{"fanfare", "fanfare", "fanfare", "ein", "ein",
                                               "muerto", "tirando"}));
}

// The try-on's beats: the receive pose, 20 frames on the side pose with its sound, 8 on the new
// suit facing up, 8 on mirrored, 8 on the drawn pose, 90 on facing down with control back.
TEST_F(Tailor, TheTryOnChangesTheSuitEightFramesAfterTheSidePoseAndEndsOnTheSeededPose) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        global.currentSuit = 0;
        // The pass before left her in suit 7, so both the suit number and the poses taken from it
        // go back to 0.
        game::traje_refresh_poses(hero(), 0);
        hero().face_down();
        own({7});
        game::Maniquies& m = mannequin(7);
        stand_below(2);
        press_z();
        close_bubble();
        ASSERT_TRUE(until([&] { return rt().count<game::Elegir>() == 1; }));
        rt().destroy(*rt().find<game::Elegir>());
        rt().audio().clear_log();
        // Seeded right before the answer, so that the pose is the first number drawn. A second
        // generator with the same seed then foretells it; any other draw in between would put the
        // two out of step.
        rt().random().seed(seed);
        engine::Random copy(seed);
        const std::string pose = game::pose_final_prueba(int(copy.index(7)));
        m.sel = 0;
        rt().perform_alarm(m, game::Maniquies::kAnswer);
        EXPECT_EQ(hero().sprite_index, hero().spdo_recibe);

        // The side pose is still in the old suit, so its sprite is fetched for suit 0; the change
        // comes 8 frames later.
        const int side0 = game::traje_get_sprite(0, "lado");
        // 0 means not seen yet. Each is set once, in the first frame that shows the change, and
        // the difference is the length of the side pose.
        std::uint64_t side_at = 0, suit_at = 0;
        ASSERT_TRUE(until([&] {
            if (side_at == 0 && hero().sprite_index == side0) side_at = rt().frame_number();
            if (suit_at == 0 && global.currentSuit == 7) suit_at = rt().frame_number();
            return suit_at != 0;
        }));
        EXPECT_EQ(suit_at - side_at, 8u);
        const auto sounds = sounds_played();
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), game::S_Cura), sounds.end());
        EXPECT_EQ(hero().sprite_index, game::traje_get_sprite(7, "arriba"));
        // Checks poses she is not showing as well: the change must refresh her whole set, or a
        // later pose would bring back the old suit.
        EXPECT_EQ(hero().spdo_fanfare, game::traje_get_sprite(7, "fanfare"));
        EXPECT_EQ(hero().spdo_odio_llora, game::traje_get_sprite(7, "llora"));
        frames(8);
        EXPECT_EQ(hero().sprite_index, game::traje_get_sprite(7, "lado"));
        // The same side sprite as before, now in the new suit and turned the other way by the
        // negative scale.
        EXPECT_EQ(hero().xs, -1);
        frames(8);
        EXPECT_EQ(hero().sprite_index, game::traje_get_sprite(7, pose)) << "seed " << seed;
        EXPECT_EQ(global.ok, 0);
        frames(90);
        EXPECT_EQ(hero().sprite_index, game::traje_get_sprite(7, "abajo"));
        EXPECT_TRUE(until([] { return global.ok == 1; }, 20));
        rt().destroy(m);
    }
}

}  // namespace
