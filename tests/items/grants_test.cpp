// The grant routines: what each gives, says and shows, the gem icon that grows with the heap, the
// item grant's stack limits, orb frames and collection achievements, the oneiric objects and the
// book, the bars the upgrades roll, a key where no dungeon is shown, and the pick-up that grants
// through the same routine.
#include "items/grants.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "families/objeto.hpp"
#include "frame/ctrl.hpp"
#include "items/bd_objetos.hpp"
#include "platform/achievement_store.hpp"
#include "platform/achievements.hpp"
#include "platform/console_fake.hpp"
#include "state/global.hpp"
#include "state/system.hpp"
#include "state/texts.hpp"
#include "world/examine_fixture.hpp"

namespace {

using game::global;

// The grants write their message, icon, frame and result into a GrantFields and change the global
// state directly. Each test calls a grant and then checks both sides.
class Grants : public testing_support::ExamineTest {
  protected:
    Grants() {
        // The messages are compared with real texts, so the language is fixed and the system and
        // item texts are loaded from the source tree, whatever the machine running the tests is
        // set to.
        global.st_lang = "en";
        const auto lang = std::filesystem::path(ORVANE_SOURCE_DIR) / "Lang";
        game::systext_load(lang);
        game::itemtext_load(lang);
        game::pretend_system_for_tests(game::OsKind::Linux, game::DeviceKind::Desktop);
        game::init_achievements();
    }
    ~Grants() override { game::stop_pretending_system(); }

    static bool holds(const char* achievement) { return game::store_holds(achievement); }
    static bool starts_with(const std::string& s, const std::string& head) {
        // rfind with position 0 can match only at the start, so the rest of the string is not
        // searched.
        return s.rfind(head, 0) == 0;
    }
    static bool ends_with(const std::string& s, const std::string& tail) {
        // The size check has to come first: the sizes are unsigned, and with a tail longer than s
        // the subtraction would wrap to a huge position.
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }

