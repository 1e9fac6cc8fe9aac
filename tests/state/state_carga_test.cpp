// carga(): the new-game values, the table sizes, the settings file surviving the reset, the
// dungeon-map hook, and that running it again leaves one fresh copy of everything.
#include <gtest/gtest.h>

#include "engine/data/random.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/state_fixture.hpp"

namespace {

using game::global;
using testing_support::StateTest;

class StateCarga : public StateTest {};

TEST_F(StateCarga, GivesTheHeroItsNewGameValues) {
    global.HP = 3;
    global.objeto.assign(23, 5);
    game::carga();
    EXPECT_EQ(global.HP, 15);
    EXPECT_EQ(global.maxHP, 15);
    EXPECT_EQ(global.MP, 0);
    EXPECT_EQ(global.maxMP, 0);
    EXPECT_EQ(global.monedas, 1200);
    EXPECT_EQ(global.maxPR, 3);
    EXPECT_EQ(global.maxPA, 3);
    ASSERT_EQ(global.ataque_s.size(), 2);
    EXPECT_EQ(global.ataque_s[0], -1);
    EXPECT_EQ(global.ataque_s[1], -1);
    for (double v : global.objeto.cells()) EXPECT_EQ(v, -1);
    EXPECT_EQ(global.trajeDadad.cells(), (std::vector<double>{1, 0, 0, 0, 0, 0, 0, 0}));
    for (int r = 0; r < 10; ++r) EXPECT_EQ(global.mus_raza[r], r == 4 ? 1 : 0) << "race " << r;
    EXPECT_EQ(global.lugar, -1);
    EXPECT_EQ(global.chara_dir, 270);
    EXPECT_EQ(global.cambios, -1);
    EXPECT_EQ(global.extra, -1);
    EXPECT_EQ(global.X, -1);
    EXPECT_EQ(global.mx, -1);
}

TEST_F(StateCarga, SizesEveryTableAndItsSizeGlobal) {
    global.cofre.assign(3, 1);
    game::carga();
    struct Case {
        const char* name;
        int size;
        double size_global;
        const game::Table<double>& table;
    };
    const Case cases[] = {
        {"cofre", 620, global.cofres, global.cofre},
        {"puzzle", 298, global.puzzles, global.puzzle},
        {"mus_monster", 28, global.mus_monsters, global.mus_monster},
        {"mus_monster_intentos", 28, global.mus_monsters, global.mus_monster_intentos},
        {"mus_raza", 10, global.mus_razas, global.mus_raza},
        {"llaves", 12, global.mazmorras, global.llaves},
        {"cerradura", 55, global.cerraduras, global.cerradura},
        {"enterrado", 45, global.enterrados, global.enterrado},
        {"puzzleRoca", 18, global.puzzleRocas, global.puzzleRoca},
        {"portal", 7, global.portales, global.portal},
        {"pagina_libro", 11, global.paginas_libro, global.pagina_libro},
        {"descubierta", 14, global.zonas_t, global.descubierta},
        {"objeto", 23, global.n_objetos, global.objeto},
        {"trajeDadad", 8, global.trajesDadad, global.trajeDadad},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.table.size(), c.size) << c.name;
        EXPECT_EQ(c.size_global, c.size) << c.name;
    }
    for (double v : global.cofre.cells()) ASSERT_EQ(v, 0);
}

TEST_F(StateCarga, MusicOffInTheSettingsFileStaysOff) {
    write_number_lines("config/config", {"0", "0"});
    game::carga();
    EXPECT_EQ(global.musica, 0);
    EXPECT_EQ(global.FX, 0);
}

TEST_F(StateCarga, WithoutASettingsFileSoundIsOn) {
    global.musica = 0;
    global.FX = 0;
    game::carga();
    EXPECT_EQ(global.musica, 1);
    EXPECT_EQ(global.FX, 1);
    EXPECT_EQ(global.smooth_enabled, 0);
}

TEST_F(StateCarga, KeepsStartUpGlobalsKillMemoryAndGloryMode) {
    global.monsterTree["bat"] = 2;
    global.modopain = 1;
    global.ok = 1;
    global.muerto = 1;
    global.bt_gamepad = 3;
    global.keyjoy["jk_pausa"] = 7;
    game::carga();
    EXPECT_EQ(global.monsterTree.size(), 1u);
    EXPECT_EQ(global.modopain, 1);
    EXPECT_EQ(global.ok, 1);
    EXPECT_EQ(global.muerto, 1);
    EXPECT_EQ(global.bt_gamepad, 3);
    EXPECT_EQ(global.keyjoy["jk_pausa"], 7);
}

TEST_F(StateCarga, DefinesTheValuesReadBeforeAnythingSetsThem) {
    global.tiempo_restante = global.rportal_ = global.portaldestino = 9;
    global.prefoload = global.foload = 9;
    global.current_floor = global.map_current_room = "x";
    game::carga();
    for (double v : {global.tiempo_restante, global.rportal_, global.portaldestino,
                     global.prefoload, global.foload})
        EXPECT_EQ(v, -1);
    EXPECT_EQ(global.current_floor, "none");
    EXPECT_EQ(global.map_current_room, "none");
}

TEST_F(StateCarga, RunningAgainReplacesListsAndMapsWithOneFreshCopy) {
    game::carga();
    global.list_varaz = {"a", "b"};
    global.list_human = {"c"};
    global.dungeon_map["3_4"] = 1;
    global.cofre[10] = 1;
    game::carga();
    EXPECT_TRUE(global.list_varaz.empty());
    EXPECT_TRUE(global.list_human.empty());
    EXPECT_TRUE(global.dungeon_map.empty());
    EXPECT_EQ(global.cofre.size(), 620);
    EXPECT_EQ(global.cofre[10], 0);
}

TEST_F(StateCarga, ForgetsTheVisitedDungeonRooms) {
    global.dungeon_map["old"] = 1;
    game::carga();
    EXPECT_TRUE(global.dungeon_map.empty());
}

TEST_F(StateCarga, LeavesAnExplicitlySeededRunAlone) {
    game::carga();
    const auto a = rt().random().next();
    rt().random().seed(rt().config().seed);
    game::carga();
    EXPECT_EQ(rt().random().next(), a);
}

TEST_F(StateCarga, OnTheConsoleTheSettingsFileIsNotRead) {
    game::pretend_system_for_tests(game::OsKind::XboxOne, game::DeviceKind::Console);
    write_number_lines("config/config", {"0", "0"});
    game::carga();
    EXPECT_EQ(global.musica, 1);
    EXPECT_EQ(global.FX, 1);
}

}  // namespace
