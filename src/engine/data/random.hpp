// The game's one random generator. The numbers are computed here bit for bit (xoshiro256**
// seeded through splitmix64, no std distributions), so a seed replays the same game on every
// platform, compiler and standard library.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>

namespace engine {

class Random {
  public:
    Random() { seed(0); }
    explicit Random(std::uint64_t s) { seed(s); }

    void seed(std::uint64_t s);
    std::uint64_t seed_value() const { return seed_; }

    // A value in [0, n), or in (n, 0] for negative n; 0 for n = 0.
    double real(double n);
    // A whole number in [0, n] inclusive, or [n, 0] for negative n.
    std::int64_t whole(std::int64_t n) { return range(0, n); }
    // A whole number between a and b inclusive, in either order.
    std::int64_t range(std::int64_t a, std::int64_t b);
    // An index in [0, count); 0 when count is 0.
    std::size_t index(std::size_t count);

    // One of the given values, each equally likely. Returned by value: the list's elements die
    // at the end of the caller's statement.
    template <class T>
    T choose(std::initializer_list<T> options) {
        return choose(std::span<const T>(options.begin(), options.size()));
    }
    // Throws std::out_of_range for an empty span: there is nothing to hand back.
    template <class T>
    const T& choose(std::span<const T> options) {
        if (options.empty()) throw std::out_of_range("Random::choose on an empty list");
        return options[index(options.size())];
    }

    // The raw 64-bit output, for callers that need bits rather than a range.
    std::uint64_t next();

    // A seed taken from the clock, for the start of a normal run (tests and replays seed
    // explicitly instead).
    static std::uint64_t clock_seed();

  private:
    std::uint64_t below(std::uint64_t bound);  // uniform in [0, bound), bound > 0

    std::uint64_t seed_ = 0;
    std::uint64_t state_[4] = {};
};

}  // namespace engine
