// Start-up and new-game values of the game state: the globals list gives them, and carga does its
// own work between the list's sections.
#include "state/game_state.hpp"

#include <string_view>

#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "state/dungeon_map.hpp"
#include "state/global.hpp"
#include "state/globals_game.hpp"
#include "state/settings.hpp"
#include "state/system.hpp"

namespace game {
namespace {

void give_new_game_values(globals::Section section) {
    globals::give<GlobalsList>(global, RunningSystem{}, globals::When::NEW_GAME, section);
}

}  // namespace

double gps_size_for_display(double height_inches) {
    if (height_inches > 5) return 2;
    if (height_inches > 3) return 1;
    return 3;
}

void inic_globals() { globals::give<GlobalsList>(global, RunningSystem{}, globals::When::START); }

bool give_start_value(std::string_view name) {
    return globals::give_named<GlobalsList>(global, RunningSystem{}, globals::When::START, name);
}

void carga() {
    using globals::Section;
    give_new_game_values(Section::Hero);
    // After musica and FX are given, so music and effects from the file are what stays.
    if (!on_console()) cargar_ajustes();
    give_new_game_values(Section::Tables);
    dungeon_map_create();
    give_new_game_values(Section::Position);
    // Replays and tests seed the run themselves and must see the same numbers every time.
    auto& runtime = engine::rt();
    if (runtime.config().seed_from_clock) runtime.random().seed(engine::Random::clock_seed());
    give_new_game_values(Section::Story);
}

}  // namespace game
