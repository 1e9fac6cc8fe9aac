// Files left by older versions in the top of the save area under SHA-1 names: their saved
// slots, settings file and two markers, moved once at start-up into the current layout.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The older name of a logical file: the 40 hex digits of its SHA-1.
std::string nombre_antiguo(std::string_view logical);

// A reader of the runtime's protected key-value format: the map that an older file's bytes
// hold, or nothing when this device cannot read them.
using LectorProtegido = std::function<std::optional<nlohmann::json>(std::string_view bytes)>;
// Sets the reader the migration uses; an empty one puts back the default. The format is bound
// to the device that wrote it and not documented, so the default reads nothing.
void usar_lector_protegido(LectorProtegido lector);

// The map of an older file (a path in the save area) through the reader; nothing when the file
// is missing or the reader gives nothing.
std::optional<nlohmann::json> cargar_mapa_protegido(std::string_view rel);

// Converts one older slot (the backup pair when `backup`) into its slot folder: its record to
// "data" (or "data_backup"), its visited dungeon rooms to "dm" (an empty map when the older one
// cannot be read), and for the main pair its header to a ten-line "header". Only while none of
// those targets exists. The record is read into the game state as partida_c reads an older one
// and must pass its older code; it is then rewritten with a current code. Every file is written
// under a temporary name, read back, and renamed into place; only then are the older files
// deleted. Anything that fails logs one line and leaves the older files, so the next start
// tries again. `room_carga` receives the record's start zone, an index as it is stored.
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