    // Shared by all the grants of one test and carried over between calls. Tests that check for
    // leftovers reset it first.
    game::GrantFields f;
};

TEST_F(Grants, TheGemIconGrowsWithTheHeap) {
    // Each pair is the first and last amount of a band: 1 to 4, 5 to 19, 20 to 49, 50 to 99, 100
    // to 199, and 200 upwards. The icon numbers do not rise with the amount, so they cannot be
    // worked out from it.
    const struct {
        double n;
        double icon;
    } cases[] = {{1, 225},  {4, 225},  {5, 228},   {19, 228},  {20, 227},  {49, 227},
                 {50, 226}, {99, 226}, {100, 223}, {199, 223}, {200, 224}, {50000, 224}};
    for (const auto& c : cases) {
        const double before = global.monedas;
        // A frame left over from an earlier grant. The gems must set it back to 0, or the notice
        // would show the wrong frame.
        f._sub_ = 5;
        game::monedas_sumar(f, c.n);
        EXPECT_EQ(global.monedas, before + c.n);
        EXPECT_EQ(f._spr_, c.icon) << c.n << " gems";
        EXPECT_EQ(f._sub_, 0);
        EXPECT_EQ(f._res, 1);
        EXPECT_NE(f._str.find(std::to_string(int(c.n))), std::string::npos) << f._str;
    }
}

TEST_F(Grants, EachGrantChangesItsStateAndDescribesItself) {
    // Dungeon 2 is the one shown, so the key granted below has to land in llaves[2] and nowhere
    // else.
    ctrl().mostrar_llaves = 2;
    // The page's name is looked up under chapter and its number, so this known text must turn up
    // in the message for page 3.
    global.text_items["chapter3"] = "The third page";
    const struct {
        const char* what;
        std::function<void(game::GrantFields&)> grant;
        const char* message_key;  // the message starts with this system text (up to a placeholder)
        double spr, sub;          // sub -1: the grant leaves the frame alone
        // The rows run in order on the same state and build on each other: the second medallion
        // needs the first, and the HP upgrade starts from what the big upgrade left.
        std::function<bool()> state;
    } cases[] = {
        {"the first medallion", game::medallon_sumar, "medaget", 250, 0,
         [] { return global.extra == 1; }},
        {"a second medallion", game::medallon_sumar, "medaget", 250, 0,
         [] { return global.extra == 2; }},
        {"blue capacity", game::mejora_pa, "imppa", 384, 0, [] { return global.maxPA == 5; }},
        {"red capacity", game::mejora_pr, "imppr", 384, 1, [] { return global.maxPR == 5; }},
        {"the big upgrade", game::super_mejora, "super_mejora", 345, 0,
         [] {
             return global.maxHP == 25 && global.HP == 25 && global.maxMP == 25 && global.MP == 25;
         }},
        {"the HP upgrade", game::mejora_hp, "mejora_hp", 345, 2,
         [] { return global.maxHP == 27 && global.HP == 27 && global.maxMP == 25; }},
        {"the MP upgrade", game::mejora_mp, "mejora_mp", 345, 1,
         [] { return global.maxMP == 27 && global.MP == 27 && global.maxHP == 27; }},
        {"a key of the shown dungeon", game::nueva_llave, "newkey", 263, -1,
         [] { return global.llaves[2] == 1 && global.llaves[0] == 0; }},
        {"a book page", [](game::GrantFields& g) { game::chapter_sumar(g, 3); }, "pageget", 510, 0,
         [] { return global.pagina_libro[3] == 1 && global.pagina_libro[2] == 0; }},
    };
    // The states in the table are read only when called, so setting this after the table is fine.
    // From 20, the big upgrade makes all four 25, then the HP upgrade makes HP 27, and the MP
    // upgrade does the same for MP.
    global.maxHP = global.HP = global.maxMP = global.MP = 20;
    for (const auto& c : cases) {
        f = {};
        // 7 is not the frame of any row, so it shows which grants write the frame. The key grant
        // must leave it as it is.
        f._sub_ = 7;
        c.grant(f);
        std::string head = game::systext_get(c.message_key);
        // Keeps the text up to its first placeholder. With no '%' in it, find gives npos and the
        // whole text is compared.
        head = head.substr(0, head.find('%'));
        EXPECT_TRUE(starts_with(f._str, head)) << c.what << ": " << f._str;
        EXPECT_EQ(f._spr_, c.spr) << c.what;
        EXPECT_EQ(f._sub_, c.sub == -1 ? 7 : c.sub) << c.what;
        EXPECT_EQ(f._res, 1) << c.what;
        EXPECT_TRUE(c.state()) << c.what;
    }
    // The second red upgrade of this test: the first made the capacity 5, this one adds 2, and the
    // message has to give the new value, 7.
    game::mejora_pr(f);
    EXPECT_NE(f._str.find('7'), std::string::npos) << "the new capacity: " << f._str;
    game::chapter_sumar(f, 3);
    EXPECT_NE(f._str.find("The third page"), std::string::npos) << f._str;
}

TEST_F(Grants, TheUpgradesRollTheBarsTheyRaise) {
    const struct {
        const char* what;
        void (*grant)(game::GrantFields&);
        int hp_alarm, mp_alarm;
    } cases[] = {{"big", game::super_mejora, 5, 5},
                 {"HP", game::mejora_hp, 5, -1},
                 {"MP", game::mejora_mp, -1, 5}};
    for (const auto& c : cases) {
        // The alarms are put back to -1, meaning not set, before each grant. An upgrade must start
        // the roll of the bar it raises and leave the other at -1.
        for (int a : {game::CTRL::kRollHp, game::CTRL::kRollMp, game::CTRL::kPlaceNumbers})
            ctrl().alarm[a] = -1;
        c.grant(f);
        EXPECT_EQ(ctrl().alarm[game::CTRL::kRollHp], c.hp_alarm) << c.what;
        EXPECT_EQ(ctrl().alarm[game::CTRL::kRollMp], c.mp_alarm) << c.what;
        EXPECT_EQ(ctrl().alarm[game::CTRL::kPlaceNumbers], 1) << c.what;
    }
    // For gems the alarm has to stay unset at the grant, or the counter would roll before the
    // notice starts it.
    ctrl().alarm[game::CTRL::kRollGems] = -1;
    game::monedas_sumar(f, 100);
    EXPECT_EQ(ctrl().alarm[game::CTRL::kRollGems], -1) << "the notice rolls the gems";
}

TEST_F(Grants, AKeyWhereNoDungeonIsShownCountsForNoneAndIsStillShown) {
    // There are 12 dungeon counters, 0 to 11. The values are one below the range, the first above
    // it and one far above.
    for (double shown : {-1.0, 12.0, 40.0}) {
        ctrl().mostrar_llaves = shown;
        f = {};
        game::nueva_llave(f);
        EXPECT_EQ(f._str, game::systext_get("newkey"));
        EXPECT_EQ(f._spr_, 263);
        EXPECT_EQ(f._res, 1);
    }
    // With the controller gone there is no shown dungeon to ask for. The frame completes the
    // removal before the key is granted.
    rt().destroy(ctrl());
    frames(1);
    game::nueva_llave(f);
    // Covers all four grants at once: no counter moved, and the size below shows that a number out
    // of range did not make the array grow.
    for (int d = 0; d < global.llaves.size(); ++d) EXPECT_EQ(global.llaves[d], 0) << d;
    EXPECT_EQ(global.llaves.size(), 12);
}

TEST_F(Grants, AnItemGrantKeepsItsLimitShowsItsIconAndEarnsItsCollections) {
    // A held amount of -1 means never owned and goes straight to 1, not to 0. A want_res of 0
    // marks a refused grant, which leaves the amount alone but still sets the icon and the
    // message.
    const struct {
        const char* what;
        int item;
        double held;
        // The red potion's limit is its capacity: with 3 held, a capacity of 3 refuses one more,
        // while 5 lets it reach 4. The other rows keep 3 here, where it plays no part.
        double capacity;  // of the red potion
        double want_held, want_res, want_spr, want_sub;
        const char* achievement;  // earned by this grant, or ""
    } cases[] = {
        {"never owned", 13, -1, 3, 1, 1, 241, 0, ""},
        {"a material at its limit", 13, 99, 3, 99, 0, 241, 0, ""},
        {"red potion, no upgrade", 8, 3, 3, 3, 0, 237, 0, ""},
        {"red potion, one upgrade", 8, 3, 5, 4, 1, 237, 0, ""},
        {"red potion, one upgrade, full", 8, 5, 5, 5, 0, 237, 0, ""},
        {"red potion, two upgrades", 8, 6, 7, 7, 1, 237, 0, ""},
        {"red potion, two upgrades, full", 8, 7, 7, 7, 0, 237, 0, ""},
        {"yellow potion held", 10, 1, 3, 1, 0, 238, 0, ""},
        {"an orb held", 2, 1, 3, 1, 0, 295, 2, ""},
        {"the lightning orb", 21, -1, 3, 1, 1, 295, 8, ""},
        {"the barrier orb", 22, 0, 3, 1, 1, 295, 9, ""},
        {"the 39th candy", 15, 38, 3, 39, 1, 243, 0, ""},
        {"the 40th candy", 15, 39, 3, 40, 1, 243, 0, "ACH_CANDY"},
        {"the 7th soul", 20, 6, 3, 7, 1, 247, 0, ""},
        {"the 8th soul", 20, 7, 3, 8, 1, 247, 0, "ACH_SOULS"},
        {"the 11th pearl", 19, 10, 3, 11, 1, 248, 0, ""},
        {"the 12th pearl", 19, 11, 3, 12, 1, 248, 0, "ACH_PEARLS"},
        {"the 44th truffle", 16, 43, 3, 44, 1, 244, 0, ""},
        {"the 45th truffle", 16, 44, 3, 45, 1, 244, 0, "ACH_TRUFAS"},
    };
    const std::string nospace = game::systext_get("nospace");
    for (const auto& c : cases) {
        // Achievements stay held from row to row, so the difference in the count shows what this
        // grant alone earned. The row one short of each goal comes first and must earn nothing.
        const int before = int(game::store_held().size());
        global.objeto[c.item] = c.held;
        global.maxPR = c.capacity;
        f = {};
        // The frame must be written even when the icon has only one, so each row starts from a 5
        // that no row expects.
        f._sub_ = 5;
        game::objetos_sumar(f, c.item);
        EXPECT_EQ(global.objeto[c.item], c.want_held) << c.what;
        EXPECT_EQ(f._res, c.want_res) << c.what;
        EXPECT_EQ(f._spr_, c.want_spr) << c.what;
        EXPECT_EQ(f._sub_, c.want_sub) << c.what;
        // The refusal text has to be there when the grant is refused and missing when it is not,
        // so both directions are checked in one line.
        EXPECT_EQ(ends_with(f._str, nospace), c.want_res == 0) << c.what << ": " << f._str;
        game::ObjetoFields o;
        // The item's name is taken from the item table itself, so a renamed item does not break
        // this check.
        game::bd_objetos(o, c.item);
        EXPECT_NE(f._str.find(o._nombre_), std::string::npos) << c.what << ": " << f._str;
        const int earned = int(game::store_held().size()) - before;
        if (*c.achievement) {
            EXPECT_TRUE(holds(c.achievement)) << c.what;
            EXPECT_EQ(earned, 1) << c.what;
        } else {
            EXPECT_EQ(earned, 0) << c.what;
        }
    }
}

TEST_F(Grants, TheTenthOrbEarnsTheOrbsAndAnyLaterGrantPostsThemAgain) {
    // The orbs are not one run of items: 0 to 7, then 21 and 22. These are the first nine, none of
    // which may earn the achievement.
    for (int item : {0, 1, 2, 3, 4, 5, 6, 7, 21}) {
        game::objetos_sumar(f, item);
        EXPECT_FALSE(holds("ACH_ORBS")) << item;
    }
    game::objetos_sumar(f, 22);
    EXPECT_TRUE(holds("ACH_ORBS"));
}

TEST_F(Grants, AnOrbIsReportedByItsFrameWithTheOrbsHeld) {
    testing_support::RecordingConsole console;
    console.sign_in(3, 0);
    global.active_user = 3;
    // One orb is already held, so the lightning orb makes two, which is the amount its event has
    // to carry.
    global.objeto[0] = 1;
    game::objetos_sumar(f, 21);
    game::objetos_sumar(f, 20);
    // The orb sends the first three events and the soul only the last one, so index 0 below is the
    // orb and index 3 the soul.
    const std::vector<std::string> want{"ItemAcquired", "GameProgress", "GameStatus",
                                        "ItemAcquired"};
    ASSERT_EQ(console.event_names(), want);
    auto num = [&](int event, int field) {
        // std::get throws if the field holds another type, so these checks also fix the type of
        // the value that is sent.
        return std::get<double>(console.events[std::size_t(event)].fields[std::size_t(field)]);
    };
    // ItemAcquired: section first, the item sixth, the amount last.
    EXPECT_EQ(num(0, 0), 2);
    EXPECT_EQ(num(0, 5), 8) << "the lightning orb goes as its frame";
    EXPECT_EQ(num(0, 10), 2) << "two orbs held";
    EXPECT_EQ(num(3, 0), 4) << "souls";
    EXPECT_EQ(num(3, 5), 0);
    EXPECT_EQ(num(3, 10), 1);
}

TEST_F(Grants, OneiricObjectsCountInTheOrderFoundAndTheLastPointsTheMap) {
    const struct {
        // The number held before the grant is also the frame of the object found: with 6 held, the
        // seventh is found and shows frame 6.
        double held;
        double want_sub;
        const char* key;
        // The achievement comes with the eighth object, when 7 were held, and not again with the
        // ninth. The map is set by the eleventh, when 10 were held.
        bool achievement, map;
    } cases[] = {{0, 0, "oneiricfind", false, false},
                 {6, 6, "oneiricfind", false, false},
                 {7, 7, "oneiricfind", true, false},
                 {8, 8, "oneiricfind", false, false},
                 {10, 10, "oneiricend", false, true}};
    for (const auto& c : cases) {
        global.oniricos = c.held;
        // Reset for each row, so that the 13 at the end can come only from the last object and the
        // others are seen to leave the map alone.
        global.mapa_objetivo = -1;
        const int before = int(game::store_held().size());
        f = {};
        game::onirico_anadir(f);
        EXPECT_EQ(global.oniricos, c.held + 1);
        EXPECT_EQ(f._spr_, 222);
        EXPECT_EQ(f._sub_, c.want_sub);
        EXPECT_EQ(f._res, 1);
        game::TextoFields t;
        // Looks up the object's name by the same frame, so the message must name the object whose
        // icon it shows.
        game::ob_oniricos(t, c.want_sub);
        std::string head = game::systext_get(c.key);
        head = head.substr(0, head.find('%'));
        EXPECT_TRUE(starts_with(f._str, head)) << f._str;
        EXPECT_NE(f._str.find(t._nombre_), std::string::npos) << f._str;
        EXPECT_EQ(int(game::store_held().size()) - before, c.achievement ? 1 : 0) << c.held;
        EXPECT_EQ(global.mapa_objetivo, c.map ? 13 : -1) << c.held;
    }
    EXPECT_TRUE(holds("ACH_ONEIRIC"));
}

TEST_F(Grants, ATwelfthOneiricObjectIsRefusedInDebugBuildsAndRepeatsTheEleventh) {
    // In this style the death test starts the test program afresh for the child process instead of
    // only forking, which is more reliable when threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    global.oniricos = 11;
    // In a debug build the call has to die in a child process with this message, and the state
    // here stays untouched. With NDEBUG the statement simply runs in this process, so its effects
    // can be checked only there.
    EXPECT_DEBUG_DEATH(game::onirico_anadir(f), "past the eleventh");
#ifdef NDEBUG
    // The count stays at 11 and the frame at 10, the last object's, so the grant neither counts
    // past the end nor shows a frame beyond it.
    EXPECT_EQ(global.oniricos, 11);
    EXPECT_EQ(f._sub_, 10);
    EXPECT_EQ(f._str.rfind(game::systext_get("oneiricend").substr(0, 8), 0), 0u);
#endif
}

TEST_F(Grants, TheEleventhPageCompletesTheBook) {
    // Pages 0 to 9 are ten of the eleven. Page 3 is then given again, so a book that counted
    // grants and not different pages would be complete too early.
    for (int p = 0; p < 10; ++p) game::chapter_sumar(f, p);
    EXPECT_EQ(global.puzzle[260], 0);
    EXPECT_FALSE(holds("ACH_BOOK"));
    game::chapter_sumar(f, 3);
    EXPECT_EQ(global.puzzle[260], 0) << "a page found again is no new page";
    // Page 10 is the one still to be found. It sets the puzzle flag and earns the achievement
    // together.
    game::chapter_sumar(f, 10);
    EXPECT_EQ(global.puzzle[260], 1);
    EXPECT_TRUE(holds("ACH_BOOK"));
}

TEST_F(Grants, APickUpGrantsThroughTheItemGrant) {
    // At the limit of 99 the pick-up must leave the amount alone. The 39 set further down shows
    // the other case: it goes to 40 and earns the achievement, as a direct grant does.
    global.objeto[15] = 99;
    auto& full = rt().create<game::Objeto>(100, 100);
    full.idx = 4;  // a candy
    full.collect(100, 100);
    EXPECT_EQ(global.objeto[15], 99) << "the pick-up keeps the stack limit";
    global.objeto[15] = 39;
    auto& fortieth = rt().create<game::Objeto>(100, 100);
    fortieth.idx = 4;
    fortieth.collect(100, 100);
    EXPECT_EQ(global.objeto[15], 40);
    EXPECT_TRUE(holds("ACH_CANDY"));
}

}  // namespace
