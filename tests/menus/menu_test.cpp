// The in-game menu over a game room: when the menu key opens it, the two selection grids, the
// slot swaps, a potion taken after the fade-out, the tab slides, the top line, the info box, the
// keyboard's stand-ins for the pad's buttons, the hand-back on closing, and a phone's taps.
#include "menus/menu.hpp"

#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "frame/ctrl.hpp"
#include "frame/effects.hpp"
#include "menus/menu_fixture.hpp"
#include "state/bd_magias.hpp"
#include "state/sounds.hpp"
#include "state/system.hpp"

namespace {

using game::global;
using game::Menu;
namespace key = engine::key;

class InGameMenu : public testing_support::MenuTest {
  protected:
    ~InGameMenu() override { game::stop_pretending_system(); }
    // Selects cell c of the present tab with the arrows from nothing selected.
    void select_by_arrows(std::initializer_list<int> keys) {
        // The extra frame lets the release of the arrow be noticed, which frees the lock; without
        // it the next press would be swallowed.
        for (int k : keys) {
            press(k);
            frames(1);
        }
    }
};

TEST_F(InGameMenu, TheMenuKeyOpensOnlyWithControlMagicAndALivingStandingHero) {
    struct Case {
        const char* what;
        double maxMP, ok, muerto, agujero;
    };
    // Each row spoils just one of the four conditions (magic 10, control 1, not dead, no hole), so
    // a menu that opens points to the check that failed.
    const Case refused[] = {
        {"no spell owned", 0, 1, 0, 0},
        {"no control", 10, 0, 0, 0},
        {"dead", 10, 1, 1, 0},
        {"sliding into a hole", 10, 1, 0, 1},
    };
    for (const Case& c : refused) {
        global.maxMP = c.maxMP;
        global.ok = c.ok;
        global.muerto = c.muerto;
        hero().agujero = c.agujero;
        menu_key();
        frames(1);
        EXPECT_EQ(menu(), nullptr) << c.what;
    }
    // The last row left the hero in a hole, so all four conditions are put right before the menu
    // may open.
    global.maxMP = 10;
    global.ok = 1;
    global.muerto = 0;
    hero().agujero = 0;
    menu_key();
    Menu* m = menu();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->ok, 0) << "the press that opened it does not close it";
    EXPECT_EQ(global.ok, 0);
    EXPECT_EQ(plays(game::S_Menu), 1);
    frames(19);
    EXPECT_EQ(m->ok, 0) << "no input during the 20-frame fade-in";
    // This press falls in the fade-in. That input opens normally a frame later shows that it was
    // dropped and not kept to close the menu then.
    menu_key();
    EXPECT_NE(menu(), nullptr) << "the key during the fade-in does nothing";
    frames(1);
    EXPECT_EQ(m->ok, 1);
    EXPECT_EQ(m->a, 1);
    EXPECT_EQ(m->pestana, 0);
    // -1 means that no cell is selected; the top line then shows the title of the tab.
    EXPECT_EQ(m->sel, -1);
    EXPECT_EQ(m->desc, game::systext_get("inventory"));
    // More than 30 frames have passed since the opening by now, enough for the fade of the music
    // to have reached its end.
    frames(12);
    EXPECT_NEAR(rt().audio().group_gain(engine::SoundGroup::Music), 0.3 * global.bgvolume, 1e-6)
        << "the music fades to 30 % over half a second";
}

