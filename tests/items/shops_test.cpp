// The shops: the counter rule, the potion sale's offer (what the gems pay and the stack holds,
// too few gems, no room) and a whole purchase, and the explorer's ladder with the purchases
// that move it on and the counter that follows it.
#include "items/shops.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "frame/aviso.hpp"
#include "frame/ctrl.hpp"
#include "frame/effects.hpp"
#include "frame/txt.hpp"
#include "state/global.hpp"
#include "state/texts.hpp"
#include "world/examine_fixture.hpp"

namespace {

using game::global;
namespace key = engine::key;

// Puts the value in place of the first "%0%". The text must contain the mark: without it find
// gives npos and replace throws std::out_of_range.
std::string with(std::string text, const std::string& value) {
    text.replace(text.find("%0%"), 3, value);
    return text;
}

// Fixture for the counters. A test sets gems, stock and progress, puts a counter and its seller
// down, then drives the sale with keys: ask() brings up the first bubble, buy() goes through the
// chooser, and notice_after_thanks() reads on to the notice.
class Shops : public testing_support::ExamineTest {
  protected:
    // Counters are placed by their centre. The box of one reaches 24 below it and her feet box
    // starts 12 below her y, so with the centre at 240 a gap of 2 puts her at 254: her box starts
    // at 266, the counter's ends at 264.
    static constexpr double kCx = kFx, kCy = kFy;  // a counter's centre

    // Her feet box `gap` pixels below the counter's box, `dx` off its x.
    void stand_below_counter(double gap, double dx = 0) { at(kCx + dx, kCy + 24 - 12 + gap); }

    // Puts the seller 48 pixels above the counter and her 2 pixels below it, within reach, so a Z
    // right after this call is served. Progress that decides the ware must be set before, since
    // the counter takes its look when created.
    template <class Counter, class Figure>
    Counter& shop() {
        rt().create<Figure>(kCx, kCy - 48);
        Counter& c = rt().create<Counter>(kCx, kCy);
        stand_below_counter(2);
        return c;
    }

    int sprite(const char* name) { return rt().sprites().number_of(name); }
    game::TXT* bubble() { return rt().find<game::TXT>(); }
    // Gives an empty string when no bubble is up, so a missing bubble shows as a failed comparison
    // and not as a null access.
    std::string page(int i) { return bubble() ? bubble()->txt[std::size_t(i)] : ""; }

    // Frames until `done` holds; every bubble on the way is read to its end with Z.
    template <class F>
    bool read_until(F done, int limit = 900) {
        // The condition is tested before each step and once more after the last, so a state
        // reached by the final step still counts. The limit bounds the steps and keeps a stuck
        // sale from hanging the test.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            // Only a page that is up takes the key: a Z in the frame the last one goes would
            // talk to the counter again.
            if (bubble() && bubble()->a >= 1)
                press_z();
            else
                frames(1);
        }
        return done();
    }
    game::ElegirVentaP* chooser() { return rt().find<game::ElegirVentaP>(); }
    bool bubble_up() {
        return run_until([&] { return bubble() != nullptr; });
    }
    // Z at the counter and the wait for the sale's first bubble.
    void ask() {
        press_z();
        ASSERT_TRUE(bubble_up());
    }
    // Through the bubbles to the chooser, then OK.
    void buy(int ups = 0) {
        // The amount starts at 1, so `ups` is the number of extra units. The 20 frames let the
        // chooser fade in before it gets keys, and Right moves from cancel to OK.
        ASSERT_TRUE(read_until([&] { return chooser() != nullptr; }));
        frames(20);
        for (int i = 0; i < ups; ++i) press(key::up);
        press(key::right);
        press_z();
    }
    game::Aviso2* notice_after_thanks() {
        // The result is dropped on purpose: if the notice never comes the function returns null,
        // which the callers assert on.
        read_until([&] { return rt().find<game::Aviso2>() != nullptr; });
        return rt().find<game::Aviso2>();
    }
};

// --- the counter rule ------------------------------------------------------------------------

