// Files left by older versions in the top of the save area under SHA-1 names: their saved
// slots, settings file and two markers, moved once at start-up into the current layout.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The older name of a logical file: the 40 hex digits of its SHA-1.
std::string nombre_antiguo(std::string_view logical);

// An older file in the runtime's protected key-value format. That format is bound to the
// device and not documented, so no map ever comes back.
std::optional<nlohmann::json> cargar_mapa_protegido(std::string_view rel);

// Converts one older slot (the backup pair when `backup`) into its slot folder. The record
// cannot be read (see cargar_mapa_protegido), so this logs one line and stops: nothing is
// converted, nothing deleted, and the next start tries again. `room_carga` would receive the
// record's start zone.
void partida_c_legacy(int slot, bool backup, double& room_carga);

// Moves the older file `logical` to `target` when the target does not exist yet: copy to a
// temporary name, check the copy, rename it into place, then delete the old file. True when it
// moved; the old file stays whenever anything fails.
bool mover_antiguo(std::string_view logical, const std::string& target);

// Step 4 of the start-up (not on the console): the copies a crash cut short are removed, the
// older slots tried (their failure said once, not on every start), then the settings file and
// the window and glory markers moved.
void migrar_antiguos();

}  // namespace game
