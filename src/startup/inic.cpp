// INIC, the first room's object: everything the game sets once per program start, in the order
// the later steps rely on (globals before folders, folders before the files in them, settings
// before the texts of the language they choose), then on to the maker's logo.
#include <cstdio>
#include <exception>

#include "engine/audio/audio.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/files.hpp"
#include "engine/data/random.hpp"
#include "engine/gfx/canvas.hpp"
#include "platform/achievements.hpp"
#include "platform/legacy.hpp"
#include "platform/save_folders.hpp"
#include "player/suits.hpp"
#include "startup/startup.hpp"
#include "state/dungeon_map.hpp"
#include "state/game_state.hpp"
#include "state/gamepad_maps.hpp"
#include "state/global.hpp"
#include "state/settings.hpp"
#include "state/sound.hpp"
#include "state/system.hpp"
#include "state/texts.hpp"

namespace game {

ENGINE_REGISTER(INIC);

namespace {

void globals_and_machine() {
    inic_globals();
    auto& r = engine::rt();
    r.canvas().set_smoothing(false);
    r.audio().set_master_gain(on_phone_os() ? 0.95 : 0.8);
    // Tests and replays give the seed themselves; only a player's run takes the clock.
    if (r.config().seed_from_clock) r.random().seed(engine::Random::clock_seed());
}

void files_and_maps() {
    dungeon_map_init();
    dungeon_map_create();
    crear_carpetas();
    engine::rt().files().remove_stale_temporaries();
    if (!on_console()) migrar_antiguos();
    preparar_capturas();
    init_achievements();
    if (!on_console()) cargar_mapas_gamepad();
    init_trajes();
}

void settings_texts_fonts() {
    if (!on_console()) {
        aplicar_modo_ventana();
        cargar_ajustes();
        // The file may name another language; its code follows it.
        if (global.lang >= 0 && std::size_t(global.lang) < global.st_lang_x.size())
            give_start_value("st_lang");
    }
    apply_volumes();
    systext_load();
    itemtext_load();
    load_true_font();
}

// A step that throws (a failed allocation under a memory limit, say) is reported and skipped,
// so that the chain still reaches the logo with whatever the earlier steps set.
template <class Step>
void guarded(const char* what, Step step) {
    try {
        step();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "start-up: %s failed (%s); the game goes on without it\n", what,
                     e.what());
    }
}

}  // namespace

void INIC::on_create() {
    // The sound effects are loaded with the rest of the sounds before the first room.
    alarm[kHandOn] = kHandOnFrames;
    guarded("setting up the game state", globals_and_machine);
    guarded("reading the save area", files_and_maps);
    guarded("reading the settings and texts", settings_texts_fonts);
}

void INIC::on_alarm(int n) {
    if (n == kHandOn) rt().goto_next_room();
}

}  // namespace game