TEST_F(Shops, ACounterServesOnlyWithinReachAndSpanWithControlAndNoSaleRunning) {
    struct Case {
        const char* what;
        double gap, dx;
        bool control, sale_running, serves;
    };
    // The side limit includes 24 and excludes 25. The last two cases stand in a good place and are
    // refused for the state alone: no control, or a sale already running.
    for (const Case& c : {Case{"close below", 2, 0, true, false, true},
                          Case{"24 to the side", 2, 24, true, false, true},
                          Case{"25 to the side", 2, 25, true, false, false},
                          Case{"too far below", 20, 0, true, false, false},
                          Case{"no control", 2, 0, false, false, false},
                          Case{"a sale runs", 2, 0, true, true, false}}) {
        game::Ve_PAzul& v = rt().create<game::Ve_PAzul>(kCx, kCy);
        stand_below_counter(c.gap, c.dx);
        global.ok = c.control ? 1 : 0;
        // A plain sale of the base kind, belonging to no counter, is enough to block this one: the
        // rule asks whether a sale runs, not whose it is.
        engine::Instance* other = c.sale_running ? &rt().create<game::VentaPA>(0, 0) : nullptr;
        EXPECT_EQ(v.serves(), c.serves) << c.what;
        if (other) rt().destroy(*other);
        rt().destroy(v);
    }
}

TEST_F(Shops, ServedSheStopsFacingUpWithoutControlAndTheSaleStarts) {
    shop<game::Ve_PAzul, game::Vendedor1>();
    // Starts her off facing another way, so that the upward pose checked below must come from
    // being served.
    hero().face_left();
    press_z();
    EXPECT_EQ(rt().count<game::VentaPAzul>(), 1);
    EXPECT_EQ(global.ok, 0);
    EXPECT_EQ(hero().sprite_index, hero().spdo_arriba);
    EXPECT_EQ(hero().xs, 1);
    EXPECT_EQ(hero().hor + hero().vert, 0);
    press_z();  // a second press while the sale runs opens nothing more
    // Counting the base kind takes in the derived sales too, so this one is the VentaPAzul from
    // the first press.
    EXPECT_EQ(rt().count<game::VentaPA>(), 1);
}

// --- the potion sale -------------------------------------------------------------------------

TEST_F(Shops, ThePotionChooserOffersWhatTheGemsPayForAndTheStackHasRoomFor) {
    struct Case {
        bool blue;
        double gems, held, capacity, max;
    };
    // The offer is the smaller of what the gems pay and the room left. 300 gems at 80 pay for 3
    // though 5 would fit; 1000 pay for 12, but with 3 held of 5 only 2 fit. A held -1 counts as 0,
    // which leaves the full room of 5.
    for (const Case& c :
         {Case{true, 300, 0, 5, 3}, Case{true, 300, -1, 5, 3}, Case{true, 1000, -1, 5, 5},
          Case{true, 1000, 3, 5, 2}, Case{true, 240, 4, 7, 3}, Case{false, 300, 0, 3, 2},
          Case{false, 1000, -1, 3, 3}}) {
        global.monedas = c.gems;
        global.objeto[c.blue ? 9 : 8] = c.held;
        // Both capacities get the same value, so the case need not say which one the potion's
        // colour reads.
        global.maxPA = global.maxPR = c.capacity;
        game::VentaPocion* v = nullptr;
        if (c.blue)
            v = &rt().create<game::VentaPAzul>(0, 0);
        else
            v = &rt().create<game::VentaPRoja>(0, 0);
        EXPECT_EQ(v->max_compra(), c.max)
            << (c.blue ? "blue" : "red") << " gems " << c.gems << " held " << c.held;
        EXPECT_EQ(v->precio, c.blue ? 80 : 140);
        rt().destroy(*v);
    }
}