TEST(MenuGrids, ArrowsFollowEachTabsGrid) {
    struct Case {
        int tab, from, key, to;
    };
    // The answer for an arrow that leads nowhere. It differs from -1, which stands for nothing
    // selected and is a valid starting point.
    constexpr int kStays = -2;
    // Tabs 0 and 1 have rows of five with three cells in the last, so Down adds 5: 7 goes to 12,
    // and 8 and 9, which would pass the end, also go to 12. Tab 2 has rows of four: 3 goes to 7,
    // and 7 to the last cell, 10. Left and Right run on over the ends of rows (4 to 5), and tab 4
    // has no cells. From nothing selected, each arrow has its own entry cell.
    const Case cases[] = {
        {0, -1, key::up, 10},        {0, -1, key::left, 4},       {0, -1, key::right, 0},
        {0, -1, key::down, 0},       {0, 4, key::right, 5},       {0, 9, key::right, 10},
        {0, 12, key::right, kStays}, {0, 0, key::left, kStays},   {0, 3, key::down, 8},
        {0, 7, key::down, 12},       {0, 8, key::down, 12},       {0, 9, key::down, 12},
        {0, 10, key::down, kStays},  {0, 11, key::up, 6},         {0, 2, key::up, kStays},
        {1, 6, key::up, 1},          {2, -1, key::left, 3},       {2, -1, key::up, 8},
        {2, 3, key::down, 7},        {2, 5, key::down, 9},        {2, 7, key::down, 10},
        {2, 10, key::up, 6},         {2, 9, key::right, 10},      {3, 10, key::right, kStays},
        {3, 1, key::up, kStays},     {4, -1, key::right, kStays}, {4, -1, key::up, kStays},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::mover_seleccion(c.tab, c.from, c.key), c.to)
            << "tab " << c.tab << " from " << c.from << " key " << c.key;
}

