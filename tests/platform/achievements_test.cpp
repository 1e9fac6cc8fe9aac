// Achievement tables and the grant call: the store names and phone ids by number, and grants
// that are safe on every system and for any number.
#include "platform/achievements.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "state/global.hpp"
#include "state/system.hpp"

namespace {

using game::global;

// The tests fill the achievement tables with init_achievements and check sizes, sample names and
// the build-up of the phone ids, then call achieve with good and bad numbers on several pretended
// systems. Tables and system are global state, so the fixture resets them around each test.
class Achievements : public ::testing::Test {
  protected:
    Achievements() { global = game::Global{}; }
    ~Achievements() override {
        game::stop_pretending_system();
        global = game::Global{};
    }
};

TEST_F(Achievements, TablesHoldFiftyTwoEntriesByNumber) {
    game::init_achievements();
    EXPECT_EQ(global.steam_achs, 52);
    EXPECT_EQ(global.android_achs, 52);
    ASSERT_EQ(global.steam_ach.size(), 52);
    ASSERT_EQ(global.android_ach.size(), 52);
    const struct {
        int n;
        const char* name;
    } cases[] = {{0, "ACH_BRACELET_0"}, {22, "ACH_LOVE"},    {27, "ACH_ORVANE_KING"},
                 {37, "ACH_FEATHERS"},  {38, "ACH_MUSEUM"},  {29, "ACH_VIP"},
                 {50, "ACH_TRAJES"},    {51, "ACH_GULULUMU"}};
    for (const auto& c : cases) EXPECT_EQ(global.steam_ach[c.n], c.name) << c.n;
}

TEST_F(Achievements, PhoneIdsShareAPrefixAndEndInTheBase64OfNPlusOne) {
    game::init_achievements();
    const std::string prefix = global.android_ach[0].substr(0, 16);
    // The tail is one byte, n + 1, in base64 without padding. For n = 51 the byte is 52, or
    // 00110100: its first six bits make 13, N, and the other two, filled with zeros, make 0, A.
    for (const auto& [n, tail] : {std::pair{0, "AQ"}, {1, "Ag"}, {3, "BA"}, {51, "NA"}}) {
        EXPECT_EQ(global.android_ach[n], prefix + tail) << n;
    }
    // A prefix of 16 characters and a tail of 2 give 18.
    for (const auto& id : global.android_ach.cells()) EXPECT_EQ(id.size(), 18u);
}

TEST_F(Achievements, RunningInitAgainKeepsOneTable) {
    game::init_achievements();
    // A second run that appended would leave 104 entries.
    game::init_achievements();
    EXPECT_EQ(global.steam_ach.size(), 52);
}

TEST_F(Achievements, GrantIsSafeOnEverySystemAndForAnyNumber) {
    // 52 is the first number past the end. 1e12 and NaN don't fit an int, and converting them is
    // undefined in C++, so the range must be checked on the double.
    const double numbers[] = {0, 51, 52, -1, 1e12, std::numeric_limits<double>::quiet_NaN()};
    game::init_achievements();
    for (auto os : {game::OsKind::Linux, game::OsKind::Android, game::OsKind::XboxOne}) {
        game::pretend_system_for_tests(os, game::DeviceKind::Desktop);
        for (double n : numbers) game::achieve(n);
    }
    game::Global empty;
    global = empty;  // before init_achievements: the tables are empty
    for (double n : numbers) game::achieve(n);
    // A grant must not grow the empty table by looking up an entry.
    EXPECT_EQ(global.steam_ach.size(), 0);
}

}  // namespace
