// The save area's folders that the start-up makes sure of, and the screenshot folder with its
// running number.
#pragma once

#include <optional>
#include <string_view>

namespace game {

// Creates "saved", its "slot1".."slot3", "config", "gamepad" (not on the console) and
// "tarnosys" when they are missing; false when one could not be made. Each such folder is one
// line on stderr saying why (a link is never followed); an area that is unusable as a whole
// was reported when it was opened and is not reported again here.
bool crear_carpetas();

// Makes sure "Screenshots" exists (not on the console) and sets `global.scrn_numSB` past the
// highest "TARNO_<n>.png" already there. Pictures the player kept are never deleted.
void preparar_capturas();

// The n of a name "TARNO_<n>.png"; nullopt for any other name.
std::optional<double> numero_captura(std::string_view name);

}  // namespace game
