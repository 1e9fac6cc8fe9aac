// The item tables: the orbs' costs against the spell table, the potions' limits that follow the
// capacities, the icons, the text keys of every table, the medallions each bracelet level asks
// for, and what the three potions do in the suits that change them.
#include "items/bd_objetos.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "frame/ctrl.hpp"
#include "frame/effects.hpp"
#include "menus/menu_fixture.hpp"
#include "state/bd_magias.hpp"
#include "state/global.hpp"
#include "state/sounds.hpp"

namespace {

using game::global;

// These tests need no runtime but write to the one global state, so the fixture copies it whole
// before a test and puts it back afterwards. A changed capacity or text table therefore does not
// reach the next test.
class ItemTables : public ::testing::Test {
  protected:
    ItemTables() : saved_(game::global) {}
    ~ItemTables() override { game::global = saved_; }
    game::Global saved_;
};

TEST_F(ItemTables, EachOrbHoldsTheCostOfItsSpell) {
    // The orb of each spell as the room controller maps it, which casting and the display use.
    const game::CTRL ctrl;
    // Item and spell numbers agree only for spells 0 to 3. Spells 4 and 9 use items 21 and 22, so
    // spells 5 to 8 fall one back, to items 4 to 7.
    const int orb_of_spell[] = {0, 1, 2, 3, 21, 4, 5, 6, 7, 22};
    const game::RutinaMagia spell_routine[] = {
        game::at_viento,  game::at_fuego,    game::at_nova,  game::at_burbuja, game::at_rayo,
        game::at_excavar, game::at_henchirs, game::at_sanar, game::at_heroe,   game::at_barrera};
    // Both tables above are indexed by spell number, so a new spell needs an entry in each, or the
    // loop reads past their ends.
    for (int s = 0; s < game::kSpellCount; ++s) {
        const int item = int(ctrl.maporb[std::size_t(s)]);
        EXPECT_EQ(item, orb_of_spell[s]) << "spell " << s;
        game::ObjetoFields f;
        ASSERT_TRUE(game::bd_objetos(f, item)) << s;
        game::MagiaFields m;
        ASSERT_TRUE(game::bd_magias(m, s)) << s;
        // For an orb the _spr_ field holds the magic cost of its spell, while for the items from 8
        // to 20 it holds an icon number. Code that draws an item must tell the two apart.
        EXPECT_EQ(f._spr_, m._mp_) << "spell " << s << ", item " << item;
        EXPECT_EQ(f._max_, 1) << item;
        EXPECT_EQ(f._magia_, spell_routine[s]) << "spell " << s << ", item " << item;
        EXPECT_TRUE(game::es_orbe(item)) << item;
    }
}

TEST_F(ItemTables, PotionLimitsFollowTheCapacitiesAtEachLookup) {
    game::ObjetoFields f;
    // The limit is copied into the fields when the item is looked up, so fields filled before an
    // upgrade keep the old number until the next lookup. The yellow potion's limit stays 1
    // whatever the two capacities are.
    global.maxPR = 3;
    global.maxPA = 3;
    game::bd_objetos(f, game::kPocimaRoja);
    EXPECT_EQ(f._max_, 3);
    global.maxPR = 7;  // two upgrades
    game::bd_objetos(f, game::kPocimaRoja);
    EXPECT_EQ(f._max_, 7);
    global.maxPA = 5;
    game::bd_objetos(f, game::kPocimaAzul);
    EXPECT_EQ(f._max_, 5);
    game::bd_objetos(f, game::kPocimaAmarilla);
    EXPECT_EQ(f._max_, 1);
    EXPECT_EQ(f._scr_, &game::ob_pocima_amarilla);
}

TEST_F(ItemTables, IconsRunInItemOrderWithTheLastTwoSwapped) {
    // The first entry belongs to item 8. Items 8 and 9 take 237 and 236, items 10 to 18 run from
    // 238 to 246, and items 19 and 20 take 248 and 247, so the icon cannot be computed from the
    // item by one offset.
    const double icons[] = {237, 236, 238, 239, 240, 241, 242, 243, 244, 245, 246, 248, 247};
    for (int item = 8; item <= 20; ++item) {
        game::ObjetoFields f;
        game::bd_objetos(f, item);
        EXPECT_EQ(f._spr_, icons[item - 8]) << item;
        // Compares two truth values, so it checks both directions: items 11 to 20 have the limit
        // 99, and items 8 to 10 must have another.
        EXPECT_EQ(f._max_ == 99, item >= 11) << item;
    }
}

TEST_F(ItemTables, TextKeysCountFromOneAndAMissingKeyShowsAsItself) {
    // The table is emptied first so that a key not set here is truly missing. Item 11 reads item12
    // for its name, finds no item12_desc, and shows that key in place of the description.
    global.text_items.clear();
    global.text_items["item12"] = "Bone";
    global.text_items["ex11_desc"] = "Wish";
    global.text_items["oni1"] = "Feather";
    global.text_items["bra7"] = "Witch's";
    game::ObjetoFields f;
    ASSERT_TRUE(game::bd_objetos(f, 11));
    EXPECT_EQ(f._nombre_, "Bone");
    EXPECT_EQ(f._desc_, "item12_desc");
    game::TextoFields t;
    ASSERT_TRUE(game::bd_cambios(t, 10));
    EXPECT_EQ(t._desc_, "Wish");
    ASSERT_TRUE(game::ob_oniricos(t, 0));
    EXPECT_EQ(t._nombre_, "Feather");
    ASSERT_TRUE(game::brazaletes(t, 6));
    EXPECT_EQ(t._nombre_, "Witch's");
}

TEST_F(ItemTables, NumbersOutsideATableLeaveTheFieldsAlone) {
    struct Case {
        bool (*lookup)(game::TextoFields&, double);
        double bad;
    };
    // The numbers are doubles, so a fraction and NaN can come in as well. NaN fails both x < 0 and
    // x >= size, so a range test made of those two alone would let it through.
    const Case cases[] = {{game::bd_cambios, 11},  {game::bd_cambios, -1},
                          {game::ob_oniricos, 11}, {game::brazaletes, 7},
                          {game::brazaletes, 0.5}, {game::ob_oniricos, std::nan("")}};
    for (const Case& c : cases) {
        game::TextoFields t{"kept", "kept"};
        EXPECT_FALSE(c.lookup(t, c.bad)) << c.bad;
        EXPECT_EQ(t._nombre_, "kept");
    }
    game::ObjetoFields f;
    // A value no lookup has written, so finding 42 again proves that the refused numbers on either
    // side of 0 to 22 changed nothing.
    f._max_ = 42;
    EXPECT_FALSE(game::bd_objetos(f, 23));
    EXPECT_FALSE(game::bd_objetos(f, -1));
    EXPECT_EQ(f._max_, 42);
}

TEST_F(ItemTables, BraceletLevelsAskForTheirMedallions) {
    const double needed[] = {5, 15, 20, 25, 30, 99, 99};
    for (int level = 0; level < game::kBrazaleteCount; ++level)
        EXPECT_EQ(game::nv_brazalete(level), needed[level]) << level;
    struct Case {
        double level, extra, want;
    };
    // Level 0 needs 5 medallions, so 4 give 0 and 5 give 1. A count of -1 must not pass, and 95 is
    // still short of the 99 asked for at levels 5 and 6.
    const Case cases[] = {{0, -1, 0}, {0, 4, 0}, {0, 5, 1}, {4, 30, 1}, {5, 95, 0}, {6, 95, 0}};
    for (const Case& c : cases) {
        global.brazalete = c.level;
        global.extra = c.extra;
        EXPECT_EQ(game::check_medallones(), c.want) << c.level << " with " << c.extra;
    }
}

// Unlike the tables, the potions play sounds and create effects, so they need the runtime of the
// menu fixture.
class Potions : public testing_support::MenuTest {};

TEST_F(Potions, RedHealsEightyOrOneHundredTwentyInSuitFiveUpToTheMaximum) {
    struct Case {
        const char* what;
        double suit, hp, max, want;
        int discount_sounds;
    };
    // Suit 1 plays its sound when the healing carries HP over 75 % of the maximum, here 150. From
    // 100 to 180 crosses it; from 10 to 90 stays below; from 160 to 200 was already above, so
    // neither of those sounds.
    const Case cases[] = {
        {"plain", 0, 10, 200, 90, 0},
        {"capped", 0, 150, 200, 200, 0},
        {"suit 5", 5, 10, 200, 130, 0},
        {"suit 1 back over 75 %", 1, 100, 200, 180, 1},
        {"suit 1 still under", 1, 10, 200, 90, 0},
        {"suit 1 already over", 1, 160, 200, 200, 0},
    };
    for (const Case& c : cases) {
        rt().audio().clear_log();
        global.currentSuit = c.suit;
        global.maxHP = c.max;
        global.HP = c.hp;
        game::ob_pocima_roja();
        EXPECT_EQ(global.HP, c.want) << c.what;
        EXPECT_EQ(plays(game::S_DescuentoVuelve), c.discount_sounds) << c.what;
        EXPECT_EQ(plays(game::S_Cura), 1) << c.what;
    }
    // No frame passes between the potions, so the six effects are all still there to be counted.
    EXPECT_EQ(rt().count<game::FX_Cura>(), 6);
}

TEST_F(Potions, BlueFillsMagicAndYellowFillsBoth) {
    global.maxMP = 300;
    global.MP = 10;
    // Suit 5 raises the red potion's healing but not this one: 10 + 150 = 160, and the second
    // potion stops at 300 instead of 310. The yellow one then lifts HP from 2 to 40 in suit 1,
    // past the 75 % mark of 30, hence one sound.
    global.currentSuit = 5;
    game::ob_pocima_azul();
    EXPECT_EQ(global.MP, 160);
    game::ob_pocima_azul();
    EXPECT_EQ(global.MP, 300);
    global.currentSuit = 1;
    global.maxHP = 40;
    global.HP = 2;
    global.MP = 0;
    rt().audio().clear_log();
    game::ob_pocima_amarilla();
    EXPECT_EQ(global.HP, 40);
    EXPECT_EQ(global.MP, 300);
    EXPECT_EQ(plays(game::S_DescuentoVuelve), 1);
}

}  // namespace
