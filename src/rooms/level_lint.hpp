// The level data's lint: what the reader reports, every pad with its destination in its room,
// the counts of what the world holds, the ways between regions, and the notes (exits with no way
// back, and the oddities the world keeps on purpose). `orvane-lint` prints it; a test holds the
// shipped data to it.
#pragma once

#include <string>
#include <vector>

#include "rooms/level_data.hpp"

namespace game::levels {

struct Count {
    std::string what;
    int expected = 0;
    int found = 0;
};

struct LintReport {
    std::vector<Problem> failures;
    std::vector<Problem> notes;
    std::vector<Count> counts;
    bool clean() const { return failures.empty(); }
};

// Checks `data` as read; with `whole_world` the counts and the ways between regions are held to
// the whole game's (a fixture of a few rooms is checked without them).
LintReport lint(const LevelData& data, bool whole_world = true);

}  // namespace game::levels