TEST_F(Shops, BuyingThreeBluePotionsWithThreeHundredGemsLeavesSixty) {
    global.monedas = 300;
    global.objeto[9] = 0;
    global.maxPA = 5;
    shop<game::Ve_PAzul, game::Vendedor1>();
    ask();
    // Copied while the sale exists, because the text is still needed for the notice and the sale
    // ends under it.
    const std::string name = rt().find<game::VentaPAzul>()->obj;
    // One page means the chooser follows; a refusal has two, the second giving the reason.
    EXPECT_EQ(bubble()->n, 1);
    EXPECT_EQ(page(0), with(game::systext_get("interested_buy"), name));
    EXPECT_EQ(bubble()->dok, 0) << "the world stays frozen for the chooser";

    ASSERT_TRUE(read_until([&] { return chooser() != nullptr; }));
    EXPECT_EQ(chooser()->max_potion, 3);
    EXPECT_EQ(chooser()->str_potion, name);
    EXPECT_EQ(chooser()->desc_potion, game::itemtext_get("pot2_brief"));
    EXPECT_EQ(ctrl().comprando, 1);
    frames(20);
    // Two steps up from 1 make 3, the most that 300 gems pay for: 3 x 80 = 240, which leaves 60.
    press(key::up);
    press(key::up);
    EXPECT_EQ(chooser()->total(), 240);
    press(key::right);
    press_z();

    game::Aviso2* n = notice_after_thanks();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->str, with(game::systext_get("itemgot"), name) + " (x3)");
    EXPECT_EQ(global.monedas, 60);
    EXPECT_EQ(ctrl().comprando, 0);
    // The alarm is armed by the payment, so the shown count starts to move after the gems
    // themselves have changed.
    EXPECT_GT(ctrl().alarm[game::CTRL::kRollGems], 0);
    frames(20);
    EXPECT_EQ(rt().count<game::VentaPA>(), 0) << "the sale ends under the notice";
    EXPECT_EQ(global.ok, 0) << "the notice gives control back";
}

TEST_F(Shops, ACancelledPotionSalePaysNothing) {
    global.monedas = 300;
    shop<game::Ve_PRoja, game::Vendedor1>();
    ask();
    ASSERT_TRUE(read_until([&] { return chooser() != nullptr; }));
    frames(20);
    press(key::x);
    ASSERT_TRUE(bubble_up());
    // After a cancel the bubble gives control back itself, as no chooser or notice comes after it.
    EXPECT_EQ(bubble()->dok, 1);
    ASSERT_TRUE(read_until([&] { return rt().count<game::VentaPA>() == 0; }));
    EXPECT_EQ(global.monedas, 300);
    EXPECT_EQ(rt().count<game::Aviso2>(), 0);
    EXPECT_EQ(ctrl().comprando, 0);
}

TEST_F(Shops, WithTooFewGemsOrNoRoomTheSellerSaysSoAndNoChooserOpens) {
    struct Case {
        const char* what;
        double gems, held;
        std::string second_page;
    };
    // Each case misses by the least possible: 79 gems against a price of 80, and 3 held with a
    // capacity of 3.
    for (const Case& c : {Case{"too few gems", 79, 0, with(game::systext_get("buycost"), "80")},
                          Case{"no room", 1000, 3, game::systext_get("buynospace")}}) {
        global.monedas = c.gems;
        global.objeto[9] = c.held;
        global.maxPA = 3;
        // A new pass needs control from the start, or the Z in ask() would not be served.
        global.ok = 1;
        rt().create<game::Ve_PAzul>(kCx, kCy);
        stand_below_counter(2);
        ask();
        const std::string name = rt().find<game::VentaPAzul>()->obj;
        EXPECT_EQ(bubble()->n, 2) << c.what;
        EXPECT_EQ(page(0), with(game::systext_get("buywhat"), name)) << c.what;
        EXPECT_EQ(page(1), c.second_page) << c.what;
        EXPECT_EQ(bubble()->dok, 1) << c.what;
        bool chose = false;
        read_until([&] {
            // Remembers a chooser seen at any step of the read; a look at the end alone would miss
            // one that had opened and closed again.
            chose = chose || chooser() != nullptr;
            return rt().count<game::VentaPA>() == 0;
        });
        EXPECT_FALSE(chose) << c.what;
        EXPECT_EQ(global.monedas, c.gems) << c.what;
        // The counter goes before the wait for control, and the next pass puts its own in the same
        // place.
        rt().destroy_kind(game::Ve_PAzul::static_kind());
        run_until([] { return global.ok == 1; });
    }
}

