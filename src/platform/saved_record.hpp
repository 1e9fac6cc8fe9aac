// The saved-game record: the whole progress state as one flat key-value JSON object with an
// integrity code, built by partida_g and read back by partida_c. No file is touched here; the
// slot files are platform/saved_games.hpp's.
//
// The integrity code is a check against damage (a truncated copy, a flipped byte, a hand edit
// that forgot the code), not a secret: its two constants are in the source for anyone to read.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "state/gamepad_maps.hpp"  // json_fixing
#include "state/start_zones.hpp"

namespace game {

// The start-zone table (state/start_zones.hpp): room name to index (a room not in the table
// gives 0, "EntradaColina") and index to room name ("" outside 0..40). Both set `global.rooms`
// to 41.
int indexar_rooms(std::string_view room);
std::string indexar_rooms(int index);

// A value's share of the integrity total: a number its own value, a text the sum of its digits
// ("a3f9" counts 12); the older rule counts a text's digits read as one number ("a3f9" 39).
double cuota_integridad(const nlohmann::json& value);
double cuota_integridad_legacy(const nlohmann::json& value);
// SHA-1 (40 lower-case hex digits) of the fixed prefix, the total rounded to a whole number
// (halves away from zero) in plain decimal, and the fixed suffix.
std::string codigo_integridad(double total);

// Adds or replaces the key and returns the value's share of the total.
double vek_map_save(nlohmann::json& map, const std::string& key, nlohmann::json value);
// The value under the key (0 when missing), its share added to `total`.
nlohmann::json vek_map_load(const nlohmann::json& map, const std::string& key, double& total);
nlohmann::json vek_map_load_legacy(const nlohmann::json& map, const std::string& key,
                                   double& total);
// The value as text ("" when missing): a text as it is, a number in its shortest exact form.
std::string vek_map_load_string(const nlohmann::json& map, const std::string& key);

// The record of the live game state and the room running now. `slot` does not enter it.
std::string partida_g(double slot);

// An older version's record rewritten from the live game state: the rows of the older form
// (no suit rows) put back into `older`, whose other keys stay, "startzone" the given index as it
// is, and a fresh "reliacode" over those rows, so partida_c accepts the text.
std::string partida_g_antigua(nlohmann::json older, double startzone);

// Reads a record into a copy of the game state and, only when its code verifies, commits the
// copy and sets `room_carga` to the room number the record's "startzone" names; returns 1.
// Otherwise returns 0 and neither the game state nor `room_carga` changes. A record is rejected
// like a bad code when it is not an object, has a count that is negative, fractional, not a
// number or larger than its table, a list over 256 entries, a "startzone" that is not a whole
// number 0..40, or a non-number where a number belongs.
int partida_c(std::string_view text, double& room_carga);
// Whether partida_c would accept the text; nothing changes.
bool partida_valida(std::string_view text);

}  // namespace game