TEST(MenuGrids, CellsHoldTheItemsInTheMenuOrder) {
    // Items 21 and 22 are slipped in at cells 4 and 9, so the numbers shift after them: cell 5
    // holds item 4, and cell 10 holds item 8. Tests that select a potion at cell 10 therefore
    // count it in objeto[8].
    const int items[] = {0,  1,  2,  3,  21, 4,  5,  6,  7,  22, 8, 9,
                         10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    for (int c = 0; c < game::kObjetoCount; ++c) EXPECT_EQ(game::objeto_de_celda(c), items[c]) << c;
    EXPECT_EQ(game::orbe_frame(game::objeto_de_celda(4)), 8) << "the lightning orb's frame";
}

TEST_F(InGameMenu, AnArrowMovesOnceUntilReleasedOrTenFramesPass) {
    Menu& m = open();
    hold(key::up);
    frames(1);
    EXPECT_EQ(m.sel, 10) << "Up with nothing selected takes the red potion";
    // Up is still held, so the lock it set is in force and Right has no effect.
    hold(key::right);
    frames(1);
    EXPECT_EQ(m.sel, 10) << "locked";
    // Up stays down throughout; letting go of the other arrow is enough to free the lock.
    let_go(key::right);
    frames(1);
    EXPECT_EQ(m.presstk, 0) << "any arrow's release lets go";
    hold(key::right);
    frames(1);
    EXPECT_EQ(m.sel, 11);
    // Both arrows are still held here, so only the passing of time can free the lock.
    frames(10);
    EXPECT_EQ(m.presstk, 0) << "the lock lets go by itself";
    let_go(key::up);
    let_go(key::right);
    EXPECT_EQ(plays(game::S_Click), 2);
    // Cell 11 is in the last row: the move gives no new cell, and the click belongs to a move that
    // changes the selection.
    press(key::down);  // 11 has nowhere to go down: silent
    EXPECT_EQ(plays(game::S_Click), 2);
}

TEST_F(InGameMenu, XAndCSwapTheSlotsAndAnEmptySlotTakesPart) {
    struct Case {
        const char* what;
        // The values are orb numbers, with -1 for an empty slot. X wants the orb in slot 0 and C
        // in slot 1; if the other slot holds it, the two contents change places, so {-1, 3} with X
        // on orb 3 becomes {3, -1}.
        double slot0, slot1;
        int orb, key;
        double want0, want1;
    };
    const Case cases[] = {
        {"X on slot 1's orb with slot 0 empty", -1, 3, 3, key::x, 3, -1},
        {"X on slot 1's orb", 0, 3, 3, key::x, 3, 0},
        {"X on slot 0's orb changes nothing", 0, 3, 0, key::x, 0, 3},
        {"C on slot 0's orb", 0, 3, 0, key::c, 3, 0},
        {"C on an orb in no slot", 0, -1, 3, key::c, 0, 3},
    };
    for (const Case& c : cases) {
        global.ataque_s[0] = c.slot0;
        global.ataque_s[1] = c.slot1;
        Menu& m = open();
        // Orbs 0 and 3 are cells 0 and 3: Right from nothing, then Right three times.
        press(key::right);
        // The first Right, above, entered at cell 0, so orb 3 takes three more. The free frame
        // before each press releases the lock.
        for (int i = 0; i < c.orb; ++i) {
            frames(1);
            press(key::right);
        }
        ASSERT_EQ(m.sel, c.orb) << c.what;
        press(c.key);
        EXPECT_EQ(global.ataque_s[0], c.want0) << c.what;
        EXPECT_EQ(global.ataque_s[1], c.want1) << c.what;
        // The menu keeps its own copy of the slots, which has to follow the global ones while it
        // is open.
        EXPECT_EQ(m.xx_o[0], c.want0) << c.what;
        EXPECT_EQ(plays(game::S_Orbe), 1) << c.what << ": the sound plays even when nothing moves";
        press(key::escape);
        // The menu must be gone before the next round, which sets new slots and opens it again.
        ASSERT_TRUE(run_until([&] { return menu() == nullptr; }, 30));
        if (c.want0 >= 0) {
            game::MagiaFields f;
            // The expected name is read from the spell table, so the check holds whatever the name
            // is and proves that the display was refreshed after the swap.
            game::bd_magias(f, c.want0);
            EXPECT_EQ(ctrl().spell_name[0], f._nombre_) << c.what << ": the display shows it";
        }
    }
}

TEST_F(InGameMenu, AnOrbNotOwnedOrWithCountZeroIsNotEquipped) {
    // Item 1 at count 0 is the first case; the second is cell 2, which the next Right reaches and
    // which keeps the state the fixture gave it. X must leave slot 0 alone on both.
    global.objeto[1] = 0;
    Menu& m = open();
    press(key::right);
    frames(1);
    press(key::right);
    ASSERT_EQ(m.sel, 1);
    press(key::x);
    frames(1);
    press(key::right);
    press(key::x);
    EXPECT_EQ(global.ataque_s[0], 0);
    EXPECT_EQ(plays(game::S_Orbe), 0);
}

TEST_F(InGameMenu, ARedPotionAtFullHpIsUsedUpAfterTheFadeOut) {
    global.objeto[8] = 2;
    // Full points on purpose: the potion is spent although it can heal nothing.
    global.HP = global.maxHP;
    Menu& m = open();
    press(key::up);
    ASSERT_EQ(m.sel, 10);
    press(key::z);
    // accion keeps the cell, 10, and not the item number, 8. The key only notes the action; the
    // potion is taken when the menu has faded out.
    EXPECT_EQ(m.accion, 10);
    EXPECT_EQ(plays(game::S_Orbe), 1);
    EXPECT_EQ(plays(game::S_Menu), 0) << "drinking closes without the menu's sound";
    // Just short of the end of the fade-out: the count, the effect and the sound must all still be
    // waiting.
    frames(18);
    EXPECT_EQ(global.objeto[8], 2) << "nothing happens before the fade-out ends";
    EXPECT_EQ(rt().count<game::FX_Cura>(), 0);
    ASSERT_TRUE(run_until([&] { return menu() == nullptr; }, 5));
    EXPECT_EQ(global.objeto[8], 1);
    EXPECT_EQ(global.HP, global.maxHP);
    EXPECT_EQ(rt().count<game::FX_Cura>(), 1);
    EXPECT_EQ(plays(game::S_Cura), 1);
    EXPECT_EQ(global.ok, 1);
    EXPECT_TRUE(hero().active());
}

TEST_F(InGameMenu, ABluePotionRaisesMagicWhenTheMenuHasGone) {
    global.objeto[9] = 1;
    // A maximum of 150 leaves room for the whole gain, 20 to 120, so the limit does not hide how
    // much the potion gives.
    global.maxMP = 150;
    global.MP = 20;
    Menu& m = open();
    // Up enters at cell 10 and Right goes on to 11, which holds item 9.
    select_by_arrows({key::up, key::right});
    ASSERT_EQ(m.sel, 11);
    press(key::z);
    EXPECT_EQ(global.MP, 20);
    ASSERT_TRUE(run_until([&] { return menu() == nullptr; }, 25));
    EXPECT_EQ(global.MP, 120);
    EXPECT_EQ(global.objeto[9], 0);
}

TEST_F(InGameMenu, APotionNotHeldIsNotDrunk) {
    global.objeto[8] = 0;
    Menu& m = open();
    press(key::up);
    press(key::z);
    // -1 means that no action is waiting, and ok still 1 shows that the menu stays open for input.
    EXPECT_EQ(m.accion, -1);
    EXPECT_EQ(m.ok, 1);
    EXPECT_EQ(plays(game::S_Orbe), 0);
}

TEST_F(InGameMenu, TabsWrapBothWaysAndClearTheSelection) {
    Menu& m = open();
    press(key::right);
    ASSERT_EQ(m.sel, 0);
    // user() triggers the tab change directly, without a key. From tab 0, the previous one is 4,
    // the last of the five.
    user(Menu::kPreviousTab);
    EXPECT_EQ(m.sel, -1);
    EXPECT_EQ(m.ok, 0);
    EXPECT_EQ(plays(game::S_Golpe), 1);
    frames(5);
    EXPECT_GT(m.x, m.xp) << "previous slides to the right";
    // Sent in the middle of the slide, so it has to be ignored: the menu settles on tab 4 further
    // down, and not back on 0.
    user(Menu::kNextTab);
    press(key::right);
    EXPECT_EQ(m.sel, -1) << "no input during the slide";
    ASSERT_TRUE(run_until([&] { return m.ok == 1; }, 20));
    EXPECT_EQ(m.pestana, 4);
    EXPECT_EQ(m.x, m.xp);
    EXPECT_EQ(m.b, 1);
    EXPECT_EQ(m.desc, game::systext_get("orvanemap"));
    user(Menu::kNextTab);
    frames(5);
    EXPECT_LT(m.x, m.xp) << "next slides to the left";
    ASSERT_TRUE(run_until([&] { return m.ok == 1; }, 20));
    EXPECT_EQ(m.pestana, 0);
}

TEST_F(InGameMenu, TheTopLineNamesTheSelectedThingOrTheTabTitle) {
    global.extra = 4;
    Menu& m = open();
    // The first Right enters at cell 0 and the other three lead to cell 3.
    select_by_arrows({key::right, key::right, key::right, key::right});
    ASSERT_EQ(m.sel, 3);
    // Texts of the orbs are numbered from 1, so cell 3 is "item4".
    EXPECT_EQ(m.desc, game::itemtext_get("item4") + " (5MP)");
    press(key::right);
    EXPECT_EQ(m.desc, game::systext_get("inventory")) << "cell 4, the lightning orb, not found";
    user(Menu::kNextTab);
    ASSERT_TRUE(run_until([&] { return m.ok == 1; }, 25));
    // Left enters at the end of the first row, cell 4, and goes on to 3. Nothing is found there
    // yet, so the title stays.
    select_by_arrows({key::left, key::left});
    ASSERT_EQ(m.sel, 3);
    EXPECT_EQ(m.desc, game::systext_get("specialitems"));
    // From 3 Down leads to 8 and then to 12, since the last row has only three cells.
    select_by_arrows({key::down, key::down});
    ASSERT_EQ(m.sel, 12);
    EXPECT_EQ(m.desc, game::itemtext_get("medallion"));
    press(key::left);
    EXPECT_EQ(m.desc, game::systext_get("specialitems")) << "no exchange item yet";
    // A free frame between the two Lefts, as in select_by_arrows, or the second would be locked
    // out on its way to cell 10.
    frames(1);
    press(key::left);
    EXPECT_EQ(m.desc, game::itemtext_get("bra1")) << "the bracelet is always found";
}

TEST_F(InGameMenu, TheInfoBoxShowsTheDescriptionAndABookPageInTwoQuotedParts) {
    // Pages are numbered by cell: entry 3 belongs to cell 3 and to the text "chapter3". The others
    // are left unset for the last check.
    global.pagina_libro[3] = 1;
    Menu& m = open();
    user(Menu::kInfo);
    EXPECT_EQ(rt().count<game::TXTAyuda>(), 0) << "nothing selected";
    press(key::right);
    user(Menu::kInfo);
    game::TXTAyuda* box = rt().find<game::TXTAyuda>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->n, 1);
    // The box starts with the top line as shown at that moment, then ":#" and the description.
    EXPECT_EQ(box->txt[0], m.desc + ":#" + game::itemtext_get("item1_desc"));
    EXPECT_EQ(m.ok, 0);
    rt().destroy(*box);
    // Input comes back a frame after the box has gone, so keys sent sooner would be lost.
    frames(1);
    EXPECT_EQ(m.ok, 1) << "the box hands input back";
    // Two changes lead to tab 2, each waited for, because a change asked for during a slide is
    // ignored.
    user(Menu::kNextTab);
    ASSERT_TRUE(run_until([&] { return m.ok == 1; }, 25));
    user(Menu::kNextTab);
    ASSERT_TRUE(run_until([&] { return m.ok == 1; }, 25));
    // In tab 2, with its rows of four, Left enters at cell 3.
    select_by_arrows({key::left});
    ASSERT_EQ(m.sel, 3);
    EXPECT_EQ(m.desc, game::itemtext_get("chapter3"));
    user(Menu::kInfo);
    box = rt().find<game::TXTAyuda>();
    ASSERT_NE(box, nullptr);
    // One page for each half of the chapter, "chapter3a" and "chapter3b", both under the same
    // title.
    EXPECT_EQ(box->n, 2);
    const std::string title = game::itemtext_get("chapter3");
    EXPECT_EQ(box->txt[0], title + ":#«" + game::itemtext_get("chapter3a") + "»");
    EXPECT_EQ(box->txt[1], title + ":#«" + game::itemtext_get("chapter3b") + "»");
    rt().destroy(*box);
    frames(1);
    press(key::left);
    user(Menu::kInfo);
    EXPECT_EQ(rt().count<game::TXTAyuda>(), 0) << "a page not found has no info";
}