// --- the explorer ----------------------------------------------------------------------------

TEST_F(Shops, TheExplorersLadderGivesTheFirstRowThatHolds) {
    struct Case {
        double compras, hacer, oniricos;
        int ido;  // -2: no offer
        double precio;
        int brief;
    };
    constexpr int kNone = -2, kKey = game::kLlaveExplorador;
    // A row needs its number of purchases and, for some, enough oneiric objects: with 2 bought, 1
    // object gives no offer and 2 give item 4 for 5000. A row that waits also holds back those
    // after it. At step 28 the key cuts in from the third buy on, whatever the objects; at step 29
    // the usual rows are back.
    for (const Case& c : {
             Case{0, 0, 0, 17, 500, 2},
             Case{1, 0, 0, 11, 100, 1},
             Case{2, 0, 1, kNone, 0, 0},  // later offers exist, but not yet this one
             Case{2, 0, 2, 4, 5000, 4},
             Case{3, 0, 2, kNone, 0, 0},
             Case{3, 0, 3, 18, 300, 1},
             Case{4, 0, 3, 8, 50, 5},
             Case{5, 0, 3, kNone, 0, 0},
             Case{5, 0, 4, 15, 3000, 6},
             Case{6, 0, 4, 18, 400, 1},
             Case{7, 0, 4, kNone, 0, 0},
             Case{7, 0, 5, 9, 60, 7},
             Case{8, 0, 5, 18, 300, 1},
             Case{9, 0, 5, 17, 1600, 2},
             Case{10, 0, 5, 18, 500, 1},
             Case{14, 0, 11, 18, 500, 1},
             Case{15, 0, 11, kNone, 0, 0},
             // At step 28 the key waits for the first two buys, then comes before the rest.
             Case{0, 28, 0, 17, 500, 2},
             Case{1, 28, 0, 11, 100, 1},
             Case{2, 28, 5, kKey, 1500, 3},
             Case{15, 28, 0, kKey, 1500, 3},
             Case{2, 29, 2, 4, 5000, 4},
         }) {
        global.compras = c.compras;
        global.hacer = c.hacer;
        global.oniricos = c.oniricos;
        const auto o = game::oferta_explorador();
        const std::string at = "compras " + std::to_string(int(c.compras)) + " hacer " +
                               std::to_string(int(c.hacer)) + " oniricos " +
                               std::to_string(int(c.oniricos));
        if (c.ido == kNone) {
            EXPECT_FALSE(o.has_value()) << at;
            // Nothing more to compare, as an empty offer has no fields to read.
            continue;
        }
        // Must stop the test here, since the lines below read through the optional.
        ASSERT_TRUE(o.has_value()) << at;
        EXPECT_EQ(o->ido, c.ido) << at;
        EXPECT_EQ(o->precio, c.precio) << at;
        EXPECT_EQ(o->cod_ido, c.brief) << at;
    }
}

TEST_F(Shops, TheExplorersCounterShowsItsWareStillOrNothing) {
    struct Case {
        double compras, oniricos;
        const char* sprite;  // nullptr: invisible
        double frame;
    };
    // The pictures follow the ladder: 2 bought with 2 objects show frame 4 of the shared sheet,
    // while the other wares have sprites of their own at frame 0. With 1 object there is no offer,
    // so the counter is invisible.
    for (const Case& c : {Case{0, 0, "sp_ob7", 0}, Case{1, 0, "sp_ob1", 0},
                          Case{2, 2, "sp_ve_explo", 4}, Case{4, 3, "sp_pocima_roja", 0},
                          Case{7, 5, "sp_pocima_azul", 0}, Case{2, 1, nullptr, 0}}) {
        global.compras = c.compras;
        global.oniricos = c.oniricos;
        game::Ve_Explo& v = rt().create<game::Ve_Explo>(kCx, kCy);
        EXPECT_EQ(v.visible, c.sprite != nullptr) << "compras " << c.compras;
        if (c.sprite) {
            EXPECT_EQ(v.sprite_index, sprite(c.sprite)) << "compras " << c.compras;
            EXPECT_EQ(v.image_index, c.frame) << "compras " << c.compras;
        }
        frames(3);
        EXPECT_EQ(v.image_index, c.frame) << "no animation";
        rt().destroy(v);
    }
}

