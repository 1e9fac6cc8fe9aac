// The four drop routines with their draws given, at the "strictly below" edges, normal and in
// suit 2, and what an answer makes.
#include <gtest/gtest.h>

#include <functional>

#include "families/objeto.hpp"
#include "monsters/monster_fixture.hpp"
#include "monsters/pickups.hpp"
#include "monsters/recompensas.hpp"

using game::global;

namespace {

using Routine = engine::KindId (*)(const game::Tiradas&);

// The routines read suit and place from the global state, so the constructor runs enter() before a
// test body writes to it.
class DropsTest : public testing_support::MonsterTest {
  protected:
    DropsTest() { enter(); }
};

// Rows come mostly in pairs that straddle a limit. With recompensa outside suit 2, r 59.9 still
// gives a gem and r 60 a heart, so the limit itself belongs to the next answer. The same holds for
// g: 8.9 gives g50 and 9 gives g20.
TEST_F(DropsTest, EachRoutineAnswersByItsRowsAtTheEdges) {
    const engine::KindId g1 = game::Gema::static_kind(), g5 = game::Gema5::static_kind(),
                         g20 = game::Gema20::static_kind(), g50 = game::Gema50::static_kind(),
                         g100 = game::Gema100::static_kind(), heart = game::Heart::static_kind(),
                         magic = game::CuraMag1::static_kind();
    // r picks the sort of answer, g the gem's value and t the plant's ingredient. A draw that a
    // row's path does not use is left at a plain number, such as g 600 beside a heart.
    struct Case {
        const char* routine;
        Routine fn;
        double suit, place, r, g, t;
        engine::KindId answer;
    };
    const Routine reco = game::recompensa, braro = game::Reco_Braro,
                  planta = game::planta_recompensa, oculto = game::oculto_recompensa;
    // In suit 2 the r limits give way to gems: recompensa at r 99 answers g100 for g 7.9, where
    // the normal rows give magic from r 80. For planta_recompensa the place matters too: place 6
    // gives kHojaOtedo even at t 99, while place 1 splits at t 85.
    const Case cases[] = {
        {"recompensa", reco, 0, 1, 59.9, 600, 0, g1},
        {"recompensa", reco, 0, 1, 60, 600, 0, heart},
        {"recompensa", reco, 0, 1, 79.9, 0, 0, heart},
        {"recompensa", reco, 0, 1, 80, 0, 0, magic},
        {"recompensa", reco, 0, 1, 0, 8.9, 0, g50},
        {"recompensa", reco, 0, 1, 0, 9, 0, g20},
        {"recompensa", reco, 0, 1, 0, 589.9, 0, g5},
        {"recompensa", reco, 0, 1, 0, 590, 0, g1},
        {"recompensa suit 2", reco, 2, 1, 99, 7.9, 0, g100},
        {"recompensa suit 2", reco, 2, 1, 99, 8, 0, g50},
        {"recompensa suit 2", reco, 2, 1, 99, 899.9, 0, g5},
        {"recompensa suit 2", reco, 2, 1, 99, 900, 0, g1},
        {"Reco_Braro", braro, 0, 1, 39.9, 8.9, 0, g50},
        {"Reco_Braro", braro, 0, 1, 40, 0, 0, heart},
        {"Reco_Braro", braro, 0, 1, 60, 0, 0, magic},
        {"Reco_Braro", braro, 0, 1, 80, 0, 0, game::kHueso},
        {"Reco_Braro suit 2", braro, 2, 1, 80, 7.9, 0, g100},
        {"planta_recompensa", planta, 0, 6, 19.9, 0, 99, game::kHojaOtedo},
        {"planta_recompensa", planta, 0, 1, 19.9, 0, 84.9, game::kHierbaKohel},
        {"planta_recompensa", planta, 0, 1, 19.9, 0, 85, game::kFlorVida},
        {"planta_recompensa", planta, 0, 1, 20, 3.9, 0, g50},
        {"planta_recompensa", planta, 0, 1, 52.9, 199.9, 0, g5},
        {"planta_recompensa", planta, 0, 1, 52.9, 200, 0, g1},
        {"planta_recompensa", planta, 0, 1, 53, 0, 0, heart},
        {"planta_recompensa suit 2", planta, 2, 6, 0, 12.9, 0, g50},
        {"planta_recompensa suit 2", planta, 2, 6, 0, 13, 0, g20},
        {"oculto_recompensa", oculto, 0, 1, 79.9, 14.9, 0, g50},
        {"oculto_recompensa", oculto, 0, 1, 79.9, 499.9, 0, g5},
        {"oculto_recompensa", oculto, 0, 1, 80, 0, 0, heart},
        {"oculto_recompensa suit 2", oculto, 2, 1, 99, 9.9, 0, g100},
        {"oculto_recompensa suit 2", oculto, 2, 1, 99, 199.9, 0, g20},
        {"oculto_recompensa suit 2", oculto, 2, 1, 99, 200, 0, g5},
        {"oculto_recompensa suit 2", oculto, 2, 1, 99, 999, 0, g5},
    };
    for (const Case& c : cases) {
        // Suit and place are not among the draws, so both are written for each row before the
        // call; a value left from the row before would change the answer.
        global.currentSuit = c.suit;
        global.lugar = c.place;
        EXPECT_EQ(c.fn({c.r, c.g, c.t}), c.answer)
            << c.routine << " r " << c.r << " g " << c.g << " t " << c.t;
    }
}

// The sweep makes 20 values of r by 2000 of g, for two suits and four routines: 320,000 calls. The
// assertion is fatal, so one wrong answer ends the test instead of filling the log.
TEST_F(DropsTest, NoRoutineEverGivesTheTwoHundredGem) {
    for (Routine fn : {Routine(game::recompensa), Routine(game::Reco_Braro),
                       Routine(game::planta_recompensa), Routine(game::oculto_recompensa)})
        for (double suit : {0.0, 2.0}) {
            global.currentSuit = suit;
            // Steps of 5 and 0.5 are exact in a double, so the sums do not drift and whole-number
            // limits are hit exactly. t stays at 50 throughout.
            for (double r = 0; r < 100; r += 5)
                for (double g = 0; g < 1000; g += 0.5)
                    ASSERT_NE(fn({r, g, 50}), game::Gema200::static_kind())
                        << "suit " << suit << " r " << r << " g " << g;
        }
}

// The four ingredient answers share one class and differ by idx alone, whereas a gem answer makes
// an instance of its own class.
TEST_F(DropsTest, AnAnswerMakesItsPickUpAndAnIngredientIsAnItemByItsCode) {
    struct Case {
        engine::KindId answer;
        double idx;
    };
    for (const Case& c : {Case{game::kHueso, 0}, Case{game::kFlorVida, 1},
                          Case{game::kHierbaKohel, 2}, Case{game::kHojaOtedo, 3}}) {
        engine::Instance* made = game::crear_recompensa(c.answer, 120, 140);
        ASSERT_NE(made, nullptr);
        // The cast gives null for another class, so the fatal check below must come before idx and
        // entid are read.
        auto* item = dynamic_cast<game::Objeto*>(made);
        ASSERT_NE(item, nullptr) << c.answer;
        EXPECT_EQ(item->idx, c.idx);
        EXPECT_EQ(item->entid, -1);
    }
    engine::Instance* gem = game::crear_recompensa(game::Gema20::static_kind(), 120, 140);
    ASSERT_NE(gem, nullptr);
    EXPECT_TRUE(gem->is<game::Gema20>());
    EXPECT_EQ(gem->x, 120);
    // The answer for no reward makes nothing and returns null, so a caller has to test the pointer
    // before using it.
    EXPECT_EQ(game::crear_recompensa(game::kSinRecompensa, 120, 140), nullptr);
}

}  // namespace
