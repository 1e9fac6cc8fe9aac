// The recycling bins: which item each buys at what price, when Z at a bin opens its sale, and the
// sale played out: paid and taken after the sale's line, a cancel with some held or with none,
// and nothing paid or taken on a cancel.
#include "items/recycling.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "frame/aviso.hpp"
#include "frame/txt.hpp"
#include "items/elegir_reciclar.hpp"
#include "state/global.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"
#include "world/examine_fixture.hpp"

namespace {

using game::CAM_Objetos;
using game::ElegirReciclar;
using game::global;
namespace key = engine::key;

// Fixture for the bins. ExamineTest supplies the runtime, the hero and the spot (kFx, kFy) where a
// bin is put; the helpers walk one sale through its stages: Z at the bin, the chooser, the bubble
// with the answer, and the notice when something was sold.
class Recycling : public testing_support::ExamineTest {
  protected:
    // The kind is looked up by its registered name, so the strings in the cases must match that
    // spelling letter for letter, "ContendorKohel" included.
    engine::Instance& bin(const char* kind) {
        return *rt().create_kind(engine::kinds().find(kind), kFx, kFy);
    }
    game::TXT* bubble() { return rt().find<game::TXT>(); }
    // Once the answer's bubble is up, Z on each page once it waits for it, until none is left.
    void close_bubbles() {
        // An ASSERT that fails in here leaves this helper, not the test that called it; the test
        // goes on to its own checks.
        ASSERT_TRUE(run_until([&] { return bubble() != nullptr; }, 40));
        // The predicate also acts: while a bubble exists it presses Z whenever ok is 1, and it
        // holds once the last bubble is gone. It therefore copes with any number of pages.
        ASSERT_TRUE(run_until([&] {
            if (!bubble()) return true;
            if (bubble()->ok == 1) press_z();
            return false;
        }));
    }
    // Z on the notice once it waits for it; true when control came back.
    bool close_notice() {
        game::Aviso2* n = rt().find<game::Aviso2>();
        if (!n || !run_until([&] { return n->ok == 1; }, 60)) return false;
        press_z();
        return run_until([&] { return global.ok == 1; }, 60);
    }
    // Z below the bin, up to its chooser faded in.
    ElegirReciclar& open_sale(const char* kind) {
        // The stages are checked with EXPECT because ASSERT needs a function that returns void,
        // and this one returns the chooser.
        bin(kind);
        stand_below(4);
        press_z();
        EXPECT_EQ(rt().count<CAM_Objetos>(), 1) << kind;
        EXPECT_TRUE(run_until([&] { return rt().count<ElegirReciclar>() == 1; }, 10));
        ElegirReciclar& e = *rt().find<ElegirReciclar>();
        EXPECT_TRUE(run_until([&] { return e.ok == 1; }, 40));
        return e;
    }
    // Spacing between two presses on the amount. The bone sale waits this long before each of its
    // seven downs, so that every press takes one off.
    void wait_gate() { frames(11); }
    static std::string line(int file, int n) {
        game::DialogCursor cur;
        std::string s;
        game::set_cartel(cur, s, file, n);
        return s;
    }
};

TEST_F(Recycling, EachBinBuysItsMaterialAndAnOkAtOnceSellsTheWholeStock) {
    struct Case {
        const char* kind;
        int item;
        double precio;
    };
    // Each pass starts from 100 gems and 6 of the item, so the sales end at 130, 124, 112 and 118
    // gems. Both numbers are set again per pass because the sale before has changed them.
    for (const Case& c : {Case{"ContenedorHueso", 11, 5}, Case{"ContenedorVital", 12, 4},
                          Case{"ContendorKohel", 13, 2}, Case{"ContenedorOtedo", 14, 3}}) {
        global.monedas = 100;
        global.objeto[c.item] = 6;
        ElegirReciclar& e = open_sale(c.kind);
        EXPECT_EQ(e.max_potion, 6) << c.kind;
        EXPECT_EQ(e.cantidad, 6) << "the screen opens on the whole stock";
        EXPECT_EQ(e.precio, c.precio) << c.kind;
        // The stock is indexed from 0 but the text keys count from 1: the item in slot 11 is named
        // by "item12".
        EXPECT_EQ(e.str_potion, game::itemtext_get("item" + std::to_string(c.item + 1)));
        std::string desc = e.desc_potion;
        // The chooser's text carries '#' where a line breaks. Turning each one back into a space
        // must give the source text, which shows that wrapping replaced spaces and lost no words.
        std::replace(desc.begin(), desc.end(), '#', ' ');
        EXPECT_EQ(desc, game::itemtext_get("item_brief_1")) << "broken into lines that fit";
        // The chooser opens on cancel (sel 0), so Right has to come before Z for the sale to be
        // accepted.
        press(key::right);
        press_z();
        close_bubbles();
        ASSERT_TRUE(run_until([&] { return rt().count<game::Aviso2>() == 1; }, 60)) << c.kind;
        EXPECT_EQ(global.monedas, 100 + 6 * c.precio) << c.kind;
        EXPECT_EQ(global.objeto[c.item], 0) << c.kind;
        ASSERT_TRUE(close_notice()) << c.kind;
        // The next bin is created at the same place, so this one has to go first, and one frame
        // runs without it before the next pass.
        for (engine::Instance* b : rt().all_of(engine::kinds().find(c.kind))) rt().destroy(*b);
        frames(1);
    }
}

TEST_F(Recycling, ThreeOfTenBonesPayFifteenGemsAfterTheSalesLineAndLeaveSeven) {
    global.monedas = 40;
    global.objeto[11] = 10;
    ElegirReciclar& e = open_sale("ContenedorHueso");
    press(key::right);
    // Seven steps down from the opening amount of 10 leave 3, and 3 bones at 5 gems make the 15
    // checked below.
    for (int i = 0; i < 7; ++i) {
        wait_gate();
        press(key::down);
    }
    EXPECT_EQ(e.cantidad, 3);
    EXPECT_EQ(e.total(), 15);
    // Cleared so that the counts below cover this Z and what follows it, not the sounds of opening
    // the chooser or changing the amount.
    rt().audio().clear_log();
    press_z();
    EXPECT_EQ(plays(game::S_Aceptar), 1);
    ASSERT_TRUE(run_until([&] { return bubble() != nullptr; }, 30));
    EXPECT_EQ(plays(game::S_Venta), 1);
    EXPECT_EQ(bubble()->txt[0], line(26, 24));
    EXPECT_EQ(bubble()->per[0], game::kHablaNadie);
    EXPECT_EQ(bubble()->dok, 0) << "the world stays frozen for the notice";
    // The sale object holds the chosen amount while the line is read; payment comes later and
    // works from it.
    EXPECT_EQ(rt().find<CAM_Objetos>()->cantidad_sell, 3);
    EXPECT_EQ(global.monedas, 40) << "nothing paid before the line is gone";
    EXPECT_EQ(global.objeto[11], 10);

    close_bubbles();
    ASSERT_TRUE(run_until([&] { return rt().count<game::Aviso2>() == 1; }, 60));
    const game::Aviso2& notice = *rt().find<game::Aviso2>();
    std::string expected = game::systext_get("gemsget2");
    expected.replace(expected.find("%0%"), 3, "15");
    EXPECT_EQ(notice.str, expected);
    EXPECT_EQ(global.monedas, 55);
    EXPECT_EQ(global.objeto[11], 7);
    EXPECT_EQ(rt().count<CAM_Objetos>(), 0);
    // Read before another frame runs after the notice appears, while the alarm still holds its
    // full delay.
    EXPECT_EQ(ctrl().alarm[game::CTRL::kRollGems], CAM_Objetos::kRollDelay);
    EXPECT_EQ(global.ok, 0);
    EXPECT_TRUE(close_notice()) << "the notice gives control back";
}

TEST_F(Recycling, ACancelSaysDadadsLineForSomeHeldOrNoneAndChangesNothing) {
    struct Case {
        double held;
        int file, line;
    };
    for (const Case& c : {Case{4, 26, 26}, Case{0, 27, 70}, Case{-1, 27, 70}}) {
        global.monedas = 30;
        global.objeto[13] = c.held;
        ElegirReciclar& e = open_sale("ContendorKohel");
        EXPECT_EQ(e.cantidad, std::max(c.held, 0.0)) << "held " << c.held;
        press(key::x);
        ASSERT_TRUE(run_until([&] { return bubble() != nullptr; }, 30));
        EXPECT_EQ(bubble()->txt[0], line(c.file, c.line)) << "held " << c.held;
        EXPECT_EQ(bubble()->per[0], game::kHablaChara);
        // Here the bubble itself hands control back, since no notice follows; the line of a
        // completed sale has dok 0 instead.
        EXPECT_EQ(bubble()->dok, 1);
        EXPECT_EQ(rt().count<CAM_Objetos>(), 0) << "the sale ends with the cancel";
        close_bubbles();
        EXPECT_TRUE(run_until([&] { return global.ok == 1; }, 60)) << "held " << c.held;
        EXPECT_EQ(global.monedas, 30);
        EXPECT_EQ(global.objeto[13], c.held);
        EXPECT_EQ(ctrl().comprando, 0);
        for (engine::Instance* b : rt().all_of(engine::kinds().find("ContendorKohel")))
            rt().destroy(*b);
        frames(1);
    }
}

TEST_F(Recycling, WithNoneHeldRightAndZOfferNoSale) {
    global.objeto[12] = 0;
    ElegirReciclar& e = open_sale("ContenedorVital");
    EXPECT_EQ(e.cantidad, 0);
    press(key::right);
    // With nothing held the choice stays on cancel, so the Z below is a cancel and gives the same
    // line as one made with x.
    EXPECT_EQ(e.sel, 0) << "there is no OK to move to";
    rt().audio().clear_log();
    press_z();
    EXPECT_EQ(plays(game::S_Cancelar), 1);
    ASSERT_TRUE(run_until([&] { return bubble() != nullptr; }, 30));
    EXPECT_EQ(bubble()->txt[0], line(27, 70));
}

TEST_F(Recycling, ZOpensTheSaleOnlyCloseToTheBinAndInsideItsWidth) {
    global.objeto[11] = 2;
    struct Case {
        const char* where;
        double x, y;
        bool opens;
        bool faces_up;
    };
    // Her box spans y + 12 .. y + 28; the bin's square is (480, 240) .. (528, 288).
    for (const Case& c : {Case{"below, 4 px", kFx + 24, kFy + 36 + 4, true, true},
                          Case{"below, 9 px", kFx + 24, kFy + 36 + 9, true, true},
                          Case{"below, 10 px", kFx + 24, kFy + 36 + 10, false, false},
                          Case{"above, 4 px", kFx + 24, kFy - 28 - 4, true, false},
                          Case{"on its left edge", kFx, kFy + 40, false, false},
                          Case{"on its right edge", kFx + 48, kFy + 40, false, false},
                          Case{"just inside its left edge", kFx + 1, kFy + 40, true, true},
                          Case{"beside it", kFx - 14, kFy + 14, false, false}}) {
        engine::Instance& b = bin("ContenedorHueso");
        at(c.x, c.y);
        press_z();
        EXPECT_EQ(rt().count<CAM_Objetos>(), c.opens ? 1 : 0) << c.where;
        if (c.opens) {
            EXPECT_EQ(global.ok, 0) << c.where;
            // She is turned towards the bin: up when she stands below it, down when she stands
            // above.
            EXPECT_EQ(hero().sprite_index, c.faces_up ? hero().spdo_arriba : hero().spdo_abajo)
                << c.where;
            EXPECT_TRUE(run_until([&] { return rt().count<ElegirReciclar>() == 1; }, 10));
            // Gives the chooser time to fade in, so that it takes the x that cancels the sale.
            frames(25);
            press(key::x);
            close_bubbles();
            // Control has to be back before the next case, because a Z without it opens nothing.
            EXPECT_TRUE(run_until([&] { return global.ok == 1; }, 60)) << c.where;
        }
        rt().destroy(b);
        frames(1);
    }
}

TEST_F(Recycling, ZDoesNothingWithoutControl) {
    global.objeto[11] = 2;
    bin("ContenedorHueso");
    stand_below(4);
    global.ok = 0;
    press_z();
    EXPECT_EQ(rt().count<CAM_Objetos>(), 0);
}

}  // namespace
