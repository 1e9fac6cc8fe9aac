// The spell table: every spell's cost, its name text, and numbers that are no spell.
#include "state/bd_magias.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "state/global.hpp"
#include "state/texts.hpp"

namespace {

TEST(BdMagias, CostsOfTheTenSpells) {
    // Costs are listed by spell number, counting from 0, so spell 2 costs 15. The loop runs to
    // kSpellCount and indexes this list, so the two must grow together.
    const double costs[] = {1, 3, 15, 5, 5, 2, 5, 7, 30, 5};
    for (int s = 0; s < game::kSpellCount; ++s) {
        game::MagiaFields f;
        ASSERT_TRUE(game::bd_magias(f, s)) << s;
        EXPECT_EQ(f._mp_, costs[s]) << s;
        EXPECT_EQ(game::magia_coste(s), costs[s]) << s;
    }
}

TEST(BdMagias, NameIsTheItemTextOfTheNextNumber) {
    const game::Global saved = game::global;
    game::global.text_items["spell1"] = "Viento";
    game::MagiaFields f;
    // The number passed counts from 0 and the text key from 1: spell 0 reads "spell1" and spell 9
    // reads "spell10".
    ASSERT_TRUE(game::bd_magias(f, 0));
    EXPECT_EQ(f._nombre_, "Viento");
    ASSERT_TRUE(game::bd_magias(f, 9));
    EXPECT_EQ(f._nombre_, game::itemtext_get("spell10"));
    game::global = saved;
}

TEST(BdMagias, NumbersThatAreNoSpellLeaveTheFieldsAlone) {
    // NaN needs its own case because it compares false with both bounds; 2.5 lies inside the range
    // but is no whole number.
    for (double bad : {-1.0, 10.0, 2.5, 1e300, std::nan("")}) {
        game::MagiaFields f{"kept", 42};
        EXPECT_FALSE(game::bd_magias(f, bad)) << bad;
        EXPECT_EQ(f._nombre_, "kept");
        EXPECT_EQ(f._mp_, 42);
        EXPECT_EQ(game::magia_coste(bad), -1) << bad;
    }
}

}  // namespace
