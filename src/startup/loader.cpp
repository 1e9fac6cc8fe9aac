// LOADER, between the maker's logo and the title: silence, a fresh game state, the three slot
// headers for the load screen, and whether glory mode is unlocked on this machine.
#include <cstdio>
#include <exception>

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

namespace {

bool glory_unlocked() {
    if (on_console()) return false;
    const auto kind = engine::rt().files().entry(glory_marker_path());
    if (kind != engine::EntryKind::None && kind != engine::EntryKind::File) {
        std::fprintf(stderr, "glory mode: %s is %s, not the marker file; glory mode stays locked\n",
                     glory_marker_path().string().c_str(),
                     kind == engine::EntryKind::Folder ? "a folder"
                     : kind == engine::EntryKind::Link ? "a link"
                                                       : "something else");
    }
    return kind == engine::EntryKind::File;
}

}  // namespace

void LOADER::on_create() {
    global.frozen_list = -1;
    rt().audio().stop_all();
    global._music = -1;
    // Whatever throws here (a failed allocation under a memory limit), the title must come.
    try {
        carga();
        carga_cabeceras();
        global.enablepain = glory_unlocked() ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "start-up: the fresh game state failed (%s); going on\n", e.what());
    }
    // (Mouse double clicks are never turned into right clicks by our engine: nothing to switch.)
    global.conSurface = 1;
    global.intentSurf = 0;
    rt().goto_next_room();
}

}  // namespace game
