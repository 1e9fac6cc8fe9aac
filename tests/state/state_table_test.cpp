// The bounds-checked progress tables: an index outside the table reads 0, a write there changes
// nothing, and neither crashes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "state/global.hpp"

namespace {

using game::Table;

// Reads and writes tables through double indexes, then looks at the raw cells to see what was
// changed. Whole numbers, fractions, NaN and infinity go through the same operator[], on plain and
// const tables. The last test does this on a table of game::Global, sized by hand first.
TEST(StateTable, OutOfRangeIndexChangesNothing) {
    Table<double> t("t");
    t.assign(5, 7);
    const double outside[] = {-1,
                              5,
                              5.5,
                              1e9,
                              -0.5,
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()};
    for (double i : outside) {
        t[i] = 42;
        EXPECT_EQ(t[i], 0) << i;
        EXPECT_EQ(std::as_const(t)[i], 0) << i;
    }
    EXPECT_EQ(t.cells(), (std::vector<double>(5, 7)));
}

TEST(StateTable, FractionalIndexUsesItsWholePart) {
    Table<double> t("t");
    t.assign(3, 0);
    // 1.9 lands in cell 1; likewise 2.99 means cell 2, the last of three, while 3 is already
    // outside.
    t[1.9] = 4;
    EXPECT_EQ(t[1], 4);
    EXPECT_TRUE(t.in_range(2.99));
    EXPECT_FALSE(t.in_range(3));
}

TEST(StateTable, TextTablesReadEmptyOutside) {
    Table<std::string> t("names");
    t.assign(2, "x");
    t[2] = "lost";
    EXPECT_EQ(t[2], "");
    EXPECT_EQ(t.cells(), (std::vector<std::string>{"x", "x"}));
}

TEST(StateTable, GlobalTablesAreCheckedToo) {
    game::Global g;
    g.cofre.assign(std::size_t(g.cofres), 0);
    // cofres is the number of cells, so as an index it is one past the end. A sum of 0 shows that
    // neither write landed.
    g.cofre[g.cofres] = 1;
    g.cofre[-3] = 1;
    double sum = 0;
    for (double v : g.cofre.cells()) sum += v;
    EXPECT_EQ(sum, 0);
}

}  // namespace
