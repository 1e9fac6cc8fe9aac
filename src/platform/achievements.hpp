// The game's 52 achievements: the desktop store's names and the phone service's ids, filled
// at start-up, and the grant call game code makes when the player earns one; and the console's
// statistics events and presence text. This build has no store client, phone service or console
// service, so a grant or an event goes nowhere; each is still safe from any caller.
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

// Console statistics events by kind (12 place change, 2 progress and status, ...), with the
// kind's four values (callers pass 0 for those a kind does not use). Sent only on the console
// with a signed-in user, to the service a console build sets here; nothing anywhere else.
using ConsoleStatService = void (*)(int kind, double a, double b, double c, double d);
inline ConsoleStatService console_stat_service = nullptr;
void xbox_send_stat(int kind, double a = 0, double b = 0, double c = 0, double d = 0);
// The signed-in user's presence text, on the console only and only when it differs from the
// last one set (global.latest_rich); an empty text is remembered but not shown.
void xbox_set_string(const std::string& text);

}  // namespace game
