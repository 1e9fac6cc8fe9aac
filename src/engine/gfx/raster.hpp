// Low-level compositing into an Image: the pixel rules of the three blend modes, and the two ways
// of copying a picture (straight, with mirroring, or through a scale-and-rotate transform).
// The Canvas works out positions and state; everything here is pure pixel work.
#pragma once

#include "engine/gfx/image.hpp"

namespace engine {

// Normal: source over destination. Add: colours (weighted by the source alpha) and alphas add up,
// saturating. Subtract: dest = dest * (1 - src) per channel, alpha included; the source colour
// is weighted by its alpha first so that the transparent parts of a picture leave the target as
// it was.
enum class Blend { Normal, Add, Subtract };

namespace raster {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// How source texels are coloured before they are composed: tint multiplies the colour channels,
// alpha (0..255) the texel's alpha.
struct Paint {
    Pixel tint = rgba(255, 255, 255);
    int alpha = 255;
    Blend blend = Blend::Normal;

    bool plain() const {
        return (tint & 0xFFFFFFu) == 0xFFFFFFu && alpha >= 255 && blend == Blend::Normal;
    }
};

// Where a picture goes: the point (ox, oy) of the source part, in part pixels, lands on the target
// point (x, y); the part is scaled about that point, then turned counter-clockwise by angle
// degrees. A target pixel takes the texel under its centre.
struct Transform {
    double x = 0, y = 0;
    double ox = 0, oy = 0;
    double xscale = 1, yscale = 1;
    double angle = 0;
};

int alpha_byte(double a);  // 0..1 to 0..255, clamped
Pixel paint_texel(Pixel texel, const Paint& paint);
void compose(Pixel& dst, Pixel src, Blend blend);

// The part, unscaled, with its top-left corner at (dx, dy); clipped once against the target.
void blit(Image& dst, const Image& src, Rect part, int dx, int dy, bool flip_x, bool flip_y,
          const Paint& paint);
void blit_transformed(Image& dst, const Image& src, Rect part, const Transform& t,
                      const Paint& paint, bool smooth);
// Picks blit() whenever the transform is only whole-pixel moves and mirrors.
void draw(Image& dst, const Image& src, Rect part, const Transform& t, const Paint& paint,
          bool smooth);

// One row of a shape, x0..x1 inclusive, clipped to the target.
void fill_span(Image& dst, int y, int x0, int x1, Pixel colour, Blend blend);

}  // namespace raster
}  // namespace engine
