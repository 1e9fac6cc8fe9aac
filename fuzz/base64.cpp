// Base64: decoding any text never fails loudly, a decoded text encodes back to a text that
// decodes the same, and any bytes survive an encode and a decode.
#include "engine/data/base64.hpp"

#include <cstdlib>

#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz_support::as_text(data, size);
    if (engine::base64_decode(engine::base64_encode(text)) != std::string(text)) std::abort();
    if (const auto bytes = engine::base64_decode(text)) {
        if (engine::base64_decode(engine::base64_encode(*bytes)) != *bytes) std::abort();
    }
    return 0;
}
