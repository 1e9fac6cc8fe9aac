// Every global of the game state, once: its name, its type, its value and when it gets it. The
// struct `Global` (state/global.hpp), the values a fresh state declares, the start-up values of
// inic_globals(), the new-game values of carga(), the replay dump globals_json() and the state
// tests are all derived from this list, so adding a global is adding its line here.
//
// The list is an X-macro, chosen over a table of member-pointer descriptors because the struct's
// fields themselves come from it: a maintainer reads and edits plain lines, and each user
// expands them with its own meaning of the five line kinds. state/globals_fields.hpp makes them
// fields; state/globals_walk.hpp makes them descriptors (name, moment, value as a lambda) that
// the resets and the dump walk as ordinary code.
//
//   SECTION(NAME)                 the stretch of carga that gives the lines below: carga gives
//                                 Hero, then reads the settings file, gives Tables, empties the
//                                 visited rooms, gives Position, reseeds, gives Story; so a
//                                 NEW_GAME or BOTH line belongs in one of those four
//   V(WHEN, TYPE, NAME, VALUE)    a global and its value
//   T(WHEN, TYPE, NAME, SIZE, CELL)
//                                 a table of SIZE cells of TYPE; cell i's value is CELL
//   S(WHEN, TYPE, NAME, SIZE_NAME, SIZE, CELL)
//                                 the same with its size global SIZE_NAME, set to SIZE first
//   O(SHOWN, TYPE, NAME)          a global that its own routine fills (texts, suit sprites,
//                                 achievements, slot headers...); no value; SHOWN says whether
//                                 the dump shows it
//
// WHEN is START (inic_globals), NEW_GAME (carga), BOTH, or OWN: set by its own routine, the
// value being only what it holds until that routine runs. Lines are given in list order, so a
// value may read a global given above it through `g` (g.maxHP). A value that depends on the
// system asks `c` (RunningSystem when the game starts, PlainDesktop for a fresh state, see
// state/globals_game.hpp). Tables get their cells only from a new game; a fresh state has
// their size globals and no cells.
#pragma once

