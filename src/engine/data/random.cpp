// xoshiro256** (Blackman and Vigna): small, fast and well tested. Ranges use rejection so no
// value is favoured, and reals take the top 53 bits so every double is exact.
#include "engine/data/random.hpp"

#include <atomic>
#include <chrono>
#include <cmath>
#include <utility>

namespace engine {

namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::seed(std::uint64_t s) {
    seed_ = s;
    std::uint64_t x = s;
    for (auto& word : state_) word = splitmix64(x);
}

std::uint64_t Random::next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

std::uint64_t Random::below(std::uint64_t bound) {
    // Reject the top sliver of outputs that would make low values more likely.
    const std::uint64_t limit = -bound % bound;  // 2^64 mod bound
    for (;;) {
        const std::uint64_t r = next();
        if (r >= limit) return r % bound;
    }
}

double Random::real(double n) {
    const double unit = double(next() >> 11) * 0x1.0p-53;
    const double r = unit * n;
    // Rounding could in principle land on n itself; the interval is open at that end.
    return (r == n && n != 0.0) ? std::nextafter(n, 0.0) : r;
}

std::int64_t Random::range(std::int64_t a, std::int64_t b) {
    if (a > b) std::swap(a, b);
    const std::uint64_t span = std::uint64_t(b) - std::uint64_t(a);
    const std::uint64_t offset = span == UINT64_MAX ? next() : below(span + 1);
    return std::int64_t(std::uint64_t(a) + offset);
}

std::size_t Random::index(std::size_t count) { return count == 0 ? 0 : std::size_t(below(count)); }

std::uint64_t Random::clock_seed() {
    // The counter keeps two calls within one clock tick apart.
    static std::atomic<std::uint64_t> calls{0};
    std::uint64_t x = calls.fetch_add(1) * 0xD1B54A32D192ED03ull;
    x ^= std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    x ^= std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) << 1;
    return splitmix64(x);
}

}  // namespace engine
