// Gathers every family's routines into one table, built once on first use.
#include "assets/art/routines.hpp"

namespace art {

namespace {
RoutineTable build() {
    RoutineTable t;
    add_witch_routines(t);
    add_fixture_routines(t);
    add_prop_routines(t);
    add_effect_routines(t);
    add_hud_routines(t);
    add_map_routines(t);
    add_screen_routines(t);
    add_ground_routines(t);
    add_sky_routines(t);
    return t;
}
}  // namespace

Routine find_routine(std::string_view kind) {
    static const RoutineTable table = build();
    auto it = table.find(kind);
    return it == table.end() ? nullptr : it->second;
}

}  // namespace art
