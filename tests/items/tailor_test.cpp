// The tailor's mannequins: mannequin n wears suit n once she owns it; otherwise suits 1 and 3
// show frame 9 and the rest frame 8.
#include "items/tailor.hpp"

#include <gtest/gtest.h>

#include "world/placed_fixture.hpp"

namespace {

using game::global;

class Tailor : public testing_support::PlacedTest {};

TEST_F(Tailor, AMannequinShowsItsSuitOnlyOnceItIsOwned) {
    global.trajeDadad[3] = 1;
    global.trajeDadad[6] = 1;
    struct Case {
        int n;
        double frame;
    };
    for (const Case& c : {Case{0, 0},  // her own suit, owned from the start
                          Case{1, 9}, Case{2, 8}, Case{3, 3}, Case{4, 8}, Case{6, 6}, Case{7, 8}}) {
        game::Maniquies& m = rt().create<game::Maniquies>(0, 0);
        game::check_maniqui(m, c.n);
        EXPECT_EQ(m.id_maniqui, c.n);
        EXPECT_EQ(m.image_index, c.frame) << "suit " << c.n;
    }
    game::Maniquies& m = rt().create<game::Maniquies>(0, 0);
    global.trajeDadad[1] = 1;
    game::check_maniqui(m, 1);
    EXPECT_EQ(m.image_index, 1) << "suit 1 once owned shows itself";
}

}  // namespace
