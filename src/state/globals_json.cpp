// The game-state globals by name for the replay tool's dumps: numbers and texts as they are,
// tables and lists as arrays, maps as objects, so two runs compare member by member.
#include <nlohmann/json.hpp>

#include "state/globals_json.hpp"
#include "state/global.hpp"

namespace game {
namespace {

template <class T>
nlohmann::json cells(const Table<T>& table) {
    return nlohmann::json(table.cells());
}

void startup_globals(nlohmann::json& j) {
    const auto& g = global;
// clang-format off
#define PUT(name) j[#name] = g.name
    PUT(ok); PUT(frozenMode); PUT(currentSuit);
    PUT(trueFont0); PUT(trueFont1); PUT(trueFont2); PUT(trueFont4);
    PUT(myJP_font0); PUT(myJP_font1); PUT(myJP_font2); PUT(myJP_font4);
    PUT(st_lang_x); PUT(st_lang_total); PUT(lang); PUT(st_lang);
    PUT(bgvolume); PUT(fxvolume); PUT(_wasd); PUT(gpad_config); PUT(max_gpd_config);
    PUT(alter_view); PUT(smooth_enabled); PUT(mobile_connection); PUT(gps_size_config);
    PUT(qcontrol);
    PUT(bt_gamepad); PUT(bt_gamepad_name); PUT(jgamepad); PUT(mobile_control); PUT(dhandler);
    PUT(keyjoy); PUT(keyjoyR);
    PUT(active_user); PUT(spr_gamerpicture); PUT(playing_index);
    PUT(display_name); PUT(social_user_name); PUT(guid_str); PUT(latest_rich); PUT(previous_rich);
    PUT(updateStatusX); PUT(updateStatusPaused);
    PUT(cloud_sync_id); PUT(cloud_save_id); PUT(saveid_buff);
    PUT(bt_option_done); PUT(menu_started_xb);
    PUT(bgXtitle); PUT(mos_version); PUT(scrn_numSB);
    PUT(list_varaz); PUT(list_human); PUT(dungeon_map); PUT(dungeon_map_data);
    PUT(current_floor); PUT(map_current_room); PUT(monsterTree);
    PUT(prefoload); PUT(foload); PUT(suites_tree);
    PUT(frozen_list); PUT(_music); PUT(conSurface); PUT(intentSurf);
    PUT(enablepain); PUT(modopain); PUT(text_sys); PUT(text_items); PUT(muerto);
    PUT(steam_achs); PUT(android_achs);
#undef PUT
    // clang-format on
    j["steam_ach"] = cells(g.steam_ach);
    j["android_ach"] = cells(g.android_ach);
}

void new_game_globals(nlohmann::json& j) {
    const auto& g = global;
// clang-format off
#define PUT(name) j[#name] = g.name
    PUT(memoria); PUT(savedroom); PUT(savedX); PUT(savedY); PUT(checkpoint);
    PUT(X); PUT(Y); PUT(chara_dir); PUT(usando_portal); PUT(mx); PUT(my);
    PUT(maxHP); PUT(HP); PUT(maxMP); PUT(MP); PUT(maxPR); PUT(maxPA); PUT(monedas);
    PUT(brazalete); PUT(oniricos); PUT(cambios); PUT(extra); PUT(compras); PUT(parches);
    PUT(lastSuit); PUT(hacer); PUT(lugar); PUT(mapa_objetivo); PUT(tiempo_jugado);
    PUT(nmuertes); PUT(monsterdeaths); PUT(musica); PUT(FX);
    PUT(tiempo_restante); PUT(rportal_); PUT(portaldestino);
    PUT(cofres); PUT(puzzles); PUT(mus_monsters); PUT(mus_razas); PUT(mazmorras);
    PUT(cerraduras); PUT(enterrados); PUT(puzzleRocas); PUT(portales); PUT(paginas_libro);
    PUT(zonas_t); PUT(n_objetos); PUT(trajesDadad);
#undef PUT
    // clang-format on
    // clang-format off
#define PUT_TABLE(name) j[#name] = cells(g.name)
    PUT_TABLE(ataque_s); PUT_TABLE(cofre); PUT_TABLE(puzzle); PUT_TABLE(mus_monster);
    PUT_TABLE(mus_monster_intentos); PUT_TABLE(mus_raza); PUT_TABLE(llaves);
    PUT_TABLE(cerradura); PUT_TABLE(enterrado); PUT_TABLE(puzzleRoca); PUT_TABLE(portal);
    PUT_TABLE(pagina_libro); PUT_TABLE(descubierta); PUT_TABLE(objeto); PUT_TABLE(trajeDadad);
#undef PUT_TABLE
    // clang-format on
}

}  // namespace

nlohmann::json globals_json() {
    nlohmann::json j = nlohmann::json::object();
    startup_globals(j);
    new_game_globals(j);
    return j;
}

}  // namespace game
