// Fitting the view into windows of every shape: view width, letterbox and mouse mapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/platform/display_layout.hpp"

namespace {

using engine::ScreenBox;

struct Shape {
    int w, h, view_width;
};
class ViewWidth : public ::testing::TestWithParam<Shape> {};

TEST_P(ViewWidth, FollowsWindowShapeEvenAndWithinLimits) {
    const Shape s = GetParam();
    EXPECT_EQ(engine::view_width_for(s.w, s.h), s.view_width) << s.w << "x" << s.h;
}

INSTANTIATE_TEST_SUITE_P(Table, ViewWidth,
                         ::testing::Values(Shape{1920, 1080, 854},  // 853.33
                                           Shape{800, 800, 480}, Shape{3000, 1000, 960},
                                           Shape{1920, 1200, 768}, Shape{1024, 768, 640},
                                           Shape{1280, 720, 854}, Shape{2560, 1080, 960},
                                           Shape{1280, 800, 768}, Shape{600, 800, 480},  // tall
                                           Shape{1000, 481, 960},  // 997.9, clamped
                                           Shape{0, 600, 480}, Shape{600, 0, 480},
                                           Shape{-5, -5, 480}));

TEST(ViewWidth, RoundsToTheNearestEvenWidth) {
    // 480 × 1603/1000 = 769.44 -> 770; 480 × 1599/1000 = 767.52 -> 768.
    EXPECT_EQ(engine::view_width_for(1603, 1000), 770);
    EXPECT_EQ(engine::view_width_for(1599, 1000), 768);
    for (int w = 480; w <= 2000; w += 7) EXPECT_EQ(engine::view_width_for(w, 600) % 2, 0) << w;
}

struct Fit {
    int window_w, window_h, view_w, view_h;
    ScreenBox box;
};
class Letterbox : public ::testing::TestWithParam<Fit> {};

TEST_P(Letterbox, WholeFactorCentredOrScaledDownKeepingShape) {
    const Fit f = GetParam();
    EXPECT_EQ(engine::letterbox_for(f.window_w, f.window_h, f.view_w, f.view_h), f.box);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Letterbox,
    ::testing::Values(Fit{854, 480, 854, 480, {0, 0, 854, 480}},         // exact
                      Fit{1708, 960, 854, 480, {0, 0, 1708, 960}},       // exact ×2
                      Fit{1920, 1080, 854, 480, {106, 60, 1708, 960}},   // ×2 with bars
                      Fit{2560, 1440, 854, 480, {426, 240, 1708, 960}},  // ×3 is too wide
                      Fit{1280, 800, 768, 480, {256, 160, 768, 480}},    // ×1, bars all round
                      Fit{1000, 2000, 480, 480, {20, 520, 960, 960}},    // tall window
                      Fit{640, 480, 960, 480, {0, 80, 640, 320}},        // scaled down
                      Fit{480, 240, 480, 480, {120, 0, 240, 240}},       // scaled down
                      Fit{0, 480, 854, 480, {}}, Fit{854, 480, 0, 0, {}}));

// The picture is placed by the output's size each frame, so a frame made for one output size
// (768×480, a 1280×800 display's view) shows whole, centred and in shape in whatever output the
// renderer really has, as when full screen was asked for and not granted.
TEST(Letterbox, AFrameShowsWholeInAnyOutputSize) {
    const int view_w = 768, view_h = 480;
    const int outputs[][2] = {{768, 480},   {1280, 800}, {640, 400}, {1024, 600},
                              {3840, 2160}, {500, 700},  {769, 481}};
    for (const auto& [w, h] : outputs) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const engine::ScreenBox box = engine::letterbox_for(w, h, view_w, view_h);
        EXPECT_GE(box.x, 0);
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.x + box.w, w);
        EXPECT_LE(box.y + box.h, h);
        // Centred to the pixel, and the view's shape kept to within one pixel.
        EXPECT_LE(std::abs((w - box.w) - 2 * box.x), 1);
        EXPECT_LE(std::abs((h - box.h) - 2 * box.y), 1);
        EXPECT_LE(std::abs(box.w * view_h - box.h * view_w), std::max(view_w, view_h));
        // One side touches the output's edges, unless a whole factor leaves bars on both.
        const bool whole = box.w % view_w == 0 && box.w / view_w == box.h / view_h;
        EXPECT_TRUE(whole || box.w == w || box.h == h);
    }
}

TEST(Letterbox, MapsWindowPointsBackToTheView) {
    const ScreenBox box{106, 60, 1708, 960};
    const auto corner = engine::window_to_view(box, 854, 480, 106, 60);
    EXPECT_DOUBLE_EQ(corner.x, 0);
    EXPECT_DOUBLE_EQ(corner.y, 0);
    const auto middle = engine::window_to_view(box, 854, 480, 106 + 854, 60 + 480);
    EXPECT_DOUBLE_EQ(middle.x, 427);
    EXPECT_DOUBLE_EQ(middle.y, 240);
    const auto in_bar = engine::window_to_view(box, 854, 480, 0, 0);  // left of the picture
    EXPECT_LT(in_bar.x, 0);
    EXPECT_LT(in_bar.y, 0);
    const auto none = engine::window_to_view(ScreenBox{}, 854, 480, 50, 50);
    EXPECT_EQ(none.x, 0);
}

TEST(WindowFactor, TwiceTheViewWhenTheDesktopAllowsElseTheLargestThatFits) {
    EXPECT_EQ(engine::window_factor_for(1920, 1040, 854, 480), 2);
    EXPECT_EQ(engine::window_factor_for(3840, 2160, 854, 480), 2);  // never more than twice
    EXPECT_EQ(engine::window_factor_for(3840, 2160, 854, 480, 4), 4);
    EXPECT_EQ(engine::window_factor_for(1280, 800, 768, 480), 1);
    EXPECT_EQ(engine::window_factor_for(640, 400, 768, 480), 1);  // scaled down inside
    EXPECT_EQ(engine::window_factor_for(1920, 1080, 0, 480), 1);
}

}  // namespace
