// Number lines: the decimal text of a number and the base64 lines holding it, read the way the
// settings file and the slot headers read them; a number that reads back must write back alike.
#include "state/number_files.hpp"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz_support::as_text(data, size);
    if (auto n = game::parse_number_text(text); n && std::isfinite(*n)) {
        const auto again = game::parse_number_text(game::number_text(*n));
        if (!again || *again != *n) std::abort();
    }
    game::TextFileIn file = game::TextFileIn::from_text(text, SIZE_MAX);
    for (int turn = 0; !file.eof(); ++turn) {
        switch (turn % 3) {
            case 0:
                (void)game::fil_load(file);
                break;
            case 1:
                (void)game::fil_loadt(file);
                break;
            default:
                (void)game::fil_loadt_noc(file);
        }
    }
    return 0;
}
