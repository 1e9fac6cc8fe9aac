// What the game asked for and did not get: a sprite, kind, text or dialogue line by a name that
// nothing has, and every handler that threw. The game goes on after each of these (it draws
// nothing, matches nothing, shows the key), so without a count a typo only shows as a quiet
// hole somewhere in a room; tests read the count and fail on a miss they did not declare.
//
// Choices:
// - One tally for the process, like the kind registry: kind names are looked up before and
//   between runtimes, and texts are read by code that may run without one. Runtime::misses()
//   reaches the same tally.
// - Every miss counts, repeats too (a sprite missing from a draw counts once a frame); the names
//   kept are the last few different ones, so a repeat does not push the others out.
// - Lookups run on the game thread; the tally takes no lock.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Miss { Sprite, Kind, Text, Dialogue, Fault };
inline constexpr std::size_t kMissKinds = std::size_t(Miss::Fault) + 1;

// "sprite", "kind", "text", "dialogue", "fault".
const char* miss_name(Miss kind);

class Misses {
  public:
    static constexpr std::size_t kNamesKept = 6;

    void note(Miss kind, std::string_view name);
    int count(Miss kind) const { return tally(kind).count; }
    int total() const;
    // The last different names missed, oldest first.
    const std::vector<std::string>& names(Miss kind) const { return tally(kind).names; }
    // Forgets every count, name and expectation.
    void reset();

    // Declares that exactly n misses of this kind are to be counted (the default is none).
    void expect(Miss kind, int n) { tally(kind).expected = n; }
    int expected(Miss kind) const { return tally(kind).expected; }
    // One line for each kind whose count is not the declared one, with the names missed; empty
    // when every count is as declared.
    std::string unexpected() const;

  private:
    struct Tally {
        int count = 0;
        int expected = 0;
        std::vector<std::string> names;
    };
    Tally& tally(Miss kind) { return tallies_[std::size_t(kind)]; }
    const Tally& tally(Miss kind) const { return tallies_[std::size_t(kind)]; }
    std::array<Tally, kMissKinds> tallies_;
};

Misses& misses();

}  // namespace engine
