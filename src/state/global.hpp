// The whole game state, reached as `game::global` (global.HP, global.cofre[n]), as the game's
// code has always named it. Start-up values are set by INIC, new-game values by carga(); the
// tables are sized there. Numbers are doubles, as the game's arithmetic expects (gains, halves,
// timers); texts are strings.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace game {

// A progress table with bounds-checked access: an index outside the table reads 0 and a write
// there changes nothing (it lands in a scratch cell); both log the fault once per table.
template <class T>
class Table {
public:
    Table() = default;
    explicit Table(const char* name) : name_(name) {}
    void assign(std::size_t size, T value) { cells_.assign(size, value); }
    int size() const { return int(cells_.size()); }
    bool in_range(double i) const { return i >= 0 && i < double(cells_.size()); }
    T& operator[](double i) {
        if (in_range(i)) return cells_[std::size_t(i)];
        fault(i);
        scratch_ = T{};
        return scratch_;
    }
    T operator[](double i) const {
        if (in_range(i)) return cells_[std::size_t(i)];
        fault(i);
        return T{};
    }
    const std::vector<T>& cells() const { return cells_; }
    std::vector<T>& cells() { return cells_; }

private:
    void fault(double i) const {
        if (logged_) return;
        logged_ = true;
        std::fprintf(stderr, "game state: index %g outside %s (size %zu)\n", i, name_,
                     cells_.size());
    }
    const char* name_ = "table";
    std::vector<T> cells_;
    T scratch_{};
    mutable bool logged_ = false;
};

struct Global {
    // --- start-up globals (INIC) --------------------------------------------------------
    double ok = 0, frozenMode = 0, currentSuit = 0;
    double trueFont0 = 0, trueFont1 = 1, trueFont2 = 2, trueFont4 = 3;
    double myJP_font0 = -1, myJP_font1 = -1, myJP_font2 = -1, myJP_font4 = -1;
    std::vector<std::string> st_lang_x{"es", "en", "jp"};
    double st_lang_total = 2;
    double lang = 1;
    std::string st_lang = "en";
    double bgvolume = 0.85, fxvolume = 0.85;
    double _wasd = 0;
    double gpad_config = 0, max_gpd_config = 4;
    double alter_view = 0, smooth_enabled = 0;
    double mobile_connection = 1;
    double gps_size_config = 3;
    double qcontrol = 0;
    double bt_gamepad = -2;
    std::string bt_gamepad_name = "_none_";
    double jgamepad = 1;
    double mobile_control = 0, dhandler = -1;
    std::map<std::string, double> keyjoy;        // action -> button
    std::map<std::string, std::string> keyjoyR;  // button (as text) -> action
    double active_user = -1;
    double spr_gamerpicture = -1, playing_index = -1;
    std::string display_name, social_user_name, guid_str, latest_rich, previous_rich;
    double updateStatusX = 0, updateStatusPaused = 0;
    double cloud_sync_id = -1, cloud_save_id = -1, saveid_buff = -1;
    double bt_option_done = 0, menu_started_xb = 0;
    double bgXtitle = 0;
    std::string mos_version = "1.6.14";
    double scrn_numSB = 0;
    std::vector<std::string> list_varaz, list_human;
    std::map<std::string, double> dungeon_map;       // visited cells
    std::map<std::string, double> dungeon_map_data;  // the constant layout
    std::string current_floor = "none", map_current_room = "none";
    std::map<std::string, double> monsterTree;       // kill memory
    double prefoload = -1, foload = -1;
    std::map<std::string, double> suites_tree;       // "c<suit>_<pose>" -> sprite
    // Loader and language texts.
    double frozen_list = -1;
    double _music = -1;
    double conSurface = 1, intentSurf = 0;
    double enablepain = 0, modopain = 0;
    std::map<std::string, std::string> text_sys, text_items;
    double muerto = 0;

    // --- game state (carga) ---------------------------------------------------------------
    double memoria = 0;
    double savedroom = -1, savedX = -1, savedY = -1;
    double checkpoint = 0;
    double X = -1, Y = -1;
    double chara_dir = 270;
    double usando_portal = 0;
    double mx = -1, my = -1;
    double maxHP = 15, HP = 15;
    double maxMP = 0, MP = 0;
    double maxPR = 3, maxPA = 3;
    double monedas = 1200;
    Table<double> ataque_s{"ataque_s"};
    double brazalete = 0, oniricos = 0, cambios = -1, extra = -1, compras = 0, parches = 0;
    double lastSuit = 0;
    double hacer = 0;
    double lugar = -1;
    double mapa_objetivo = -1;
    double tiempo_jugado = 0;
    double nmuertes = 0, monsterdeaths = 0;
    double musica = 1, FX = 1;
    double tiempo_restante = -1, rportal_ = -1, portaldestino = -1;

    double cofres = 620, puzzles = 298, mus_monsters = 28, mus_razas = 10, mazmorras = 12,
           cerraduras = 55, enterrados = 45, puzzleRocas = 18, portales = 7, paginas_libro = 11,
           zonas_t = 14, n_objetos = 23, trajesDadad = 8;
    Table<double> cofre{"cofre"}, puzzle{"puzzle"}, mus_monster{"mus_monster"},
        mus_monster_intentos{"mus_monster_intentos"}, mus_raza{"mus_raza"}, llaves{"llaves"},
        cerradura{"cerradura"}, enterrado{"enterrado"}, puzzleRoca{"puzzleRoca"},
        portal{"portal"}, pagina_libro{"pagina_libro"}, descubierta{"descubierta"},
        objeto{"objeto"}, trajeDadad{"trajeDadad"};

    // --- achievements (init_achievements) ---------------------------------------------------
    double steam_achs = 52, android_achs = 52;
    Table<std::string> steam_ach{"steam_ach"}, android_ach{"android_ach"};

    // --- slot-header cache (carga_cabeceras), one cell per slot ----------------------------
    Table<double> cached_cabe{"cached_cabe"}, cached_cabe_mhp{"cached_cabe_mhp"},
        cached_cabe_hp{"cached_cabe_hp"}, cached_cabe_mmp{"cached_cabe_mmp"},
        cached_cabe_mp{"cached_cabe_mp"}, cached_cabe_oniricos{"cached_cabe_oniricos"},
        cached_cabe_brazalete{"cached_cabe_brazalete"}, cached_cabe_pain{"cached_cabe_pain"};
    Table<std::string> cached_cabe_lugar{"cached_cabe_lugar"},
        cached_cabe_tiempo{"cached_cabe_tiempo"}, cached_cabe_muertes{"cached_cabe_muertes"},
        cached_cabe_gameprogress{"cached_cabe_gameprogress"};

    // --- texts, fonts and sound (the texts task adds its globals here) ----------------------
    // --- start-up chain and rooms (the start-up task adds its globals here) -----------------
    double rooms = 41;  // size of the start-zone table, set by indexar_rooms
    // --- dungeon maps and suits (the maps-and-suits task adds its globals here) -------------
};

extern Global global;

}  // namespace game
