// The achievements file as the store reads it: any bytes. A grant over them must leave a file
// that reads back holding what it held plus the new name, and a damaged file must be kept
// aside byte for byte.
#include <algorithm>
#include <cstdlib>

#include "engine/data/files.hpp"
#include "fuzz_support.hpp"
#include "platform/achievement_store.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& files = fuzz_support::runtime().files();
    const std::string_view bytes = fuzz_support::as_text(data, size);
    const auto held = game::leer_logros(bytes);
    if (held && game::leer_logros(game::texto_logros(*held)) != held) std::abort();

    files.remove(game::kAchievementsDamaged);
    if (!files.write_file(game::kAchievementsFile, bytes)) return 0;
    if (!game::store_set("ACH_FUZZ")) return 0;
    const auto after = game::leer_logros(files.read_file(game::kAchievementsFile).value_or(""));
    if (!after || std::find(after->begin(), after->end(), "ACH_FUZZ") == after->end()) std::abort();
    if (held) {
        for (const auto& name : *held)
            if (std::find(after->begin(), after->end(), name) == after->end()) std::abort();
    } else if (bytes.size() <= engine::kSmallFileCap &&
               files.read_file(game::kAchievementsDamaged) != std::string(bytes)) {
        std::abort();
    }
    return 0;
}
