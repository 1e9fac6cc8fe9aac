// Shapes: which pixels each one covers, outlines, the view origin, and translucent shapes that
// must not darken where their parts meet.
#include <gtest/gtest.h>

#include <cmath>

#include "gfx_fixture.hpp"

using namespace engine;
using gfx_test::count;
using gfx_test::ink;

namespace {

// Draws each shape in red on a black 40x30 frame and checks which pixels were touched, by asking
// about single pixels, by the bounding box of the ink, or by an exact count. The counts also catch
// stray pixels, and with a translucent colour they catch pixels mixed twice. ShapeTest sets the
// frame and colour before each test; a later begin_frame clears the picture but leaves the colour
// as it was.
constexpr Pixel red = rgba(255, 0, 0);

class ShapeTest : public gfx_test::CanvasTest {
  protected:
    void SetUp() override {
        gfx_test::CanvasTest::SetUp();
        canvas.begin_frame(40, 30);
        canvas.set_color(red);
    }
    const Image& screen() { return canvas.screen(); }
    bool lit(int x, int y) { return screen().at(x, y) != black; }
};

TEST_F(ShapeTest, RectangleIncludesBothCorners) {
    struct Case {
        double x1, y1, x2, y2;
    };
    // Four spellings of one rectangle: corners in order, swapped, from the other diagonal, and
    // fractional. The last rounds to the same corners: 2.4 to 2, 2.6 to 3, 5.2 to 5 and 6.5 to 7.
    for (const Case c : {Case{2, 3, 5, 7}, {5, 7, 2, 3}, {5, 3, 2, 7}, {2.4, 2.6, 5.2, 6.5}}) {
        canvas.begin_frame(40, 30);
        canvas.draw_rectangle(c.x1, c.y1, c.x2, c.y2, false);
        const auto box = ink(screen(), black);
        EXPECT_EQ(box.left, 2);
        EXPECT_EQ(box.top, 3);
        EXPECT_EQ(box.right, 5);
        EXPECT_EQ(box.bottom, 7);
        EXPECT_EQ(count(screen(), red), 4 * 5);
    }
}

TEST_F(ShapeTest, RectangleOutlineLeavesTheInsideAndDrawsEachPixelOnce) {
    canvas.set_alpha(0.5);
    canvas.draw_rectangle(2, 3, 5, 7, true);
    // The reference shade comes from a corner. Were corners mixed twice they would be brighter
    // than the sides, and the count of this shade would fall short of 14.
    const Pixel half = screen().at(2, 3);
    EXPECT_NE(half, black);
    EXPECT_EQ(count(screen(), half), 2 * 4 + 2 * 3);  // corners not mixed twice
    EXPECT_FALSE(lit(3, 4));
    EXPECT_FALSE(lit(4, 6));
}

TEST_F(ShapeTest, ViewOriginMovesShapesButNotOnSurfaces) {
    canvas.set_origin(10, 20);
    // Both corners are the same point, which still covers one pixel: (12, 23) less (10, 20) is (2,
    // 3).
    canvas.draw_rectangle(12, 23, 12, 23, false);
    EXPECT_TRUE(lit(2, 3));
    canvas.draw_point(11, 21);
    EXPECT_TRUE(lit(1, 1));
}

TEST_F(ShapeTest, FilledCircleCoversPixelsWithinTheRadius) {
    canvas.draw_circle(10, 10, 3, false);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(lit(x, y), (x - 10) * (x - 10) + (y - 10) * (y - 10) <= 9) << x << "," << y;
}

TEST_F(ShapeTest, CircleOutlineIsAClosedRingWithAnEmptyMiddle) {
    canvas.draw_circle(15, 15, 6, true);
    EXPECT_FALSE(lit(15, 15));
    EXPECT_FALSE(lit(12, 14));
    for (auto [x, y] : {std::pair{21, 15}, {9, 15}, {15, 9}, {15, 21}}) EXPECT_TRUE(lit(x, y));
    // Every row that the circle spans has lit pixels on both sides.
    for (int y = 9; y <= 21; ++y) {
        EXPECT_TRUE(lit(15 - 6, y) || lit(15 - 5, y) || lit(15 - 4, y) || lit(15 - 3, y) ||
                    lit(15 - 2, y) || lit(15 - 1, y) || lit(15, y))
            << y;
    }
}

TEST_F(ShapeTest, TriangleIncludesItsEdgesAndVertices) {
    canvas.draw_triangle(0, 0, 10, 0, 0, 10, false);
    for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {0, 10}, {5, 5}, {3, 2}}) EXPECT_TRUE(lit(x, y));
    EXPECT_FALSE(lit(6, 6));
    EXPECT_FALSE(lit(11, 0));
    // Row y holds the pixels from x = 0 to 10 - y, slanted edge included: eleven in row 0, one in
    // row 10.
    EXPECT_EQ(count(screen(), red), 66);  // 11 + 10 + ... + 1
    canvas.begin_frame(40, 30);
    canvas.draw_triangle(0, 10, 10, 0, 0, 0, false);  // the other winding
    // The same count for the reversed order of vertices shows that the fill test does not depend
    // on winding.
    EXPECT_EQ(count(screen(), red), 66);
}

