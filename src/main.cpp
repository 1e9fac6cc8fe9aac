// Orvane Embers: opens the window and runs the game until the player quits.
#include <cstdio>
#include <string_view>

#include "engine/core/runtime.hpp"
#include "engine/data/paths.hpp"
#include "engine/platform/platform.hpp"
#include "startup/boot.hpp"

namespace {

constexpr const char* kUsage =
    "usage: orvane-embers [--help] [--version]\n"
    "Starts the game. Saves and settings live in $XDG_DATA_HOME/orvane-embers/\n"
    "(else ~/.local/share/orvane-embers/); Alt+Enter switches between window and full screen.\n";

// Without its data the game would open a black window that only says "press"; it says instead
// where it looked, before any window opens.
bool data_found(const engine::AppIdentity& identity) {
    if (!engine::game_data_root(identity).empty()) return true;
    std::fprintf(stderr,
                 "orvane-embers: the game's data (data/ and Lang/) was not found. Looked in:\n");
    for (const auto& place : engine::game_data_places(identity))
        std::fprintf(stderr, "  %s\n", place.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("Orvane Embers %s\n", ORVANE_VERSION);
            return 0;
        }
        std::fprintf(stderr, "orvane-embers: unknown argument '%s'\n%s", argv[i], kUsage);
        return 2;
    }
    engine::RuntimeConfig config;
    config.identity = game::runtime_identity();
    if (!data_found(config.identity)) return 1;
    config.headless = false;
    config.seed_from_clock = true;
    engine::Runtime rt(config);
    if (!rt.platform().open({})) return 1;
    const int first = game::boot(rt);
    if (first < 0) {
        std::fprintf(stderr, "the game has no first room\n");
        return 1;
    }
    rt.start(first);
    return rt.run();
}
