// A chest's set-up: it becomes chest n and shows open exactly when chest n was opened.
#include "items/chests.hpp"

#include <gtest/gtest.h>

#include "world/placed_fixture.hpp"

namespace {

using game::global;

class Chests : public testing_support::PlacedTest {};

TEST_F(Chests, AChestShowsOpenOnlyWhenItsOwnFlagIsSet) {
    struct Case {
        int n;
        int opened;  // chest set in global.cofre, -1 none
        double frame;
    };
    for (const Case& c :
         {Case{3, -1, 0}, Case{3, 3, 1}, Case{3, 4, 0}, Case{0, 0, 1}, Case{619, 619, 1}}) {
        game::carga();
        if (c.opened >= 0) global.cofre[c.opened] = 1;
        game::Cofre& chest = rt().create<game::Cofre>(0, 0);
        chest.image_index = 1 - c.frame;  // a stale frame must not survive
        game::check_cofre(chest, c.n);
        EXPECT_EQ(chest.mid, c.n);
        EXPECT_EQ(chest.image_index, c.frame) << "chest " << c.n << ", opened " << c.opened;
        EXPECT_EQ(chest.image_speed, 0);
    }
}

}  // namespace
