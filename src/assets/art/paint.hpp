// The small drawing kit every art routine shares: flat shapes with two or three shades, the
// one-pixel dark outline that makes sprites read against any floor, and seeded noise.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/gfx/image.hpp"

namespace art {

using engine::Image;
using engine::Pixel;

// Scales the RGB of a colour (alpha kept); f above 1 lightens toward white.
Pixel shade(Pixel p, double f);
Pixel mix(Pixel a, Pixel b, double t);
Pixel with_alpha(Pixel p, int alpha);

// Deterministic noise: the same seed always gives the same numbers, on every platform.
std::uint32_t hash32(std::uint32_t x);
class Lcg {
  public:
    explicit Lcg(std::uint32_t seed) : state_(hash32(seed) | 1u) {}
    std::uint32_t next();
    int below(int n) { return n <= 0 ? 0 : int(next() % std::uint32_t(n)); }

  private:
    std::uint32_t state_;
};

using Points = std::vector<std::pair<double, double>>;

class Painter {
  public:
    explicit Painter(Image& img) : img_(img) {}
    Image& image() { return img_; }

    void dot(int x, int y, Pixel c) { img_.set(x, y, c); }
    void rect(int x, int y, int w, int h, Pixel c);
    void frame(int x, int y, int w, int h, Pixel c);  // one-pixel border only
    void ellipse(double cx, double cy, double rx, double ry, Pixel c);
    void ring(double cx, double cy, double rx, double ry, double thick, Pixel c);
    void line(double x0, double y0, double x1, double y1, Pixel c);
    void thick_line(double x0, double y0, double x1, double y1, double r, Pixel c);
    void polygon(const Points& pts, Pixel c);

    // Shaded shapes: light from the upper left, three tones of the base colour.
    void ball(double cx, double cy, double rx, double ry, Pixel base);
    void slab(const Points& pts, Pixel base);
    void block(int x, int y, int w, int h, Pixel base);

    // Dark edge around every opaque area (drawn on the transparent pixels that touch it).
    void outline(double darkness = 0.35);

  private:
    Image& img_;
};

}  // namespace art
