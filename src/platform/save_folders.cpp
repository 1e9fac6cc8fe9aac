// Start-up folders of the save area and the screenshot counter.
#include "platform/save_folders.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/core/runtime.hpp"
#include "engine/data/files.hpp"
#include "state/global.hpp"
#include "state/number_files.hpp"
#include "state/system.hpp"

namespace game {

namespace {

// Why `dir` is no folder of the save area, for the one line that says so.
const char* why_not_a_folder(engine::EntryKind kind) {
    switch (kind) {
        case engine::EntryKind::Link:
            return "is a link, which the game does not follow";
        case engine::EntryKind::File:
            return "is a file, not a folder";
        case engine::EntryKind::Other:
            return "is not a folder";
        default:
            return "could not be created";
    }
}

}  // namespace

bool crear_carpetas() {
    auto& files = engine::rt().files();
    // An unusable area was reported when it was opened; each folder failing would repeat it.
    if (!files.usable()) return false;
    bool all = true;
    // The parent "saved" comes before its three slot folders, so it has been tried by the time
    // they are. A folder that fails only clears `all`; the loop goes on with the rest.
    for (const char* dir :
         {"saved", "config", "saved/slot1", "saved/slot2", "saved/slot3", "gamepad", "tarnosys"}) {
        if (on_console() && std::string_view(dir) == "gamepad") continue;
        if (!files.dir_exists(dir) && !files.make_dir(dir)) {
            // The entry is looked up after the failed attempt: a link or a file holding the name
            // gives its own reason, and a name with nothing behind it falls to "could not be
            // created".
            std::fprintf(stderr, "save area: the folder %s %s; nothing is saved in it\n", dir,
                         why_not_a_folder(files.entry(dir)));
            all = false;
        }
    }
    return all;
}

std::optional<double> numero_captura(std::string_view name) {
    constexpr std::string_view prefix = "TARNO_", suffix = ".png";
    if (!name.starts_with(prefix) || !name.ends_with(suffix)) return std::nullopt;
    // The prefix ends in "_" and the suffix starts with ".", so the two cannot overlap and the
    // length cannot wrap below zero. "TARNO_12.png" has 12 characters, 12 - 6 - 4 = 2, which
    // leaves "12".
    const auto digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Nine digits at most keep n and n + 1 exact in a double.
    if (digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return parse_number_text(digits);
}

void preparar_capturas() {
    if (on_console()) return;
    auto& files = engine::rt().files();
    if (files.usable() && !files.dir_exists("Screenshots") && !files.make_dir("Screenshots")) {
        std::fprintf(stderr, "save area: the folder Screenshots %s; screenshots are not saved\n",
                     why_not_a_folder(files.entry("Screenshots")));
    }
    // Gaps are not filled: pictures 0, 3 and 7 give 8, and an empty folder gives 0.
    double next = 0;
    for (const auto& name : files.list("Screenshots")) {
        if (auto n = numero_captura(name)) next = std::max(next, *n + 1);
    }
    global.scrn_numSB = next;
}

}  // namespace game
