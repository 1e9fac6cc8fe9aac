// JSON text: whatever parses must write out as text that parses back to the same value, and
// reading a number from it never throws.
#include "engine/data/json.hpp"

#include <cstdlib>

#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto value = engine::parse_json(fuzz_support::as_text(data, size));
    if (!value) return 0;
    const std::string text = engine::dump_json(*value);
    const auto again = engine::parse_json(text);
    if (!again || engine::dump_json(*again) != text) std::abort();
    (void)engine::json_number(*value);
    (void)engine::json_number(*value, "n");
    if (value->is_object())
        for (const auto& [key, v] : value->items()) (void)engine::json_number(*value, key);
    return 0;
}
