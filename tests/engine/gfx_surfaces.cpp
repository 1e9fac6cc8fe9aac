// Surfaces: off-screen targets that nest, ignore the view origin, take subtractive light drawing,
// and are drawn back onto the screen.
#include <gtest/gtest.h>

#include "gfx_fixture.hpp"

using namespace engine;

namespace {

// Sends drawing to off-screen images and checks which image received it. Setting a target puts it
// on top of a stack and resetting takes it off, with the screen at the bottom; the view origin
// applies to the screen alone. Colour, alpha and blend belong to the canvas, so they carry over
// when the target changes. Surfaces are named by integer ids, and tests read their pixels through
// surface_image.
class SurfaceTest : public gfx_test::CanvasTest {
  protected:
    void SetUp() override {
        gfx_test::CanvasTest::SetUp();
        canvas.begin_frame(40, 30);
    }
};

TEST_F(SurfaceTest, NewSurfaceIsTransparentAndIdsAreNeverReused) {
    const int a = canvas.surface_create(8, 4);
    ASSERT_TRUE(canvas.surface_exists(a));
    EXPECT_EQ(canvas.surface_width(a), 8);
    EXPECT_EQ(canvas.surface_height(a), 4);
    EXPECT_EQ(gfx_test::count(*canvas.surface_image(a), 0), 32);
    canvas.surface_free(a);
    EXPECT_FALSE(canvas.surface_exists(a));
    EXPECT_EQ(canvas.surface_image(a), nullptr);
    const int b = canvas.surface_create(8, 4);
    // A stale id must not come to name a newer surface, even one of the same size.
    EXPECT_NE(a, b);
    // A side of zero or less yields -1 in place of an id.
    EXPECT_EQ(canvas.surface_create(0, 4), -1);
    EXPECT_EQ(canvas.surface_create(4, -1), -1);
    EXPECT_FALSE(canvas.surface_set_target(a));
}

TEST_F(SurfaceTest, TargetsNestAndIgnoreTheViewOrigin) {
    canvas.set_origin(100, 100);
    const int a = canvas.surface_create(10, 10), b = canvas.surface_create(10, 10);
    ASSERT_TRUE(canvas.surface_set_target(a));
    canvas.draw_point(1, 1);
    ASSERT_TRUE(canvas.surface_set_target(b));
    canvas.draw_point(2, 2);
    canvas.surface_reset_target();
    // With b taken off the stack, a is the target again, so this point joins the first one there.
    canvas.draw_point(3, 3);
    canvas.surface_reset_target();
    // Back on the screen the origin counts again: (101, 101) becomes (1, 1), while the same canvas
    // drew (1, 1) on the surface unshifted.
    canvas.draw_point(101, 101);

    const Image& ia = *canvas.surface_image(a);
    const Image& ib = *canvas.surface_image(b);
    EXPECT_EQ(ia.at(1, 1), white);
    EXPECT_EQ(ia.at(3, 3), white);
    EXPECT_EQ(ia.at(2, 2), 0u);
    EXPECT_EQ(ib.at(2, 2), white);
    EXPECT_EQ(gfx_test::count(ib, white), 1);
    EXPECT_EQ(canvas.screen().at(1, 1), white);
    EXPECT_EQ(gfx_test::count(canvas.screen(), white), 1);
}

TEST_F(SurfaceTest, FreeingTheTargetFallsBackToTheOneBelow) {
    const int a = canvas.surface_create(10, 10), b = canvas.surface_create(10, 10);
    canvas.surface_set_target(a);
    canvas.surface_set_target(b);
    canvas.surface_free(b);
    // No reset came before this, so freeing b must itself have uncovered a.
    canvas.draw_point(4, 4);
    EXPECT_EQ(canvas.surface_image(a)->at(4, 4), white);
    canvas.surface_reset_target();
    canvas.surface_reset_target();  // one more than was set: harmless
    canvas.draw_point(5, 5);
    EXPECT_EQ(canvas.screen().at(5, 5), white);
}

TEST_F(SurfaceTest, SubtractedLightCircleMakesADarkSurfaceTransparent) {
    const int dark = canvas.surface_create(20, 20);
    canvas.surface_set_target(dark);
    canvas.clear(rgba(10, 10, 30, 220));
    canvas.set_blend(Blend::Subtract);
    // Drawn at full alpha, the circle takes everything from the pixels it covers, alpha included.
    // (14, 10) is 4 from the centre and inside the radius of 5; (16, 10) is 6 away and stays as it
    // was.
    canvas.draw_circle(10, 10, 5, false);
    // The blend mode would otherwise still be Subtract when the surface is drawn on the screen
    // below.
    canvas.set_blend(Blend::Normal);
    canvas.surface_reset_target();

    const Image& img = *canvas.surface_image(dark);
    EXPECT_EQ(pixel_a(img.at(10, 10)), 0);
    EXPECT_EQ(pixel_a(img.at(14, 10)), 0);
    EXPECT_EQ(img.at(0, 0), rgba(10, 10, 30, 220));
    EXPECT_EQ(img.at(16, 10), rgba(10, 10, 30, 220));

    canvas.clear(rgba(200, 150, 100));
    canvas.draw_surface(dark, 0, 0);
    EXPECT_EQ(canvas.screen().at(10, 10), rgba(200, 150, 100));  // the light shows the world
    // At alpha 220 the red is 10 * 220 / 255 + 200 * 35 / 255, about 36.
    EXPECT_LT(pixel_r(canvas.screen().at(0, 0)), 40);            // the dark covers it
}

TEST_F(SurfaceTest, HalfStrengthSubtractionHalvesTheAlpha) {
    const int s = canvas.surface_create(4, 4);
    canvas.surface_set_target(s);
    canvas.clear(rgba(200, 100, 50, 200));
    canvas.set_blend(Blend::Subtract);
    canvas.set_alpha(0.5);
    canvas.draw_point(1, 1);
    // Subtracting at half strength scales all four channels by one half, so the colour fades
    // together with its alpha.
    EXPECT_EQ(canvas.surface_image(s)->at(1, 1), rgba(100, 50, 25, 100));
}

TEST_F(SurfaceTest, StretchedSurfaceFillsTheAskedSize) {
    const int s = canvas.surface_create(4, 2);
    canvas.surface_set_target(s);
    canvas.clear(rgba(0, 0, 255));
    canvas.surface_reset_target();
    canvas.set_origin(5, 5);
    // The origin (5, 5) brings this to the screen's corner. The 4x2 surface grows by 3 across and
    // by 4 down, so each axis needs its own scale.
    canvas.draw_surface_stretched(s, 5, 5, 12, 8);
    const auto box = gfx_test::ink(canvas.screen(), black);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.width(), 12);
    EXPECT_EQ(box.height(), 8);
}

TEST_F(SurfaceTest, SurfaceDrawnOntoItselfUsesItsOldPixels) {
    const int s = canvas.surface_create(4, 1);
    canvas.surface_set_target(s);
    canvas.draw_point(0, 0);
    canvas.draw_surface(s, 1, 0);  // read in place, the copy would run on to the end
    // The old row has one white pixel at 0 and its copy lands on 1. Smearing in place would light
    // all four.
    EXPECT_EQ(gfx_test::count(*canvas.surface_image(s), white), 2);
}

TEST_F(SurfaceTest, BeginFrameDropsALeftOverTarget) {
    const int s = canvas.surface_create(4, 4);
    canvas.surface_set_target(s);
    // Starting a frame also empties the target stack, so a surface left set in one frame cannot
    // swallow the drawing of the next.
    canvas.begin_frame(40, 30, rgba(1, 1, 1));
    canvas.draw_point(2, 2);
    EXPECT_EQ(canvas.screen().at(2, 2), white);
    EXPECT_EQ(canvas.surface_image(s)->at(2, 2), 0u);
}

}  // namespace