TEST_F(InGameMenu, ClosingShowsTheDisplayAndGivesControlBackAtTheEndOfTheFade) {
    Menu& m = open();
    menu_key();
    EXPECT_EQ(m.ok, 0);
    EXPECT_EQ(plays(game::S_Menu), 1);
    EXPECT_EQ(ctrl().dok, 0) << "the display comes back without handing control over";
    EXPECT_EQ(ctrl().alarm[game::CTRL::kDisplayIn], 1);
    // Control returns with the end of the fade and not with the key: at frame 19 the menu is still
    // there, and a frame later it is gone and the hero is active.
    frames(19);
    EXPECT_EQ(global.ok, 0);
    ASSERT_NE(menu(), nullptr);
    frames(1);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(global.ok, 1);
    EXPECT_TRUE(hero().active());
    EXPECT_EQ(ctrl().dok, 0);
    // 31 frames after closing, the music is back at its full volume.
    frames(11);
    EXPECT_NEAR(rt().audio().group_gain(engine::SoundGroup::Music), global.bgvolume, 1e-6);
}

TEST_F(InGameMenu, EscClosesAndThePauseDoesNotOpenOverTheMenu) {
    open();
    // Esc is also the key that opens the pause, so a single press must not do both.
    press(key::escape);
    frames(1);
    // The kind is looked up by name, so the test needs no header of the pause screen.
    EXPECT_FALSE(rt().exists_kind(engine::kinds().find_if_any("MenuPausa")));
    EXPECT_TRUE(run_until([&] { return menu() == nullptr; }, 25));
}

