// Shared set-up for the drawing tests: a canvas over small banks, with the bitmap fonts so that
// text sizes are the same on every machine, and helpers that read pixels back.
#pragma once

#include <gtest/gtest.h>

#include "engine/gfx/canvas.hpp"
#include "engine/gfx/text.hpp"
#include "engine/miss_guard.hpp"

namespace gfx_test {

struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; right < left: nothing
    bool empty() const { return right < left; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// The bounding box of the pixels that differ from the background.
inline Box ink(const engine::Image& img, engine::Pixel background) {
    Box b{img.width, img.height, -1, -1};
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.at(x, y) != background) {
                b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
            }
    if (b.right < 0) return Box{};
    return b;
}

inline int count(const engine::Image& img, engine::Pixel p) {
    int n = 0;
    for (auto q : img.pixels) n += q == p;
    return n;
}

class CanvasTest : public testing_support::MissGuardTest {
  protected:
    engine::SpriteBank sprites;
    engine::BackgroundBank backgrounds;
    engine::Fonts fonts{engine::Fonts::Source::BitmapOnly};
    engine::Canvas canvas{sprites, backgrounds, fonts};

    static constexpr engine::Pixel black = engine::rgba(0, 0, 0);
    static constexpr engine::Pixel white = engine::rgba(255, 255, 255);
};

}  // namespace gfx_test
