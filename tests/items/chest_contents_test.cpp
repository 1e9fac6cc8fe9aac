// The chest contents: every chest of the game opened on a fresh game (what it gives by kind, its
// message and its icon), and the special chests' own steps.
#include "items/chest_contents.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "assets/art_fixture.hpp"
#include "frame/freeze.hpp"
#include "frame/freeze_fixture.hpp"
#include "items/chests.hpp"
#include "items/e_lucha1_standin.hpp"
#include "state/global.hpp"
#include "state/texts.hpp"
#include "world/barriers.hpp"
#include "world/examine_fixture.hpp"
#include "world/exits.hpp"

namespace {

using game::global;

// Chests are opened here by direct calls, with no key press needed, so a test can look at global
// and at the chest's own fields straight after open().
class ChestContents : public testing_support::ExamineTest {
  protected:
    ChestContents() {
        global.st_lang = "en";
        const auto lang = std::filesystem::path(ORVANE_SOURCE_DIR) / "Lang";
        game::systext_load(lang);
        game::itemtext_load(lang);
        // Key chests count their key in llaves while this is 0; the case with -1 expects no
        // counter to move.
        ctrl().mostrar_llaves = 0;
    }

    // Opens chest n as the chest itself does, and thaws the world again.
    game::Cofre& open(int n) {
        // The chest is left in the room, so the reference stays good after the return.
        game::Cofre& c = rt().create<game::Cofre>(kFx, kFy);
        game::cofre_ex(c, n);
        game::activar(c);
        return c;
    }

