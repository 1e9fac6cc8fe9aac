// One-line base64 JSON map files (the gamepad maps gamepad/map0 and gamepad/map1, and the
// files the migration writes) and the joystick's two action maps: action -> button in
// `global.keyjoy`, button (as decimal text) -> action in `global.keyjoyR`.
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace game {

inline constexpr const char* kGamepadMap0 = "gamepad/map0";
inline constexpr const char* kGamepadMap1 = "gamepad/map1";

// The map as JSON text, members separated by ", ". The older encoder wrote numbers with the
// system's decimal comma on Linux; commas outside texts that are not followed by a blank are
// turned back into points, so such numbers read back. Commas inside texts are left alone.
std::string json_fixing(const nlohmann::json& map);

// Writes the base64 of `text` as the file's only line (no line break), replacing the file.
bool vek_map_save_file(std::string_view text, const std::filesystem::path& rel);
// The JSON object of such a file; nullopt when it cannot be read, is not base64 or is not a
// JSON object. The text is taken up to the first zero byte or line break.
std::optional<nlohmann::json> vek_map_load_file(const std::filesystem::path& rel);

using MapaAcciones = std::map<std::string, double>;      // action -> button
using MapaBotones = std::map<std::string, std::string>;  // button text -> action

struct MapasGamepad {
    MapaAcciones keyjoy;
    MapaBotones keyjoyR;
};

// The eight actions and their default buttons.
MapasGamepad mapas_gamepad_por_defecto();
// A pair read from files is usable only when map0 names exactly the eight actions with distinct
// whole-number buttons (1 and up) and map1 is its exact mirror; nullopt otherwise.
std::optional<MapasGamepad> mapas_validos(const nlohmann::json& map0, const nlohmann::json& map1);

// The start-up's map files (not on the console): the older "jk_map0"/"jk_map1" in the runtime's
// protected format cannot be read here, so they are left where they are and reported; then a
// valid pair gamepad/map0 + gamepad/map1 replaces the defaults in the globals. A pair that is
// not valid gives way to the last valid pair kept beside it (gamepad/map0.last + map1.last),
// which is also put back in place; with neither the defaults stay. Any fall-back is one line on
// stderr; two missing files (never mapped) say nothing.
void cargar_mapas_gamepad();
// Writes the globals' maps as gamepad/map0 and gamepad/map1 (the mapping screen's exit): both
// under temporary names first, then the valid pair in place kept as the last pair, then the two
// renames, so that a kill at any moment leaves the old pair or the new one readable.
bool guardar_mapas_gamepad();

}  // namespace game
