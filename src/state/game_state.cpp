// Start-up and new-game values of the game state.
#include "state/game_state.hpp"

#include "state/dungeon_map.hpp"

#include "engine/core/runtime.hpp"
#include "engine/data/paths.hpp"
#include "engine/data/random.hpp"
#include "state/global.hpp"
#include "state/gamepad_maps.hpp"
#include "state/settings.hpp"
#include "state/system.hpp"

namespace game {
namespace {

// Phones without a chosen pad are driven by the touch pad.
bool touch_mode() { return on_phone_os() && global.bt_gamepad < -0.5; }

// Values read before anything in the game sets them; defined here so no reader sees garbage.
void set_unset_readers() {
    global.tiempo_restante = -1;
    global.rportal_ = -1;
    global.portaldestino = -1;
    global.prefoload = -1;
    global.foload = -1;
    global.current_floor = "none";
    global.map_current_room = "none";
}

void inic_control_and_fonts() {
    global.ok = 0;
    global.frozenMode = 0;
    global.currentSuit = 0;
    global.trueFont0 = 0;
    global.trueFont1 = 1;
    global.trueFont2 = 2;
    global.trueFont4 = 3;
    global.myJP_font0 = global.myJP_font1 = global.myJP_font2 = global.myJP_font4 = -1;
}

void inic_language() {
    global.st_lang_x = {"es", "en", "jp"};
    global.st_lang_total = 2;
    const auto sys = engine::system_language();
    const bool spanish = sys == "es" || sys == "ca" || sys == "eu";
    global.lang = idioma_o_ingles(spanish ? 0 : 1);
    global.st_lang = global.st_lang_x[std::size_t(global.lang)];
}

void inic_settings() {
    const bool touch = touch_mode();
    global.bgvolume = global.fxvolume = touch ? 1 : 0.85;
    global._wasd = 0;
    global.gpad_config = 0;
    global.max_gpd_config = 4;
    global.alter_view = 0;
    global.smooth_enabled = 0;
    global.mobile_connection = 1;
    // No display metrics reach us on phones yet; an unknown size keeps the desktop's pad size.
    global.gps_size_config = 3;
    if (on_phone_os() || device_type() == DeviceKind::Phone || device_type() == DeviceKind::Tablet)
        global.gps_size_config = gps_size_for_display(0);
    global.qcontrol = 0;
}

void inic_input() {
    global.bt_gamepad = -2;
    global.bt_gamepad_name = "_none_";
    global.jgamepad = touch_mode() ? 0 : 1;
    global.mobile_control = 0;
    global.dhandler = -1;
    auto maps = mapas_gamepad_por_defecto();
    global.keyjoy = std::move(maps.keyjoy);
    global.keyjoyR = std::move(maps.keyjoyR);
}

void inic_console_and_store() {
    global.active_user = -1;
    global.spr_gamerpicture = global.playing_index = -1;
    global.display_name = global.social_user_name = global.guid_str = "";
    global.latest_rich = global.previous_rich = "";
    global.updateStatusX = global.updateStatusPaused = 0;
    global.cloud_sync_id = global.cloud_save_id = global.saveid_buff = -1;
    global.bt_option_done = global.menu_started_xb = 0;
}

void inic_title_and_collections() {
    global.bgXtitle = 0;
    global.mos_version = "1.6.14";
    global.scrn_numSB = 0;
    global.list_varaz = {};
    global.list_human = {};
    global.dungeon_map = {};
    global.monsterTree = {};
}

template <class T>
void size_table(double& size_global, double size, Table<T>& table, T value) {
    size_global = size;
    table.assign(std::size_t(size), value);
}

void carga_hero() {
    auto& g = global;
    g.memoria = 0;
    g.savedroom = g.savedX = g.savedY = -1;
    g.checkpoint = 0;
    g.X = g.Y = -1;
    g.chara_dir = 270;
    g.usando_portal = 0;
    g.maxHP = g.HP = 15;
    g.maxMP = g.MP = 0;
    g.maxPR = g.maxPA = 3;
    g.monedas = 1200;
    g.ataque_s.assign(2, -1);
    g.brazalete = g.oniricos = 0;
    g.cambios = g.extra = -1;
    g.compras = 0;
}

void carga_tables() {
    auto& g = global;
    size_table(g.cofres, 620, g.cofre, 0.0);
    size_table(g.puzzles, 298, g.puzzle, 0.0);
    size_table(g.mus_monsters, 28, g.mus_monster, 0.0);
    g.mus_monster_intentos.assign(28, 0.0);
    size_table(g.mus_razas, 10, g.mus_raza, 0.0);
    g.mus_raza[4] = 1;
    size_table(g.mazmorras, 12, g.llaves, 0.0);
    size_table(g.cerraduras, 55, g.cerradura, 0.0);
    size_table(g.enterrados, 45, g.enterrado, 0.0);
    size_table(g.puzzleRocas, 18, g.puzzleRoca, 0.0);
    size_table(g.portales, 7, g.portal, 0.0);
    size_table(g.paginas_libro, 11, g.pagina_libro, 0.0);
    size_table(g.zonas_t, 14, g.descubierta, 0.0);
    size_table(g.n_objetos, 23, g.objeto, -1.0);
    g.list_varaz = {};
    g.list_human = {};
    dungeon_map_create();
}

void carga_story() {
    auto& g = global;
    g.parches = 0;
    g.currentSuit = g.lastSuit = 0;
    g.hacer = 0;
    g.lugar = -1;
    g.mapa_objetivo = -1;
    g.tiempo_jugado = 0;
    g.nmuertes = g.monsterdeaths = 0;
    set_unset_readers();
    size_table(g.trajesDadad, 8, g.trajeDadad, 0.0);
    g.trajeDadad[0] = 1;
}

}  // namespace

double gps_size_for_display(double height_inches) {
    if (height_inches > 5) return 2;
    if (height_inches > 3) return 1;
    return 3;
}

void inic_globals() {
    inic_control_and_fonts();
    inic_language();
    inic_settings();
    inic_input();
    inic_console_and_store();
    inic_title_and_collections();
    set_unset_readers();
}

void carga() {
    carga_hero();
    // Before the settings are read, so music and effects from the file are what stays.
    global.musica = 1;
    global.FX = 1;
    if (!on_console()) cargar_ajustes();
    carga_tables();
    global.mx = global.my = -1;
    // Replays and tests seed the run themselves and must see the same numbers every time.
    auto& runtime = engine::rt();
    if (runtime.config().seed_from_clock) runtime.random().seed(engine::Random::clock_seed());
    carga_story();
}

}  // namespace game
