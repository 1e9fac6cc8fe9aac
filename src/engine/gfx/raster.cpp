// Pixel work behind the Canvas. Integer maths throughout so that frames are the same on every
// machine; the transformed path samples texel centres so that it agrees with the straight path.
#include "engine/gfx/raster.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/mathx.hpp"

namespace engine::raster {

namespace {

// a * b / 255, rounded, for a and b in 0..255.
inline int mul255(int a, int b) {
    // Adding t >> 8 corrects the shift by 8 from a division by 256 to one by 255. For 255 * 255, t
    // is 65153 and the result 255; the shift alone would give 254, and opaque pixels would lose
    // alpha.
    const int t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

inline Pixel pack(int r, int g, int b, int a) {
    return (Pixel(a) << 24) | (Pixel(r) << 16) | (Pixel(g) << 8) | Pixel(b);
}

// Source over an opaque pixel, red and blue worked side by side in one word; each channel is
// rounded as c * 255 / 255 would be, exactly.
inline void over_opaque(Pixel& dst, Pixel src, Pixel sa) {
    // The target must be opaque, since the result's alpha is set to 255 outright. A channel's sum
    // is at most 255 * 255 + 128 = 65153, which fits in 16 bits, so blue cannot carry into red.
    const Pixel k = 255 - sa;
    Pixel rb = (src & 0xFF00FFu) * sa + (dst & 0xFF00FFu) * k + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    Pixel g = ((src >> 8) & 255u) * sa + ((dst >> 8) & 255u) * k + 128u;
    g = (g + (g >> 8)) >> 8;
    dst = 0xFF000000u | rb | (g << 8);
}

// Both partly transparent (drawing into a surface): straight-alpha "over".
void over_translucent(Pixel& dst, Pixel src) {
    // The target's weight is its alpha times what the source lets through. Two pixels of alpha 128
    // weigh 32640 and 16256, giving alpha 192 and about two thirds of the source colour. The total
    // must not be zero, which compose_over() ensures by returning early for a clear source.
    const int sa = pixel_a(src), da = pixel_a(dst);
    const int ws = sa * 255;
    const int wd = da * (255 - sa);
    const int total = ws + wd;
    auto mix = [&](int s, int d) { return (s * ws + d * wd + total / 2) / total; };
    dst = pack(mix(pixel_r(src), pixel_r(dst)), mix(pixel_g(src), pixel_g(dst)),
               mix(pixel_b(src), pixel_b(dst)), (total + 127) / 255);
}

inline void compose_over(Pixel& dst, Pixel src) {
    const Pixel sa = src >> 24;
    if (sa == 0) return;
    const Pixel da = dst >> 24;
    // A clear target takes the source unchanged, so whatever colour it holds behind its zero alpha
    // does not mix in.
    if (sa == 255 || da == 0)
        dst = src;
    else if (da == 255)
        over_opaque(dst, src, sa);
    else
        over_translucent(dst, src);
}

void compose_add(Pixel& dst, Pixel src) {
    const int sa = pixel_a(src);
    auto add = [&](int s, int d) { return std::min(255, d + mul255(s, sa)); };
    dst = pack(add(pixel_r(src), pixel_r(dst)), add(pixel_g(src), pixel_g(dst)),
               add(pixel_b(src), pixel_b(dst)), std::min(255, pixel_a(dst) + sa));
}

void compose_subtract(Pixel& dst, Pixel src) {
    // With source channel and alpha both 128, the weighted source is 64, and a target channel of
    // 200 becomes 150. Alpha falls by the source's alpha alone, so an opaque source leaves the
    // target clear, even where the source is black.
    const int sa = pixel_a(src);
    auto sub = [&](int s, int d) { return mul255(d, 255 - mul255(s, sa)); };
    dst = pack(sub(pixel_r(src), pixel_r(dst)), sub(pixel_g(src), pixel_g(dst)),
               sub(pixel_b(src), pixel_b(dst)), mul255(pixel_a(dst), 255 - sa));
}

// Exact values at multiples of 90 degrees keep quarter turns pixel-exact.
void sin_cos(double degrees, double& s, double& c) {
    // fmod keeps the sign, so negative angles are moved up by a full turn: -90 becomes 270. The
    // library cosine of 90 degrees is not quite zero, and that error could tip a sample over a
    // texel edge.
    double a = std::fmod(degrees, 360.0);
    if (a < 0) a += 360.0;
    if (a == 0) {
        s = 0;
        c = 1;
        return;
    }
    if (a == 90) {
        s = 1;
        c = 0;
        return;
    }
    if (a == 180) {
        s = 0;
        c = -1;
        return;
    }
    if (a == 270) {
        s = -1;
        c = 0;
        return;
    }
    const double r = a * (kPi / 180.0);
    s = std::sin(r);
    c = std::cos(r);
}

bool is_whole(double v) { return v == std::floor(v); }

// Texels outside the part count as transparent, so smoothed edges fade out.
Pixel texel_or_clear(const Image& src, const Rect& part, int tx, int ty) {
    // tx and ty count from the part's corner, so neighbouring pictures in the same image do not
    // bleed into a smoothed edge.
    if (tx < 0 || ty < 0 || tx >= part.w || ty >= part.h) return 0;
    return src.at(part.x + tx, part.y + ty);
}

Pixel sample_bilinear(const Image& src, const Rect& part, double sx, double sy) {
    // Texel centres lie at halves. At sx = 2.5 the fraction is 0 and texel 2 counts alone; at 3.0
    // it is 0.5 and texels 2 and 3 share equally.
    const double fx0 = std::floor(sx - 0.5), fy0 = std::floor(sy - 0.5);
    const double fx = sx - 0.5 - fx0, fy = sy - 0.5 - fy0;
    const int x0 = int(fx0), y0 = int(fy0);
    const Pixel p[4] = {texel_or_clear(src, part, x0, y0), texel_or_clear(src, part, x0 + 1, y0),
                        texel_or_clear(src, part, x0, y0 + 1),
                        texel_or_clear(src, part, x0 + 1, y0 + 1)};
    const double w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    double a = 0, r = 0, g = 0, b = 0;
    for (int i = 0; i < 4; ++i) {
        // Colours are weighted by alpha and divided by it again below, so clear texels do not
        // darken an edge. Halfway between opaque red and a clear texel the result is still full
        // red, at alpha 128.
        const double wa = w[i] * pixel_a(p[i]);
        a += wa;
        r += wa * pixel_r(p[i]);
        g += wa * pixel_g(p[i]);
        b += wa * pixel_b(p[i]);
    }
    // Four clear texels would otherwise lead to a division by zero.
    if (a <= 0) return 0;
    auto chan = [&](double v) { return std::clamp(int(v / a + 0.5), 0, 255); };
    return pack(chan(r), chan(g), chan(b), std::clamp(int(a + 0.5), 0, 255));
}

constexpr int prefetch_rows = 4;

inline void put_plain(Pixel& d, Pixel p) {
    if (p >= 0xFF000000u)
        d = p;
    else if (p >> 24)
        compose_over(d, p);
}

// The common case of sprite drawing. Sprites are mostly runs of clear or solid texels, so four at
// a time are skipped or copied whole, and only mixed groups go pixel by pixel.
template <int Step>
void plain_row(Pixel* d, Pixel* const end, const Pixel* row, int i) {
    // The target pointer moves forward while Step, 1 or -1, walks the source either way. Up to
    // three pixels are left for the last loop.
    for (; end - d >= 4; d += 4, i += 4 * Step) {
        const Pixel p0 = row[i], p1 = row[i + Step], p2 = row[i + 2 * Step], p3 = row[i + 3 * Step];
        // Alpha is the top byte, so the OR shows zero there only if all four are clear, and the
        // AND reaches 0xFF000000 only if all four are opaque.
        if (((p0 | p1 | p2 | p3) >> 24) == 0) continue;
        if ((p0 & p1 & p2 & p3) >= 0xFF000000u) {
            d[0] = p0, d[1] = p1, d[2] = p2, d[3] = p3;
            continue;
        }
        put_plain(d[0], p0), put_plain(d[1], p1), put_plain(d[2], p2), put_plain(d[3], p3);
    }
    for (; d != end; ++d, i += Step) put_plain(*d, row[i]);
}

// Keeps the part inside the source picture.
bool clip_part(const Image& src, Rect& part) {
    // Worked out in 64 bits so that position plus size cannot overflow. A part at x = -2, 10 wide,
    // becomes x = 0, 8 wide. An empty result returns false and leaves the part as it was.
    const long long x0 = std::max(part.x, 0), y0 = std::max(part.y, 0);
    const long long x1 = std::min<long long>((long long)part.x + part.w, src.width);
    const long long y1 = std::min<long long>((long long)part.y + part.h, src.height);
    if (x1 <= x0 || y1 <= y0) return false;
    part = {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
    return true;
}

}  // namespace

int alpha_byte(double a) {
    // Written as a negation so that NaN also gives 0.
    if (!(a > 0)) return 0;
    if (a >= 1) return 255;
    return int(a * 255.0 + 0.5);
}

Pixel paint_texel(Pixel texel, const Paint& paint) {
    // The tint's own alpha is not used; opacity comes from paint.alpha alone. A white tint keeps
    // the colours as they are and skips three multiplications.
    const int a = mul255(pixel_a(texel), paint.alpha);
    if ((paint.tint & 0xFFFFFFu) == 0xFFFFFFu) return (texel & 0xFFFFFFu) | (Pixel(a) << 24);
    return pack(mul255(pixel_r(texel), pixel_r(paint.tint)),
                mul255(pixel_g(texel), pixel_g(paint.tint)),
                mul255(pixel_b(texel), pixel_b(paint.tint)), a);
}

void compose(Pixel& dst, Pixel src, Blend blend) {
    switch (blend) {
        case Blend::Normal:
            compose_over(dst, src);
            break;
        case Blend::Add:
            compose_add(dst, src);
            break;
        case Blend::Subtract:
            compose_subtract(dst, src);
            break;
    }
}

void blit(Image& dst, const Image& src, Rect part, int dx, int dy, bool flip_x, bool flip_y,
          const Paint& paint) {
    // The requested part is kept to measure the crop. If x = -2, width 10, is cropped to x = 0,
    // width 8, the picture moves 2 to the right; mirrored, the lost columns were at its right end
    // and it stays put.
    const Rect asked = part;
    if (!clip_part(src, part)) return;
    // Cropping the source moves the picture on the target by the cropped amount, from the side
    // that the mirroring puts it on.
    const long long cut_x =
        flip_x ? ((long long)asked.x + asked.w) - (part.x + part.w) : part.x - asked.x;
    const long long cut_y =
        flip_y ? ((long long)asked.y + asked.h) - (part.y + part.h) : part.y - asked.y;
    // Positions this far out are dropped, which keeps later int sums such as -dx in range.
    if (std::abs(dx + cut_x) > 1 << 30 || std::abs(dy + cut_y) > 1 << 30) return;
    dx += int(cut_x);
    dy += int(cut_y);
    // k and j count pixels from the picture's corner on the target. With dx = -3 and a part 8
    // wide, columns 3 to 7 remain.
    const int k0 = std::max(0, -dx), k1 = std::min(part.w, dst.width - dx);
    const int j0 = std::max(0, -dy), j1 = std::min(part.h, dst.height - dy);
    if (k1 <= k0 || j1 <= j0) return;
    const bool plain = paint.plain();
    const int step = flip_x ? -1 : 1;
    for (int j = j0; j < j1; ++j) {
        const int sy = part.y + (flip_y ? part.h - 1 - j : j);
        const Pixel* row = &src.pixels[std::size_t(sy) * src.width];
        // Mirrored, the first visible column is counted back from the part's last one: 8 wide with
        // 3 cut off starts at column 4.
        int i = part.x + (flip_x ? part.w - 1 - k0 : k0);
        Pixel* d = &dst.pixels[std::size_t(dy + j) * dst.width + dx + k0];
        Pixel* const end = d + (k1 - k0);
        // Target rows are a screen-width apart, too far for the hardware to guess: ask for the
        // rows ahead while this one is drawn.
        if (j + prefetch_rows < j1) {
            Pixel* ahead = d + std::ptrdiff_t(prefetch_rows) * dst.width;
            // 16 pixels are 64 bytes, a usual cache line. The extra request after the loop covers
            // the end of the row, which the steps can miss.
            for (int c = 0; c < k1 - k0; c += 16) __builtin_prefetch(ahead + c, 1);
            __builtin_prefetch(ahead + (k1 - k0 - 1), 1);
        }
        // A plain paint would return each texel unchanged, so this path leaves out paint_texel()
        // altogether.
        if (plain) {
            if (flip_x)
                plain_row<-1>(d, end, row, i);
            else
                plain_row<1>(d, end, row, i);
        } else {
            for (; d != end; ++d, i += step) compose(*d, paint_texel(row[i], paint), paint.blend);
        }
    }
}

void blit_transformed(Image& dst, const Image& src, Rect part, const Transform& t,
                      const Paint& paint, bool smooth) {
    // NaN or infinity would spoil the bounds below and must not reach the conversions to int. A
    // zero scale has no inverse, so it draws nothing.
    for (double v : {t.x, t.y, t.ox, t.oy, t.xscale, t.yscale, t.angle})
        if (!std::isfinite(v)) return;
    if (t.xscale == 0 || t.yscale == 0) return;
    const Rect asked = part;
    if (!clip_part(src, part)) return;
    // The origin counts from the part's corner, so cropping columns or rows there lowers it by as
    // many and the rest stays in place.
    const double ox = t.ox - (double(part.x) - asked.x), oy = t.oy - (double(part.y) - asked.y);
    double sn, cs;
    sin_cos(t.angle, sn, cs);
    // Forward: target = (x, y) + R * S * (source - origin); R turns counter-clockwise on a
    // y-down target.
    double minx = 1e300, maxx = -1e300, miny = 1e300, maxy = -1e300;
    // The four corners give the box of target pixels to visit. At 90 degrees a point one to the
    // right of the origin lands one above (x, y).
    for (double u : {-ox, part.w - ox}) {
        for (double v : {-oy, part.h - oy}) {
            const double px = t.x + cs * t.xscale * u + sn * t.yscale * v;
            const double py = t.y - sn * t.xscale * u + cs * t.yscale * v;
            minx = std::min(minx, px), maxx = std::max(maxx, px);
            miny = std::min(miny, py), maxy = std::max(maxy, py);
        }
    }
    // Smoothing leaves faint colour just outside the part's edge, so the box grows by a pixel on
    // each side.
    const double pad = smooth ? 1 : 0;
    const double lo_x = std::max(0.0, std::floor(minx - pad)),
                 hi_x = std::min(double(dst.width), std::ceil(maxx + pad));
    const double lo_y = std::max(0.0, std::floor(miny - pad)),
                 hi_y = std::min(double(dst.height), std::ceil(maxy + pad));
    // The bounds are clamped to the target while still doubles, so the conversions to int below
    // cannot overflow.
    if (!(lo_x < hi_x) || !(lo_y < hi_y)) return;
    const int i0 = int(lo_x), i1 = int(hi_x), j0 = int(lo_y), j1 = int(hi_y);
    // Inverse: source = origin + S^-1 * R^-1 * (target - (x, y)).
    const double ux = cs / t.xscale, uy = -sn / t.xscale;
    const double vx = sn / t.yscale, vy = cs / t.yscale;
    for (int j = j0; j < j1; ++j) {
        const double ey = j + 0.5 - t.y;
        const double ex0 = i0 + 0.5 - t.x;
        const double u0 = ox + ux * ex0 + uy * ey, v0 = oy + vx * ex0 + vy * ey;
        Pixel* d = &dst.pixels[std::size_t(j) * dst.width];
        for (int i = i0; i < i1; ++i) {
            // Taken from the row's start each time rather than added up, so rounding errors do not
            // grow along the row. At xscale 2, with x = 10 and origin 0, pixel 13 has its centre
            // at 3.5 and reads 1.75, which is texel 1.
            const double su = u0 + ux * (i - i0), sv = v0 + vx * (i - i0);
            Pixel texel;
            if (smooth) {
                texel = sample_bilinear(src, part, su, sv);
            } else {
                const double fu = std::floor(su), fv = std::floor(sv);
                // The box around a turned part includes corners the part does not cover; this test
                // skips them and keeps the read inside the source.
                if (fu < 0 || fv < 0 || fu >= part.w || fv >= part.h) continue;
                texel = src.at(part.x + int(fu), part.y + int(fv));
            }
            if (texel >> 24) compose(d[i], paint_texel(texel, paint), paint.blend);
        }
    }
}

void draw(Image& dst, const Image& src, Rect part, const Transform& t, const Paint& paint,
          bool smooth) {
    const bool unit = (t.xscale == 1 || t.xscale == -1) && (t.yscale == 1 || t.yscale == -1);
    const bool upright = std::fmod(t.angle, 360.0) == 0;
    // The size limits also turn away infinities, which count as whole; NaN fails is_whole(). Both
    // then end in blit_transformed(), which draws nothing for them.
    if (unit && upright && is_whole(t.x) && is_whole(t.y) && is_whole(t.ox) && is_whole(t.oy) &&
        std::abs(t.x) < 1e9 && std::abs(t.y) < 1e9 && std::abs(t.ox) < 1e9 &&
        std::abs(t.oy) < 1e9) {
        const Rect asked = part;
        // Clipping comes first because a mirrored position depends on the width that is left;
        // blit() then finds nothing more to crop.
        if (!clip_part(src, part)) return;
        const double ox = t.ox - (double(part.x) - asked.x), oy = t.oy - (double(part.y) - asked.y);
        // A mirrored part keeps its origin on the same pixel edge: it extends to the left of it.
        const bool fx = t.xscale < 0, fy = t.yscale < 0;
        // With x = 100, origin 4 and width 16, the picture starts at 96, or at 88 when mirrored;
        // either way the edge before texel 4 stays at 100.
        const double dx = fx ? t.x + ox - part.w : t.x - ox;
        const double dy = fy ? t.y + oy - part.h : t.y - oy;
        if (std::abs(dx) > 1 << 30 || std::abs(dy) > 1 << 30) return;
        blit(dst, src, part, int(dx), int(dy), fx, fy, paint);
        return;
    }
    blit_transformed(dst, src, part, t, paint, smooth);
}

void fill_span(Image& dst, int y, int x0, int x1, Pixel colour, Blend blend) {
    if (y < 0 || y >= dst.height) return;
    x0 = std::max(x0, 0);
    // x1 is inclusive, so it stops at the last column, and std::fill below needs one past it.
    x1 = std::min(x1, dst.width - 1);
    if (x1 < x0) return;
    Pixel* d = &dst.pixels[std::size_t(y) * dst.width];
    // An opaque colour in normal mode simply replaces the target, as compose() would do pixel by
    // pixel.
    if (blend == Blend::Normal && pixel_a(colour) == 255) {
        std::fill(d + x0, d + x1 + 1, colour);
        return;
    }
    for (int x = x0; x <= x1; ++x) compose(d[x], colour, blend);
}

}  // namespace engine::raster
