// Orvane Embers: opens the window and runs the game until the player quits.
#include <cstdio>

#include "engine/core/runtime.hpp"
#include "engine/platform/platform.hpp"
#include "startup/boot.hpp"

int main() {
    engine::RuntimeConfig config;
    config.identity = game::runtime_identity();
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