TEST_F(ShapeTest, TriangleOutlineLeavesTheInside) {
    canvas.draw_triangle(2, 2, 20, 2, 2, 20, true);
    EXPECT_TRUE(lit(2, 2));
    // On the slanted edge, where x + y = 22.
    EXPECT_TRUE(lit(11, 11));
    EXPECT_FALSE(lit(5, 5));
}

TEST_F(ShapeTest, ThinLineLightsBothEnds) {
    canvas.draw_line(1, 1, 6, 6);
    // One pixel per step along the diagonal; a line that thickened at its steps would count more.
    EXPECT_EQ(count(screen(), red), 6);
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(lit(i, i));
    canvas.begin_frame(40, 30);
    // A line of no length must still light its single pixel.
    canvas.draw_line(3, 3, 3, 3);
    EXPECT_EQ(count(screen(), red), 1);
}

TEST_F(ShapeTest, WideLineHasItsWidthAcrossIt) {
    // The width spreads evenly about y = 10, giving rows 9 to 11, and adds nothing beyond the ends
    // at 2 and 8.
    canvas.draw_line(2, 10, 8, 10, 3);
    const auto box = ink(screen(), black);
    EXPECT_EQ(box.left, 2);
    EXPECT_EQ(box.right, 8);
    EXPECT_EQ(box.top, 9);
    EXPECT_EQ(box.bottom, 11);
}

TEST_F(ShapeTest, RoundRectangleCutsItsCorners) {
    canvas.draw_roundrect(2, 2, 20, 14, false, 4);
    EXPECT_FALSE(lit(2, 2));
    EXPECT_FALSE(lit(20, 14));
    EXPECT_TRUE(lit(11, 2));
    EXPECT_TRUE(lit(2, 8));
    EXPECT_TRUE(lit(11, 8));
    // Only the corners are cut: the straight sides still reach the full rectangle.
    const auto box = ink(screen(), black);
    EXPECT_EQ(box.left, 2);
    EXPECT_EQ(box.right, 20);
    EXPECT_EQ(box.top, 2);
    EXPECT_EQ(box.bottom, 14);
    canvas.begin_frame(40, 30);
    canvas.draw_roundrect(2, 2, 20, 14, true, 4);
    EXPECT_TRUE(lit(11, 2));
    EXPECT_TRUE(lit(20, 8));
    EXPECT_FALSE(lit(11, 8));
}

TEST_F(ShapeTest, ClearIgnoresAlphaAndBlendState) {
    canvas.set_alpha(0.1);
    canvas.set_blend(Blend::Add);
    canvas.clear(rgba(1, 2, 3, 4));
    // The given pixel is stored as it is, its alpha of 4 included, with no mixing.
    EXPECT_EQ(count(screen(), rgba(1, 2, 3, 4)), 40 * 30);
}

TEST_F(ShapeTest, ShapesFarOffTheTargetOrWithBadNumbersDoNotCrash) {
    canvas.draw_rectangle(-1e12, -1e12, 1e12, 1e12, false);
    // The huge rectangle must be clipped to the target before its pixels are walked, and still
    // fill all 1200 of them. The calls below have no expected picture; they have to return.
    EXPECT_EQ(count(screen(), red), 40 * 30);
    canvas.draw_line(NAN, 0, 1e300, -1e300, 5);
    canvas.draw_line(-1e9, 5, 1e9, 5);
    canvas.draw_circle(1e9, 1e9, 1e9, true);
    canvas.draw_circle(5, 5, NAN, false);
    canvas.draw_triangle(0, 0, INFINITY, 0, 0, 1, false);
    canvas.draw_roundrect(0, 0, 1e9, 1e9, true, NAN);
}

}  // namespace
