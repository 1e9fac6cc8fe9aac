// The game's 52 achievements: the desktop store's names and the phone service's ids, filled
// at start-up, and the grant call game code makes when the player earns one. This build has no
// store client or phone service, so a grant goes nowhere; it is still safe from any caller.
#pragma once

#include <string>

namespace game {

inline constexpr int kAchievementCount = 52;

// Fills `global.steam_ach` / `global.android_ach` and their counts.
void init_achievements();
// The phone id of achievement n: the game's prefix and the base64 of the byte n + 1 without "=".
std::string android_ach_id(int n);
// Grants achievement n where a service is reachable: on the desktop the store kept on this
// computer (platform/achievement_store.hpp); nothing on the console, on a phone without its
// service, or for a number outside 0..51.
void achieve(double n);

}  // namespace game
