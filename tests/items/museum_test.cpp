// The museum's stands: stand n shows frame n once its exhibit is recorded, else the empty frame
// 0; a boss stand reads the flag its boss sets, from a table that ends at boss 10.
#include "items/museum.hpp"

#include <gtest/gtest.h>

#include <array>

#include "world/placed_fixture.hpp"

namespace {

using game::global;

class Museum : public testing_support::PlacedTest {};

TEST_F(Museum, MonsterAndRaceStandsReadTheCellBeforeTheirNumber) {
    global.mus_monster[0] = 1;
    global.mus_monster[27] = 1;
    global.mus_raza[2] = 1;
    struct Case {
        void (*check)(engine::Instance&, int);
        int n;
        double frame;
    };
    for (const Case& c :
         {Case{game::check_museo_minimons, 1, 1}, Case{game::check_museo_minimons, 2, 0},
          Case{game::check_museo_minimons, 28, 28}, Case{game::check_museo_raza, 3, 3},
          Case{game::check_museo_raza, 4, 0},
          Case{game::check_museo_raza, 5, 5}}) {  // race 4 is known from the start
        engine::Instance& stand = rt().create<game::MuseoMons>(0, 0);
        stand.image_index = 7;
        c.check(stand, c.n);
        EXPECT_EQ(stand.image_index, c.frame) << "stand " << c.n;
    }
}

TEST_F(Museum, EachBossStandReadsItsOwnBossFlag) {
    constexpr std::array<int, 10> kFlag{15, 33, 42, 61, 73, 83, 92, 157, 249, 251};
    for (int n = 1; n <= 10; ++n) {
        game::carga();
        global.puzzle[kFlag[std::size_t(n - 1)]] = 1;
        for (int stand = 1; stand <= 10; ++stand) {
            engine::Instance& s = rt().create<game::MuseoBosses>(0, 0);
            game::check_museo_bosses(s, stand);
            EXPECT_EQ(s.image_index, stand == n ? n : 0) << "boss " << n << ", stand " << stand;
        }
    }
}

TEST_F(Museum, ABossStandPastTheTableShowsEmpty) {
    for (int flag : {15, 33, 42, 61, 73, 83, 92, 157, 249, 251, 252}) global.puzzle[flag] = 1;
    for (int n : {0, 11, -1}) {
        engine::Instance& s = rt().create<game::MuseoBosses>(0, 0);
        s.image_index = 3;
        game::check_museo_bosses(s, n);
        EXPECT_EQ(s.image_index, 0) << n;
    }
}

}  // namespace
