// The achievements kept on this computer. A file that cannot be read as the store's counts as
// holding nothing, so a damaged file never stops a grant; it is renamed aside rather than
// overwritten, so whatever it held can still be looked at.
#include "platform/achievement_store.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/core/runtime.hpp"
#include "engine/data/files.hpp"
#include "engine/data/json.hpp"
#include "state/gamepad_maps.hpp"
#include "state/system.hpp"

namespace game {
namespace {

constexpr const char* kMember = "achievements";

struct Contents {
    std::vector<std::string> held;
    // A regular file stands there whose text is not the store's.
    bool damaged = false;
};

Contents read_store() {
    auto* rt = engine::Runtime::current();
    if (!rt) return {};
    const engine::ReadResult r = rt->files().read(kAchievementsFile, engine::kSmallFileCap);
    if (r.bytes) {
        if (auto held = leer_logros(*r.bytes)) return {std::move(*held), false};
        return {{}, true};
    }
    // An oversized file is a damaged one; a folder or a pipe in its place is left alone, and the
    // write that follows fails and is logged.
    return {{}, r.error == engine::ReadError::TooLarge};
}

}  // namespace

std::optional<std::vector<std::string>> leer_logros(std::string_view text) {
    const auto map = engine::parse_json(text);
    if (!map || !map->is_object()) return std::nullopt;
    const auto it = map->find(kMember);
    if (it == map->end() || !it->is_array()) return std::nullopt;
    std::vector<std::string> held;
    for (const auto& entry : *it) {
        if (!entry.is_string()) return std::nullopt;
        const auto& name = entry.get_ref<const std::string&>();
        if (std::find(held.begin(), held.end(), name) == held.end()) held.push_back(name);
    }
    return held;
}

std::string texto_logros(const std::vector<std::string>& held) {
    nlohmann::json map = nlohmann::json::object();
    map[kMember] = held;
    return json_fixing(map) + "\n";
}

bool store_running() { return !on_console() && !on_phone_os(); }
bool store_logged_on() { return false; }
bool store_stats_ready() { return engine::Runtime::current() != nullptr; }

const char* store_label_key() { return store_running() ? "steam_not_logged" : "steam_not_init"; }

std::vector<std::string> store_held() { return read_store().held; }

bool store_holds(std::string_view name) {
    const auto held = store_held();
    return std::find(held.begin(), held.end(), name) != held.end();
}

bool store_set(std::string_view name) {
    auto* rt = engine::Runtime::current();
    if (!rt) return false;
    Contents now = read_store();
    if (std::find(now.held.begin(), now.held.end(), name) != now.held.end()) return true;
    auto& files = rt->files();
    // Writing over a damaged file that could not be set aside would lose it for good.
    if (now.damaged && !files.rename(kAchievementsFile, kAchievementsDamaged)) {
        std::fprintf(stderr,
                     "achievements: the damaged %s could not be kept as %s; %s is not kept\n",
                     kAchievementsFile, kAchievementsDamaged, std::string(name).c_str());
        return false;
    }
    now.held.emplace_back(name);
    if (files.write_file(kAchievementsFile, texto_logros(now.held))) return true;
    std::fprintf(stderr, "achievements: %s could not be written; %s is not kept\n",
                 kAchievementsFile, std::string(name).c_str());
    return false;
}

void store_open() {
    if (read_store().damaged)
        std::fprintf(stderr,
                     "achievements: %s is damaged; it counts as empty and is kept as %s at the "
                     "next grant\n",
                     kAchievementsFile, kAchievementsDamaged);
}

}  // namespace game
