// The game's random generator: reproducible from a seed (the pinned values come from an
// independent implementation, so a change that would break recorded replays shows here),
// inside its bounds, and spread evenly.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <span>
#include <vector>

#include "engine/data/random.hpp"

namespace {

using engine::Random;

// Draws raw outputs that the tests compare to show that a seed fixes the sequence. The other tests
// work through whole, range, real and choose, which advance the same generator, so the order and
// number of draws matter wherever exact values are pinned. Bounds and evenness are checked over
// many draws from fixed seeds, which makes every run repeat the same result.
std::vector<std::uint64_t> first(Random& r, int n) {
    std::vector<std::uint64_t> out;
    for (int i = 0; i < n; ++i) out.push_back(r.next());
    return out;
}

TEST(DataRandom, SameSeedGivesSameSequence) {
    Random a(77), b(77), c(78);
    const auto sa = first(a, 50);
    EXPECT_EQ(sa, first(b, 50));
    EXPECT_NE(sa, first(c, 50));
    // Seeding again must restart the sequence even after 50 draws.
    a.seed(77);
    EXPECT_EQ(first(a, 50), sa);
    EXPECT_EQ(a.seed_value(), 77u);
}

TEST(DataRandom, OutputIsPinnedAcrossPlatforms) {
    Random r(0);
    EXPECT_EQ(first(r, 3), (std::vector<std::uint64_t>{0x99ec5f36cb75f2b4, 0xbf6e1f784956452a,
                                                       0x1a5f849d4933e6e0}));
    r.seed(12345);
    EXPECT_EQ(r.next(), 0xbe6a36374160d49bu);

    r.seed(42);
    std::vector<std::int64_t> wholes;
    for (int i = 0; i < 8; ++i) wholes.push_back(r.whole(99));
    EXPECT_EQ(wholes, (std::vector<std::int64_t>{42, 2, 9, 93, 76, 84, 54, 7}));
    // These continue the stream after the eight whole draws, so they also pin how much of it whole
    // consumes.
    EXPECT_EQ(r.real(10), 7.613743810057634);
    EXPECT_EQ(r.real(10), 5.833493097373993);
}

TEST(DataRandom, WholeStaysInsideInclusiveBoundsAndReachesBothEnds) {
    Random r(1);
    for (std::int64_t n : {0, 1, 3, 10, -1, -4}) {
        // A negative argument mirrors the range: whole(-4) gives -4 to 0, so hi - lo + 1 expects 5
        // distinct values.
        const std::int64_t lo = std::min<std::int64_t>(0, n), hi = std::max<std::int64_t>(0, n);
        std::set<std::int64_t> seen;
        for (int i = 0; i < 2000; ++i) {
            const auto v = r.whole(n);
            ASSERT_GE(v, lo) << n;
            ASSERT_LE(v, hi) << n;
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), std::size_t(hi - lo + 1)) << n;
    }
}

TEST(DataRandom, RangeAcceptsEitherOrderAndExtremes) {
    Random r(2);
    for (int i = 0; i < 1000; ++i) {
        const auto v = r.range(5, -3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 5);
    }
    EXPECT_EQ(r.range(7, 7), 7);
    constexpr auto lo = std::numeric_limits<std::int64_t>::min();
    constexpr auto hi = std::numeric_limits<std::int64_t>::max();
    // The span holds 2^64 values, a count that wraps to 0 in 64 bits. Any result is in range, so
    // only returning matters.
    r.range(lo, hi);  // the full span must neither hang nor overflow
    // No upper check is needed, as no int64 exceeds hi.
    for (int i = 0; i < 100; ++i) ASSERT_GE(r.range(hi - 1, hi), hi - 1);
}

TEST(DataRandom, RealStaysInsideHalfOpenBounds) {
    Random r(3);
    for (double n : {1.0, 0.001, 360.0, -5.0}) {
        for (int i = 0; i < 5000; ++i) {
            const double v = r.real(n);
            // Zero can be drawn but n cannot, whichever side of zero n lies on: real(-5) stays
            // above -5 and may reach 0.
            if (n > 0) {
                ASSERT_GE(v, 0.0);
                ASSERT_LT(v, n);
            } else {
                ASSERT_LE(v, 0.0);
                ASSERT_GT(v, n);
            }
        }
    }
    EXPECT_EQ(r.real(0), 0.0);
}

TEST(DataRandom, DrawsAreRoughlyUniform) {
    Random r(4);
    constexpr int kBuckets = 10, kDraws = 100000;
    std::array<int, kBuckets> whole{}, real{};
    for (int i = 0; i < kDraws; ++i) {
        // whole includes its bound, hence kBuckets - 1; real excludes it, so truncating gives 0 to
        // 9 and the index stays inside the array.
        ++whole[r.whole(kBuckets - 1)];
        ++real[int(r.real(kBuckets))];
    }
    // Chi-square with 9 degrees of freedom: 27.9 is the 0.1% tail, so a sound generator
    // fails this about once in a thousand seeds, and this seed is fixed.
    auto chi_square = [](const std::array<int, kBuckets>& counts) {
        // 10000 per bucket; a bucket holding 10300 adds 300 * 300 / 10000 = 9 to the sum.
        const double expected = double(kDraws) / kBuckets;
        double sum = 0;
        for (int c : counts) sum += (c - expected) * (c - expected) / expected;
        return sum;
    };
    EXPECT_LT(chi_square(whole), 27.9);
    EXPECT_LT(chi_square(real), 27.9);
}

TEST(DataRandom, ChooseReturnsEveryOptionAndNothingElse) {
    Random r(5);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(r.choose({3, 5, 8}));
    EXPECT_EQ(seen, (std::set<int>{3, 5, 8}));

    const std::vector<std::string> names = {"a", "b"};
    const std::string& pick = r.choose(std::span<const std::string>(names));
    // Comparing addresses shows that choose refers to an element of the span rather than a copy,
    // so names must outlive pick.
    EXPECT_TRUE(&pick == &names[0] || &pick == &names[1]);
    EXPECT_THROW(r.choose(std::span<const int>()), std::out_of_range);
}

TEST(DataRandom, ClockSeedsDiffer) { EXPECT_NE(Random::clock_seed(), Random::clock_seed()); }

}  // namespace
