// The completion estimate and the place names that slot headers show, handed to the platform
// layer's header code at start-up (it sits below the places and the items).
#include "items/game_progress.hpp"

#include <algorithm>
#include <cmath>

#include "platform/slot_headers.hpp"
#include "state/global.hpp"
#include "world/places.hpp"

namespace game {

double get_gameprogress_session(double full) {
    const double story = 100.0 * (global.hacer - 2) / (40 + full);
    return std::clamp(std::floor(story), 0.0, 99.0);
}

namespace {

std::string place_name(double place) {
    LugarFields fields;
    get_lugar(fields, place);
    return fields.l_nombre;
}

[[maybe_unused]] const bool kSupplied = [] {
    progreso_partida = &get_gameprogress_session;
    nombre_lugar = &place_name;
    return true;
}();

}  // namespace
}  // namespace game