TEST_F(Shops, AnEmptyExplorersCounterOnlySaysSo) {
    global.compras = 2;
    global.oniricos = 1;
    shop<game::Ve_Explo, game::Vendedor2>();
    ask();
    // Without an offer the counter speaks for its seller directly and no sale object is made, so
    // control comes back with the end of the bubble.
    EXPECT_EQ(rt().count<game::VentaOrbeEx>(), 0);
    const auto& lines = game::lang_esp() ? game::kNadaQueVenderEs : game::kNadaQueVenderEn;
    ASSERT_EQ(bubble()->n, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(page(i), lines[i]);
    EXPECT_EQ(bubble()->per[0], rt().find<game::Vendedor2>()->id());
    read_until([] { return global.ok == 1; });
    EXPECT_EQ(global.ok, 1);
}

TEST_F(Shops, EachBuyFromTheExplorerMovesHimOnAndReplacesTheCounter) {
    global.monedas = 1000;
    game::Ve_Explo& first = shop<game::Ve_Explo, game::Vendedor2>();
    // The id is copied now because the purchase removes this counter, after which the reference
    // must not be used.
    const engine::InstanceId first_id = first.id();
    ask();
    EXPECT_EQ(bubble()->n, 2);
    EXPECT_EQ(page(0), game::systext_get("buyva"));
    buy();
    ASSERT_NE(notice_after_thanks(), nullptr);
    EXPECT_EQ(global.compras, 1);
    EXPECT_EQ(global.monedas, 500);
    EXPECT_EQ(rt().count<game::FX_BoomLight>(), 1);
    // Looked up afresh: the new counter stands at the same place with another id, and shows the
    // ware of the next row, the one for 1 purchase.
    game::Ve_Explo* now = rt().find<game::Ve_Explo>();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now->id(), first_id);
    EXPECT_EQ(now->sprite_index, sprite("sp_ob1")) << "the bone is next";
    EXPECT_EQ(now->x, kCx);
    EXPECT_EQ(now->y, kCy);
}

TEST_F(Shops, BuyingTheKeyOpensTheNextStepAndLeavesThePurchasesAlone) {
    global.monedas = 2000;
    // Two purchases at step 28 bring up the key even with no oneiric objects. It costs 1500, so
    // 2000 gems leave 500.
    global.compras = 2;
    global.hacer = 28;
    global.oniricos = 0;
    shop<game::Ve_Explo, game::Vendedor2>();
    ask();
    ASSERT_TRUE(read_until([&] { return chooser() != nullptr; }));
    EXPECT_EQ(chooser()->str_potion, game::itemtext_get("key"));
    EXPECT_EQ(chooser()->desc_potion, game::itemtext_get("item_brief_3"));
    EXPECT_EQ(chooser()->max_potion, 1);
    EXPECT_EQ(chooser()->sp_potion, game::kIconoLlave);
    frames(20);
    press(key::right);
    press_z();
    ASSERT_NE(notice_after_thanks(), nullptr);
    EXPECT_EQ(global.llaves[6], 1);
    EXPECT_EQ(global.hacer, 29);
    // The key moves the step from 28 to 29 and not the purchase count, so the ladder resumes at
    // the row it had reached. That row wants 2 objects and she has none, hence the invisible
    // counter.
    EXPECT_EQ(global.compras, 2);
    EXPECT_EQ(global.monedas, 500);
    ASSERT_NE(rt().find<game::Ve_Explo>(), nullptr);
    EXPECT_FALSE(rt().find<game::Ve_Explo>()->visible) << "nothing more until two oneiric objects";
    frames(20);
    EXPECT_EQ(ctrl().comprando, 0);
}

}  // namespace
