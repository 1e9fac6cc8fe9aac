// The store client the desktop game reports its achievements to: one kept on this computer, in
// the save area's "config/achievements". It is always running with its statistics ready, and no
// user is ever logged on to it. The file is the store: every question reads it and every grant
// rewrites it whole (atomically, through the save area), so nothing is held between calls and a
// restart finds exactly what was granted before.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr const char* kAchievementsFile = "config/achievements";
// Where a damaged file is kept, once, before the next grant replaces it.
inline constexpr const char* kAchievementsDamaged = "config/achievements.bad";

// The file's text: a JSON object whose "achievements" member lists the held store names
// ("ACH_BRACELET_1" ...) in the order they were granted. Other members are ignored. Nothing
// (a damaged file) when the text is not such an object or an entry is not a text; a repeated
// name is kept once.
std::optional<std::vector<std::string>> leer_logros(std::string_view text);
// The text for `held`, as json_fixing writes every JSON file of the game, with a final newline.
std::string texto_logros(const std::vector<std::string>& held);

// The store's state as the title and the pause screens show it.
bool store_running();      // on the desktop, not on phones or the console
bool store_logged_on();    // never: this store has no user
bool store_stats_ready();  // once the game's save area is open
// The system text key of the line the title and the pause show for the store: kept on this
// computer while it runs with nobody logged on, not available where it does not run.
const char* store_label_key();

// What the file holds now; a missing or damaged file holds nothing.
std::vector<std::string> store_held();
bool store_holds(std::string_view name);
// Adds `name` to the file (nothing when it is held already). A damaged file is first renamed to
// kAchievementsDamaged. False, with a line in the log, when the file cannot be written.
bool store_set(std::string_view name);
// Logs once when the file at start-up is damaged, so a player who finds it emptied knows why.
void store_open();

}  // namespace game
