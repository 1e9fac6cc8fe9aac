// The saved-game record as partida_c reads it: any text, and a refused record must leave the
// game state exactly as it was.
#include "platform/saved_record.hpp"

#include <cstdlib>

#include "fuzz_support.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/globals_json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)fuzz_support::runtime();
    static const bool ready = [] {
        game::carga();
        return true;
    }();
    (void)ready;
    const auto before = game::globals_json();
    double room = -7;
    if (game::partida_c(fuzz_support::as_text(data, size), room) == 0) {
        if (room != -7 || game::globals_json() != before) std::abort();
    } else {
        game::carga();
    }
    return 0;
}
