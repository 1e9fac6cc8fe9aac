// The game's names, and its start before the first frame: its art, its sounds and every room of
// the catalogue with its level data; the first room is RINIT, where the start-up chain begins.
#include "startup/boot.hpp"

#include <cstdio>

#include "assets/art/art.hpp"
#include "assets/sound/sound_list.hpp"
#include "engine/data/paths.hpp"
#include "rooms/level_data.hpp"
#include "rooms/level_rooms.hpp"
#include "rooms/room_catalogue.hpp"

namespace game {

engine::AppIdentity runtime_identity() {
    engine::AppIdentity id;
    id.title = "Orvane Embers";
    id.app_id = "io.github.orvane_embers.OrvaneEmbers";
    id.save_folder = "orvane-embers";
    id.data_folder = "orvane-embers";
    return id;
}

int boot(engine::Runtime& rt) {
    const auto root = engine::game_data_root(rt.config().identity);
    if (!art::load_art(rt.sprites(), rt.backgrounds(), root))
        std::fprintf(stderr, "the game's art could not be loaded from %s\n", root.c_str());
    if (!load_sounds(rt.audio(), root))
        std::fprintf(stderr, "the game's sounds could not be loaded from %s\n", root.c_str());
    const int first = install_rooms(rt);
    install_level_rooms(rt, levels::level_data(), root / "data" / "rooms");
    return first;
}

}  // namespace game
