// The settings file config/config as the start-up reads it: any bytes, then the globals it
// fills must stay inside the ranges the game relies on.
#include "state/settings.hpp"

#include <cstdlib>

#include "engine/data/files.hpp"
#include "fuzz_support.hpp"
#include "state/global.hpp"

namespace {
bool within(double v, double low, double high) { return v >= low && v <= high; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& rt = fuzz_support::runtime();
    game::global = game::Global{};
    if (!rt.files().write_file(game::kSettingsFile, fuzz_support::as_text(data, size))) return 0;
    game::cargar_ajustes();
    const auto& g = game::global;
    if (!within(g.bgvolume, 0, 1) || !within(g.fxvolume, 0, 1) || !within(g.gpad_config, 0, 3) ||
        !within(g.gps_size_config, 1, 3) || !within(g.lang, 0, 2))
        std::abort();
    return 0;
}
