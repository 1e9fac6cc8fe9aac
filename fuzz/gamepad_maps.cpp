// The gamepad map files: the input up to its first line break is gamepad/map0 and the rest
// gamepad/map1, read as the start-up reads them. The same bytes are also tried as the two maps'
// JSON text directly, so the check of a pair is reached without base64 in front of it.
#include "state/gamepad_maps.hpp"

#include <cstdlib>

#include "engine/data/files.hpp"
#include "engine/data/json.hpp"
#include "fuzz_support.hpp"
#include "state/global.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& rt = fuzz_support::runtime();
    const auto text = fuzz_support::as_text(data, size);
    const auto cut = text.find('\n');
    const auto first = text.substr(0, cut);
    const auto second = cut == text.npos ? std::string_view{} : text.substr(cut + 1);
    if (!rt.files().write_file(game::kGamepadMap0, first) ||
        !rt.files().write_file(game::kGamepadMap1, second))
        return 0;
    game::global = game::Global{};
    game::cargar_mapas_gamepad();
    const auto map0 = engine::parse_json(first), map1 = engine::parse_json(second);
    if (map0 && map1) {
        if (auto maps = game::mapas_validos(*map0, *map1); maps && maps->keyjoy.size() != 8)
            std::abort();
        (void)game::json_fixing(*map0);
    }
    return 0;
}