// clang-format off
#define ORVANE_GLOBALS(SECTION, V, T, S, O)                                                        \
    SECTION(StartUp)                                                                               \
    /* Control and freeze */                                                                       \
    V(START,    double,      ok,                 0)                                                \
    V(START,    double,      frozenMode,         0)                                                \
    /* Fonts: the built-in ones, and the file font's sizes once loaded */                          \
    V(START,    double,      trueFont0,          0)                                                \
    V(START,    double,      trueFont1,          1)                                                \
    V(START,    double,      trueFont2,          2)                                                \
    V(START,    double,      trueFont4,          3)                                                \
    V(START,    double,      myJP_font0,         -1)                                               \
    V(START,    double,      myJP_font1,         -1)                                               \
    V(START,    double,      myJP_font2,         -1)                                               \
    V(START,    double,      myJP_font4,         -1)                                               \
    V(OWN,      double,      myJP_font_tried,    0)  /* the file was looked for */                 \
    /* Language: the title cycles languages 0 and 1 only */                                        \
    V(START,    TextList,    st_lang_x,          {"es", "en", "jp"})                               \
    V(START,    double,      st_lang_total,      2)                                                \
    V(START,    double,      lang,               c.idioma_o_ingles(c.spanish_system() ? 0 : 1))    \
    V(START,    std::string, st_lang,            g.st_lang_x[std::size_t(g.lang)])                 \
    /* Settings, until the settings file is read */                                                \
    V(START,    double,      bgvolume,           c.touch_mode(g) ? 1 : 0.85)                       \
    V(START,    double,      fxvolume,           g.bgvolume)                                       \
    V(START,    double,      _wasd,              0)                                                \
    V(START,    double,      gpad_config,        0)                                                \
    V(START,    double,      max_gpd_config,     4)                                                \
    V(START,    double,      alter_view,         0)                                                \
    V(START,    double,      smooth_enabled,     0)                                                \
    V(START,    double,      mobile_connection,  1)                                                \
    V(START,    double,      gps_size_config,                                                      \
                             c.handheld() ? gps_size_for_display(c.display_inches()) : 3)          \
    V(START,    double,      qcontrol,           0)                                                \
    /* Input: the pad not asked yet. Touch mode reads the pad, so the volumes above see the one */ \
    /* of the run before, jgamepad the fresh one */                                                \
    V(START,    double,      bt_gamepad,         -2)                                               \
    V(START,    std::string, bt_gamepad_name,    "_none_")                                         \
    V(START,    double,      jgamepad,           c.touch_mode(g) ? 0 : 1)                          \
    V(START,    double,      mobile_control,     0)                                                \
    V(START,    double,      dhandler,           -1)                                               \
    V(START,    double,      gpad_put,           0)                                                \
    V(START,    NumberMap,   keyjoy,             c.default_pad_maps().keyjoy)                      \
    V(START,    TextMap,     keyjoyR,            c.default_pad_maps().keyjoyR)                     \
    /* Console and store */                                                                        \
    V(START,    double,      active_user,        -1)                                               \
    V(START,    double,      spr_gamerpicture,   -1)                                               \
    V(START,    double,      playing_index,      -1)                                               \
    V(START,    std::string, display_name,       "")                                               \
    V(START,    std::string, social_user_name,   "")                                               \
    V(START,    std::string, guid_str,           "")                                               \
    V(START,    std::string, latest_rich,        "")                                               \
    V(START,    std::string, previous_rich,      "")                                               \
    V(START,    double,      updateStatusX,      0)                                                \
    V(START,    double,      updateStatusPaused, 0)                                                \
    V(START,    double,      cloud_sync_id,      -1)                                               \
    V(START,    double,      cloud_save_id,      -1)                                               \
    V(START,    double,      saveid_buff,        -1)                                               \
    V(START,    double,      bt_option_done,     0)                                                \
    V(START,    double,      menu_started_xb,    0)                                                \
    /* Title screen; the screenshots' running number is counted from the folder afterwards */      \
    V(START,    double,      bgXtitle,           0)                                                \
    V(START,    std::string, mos_version,        "1.6.14")                                         \
    V(START,    double,      scrn_numSB,         0)                                                \
    /* Visited dungeon rooms (a new game empties them with dungeon_map_create) and the kill */     \
    /* memory, which outlives new games */                                                         \
    V(START,    NumberMap,   dungeon_map,        {})                                               \
    V(START,    NumberMap,   monsterTree,        {})                                               \
                                                                                                   \
    SECTION(Hero)                                                                                  \
    V(NEW_GAME, double,      memoria,            0)                                                \
    V(NEW_GAME, double,      savedroom,          -1)                                               \
    V(NEW_GAME, double,      savedX,             -1)                                               \
    V(NEW_GAME, double,      savedY,             -1)                                               \
    V(NEW_GAME, double,      checkpoint,         0)                                                \
    V(NEW_GAME, double,      X,                  -1)                                               \
    V(NEW_GAME, double,      Y,                  -1)                                               \
    V(NEW_GAME, double,      chara_dir,          270)                                              \
    V(NEW_GAME, double,      usando_portal,      0)                                                \
    V(NEW_GAME, double,      maxHP,              15)                                               \
    V(NEW_GAME, double,      HP,                 g.maxHP)                                          \
    V(NEW_GAME, double,      maxMP,              0)                                                \
    V(NEW_GAME, double,      MP,                 g.maxMP)                                          \
    V(NEW_GAME, double,      maxPR,              3)                                                \
    V(NEW_GAME, double,      maxPA,              3)                                                \
    V(NEW_GAME, double,      monedas,            1200)                                             \
    T(NEW_GAME, double,      ataque_s,           2,                   -1)                          \
    V(NEW_GAME, double,      brazalete,          0)                                                \
    V(NEW_GAME, double,      oniricos,           0)                                                \
    V(NEW_GAME, double,      cambios,            -1)                                               \
    V(NEW_GAME, double,      extra,              -1)                                               \
    V(NEW_GAME, double,      compras,            0)                                                \
    /* Before the settings file is read, so its music and effects are what stays */               \
    V(NEW_GAME, double,      musica,             1)                                                \
    V(NEW_GAME, double,      FX,                 1)                                                \
                                                                                                   \
    SECTION(Tables)                                                                                \
    S(NEW_GAME, double,      cofre,              cofres,        620,  0)                           \
    S(NEW_GAME, double,      puzzle,             puzzles,       298,  0)                           \
    S(NEW_GAME, double,      mus_monster,        mus_monsters,  28,   0)                           \
    T(NEW_GAME, double,      mus_monster_intentos,              g.mus_monsters, 0)                 \
    S(NEW_GAME, double,      mus_raza,           mus_razas,     10,   i == 4 ? 1 : 0)              \
    S(NEW_GAME, double,      llaves,             mazmorras,     12,   0)                           \
    S(NEW_GAME, double,      cerradura,          cerraduras,    55,   0)                           \
    S(NEW_GAME, double,      enterrado,          enterrados,    45,   0)                           \
    S(NEW_GAME, double,      puzzleRoca,         puzzleRocas,   18,   0)                           \
    S(NEW_GAME, double,      portal,             portales,      7,    0)                           \
    S(NEW_GAME, double,      pagina_libro,       paginas_libro, 11,   0)                           \
    S(NEW_GAME, double,      descubierta,        zonas_t,       14,   0)                           \
    S(NEW_GAME, double,      objeto,             n_objetos,     23,   -1)                          \
    /* Talkers met */                                                                              \
    V(BOTH,     TextList,    list_varaz,         {})                                               \
    V(BOTH,     TextList,    list_human,         {})                                               \
                                                                                                   \
    SECTION(Position)                                                                              \
    V(NEW_GAME, double,      mx,                 -1)                                               \
    V(NEW_GAME, double,      my,                 -1)                                               \
                                                                                                   \
    SECTION(Story)                                                                                 \
    V(NEW_GAME, double,      parches,            0)                                                \
    V(BOTH,     double,      currentSuit,        0)                                                \
    V(NEW_GAME, double,      lastSuit,           0)                                                \
    V(NEW_GAME, double,      hacer,              0)                                                \
    V(NEW_GAME, double,      lugar,              -1)                                               \
    V(NEW_GAME, double,      mapa_objetivo,      -1)                                               \
    V(NEW_GAME, double,      tiempo_jugado,      0)                                                \
    V(NEW_GAME, double,      nmuertes,           0)                                                \
    V(NEW_GAME, double,      monsterdeaths,      0)                                                \
    /* Read before anything in the game sets them: given at both, so no reader sees garbage */    \
    V(BOTH,     double,      tiempo_restante,    -1)                                               \
    V(BOTH,     double,      rportal_,           -1)                                               \
    V(BOTH,     double,      portaldestino,      -1)                                               \
    V(BOTH,     double,      prefoload,          -1)                                               \
    V(BOTH,     double,      foload,             -1)                                               \
    V(BOTH,     std::string, current_floor,      "none")                                           \
    V(BOTH,     std::string, map_current_room,   "none")                                           \
    /* Suits owned: her own from the start */                                                      \
    S(NEW_GAME, double,      trajeDadad,         trajesDadad,   8,    i == 0 ? 1 : 0)              \
    /* The cat quest's two flags */                                                                \
    V(NEW_GAME, double,      gatover1,           0)                                                \
    V(NEW_GAME, double,      gatover2,           0)                                                \
                                                                                                   \
    SECTION(Own)                                                                                   \
    /* The loader's: no frozen list, no track, the darkness overlay's surface choice, glory */     \
    /* mode unlocked; the load screen and the glory question set modopain */                       \
    V(OWN,      double,      frozen_list,        -1)                                               \
    V(OWN,      double,      _music,             -1)                                               \
    V(OWN,      double,      conSurface,         1)                                                \
    /* The place banner stands at the top of the screen in touch mode, over the spell slots */     \
    V(OWN,      double,      ctX_showing_intro,  0)                                                \
    O(DUMPED,   double,      intentSurf)                                                           \
    O(DUMPED,   double,      enablepain)                                                           \
    O(DUMPED,   double,      modopain)                                                             \
    /* The player's death flag */                                                                  \
    O(DUMPED,   double,      muerto)                                                               \
    /* dungeon_map_init, init_trajes, the texts loader */                                          \
    O(DUMPED,   NumberMap,   dungeon_map_data)                                                     \
    O(DUMPED,   NumberMap,   suites_tree)                                                          \
    O(DUMPED,   TextMap,     text_sys)                                                             \
    O(DUMPED,   TextMap,     text_items)                                                           \
    /* init_achievements, which sizes the tables and their size globals */                         \
    O(DUMPED,   double,                  steam_achs)                                               \
    O(DUMPED,   double,                  android_achs)                                             \
    O(DUMPED,   Table<std::string>,      steam_ach)                                                \
    O(DUMPED,   Table<std::string>,      android_ach)                                              \
    /* Left out of the dump: the start-zone count is the room catalogue's constant */            \
    /* (indexar_rooms), the slot-header cache mirrors the slot files (carga_cabeceras) */          \
    O(UNDUMPED, double,                  rooms)                                                    \
    O(UNDUMPED, Table<double>,           cached_cabe)                                              \
    O(UNDUMPED, Table<double>,           cached_cabe_mhp)                                          \
    O(UNDUMPED, Table<double>,           cached_cabe_hp)                                           \
    O(UNDUMPED, Table<double>,           cached_cabe_mmp)                                          \
    O(UNDUMPED, Table<double>,           cached_cabe_mp)                                           \
    O(UNDUMPED, Table<double>,           cached_cabe_oniricos)                                     \
    O(UNDUMPED, Table<double>,           cached_cabe_brazalete)                                    \
    O(UNDUMPED, Table<double>,           cached_cabe_pain)                                         \
    O(UNDUMPED, Table<std::string>,      cached_cabe_lugar)                                        \
    O(UNDUMPED, Table<std::string>,      cached_cabe_tiempo)                                       \
    O(UNDUMPED, Table<std::string>,      cached_cabe_muertes)                                      \
    O(UNDUMPED, Table<std::string>,      cached_cabe_gameprogress)                                 \
    O(UNDUMPED, Table<double>,           cached_cabe_nosummary)                                    \
    /* The newest hole filler, an instance id that means nothing in another run */                 \
    O(UNDUMPED, double,                  lasthenchir)
// clang-format on
