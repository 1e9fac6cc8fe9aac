// LOADER, between the maker's logo and the title: silence, a fresh game state, the three slot
// headers for the load screen, and whether glory mode is unlocked on this machine.
#include "engine/audio/audio.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/files.hpp"
#include "frame/aviso.hpp"
#include "platform/slot_headers.hpp"
#include "startup/startup.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/system.hpp"

namespace game {

ENGINE_REGISTER(LOADER);

void LOADER::on_create() {
    global.frozen_list = -1;
    rt().audio().stop_all();
    global._music = -1;
    carga();
    carga_cabeceras();
    // (Mouse double clicks are never turned into right clicks by our engine: nothing to switch.)
    global.conSurface = 1;
    global.intentSurf = 0;
    global.enablepain = !on_console() && rt().files().exists(glory_marker_path()) ? 1 : 0;
    rt().goto_next_room();
}

}  // namespace game