TEST_F(InGameMenu, LettersStandInForThePadsButtonsOnlyWithoutAPad) {
    struct Case {
        const char* what;
        double wasd, gamepad;
        int letter;
        double want_tab;
    };
    // D and A serve the layout with arrows, O and U the one with WASD. -1 stands for no pad and 0
    // for a chosen one, with which D leaves the tab at 0.
    const Case cases[] = {
        {"D: next tab", 0, -1, key::d, 1},
        {"A: previous tab", 0, -1, key::a, 4},
        {"O with WASD: next tab", 1, -1, key::o, 1},
        {"U with WASD: previous tab", 1, -1, key::u, 4},
        {"D with a pad chosen", 0, 0, key::d, 0},
    };
    for (const Case& c : cases) {
        global._wasd = c.wasd;
        global.bt_gamepad = c.gamepad;
        Menu& m = open();
        press(c.letter);
        // Covers a whole slide, so the tab is read at rest.
        frames(21);
        EXPECT_EQ(m.pestana, c.want_tab) << c.what;
        // Closed by its event and not by a key, so it works the same whatever layout the row has
        // set.
        user(Menu::kClose);
        ASSERT_TRUE(run_until([&] { return menu() == nullptr; }, 25)) << c.what;
    }
}

TEST_F(InGameMenu, SInfoOpensTheBoxWithTheArrowsLayout) {
    Menu& m = open();
    press(key::right);
    press(key::s);
    EXPECT_EQ(rt().count<game::TXTAyuda>(), 1);
    EXPECT_EQ(m.ok, 0);
}

