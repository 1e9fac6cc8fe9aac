/*
 * Keeps a count, an expected count and the latest names for each kind of miss in one process-wide
 * object, built on the first call of misses(). Callers add to it through note, and unexpected
 * turns the differences between counted and expected into text.
 */
#include "engine/core/misses.hpp"

#include <algorithm>

namespace engine {

const char* miss_name(Miss kind) {
    switch (kind) {
        case Miss::Sprite:
            return "sprite";
        case Miss::Kind:
            return "kind";
        case Miss::Text:
            return "text";
        case Miss::Dialogue:
            return "dialogue";
        case Miss::Fault:
            return "fault";
    }
    return "?";
}

Misses& misses() {
    static Misses tally;
    return tally;
}

void Misses::note(Miss kind, std::string_view name) {
    Tally& t = tally(kind);
    ++t.count;
    // A name already kept moves to the end, which keeps the list ordered by latest miss. With a,
    // b, c, d, e, f kept, noting b gives a, c, d, e, f, b, and noting g then drops a.
    if (auto it = std::find(t.names.begin(), t.names.end(), name); it != t.names.end())
        t.names.erase(it);
    else if (t.names.size() == kNamesKept)
        t.names.erase(t.names.begin());
    t.names.emplace_back(name);
}

int Misses::total() const {
    int n = 0;
    for (const Tally& t : tallies_) n += t.count;
    return n;
}

void Misses::reset() { tallies_ = {}; }

std::string Misses::unexpected() const {
    std::string out;
    for (std::size_t k = 0; k < kMissKinds; ++k) {
        const Tally& t = tallies_[k];
        if (t.count == t.expected) continue;
        if (!out.empty()) out += '\n';
        out += std::to_string(t.count) + " " + miss_name(Miss(k)) + " miss(es), " +
               std::to_string(t.expected) + " expected";
        for (std::size_t i = 0; i < t.names.size(); ++i)
            out += (i == 0 ? ": \"" : ", \"") + t.names[i] + "\"";
    }
    return out;
}

}  // namespace engine
