// The two routines that give the globals their values: inic_globals() once per program start
// (the start-up chain's first room), carga() at every new game and before each migrated slot.
// The values themselves are the lines of state/globals_list.hpp.
#pragma once

#include <string_view>

namespace game {

// The start-up globals: control, fonts, language (from the system language), settings
// defaults, input, console and store, title, collections, teleport floors, the version and the
// default gamepad maps. Every map and list is replaced, so running the chain again leaves one
// copy of each. Call it before crear_carpetas / preparar_capturas / cargar_mapas_gamepad.
void inic_globals();

// Gives the start-up global `name` its start value again, computed from the state as it stands
// (the language code once the settings file has changed the language). False, and nothing
// changes, when the list has no start-up global of that name.
bool give_start_value(std::string_view name);

// The new-game values: hero, gems, spell slots, the settings file re-read (not on the
// console), the progress tables at their sizes, talker lists and visited rooms emptied, a new
// random seed when the run is seeded from the clock, story values and the suits. Start-up,
// settings and input globals, the kill memory, glory mode and the control flags are kept.
void carga();

// The pad size for a phone or tablet display of the given height in inches.
double gps_size_for_display(double height_inches);

}  // namespace game