    static double sum(const game::Table<double>& t) {
        double s = 0;
        for (double v : t.cells()) s += v;
        return s;
    }
    // What chest n gave, told by what it changed.
    static std::string kind_given(const game::Global& before) {
        // The first difference found decides, so a chest that changes several fields is counted
        // once, by the earliest test. Fields that are not compared, such as hacer or maxPR, lead
        // to "other" when nothing else changed.
        if (global.monedas != before.monedas) return "gems";
        if (global.objeto.cells() != before.objeto.cells()) return "item";
        if (global.extra != before.extra) return "medallion";
        if (sum(global.llaves) != sum(before.llaves)) return "key";
        // Both capacities are compared before either is named, since a chest that raises HP and MP
        // together is a kind of its own and would otherwise pass for HP.
        const bool hp = global.maxHP != before.maxHP, mp = global.maxMP != before.maxMP;
        if (hp && mp) return "big";
        if (hp) return "HP";
        if (mp) return "MP";
        if (global.pagina_libro.cells() != before.pagina_libro.cells()) return "page";
        if (global.oniricos != before.oniricos) return "oneiric";
        if (global.parches != before.parches) return "patch";
        return "other";
    }
};

TEST_F(ChestContents, EveryChestGivesItsKindWithAMessageAndAnIcon) {
    const game::Global fresh = global;
    std::map<std::string, int> counts;
    double gems = 0;
    for (int n = 0; n < game::kCofreCount; ++n) {
        // Each chest starts from the same fresh state, so no limit is reached through the prizes
        // of earlier ones and kind_given sees just this chest's change.
        global = fresh;
        const game::Cofre& c = open(n);
        const std::string kind = kind_given(fresh);
        ++counts[kind];
        if (kind == "gems") gems += global.monedas - fresh.monedas;
        // A 1 means the prize was accepted; 0 is the mark of an item at its stack limit, which
        // makes a chest close again.
        EXPECT_EQ(c._res, 1) << "chest " << n;
        EXPECT_FALSE(c._str.empty()) << "chest " << n;
        // A percent sign left in the message would be a placeholder that was not filled in.
        EXPECT_EQ(c._str.find('%'), std::string::npos) << "chest " << n << ": " << c._str;
        const art::SpriteRecord* icon = nullptr;
        // Looks the icon up by sprite number. It stays null when the catalogue has none, and the
        // ASSERT below then ends the test before the frame count is read.
        for (const art::SpriteRecord& r : art_test::catalogue().sprites)
            if (r.number == c._spr_) icon = &r;
        ASSERT_NE(icon, nullptr) << "chest " << n << " shows sprite " << c._spr_;
        // Frames count from 0, so an icon of 3 frames allows _sub_ 0 to 2.
        EXPECT_LT(c._sub_, icon->frames) << "chest " << n << " shows " << icon->name;
        EXPECT_GE(c._sub_, 0) << "chest " << n;
    }
    // The counts add up to 620, one for each chest number from 0 to 619, so a chest that moves
    // from one kind to another changes two of them.
    const std::map<std::string, int> want{
        {"gems", 171}, {"item", 187}, {"medallion", 94}, {"key", 41},  {"MP", 41},   {"HP", 27},
        {"big", 22},   {"page", 11},  {"oneiric", 11},   {"patch", 5}, {"other", 10}};
    EXPECT_EQ(counts, want);
    EXPECT_EQ(gems, 75608);
}

// Each case prepares the state in before, opens its chest and looks at the result in check. Paired
// cases fix a limit: chest 89 moves hacer from 9 to 11 but leaves 12 alone.
TEST_F(ChestContents, SpecialChestsRunTheirOwnSteps) {
    const engine::KindId viewer = testing_support::kind_named("viewer");
    const struct {
        const char* what;
        int chest;
        std::function<void()> before;
        std::function<void(const game::Cofre&)> check;
    } cases[] = {
        {"89 at step 9", 89, [] { global.hacer = 9; },
         [](const game::Cofre&) {
             EXPECT_EQ(global.hacer, 11);
             EXPECT_EQ(global.oniricos, 1);
         }},
        {"89 at step 12", 89, [] { global.hacer = 12; },
         [](const game::Cofre&) { EXPECT_EQ(global.hacer, 12); }},
        {"17 at step 2", 17, [] { global.hacer = 2; },
         [](const game::Cofre&) { EXPECT_EQ(global.hacer, 4); }},
        {"465, a key of dungeon 4 wherever it stands", 465, [] {},
         [](const game::Cofre& c) {
             // The key goes to dungeon 4 although the fixture has set dungeon 0, whose counter
             // must stay put.
             EXPECT_EQ(global.llaves[4], 1);
             EXPECT_EQ(global.llaves[0], 0);
             EXPECT_EQ(global.mapa_objetivo, 3);
             EXPECT_EQ(c._spr_, 263);
         }},
        {"466, the cage key", 466, [] {},
         [](const game::Cofre& c) {
             EXPECT_EQ(c._str, game::systext_get("newkey"));
             EXPECT_EQ(c._spr_, 263);
             for (double k : global.llaves.cells()) EXPECT_EQ(k, 0);
         }},
        {"437 from level 2", 437, [] { global.brazalete = 2; },
         [](const game::Cofre& c) {
             EXPECT_EQ(global.brazalete, 6);
             EXPECT_EQ(c._spr_, 390);
         }},
        {"147, the fire orb and a hole", 147, [&] { rt().create_kind(viewer, 240, 96); },
         [](const game::Cofre& c) {
             EXPECT_EQ(global.objeto[1], 1);
             EXPECT_EQ(c._spr_, 295);
             EXPECT_EQ(c._sub_, 1);
             const auto* hole = engine::rt().find<game::Agujero>();
             ASSERT_NE(hole, nullptr);
             // The viewer was put at 240, 96, and the hole opens 24 further on both axes.
             EXPECT_EQ(hole->x, 264);
             EXPECT_EQ(hole->y, 120);
         }},
        {"463, the lightning orb and two barriers", 463, [] {},
         [](const game::Cofre& c) {
             EXPECT_EQ(global.objeto[21], 1);
             EXPECT_EQ(c._sub_, 8);
             std::vector<std::pair<double, double>> at;
             // The positions are compared in the order with() visits the barriers, so the left one
             // must come first.
             engine::rt().with<game::Bloqueo>([&](game::Bloqueo& b) { at.emplace_back(b.x, b.y); });
             const std::vector<std::pair<double, double>> want{{432, 384}, {480, 384}};
             EXPECT_EQ(at, want);
         }},
        {"617, the suit and the way to the peak", 617,
         [&] {
             rt().create<game::CustomR>(0, 0);
             rt().create<game::CustomR>(912, 0);
         },
         [](const game::Cofre&) {
             EXPECT_EQ(global.trajeDadad[3], 1);
             // The count matters: with no exit in the room the checks inside would not run and the
             // case would pass.
             int exits = 0;
             engine::rt().with<game::CustomR>([&](game::CustomR& e) {
                 ++exits;
                 EXPECT_EQ(e._checkpoint, 1);
                 EXPECT_EQ(e.rom, 354);
                 EXPECT_EQ(e.xx, 576);
                 EXPECT_EQ(e.yy, 552);
             });
             EXPECT_EQ(exits, 2);
         }},
        {"19, the great heap", 19, [] { global.monedas = 0; },
         [](const game::Cofre& c) {
             EXPECT_EQ(global.monedas, 50000);
             EXPECT_EQ(c._spr_, 224);
         }},
        {"49 starts the chain", 49, [] { global.cambios = -1; },
         [](const game::Cofre& c) {
             EXPECT_EQ(global.cambios, 0);
             EXPECT_EQ(c._spr_, 255);
         }},
        {"49 never takes the chain back", 49, [] { global.cambios = 5; },
         [](const game::Cofre&) { EXPECT_EQ(global.cambios, 5); }},
        {"380, red capacity and a race of the museum", 380, [] { global.mus_raza[0] = 0; },
         [](const game::Cofre& c) {
             EXPECT_EQ(global.maxPR, 5);
             EXPECT_EQ(global.mus_raza[0], 1);
             EXPECT_EQ(c._sub_, 1);
         }},
        {"9, the letter and the spiders", 9, [] {},
         [](const game::Cofre& c) {
             EXPECT_EQ(c._spr_, 249);
             const auto* fight = engine::rt().find<game::E_Lucha1>();
             ASSERT_NE(fight, nullptr);
             EXPECT_EQ(fight->x, c.x);
             EXPECT_EQ(fight->y, c.y);
         }},
        {"a key chest outside a dungeon", 6, [&] { ctrl().mostrar_llaves = -1; },
         [](const game::Cofre& c) {
             EXPECT_EQ(c._str, game::systext_get("newkey"));
             for (double k : global.llaves.cells()) EXPECT_EQ(k, 0);
         }},
    };
    const game::Global fresh = global;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        global = fresh;
        ctrl().mostrar_llaves = 0;
        // What earlier cases left is removed before this case's own set-up, because before()
        // creates instances of the same kinds, the viewer and the exits, and must not lose them.
        for (engine::KindId k : {viewer, game::Agujero::static_kind(), game::Bloqueo::static_kind(),
                                 game::CustomR::static_kind(), game::E_Lucha1::static_kind()})
            rt().destroy_kind(k);
        frames(1);
        c.before();
        c.check(open(c.chest));
    }
}

// The fight exists as soon as the chest is opened and ends by itself within two frames, with no
// key pressed.
TEST_F(ChestContents, TheSpiderStandInIsWonAtOnce) {
    open(9);
    EXPECT_EQ(rt().count<game::E_Lucha1>(), 1);
    frames(2);
    EXPECT_EQ(rt().count<game::E_Lucha1>(), 0);
}

}  // namespace
