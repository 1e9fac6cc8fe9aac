// Level files: whatever the text, reading reports each bad line with a line number inside the
// file, keeps only entries of known words with the arguments their patterns give, and the lint
// over what was read runs to its end.
#include <cstdlib>
#include <string>

#include "engine/data/files.hpp"
#include "fuzz_support.hpp"
#include "rooms/level_data.hpp"
#include "rooms/level_lint.hpp"
#include "rooms/level_words.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz_support::as_text(data, size);
    game::levels::LevelData d;
    game::levels::parse_region(text, "fuzz.txt", d);
    game::levels::parse_warps(text, "warps.txt", d);
    game::levels::parse_ways(text, "ways.txt", d);
    const int lines = int(engine::split_lines(text).size());
    for (const auto& p : d.problems)
        if (p.line < 1 || p.line > lines) std::abort();
    for (const auto& [number, room] : d.rooms)
        for (const auto& e : room.entries) {
            if (!game::levels::word_rule(e.word)) std::abort();
            if (e.rooms.size() != e.room_names.size()) std::abort();
            for (int r : e.rooms)
                if (r < 0) std::abort();
            if (!game::levels::check_indices(e).empty()) std::abort();
        }
    (void)game::levels::lint(d, true);
    return 0;
}
