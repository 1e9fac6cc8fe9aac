// Achievement tables and the grant call. Which store or service receives a grant is chosen per
// system: on the desktop the store kept on this computer; no phone service is linked into this
// build, so a phone's grant is dropped, as the game does when a service is signed out.
#include "platform/achievements.hpp"

#include <array>

#include "engine/data/base64.hpp"
#include "platform/achievement_store.hpp"
#include "state/global.hpp"
#include "state/system.hpp"

namespace game {
namespace {

// The phone service's id prefix registered for the game.
constexpr const char* kAndroidPrefix = "CgkIk5Hq9ewREAIQ";

constexpr std::array<const char*, kAchievementCount> kStoreNames{
    "ACH_BRACELET_0", "ACH_BRACELET_1", "ACH_BRACELET_2",  "ACH_BRACELET_3", "ACH_BRACELET_4",
    "ACH_BRACELET_5", "ACH_BRACELET_6", "ACH_HUMAN",       "ACH_VARAZ",      "ACH_ENFY",
    "ACH_CEJUY",      "ACH_UNGRA",      "ACH_DAYMIR",      "ACH_ONEIRIC",    "ACH_BOOK",
    "ACH_PEARLS",     "ACH_CANDY",      "ACH_TRADE",       "ACH_SOULS",      "ACH_HERO",
    "ACH_TRUFFLER",   "ACH_GUARDIAN",   "ACH_LOVE",        "ACH_AURAS_5",    "ACH_AURAS_15",
    "ACH_AURAS_24",   "ACH_AURAS_28",   "ACH_ORVANE_KING", "ACH_PINA",       "ACH_VIP",
    "ACH_ROSE",       "ACH_BLUE",       "ACH_ORBS",        "ACH_ROMPE",      "ACH_FINAL_REAL",
    "ACH_TRUFAS",     "ACH_POTION",     "ACH_FEATHERS",    "ACH_MUSEUM",     "ACH_MON1",
    "ACH_MON2",       "ACH_MON3",       "ACH_MON4",        "ACH_TRAP",       "ACH_SAVE",
    "ACH_LOSE",       "ACH_GLORY",      "ACH_FULL",        "ACH_TRAJE1",     "ACH_TRAJE2",
    "ACH_TRAJES",     "ACH_GULULUMU"};

// No phone game service is linked into this build.
bool phone_service_signed_in() { return false; }
void post_phone(const std::string& /*id*/) {}

}  // namespace

std::string android_ach_id(int n) {
    std::string tail = engine::base64_encode(std::string(1, char(n + 1)));
    while (!tail.empty() && tail.back() == '=') tail.pop_back();
    return kAndroidPrefix + tail;
}

void init_achievements() {
    if (store_running()) store_open();
    global.steam_achs = kAchievementCount;
    global.android_achs = kAchievementCount;
    global.steam_ach.assign(kAchievementCount, {});
    global.android_ach.assign(kAchievementCount, {});
    for (int n = 0; n < kAchievementCount; ++n) {
        global.steam_ach[n] = kStoreNames[std::size_t(n)];
        global.android_ach[n] = android_ach_id(n);
    }
}

void achieve(double n) {
    if (!(n >= 0 && n < kAchievementCount) || on_console()) return;
    if (on_phone_os()) {
        if (phone_service_signed_in() && global.android_ach.in_range(n))
            post_phone(global.android_ach[n]);
        return;
    }
    if (!store_running() || !store_stats_ready() || !global.steam_ach.in_range(n)) return;
    const std::string& name = global.steam_ach[n];
    if (!store_holds(name)) store_set(name);
}

}  // namespace game
