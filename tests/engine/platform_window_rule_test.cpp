// The picture's rectangle in a window and in full screen: a window is filled to its height at
// any factor, full screen keeps whole factors, and the mouse is read back through either.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/display_layout.hpp"

namespace {

using engine::ScreenBox;

struct Fill {
    int window_w, window_h, view_w, view_h;
    ScreenBox box;
};
class FillHeight : public ::testing::TestWithParam<Fill> {};

TEST_P(FillHeight, TheWindowsHeightAtAnyFactorKeepingTheViewsShape) {
    const Fill f = GetParam();
    EXPECT_EQ(engine::fill_height_for(f.window_w, f.window_h, f.view_w, f.view_h), f.box);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FillHeight,
    ::testing::Values(
        // The window a room asks for on a 16:9 desktop: ×1.5, the even view width's one-pixel
        // miss of the window's shape filled rather than left as a bar.
        Fill{1280, 720, 854, 480, {0, 0, 1280, 720}},
        Fill{1280, 800, 768, 480, {0, 0, 1280, 800}},   // ×1.667
        Fill{700, 500, 320, 240, {16, 0, 667, 500}},    // ×2.083, bars left and right
        Fill{1000, 720, 480, 480, {140, 0, 720, 720}},  // a square view in a wide window
        Fill{1280, 720, 960, 480, {0, 40, 1280, 640}},  // too narrow: filled across
        Fill{1708, 960, 854, 480, {0, 0, 1708, 960}},   // whole factors stay whole
        Fill{427, 240, 854, 480, {0, 0, 427, 240}},     // smaller than the view
        Fill{0, 720, 854, 480, {}}, Fill{1280, 720, 0, 480, {}}));

// The fault the window rule answers: in full screen the same 1280 × 720 keeps factor 1 and bars.
TEST(WindowRule, AWindowIsFilledWhereFullScreenKeepsAWholeFactor) {
    EXPECT_EQ(engine::picture_box_for(false, 1280, 720, 854, 480), (ScreenBox{0, 0, 1280, 720}));
    EXPECT_EQ(engine::picture_box_for(true, 1280, 720, 854, 480), (ScreenBox{213, 120, 854, 480}));
    EXPECT_EQ(engine::picture_box_for(true, 1920, 1080, 854, 480), (ScreenBox{106, 60, 1708, 960}));
    EXPECT_EQ(engine::picture_box_for(false, 1920, 1080, 854, 480), (ScreenBox{0, 0, 1920, 1080}));
}

TEST(WindowRule, EveryWindowShapeGivesACentredPictureTouchingTwoEdges) {
    const int view_w = 854, view_h = 480;
    for (int w = 200; w <= 2600; w += 37)
        for (int h = 150; h <= 1500; h += 41) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
            const ScreenBox b = engine::fill_height_for(w, h, view_w, view_h);
            ASSERT_FALSE(b.empty());
            EXPECT_TRUE(b.h == h || b.w == w);
            EXPECT_GE(b.x, 0);
            EXPECT_GE(b.y, 0);
            EXPECT_LE(std::abs((w - b.w) - 2 * b.x), 1);
            EXPECT_LE(std::abs((h - b.h) - 2 * b.y), 1);
            // The view's shape, to within one view pixel of the scaled picture.
            EXPECT_LE(std::abs(b.w * view_h - b.h * view_w), b.h + view_w);
        }
}

// Mouse and touch take the window rule's rectangle: the picture's corners and centre are the
// view's, and a point in a bar lies outside the view.
TEST(WindowRule, WindowPointsMapBackThroughTheFilledPicture) {
    const ScreenBox filled = engine::picture_box_for(false, 1280, 720, 854, 480);
    const struct {
        double wx, wy, vx, vy;
    } points[] = {{0, 0, 0, 0}, {640, 360, 427, 240}, {1280, 720, 854, 480}, {3, 3, 2.0015625, 2}};
    for (const auto& p : points) {
        const auto v = engine::window_to_view(filled, 854, 480, p.wx, p.wy);
        EXPECT_NEAR(v.x, p.vx, 1e-9) << p.wx;
        EXPECT_NEAR(v.y, p.vy, 1e-9) << p.wy;
    }
    const ScreenBox square = engine::picture_box_for(false, 1000, 720, 480, 480);
    const auto in_bar = engine::window_to_view(square, 480, 480, 100, 360);
    EXPECT_LT(in_bar.x, 0);
    EXPECT_DOUBLE_EQ(in_bar.y, 240);
    const auto right = engine::window_to_view(square, 480, 480, 140 + 720, 0);
    EXPECT_DOUBLE_EQ(right.x, 480);
}

}  // namespace