TEST_F(InGameMenu, APhoneTapsTheCellsTheArrowsAndOutsideThePanel) {
    game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
    // Set before the menu opens, together with the pretended phone; boton at 1 below confirms that
    // it came up in touch mode.
    global.bt_gamepad = -2;
    global.ataque_s[0] = 0;
    global.ataque_s[1] = -1;
    Menu& m = open();
    ASSERT_EQ(m.boton, 1);
    // Two frames a tap, one touched and one released, so that a second tap on the same spot counts
    // as a new one.
    auto tap = [&](double px, double py) {
        rt().input().touch(0, true, px, py);
        frames(1);
        rt().input().touch(0, false, px, py);
        frames(1);
    };
    const double x = m.x;
    // The columns are 78 pixels apart and the first is aimed at 84 from m.x, so this is x + 318,
    // the fourth cell.
    tap(x + 84 + 3 * 78, 198);
    EXPECT_EQ(m.sel, 3) << "a tap selects the bubble orb's cell";
    EXPECT_EQ(plays(game::S_Click), 1);
    // The cell is already selected, so this tap acts on it: orb 3 goes into the empty slot 1,
    // turning {0, -1} into {0, 3}.
    tap(x + 84 + 3 * 78, 198);
    EXPECT_EQ(global.ataque_s[1], 3) << "a second tap on the orb acts as C";
    EXPECT_EQ(m.ok, 0) << "and C closes the menu in touch mode";
    EXPECT_EQ(plays(game::S_Menu), 0);
    ASSERT_TRUE(run_until([&] { return menu() == nullptr; }, 25));
    // Control is set by hand so that the menu may open a second time.
    global.ok = 1;
    Menu& again = open();
    tap(again.x + 475, 240);
    EXPECT_EQ(again.ok, 0);
    ASSERT_TRUE(run_until([&] { return again.ok == 1; }, 25));
    EXPECT_EQ(again.pestana, 1) << "the right arrow's area is the next tab";
    // The corner of the view lies outside the panel. Unlike the closing by C above, this one plays
    // the menu's sound.
    tap(2, 2);
    EXPECT_EQ(again.ok, 0) << "a tap outside the panel closes";
    EXPECT_EQ(plays(game::S_Menu), 1);
}

}  // namespace
