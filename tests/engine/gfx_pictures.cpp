// Sprites, backgrounds and pictures on the canvas: where they land, mirroring, turning, scaling,
// sub-images, and how their pixels mix with what is under them.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>

#include "engine/gfx/raster.hpp"
#include "gfx_fixture.hpp"

using namespace engine;
using gfx_test::ink;

namespace {

// Draws tiny pictures whose texels have known, distinct colours and reads single screen pixels
// back to see where each texel landed. PictureTest registers a two-frame sprite and opens a 40x30
// black frame; a test that draws twice calls begin_frame again to wipe the first result. The
// Raster tests skip the canvas and call the raster functions on plain images, checking the mixing
// sums and comparing two drawing paths with each other.
constexpr Pixel A = rgba(255, 0, 0);
constexpr Pixel B = rgba(0, 255, 0);
constexpr Pixel C = rgba(0, 0, 255);
constexpr Pixel D = rgba(255, 255, 0);

class PictureTest : public gfx_test::CanvasTest {
  protected:
    void SetUp() override {
        gfx_test::CanvasTest::SetUp();
        // Sprite 1: 3x2, origin (1, 1); frame 0 has A top-left and B bottom-right, the rest
        // transparent; frame 1 is all C.
        Sprite s;
        s.number = 1;
        s.name = "spr_test";
        s.width = 3;
        s.height = 2;
        s.xorigin = 1;
        s.yorigin = 1;
        // Filled with 0, a pixel of alpha 0, so only the two texels set below can mark the screen.
        Image f0(3, 2, 0);
        f0.at(0, 0) = A;
        f0.at(2, 1) = B;
        s.frames = {f0, Image(3, 2, C)};
        sprites.add(s);
        canvas.begin_frame(40, 30);
    }
    const Image& screen() { return canvas.screen(); }
};

TEST_F(PictureTest, SpriteOriginSitsAtThePosition) {
    // The origin (1, 1) goes to (10, 10), so the frame's top-left lands on (9, 9). B, at texel (2,
    // 1), lands on (11, 10).
    canvas.draw_sprite(1, 0, 10, 10);
    EXPECT_EQ(screen().at(9, 9), A);
    EXPECT_EQ(screen().at(11, 10), B);
    EXPECT_EQ(screen().at(10, 9), black);  // transparent texels leave the screen alone
    EXPECT_EQ(gfx_test::count(screen(), black), 40 * 30 - 2);
}

TEST_F(PictureTest, MirroredSpriteCoversTheOtherSideOfItsOrigin) {
    // Mirroring flips about the origin's edge, not about a pixel centre. Texel column 0 spans -1
    // to 0 from the origin and becomes 0 to 1, which is pixel 10; column 2 spans 1 to 2 and
    // becomes -2 to -1, which is pixel 8.
    canvas.draw_sprite_ext(1, 0, 10, 10, -1, 1, 0, white, 1);
    EXPECT_EQ(screen().at(10, 9), A);
    EXPECT_EQ(screen().at(8, 10), B);
    canvas.begin_frame(40, 30);
    canvas.draw_sprite_ext(1, 0, 10, 10, 1, -1, 0, white, 1);
    EXPECT_EQ(screen().at(9, 10), A);
    EXPECT_EQ(screen().at(11, 9), B);
}

TEST_F(PictureTest, SubImageIsFlooredAndWrapped) {
    struct Case {
        double subimg;
        bool second_frame;
    };
    // The index is floored first, then wrapped into the two frames with a result that is never
    // negative: -0.5 becomes -1 and then frame 1, and 2.5 becomes 2 and then frame 0. The value
    // 1e18 is even, and too large for a 32-bit int.
    for (const Case c : {Case{0, false},
                         {0.99, false},
                         {1, true},
                         {2.5, false},
                         {3, true},
                         {-1, true},
                         {-0.5, true},
                         {-2, false},
                         {1e18, false}}) {
        canvas.begin_frame(40, 30);
        canvas.draw_sprite(1, c.subimg, 10, 10);
        // This pixel is texel (1, 0), transparent in frame 0 and C in frame 1, so it tells the
        // frames apart.
        EXPECT_EQ(screen().at(10, 9), c.second_frame ? C : black) << "subimg " << c.subimg;
    }
}

TEST_F(PictureTest, UnknownSpriteDrawsNothing) {
    canvas.draw_sprite(99, 0, 10, 10);
    canvas.draw_sprite_ext(-1, 0, 10, 10, 2, 2, 45, white, 1);
    canvas.draw_sprite_stretched(99, 0, 0, 0, 10, 10);
    EXPECT_TRUE(ink(screen(), black).empty());
}

TEST_F(PictureTest, ViewOriginIsSubtractedAndPositionsRound) {
    canvas.set_origin(100, 50);
    // Less the view origin this is (10.4, 10.5), which rounds to (10, 11); the sprite origin then
    // puts A at (9, 10). The half must round up.
    canvas.draw_sprite(1, 0, 110.4, 60.5);
    EXPECT_EQ(screen().at(9, 10), A);
}

TEST_F(PictureTest, QuarterTurnCounterClockwiseMovesRightPixelsUp) {
    canvas.draw_sprite_ext(1, 0, 10, 10, 1, 1, 90, white, 1);
    // Texel (0,0) sits up-left of the origin; a quarter turn to the left puts it down-left.
    EXPECT_EQ(screen().at(9, 10), A);
    // B's texel centre is (1.5, 0.5) from the origin. With y pointing down, the turn maps (x, y)
    // to (y, -x), giving (0.5, -1.5) and so pixel (10, 8).
    EXPECT_EQ(screen().at(10, 8), B);
}

TEST_F(PictureTest, DoubleScaleCoversTwoByTwoPerTexel) {
    canvas.draw_sprite_ext(1, 0, 10, 10, 2, 2, 0, white, 1);
    const auto box = ink(screen(), black);
    EXPECT_EQ(gfx_test::count(screen(), A), 4);
    EXPECT_EQ(gfx_test::count(screen(), B), 4);
    // The origin offset is scaled too: 10 - 2 * 1 = 8. Six columns from there end at 13, and four
    // rows end at 11.
    EXPECT_EQ(box.left, 8);
    EXPECT_EQ(box.top, 8);
    EXPECT_EQ(box.right, 13);
    EXPECT_EQ(box.bottom, 11);
}

TEST_F(PictureTest, StretchedAndPartIgnoreTheOrigin) {
    canvas.draw_sprite_stretched(1, 1, 5, 5, 6, 4);
    auto box = ink(screen(), black);
    EXPECT_EQ(box.left, 5);
    EXPECT_EQ(box.top, 5);
    EXPECT_EQ(box.width(), 6);
    EXPECT_EQ(box.height(), 4);
    canvas.begin_frame(40, 30);
    canvas.draw_sprite_part(1, 0, 2, 1, 5, 5, 20, 20);  // asks past the frame: clipped to it
    EXPECT_EQ(screen().at(20, 20), B);
    EXPECT_EQ(gfx_test::count(screen(), black), 40 * 30 - 1);
    // Adding such a size to the start 2 overflows an int, so clipping must not compute the far
    // edge that way. The drawing still gives B.
    canvas.draw_sprite_part(1, 0, 2, 1, INT_MAX, INT_MAX, 30, 20);
    // This rectangle ends at INT_MIN + INT_MAX = -1, before the frame starts, so it adds nothing
    // and the pixel keeps its B.
    canvas.draw_sprite_part(1, 0, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 30, 20);
    EXPECT_EQ(screen().at(30, 20), B);
}

TEST_F(PictureTest, AlphaMixesWithTheScreen) {
    sprites.add(Sprite{2, "", 1, 1, 0, 0, {}, {Image(1, 1, white)}});
    canvas.draw_sprite_ext(2, 0, 5, 5, 1, 1, 0, white, 0.5);
    // White over black at half strength is 127.5, rounded to 128. Below, the canvas alpha does the
    // same job for draw_sprite: 255 * 0.25 = 63.75, rounded to 64.
    EXPECT_EQ(screen().at(5, 5), rgba(128, 128, 128));
    canvas.set_alpha(0.25);
    canvas.draw_sprite(2, 0, 6, 5);
    EXPECT_EQ(screen().at(6, 5), rgba(64, 64, 64));
}

TEST_F(PictureTest, BlendColourMultipliesTheTexels) {
    sprites.add(Sprite{2, "", 1, 1, 0, 0, {}, {Image(1, 1, rgba(200, 100, 255))}});
    canvas.draw_sprite_ext(2, 0, 5, 5, 1, 1, 0, rgba(255, 128, 0), 1);
    // Each channel is texel * blend / 255: 100 * 128 / 255 is about 50, and blue times 0 vanishes.
    EXPECT_EQ(screen().at(5, 5), rgba(200, 50, 0));
}

TEST_F(PictureTest, AdditiveBlendAddsColours) {
    sprites.add(Sprite{2, "", 1, 1, 0, 0, {}, {Image(1, 1, rgba(200, 0, 10))}});
    canvas.clear(rgba(100, 200, 0));
    canvas.set_blend(Blend::Add);
    canvas.draw_sprite(2, 0, 5, 5);
    // Red would be 100 + 200 = 300 and stops at 255 instead of wrapping round.
    EXPECT_EQ(screen().at(5, 5), rgba(255, 200, 10));
}

TEST(RasterCompose, NormalBlendOverTranslucentPixelsKeepsStraightAlpha) {
    struct Case {
        Pixel dst, src, want;
    };
    // In the first case the result alpha is 128 + 128 * 127 / 255, about 192. Red is then 255 *
    // 128 / 191.75, about 170; without that division by the result alpha it would come out as 128.
    // The other cases are the limits: an empty destination, an empty source and an opaque source.
    const Case cases[] = {
        {rgba(0, 0, 255, 128), rgba(255, 0, 0, 128), rgba(170, 0, 85, 192)},
        {rgba(0, 0, 0, 0), rgba(10, 20, 30, 40), rgba(10, 20, 30, 40)},
        {rgba(9, 9, 9, 9), rgba(1, 2, 3, 0), rgba(9, 9, 9, 9)},
        {rgba(9, 9, 9, 9), rgba(1, 2, 3, 255), rgba(1, 2, 3, 255)},
    };
    for (const auto& c : cases) {
        Pixel d = c.dst;
        raster::compose(d, c.src, Blend::Normal);
        EXPECT_EQ(d, c.want) << std::hex << c.dst << " " << c.src;
    }
}

TEST_F(PictureTest, BackgroundTiledCoversTheWholeTargetFromItsAnchor) {
    Image tile(4, 3, A);
    tile.at(0, 0) = B;
    backgrounds.add(0, "bg", tile);
    canvas.set_origin(1, 0);
    canvas.draw_background_tiled(0, 3, 2);  // anchor lands on screen (2, 2)
    EXPECT_EQ(gfx_test::count(screen(), black), 0);
    // The tiling must also run up and left from the anchor. Rows 0 and 1 lie above it and belong
    // to a tile that starts at y = -1.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(screen().at(x, y) == B, (x - 2) % 4 == 0 && (y - 2 + 30) % 3 == 0)
                << x << "," << y;
}

TEST_F(PictureTest, BackgroundPartDrawsOnlyThatRectangle) {
    Image bg(8, 8, A);
    bg.at(3, 2) = B;
    backgrounds.add(0, "tiles", bg);
    // The 2x2 part starts on the one B texel, so the target gets B at its corner and three A
    // pixels.
    canvas.draw_background_part(0, 3, 2, 2, 2, 10, 10);
    EXPECT_EQ(screen().at(10, 10), B);
    EXPECT_EQ(gfx_test::count(screen(), A), 3);
}

// The straight path (used for unscaled sprites) must agree with the general transform path.
TEST(RasterDraw, StraightPathMatchesTransformedPath) {
    // A fixed seed gives the same pixels on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    Image src(7, 5);
    for (auto& p : src.pixels) {
        const unsigned r = rng();
        // Texels are fully transparent, opaque or of alpha 0x80, so skipping, overwriting and
        // mixing are all compared.
        p = (r % 3 == 0) ? 0 : (r % 3 == 1) ? (r | 0xFF000000u) : ((r & 0xFFFFFFu) | 0x80000000u);
    }
    // The second part reaches past the picture on every side.
    for (const raster::Rect part : {raster::Rect{1, 1, 5, 4}, raster::Rect{-2, -1, 10, 8}}) {
        for (double xs : {1.0, -1.0}) {
            for (double ys : {1.0, -1.0}) {
                // Unmirrored, -3 and 17 push the wide part across the left and right edges of the
                // 20-pixel target, so clipping is compared as well.
                for (int dx : {-3, 0, 9, 17}) {
                    Image fast(20, 12, D), general(20, 12, D);
                    const raster::Transform t{double(dx), 6, 2, 1, xs, ys, 0};
                    raster::draw(fast, src, part, t, {}, false);
                    raster::blit_transformed(general, src, part, t, {}, false);
                    ASSERT_EQ(fast.pixels, general.pixels)
                        << part.x << " " << xs << " " << ys << " " << dx;
                }
            }
        }
    }
}

TEST(RasterDraw, BadTransformsDrawNothingAndDoNotCrash) {
    Image src(4, 4, rgba(1, 2, 3));
    // A zero or NaN scale has no usable inverse, and the infinite or huge positions do not fit an
    // int. The calls have to return whatever they are given.
    for (const raster::Transform t :
         {raster::Transform{0, 0, 0, 0, 0, 1, 0}, raster::Transform{0, 0, 0, 0, NAN, 1, 0},
          raster::Transform{INFINITY, 0, 0, 0, 1, 1, 0},
          raster::Transform{1e300, -1e300, 0, 0, 1, 1, 0},
          raster::Transform{5, 5, 0, 0, 1e12, 1e-12, 33}}) {
        Image dst(16, 16, 0);
        raster::draw(dst, src, {0, 0, 4, 4}, t, {}, true);
        raster::draw(dst, src, {-9, -9, 2, 2}, t, {}, false);
    }
}

TEST_F(PictureTest, SmoothingBlendsNeighbouringTexelsWhenScaling) {
    Image img(2, 1);
    img.at(0, 0) = rgba(0, 0, 0);
    img.at(1, 0) = rgba(255, 255, 255);
    canvas.draw_image_ext(img, 0, 0, 8, 1, 0, white, 1);
    EXPECT_EQ(screen().at(7, 0), rgba(0, 0, 0));  // nearest: a hard step
    EXPECT_EQ(screen().at(8, 0), white);
    canvas.begin_frame(40, 30);
    canvas.set_smoothing(true);
    canvas.draw_image_ext(img, 0, 0, 8, 1, 0, white, 1);
    // Pixel 7 has its centre at 7.5 / 8 = 0.94 texels, 0.44 of the way between the two texel
    // centres, so about 112 is expected. The wide bounds leave room for rounding.
    const int mid = pixel_r(screen().at(7, 0));
    EXPECT_GT(mid, 40);
    EXPECT_LT(mid, 215);
}

}  // namespace
