// A slot's "dm" as the loader pairs it with its record: any text, and what comes back holds
// numbers only, never the pairing tag.
#include <cstdlib>

#include "fuzz_support.hpp"
#include "platform/saved_games.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz_support::as_text(data, size);
    for (const std::string tag : {"", "0123456789abcdef0123456789abcdef01234567"}) {
        if (auto rooms = game::mapa_dm(text, tag); rooms && rooms->count("data_sha1")) std::abort();
    }
    return 0;
}
