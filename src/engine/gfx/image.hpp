// A plain RGBA picture in memory: the unit of every sprite frame, background, surface and
// screenshot. Pixels are 0xAARRGGBB words, row by row, with no padding.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

using Pixel = std::uint32_t;  // 0xAARRGGBB

constexpr Pixel rgba(int r, int g, int b, int a = 255) {
    return (Pixel(a & 255) << 24) | (Pixel(r & 255) << 16) | (Pixel(g & 255) << 8) | Pixel(b & 255);
}
constexpr int pixel_r(Pixel p) { return int((p >> 16) & 255); }
constexpr int pixel_g(Pixel p) { return int((p >> 8) & 255); }
constexpr int pixel_b(Pixel p) { return int(p & 255); }
constexpr int pixel_a(Pixel p) { return int(p >> 24); }

// The game writes colours as 24-bit numbers with blue in the high byte and red in the low one.
constexpr Pixel from_bgr(int bgr, int alpha = 255) {
    return rgba(bgr & 255, (bgr >> 8) & 255, (bgr >> 16) & 255, alpha);
}
constexpr int to_bgr(Pixel p) { return pixel_r(p) | (pixel_g(p) << 8) | (pixel_b(p) << 16); }

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int w, int h, Pixel fill = 0) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}

    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Pixel at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    Pixel& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    Pixel get(int x, int y, Pixel outside = 0) const { return contains(x, y) ? at(x, y) : outside; }
    void set(int x, int y, Pixel p) {
        if (contains(x, y)) at(x, y) = p;
    }
};

}  // namespace engine
