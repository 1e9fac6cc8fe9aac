// Replay scripts: any text either gives a readable error or events in frame order, every one of
// them at a frame from 1 on with a known key or a positive hurt.
#include "replay/script.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto events = replay::parse_script(fuzz_support::as_text(data, size), error);
    if (!events) {
        if (error.empty()) std::abort();
        return 0;
    }
    using Event = replay::ScriptEvent;
    const auto earlier = [](const Event& a, const Event& b) { return a.frame < b.frame; };
    if (!std::is_sorted(events->begin(), events->end(), earlier)) std::abort();
    for (const Event& e : *events) {
        if (e.frame < 1) std::abort();
        if (e.type == Event::Type::Hurt && !(e.amount > 0 && std::isfinite(e.amount))) std::abort();
        if (e.type != Event::Type::Hurt && e.key < 0) std::abort();
    }
    return 0;
}
