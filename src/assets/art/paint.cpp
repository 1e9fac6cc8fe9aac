// Flat and shaded shapes on an engine::Image, all in integer pixel cells so that the same
// calls give the same pixels on every machine.
#include "assets/art/paint.hpp"

#include <algorithm>
#include <cmath>

namespace art {

using engine::pixel_a;
using engine::pixel_b;
using engine::pixel_g;
using engine::pixel_r;
using engine::rgba;

namespace {
// Rounds to the nearest whole number before limiting, so 130.6 becomes 131 and 300 becomes 255.
int clamp255(double v) { return std::clamp(int(std::lround(v)), 0, 255); }
}  // namespace

// Up to 1 the factor scales a channel towards black; above 1 the excess moves it towards white. A
// channel of 100 gives 60 at 0.6 and 131 at 1.2 (100 + 155 * 0.2). Alpha is kept.
Pixel shade(Pixel p, double f) {
    auto ch = [f](int c) {
        return f <= 1.0 ? clamp255(c * f) : clamp255(c + (255 - c) * (f - 1.0));
    };
    return rgba(ch(pixel_r(p)), ch(pixel_g(p)), ch(pixel_b(p)), pixel_a(p));
}

// Blends all four channels, alpha included: t = 0 gives a, t = 1 gives b, and values outside that
// range extrapolate until clamped.
Pixel mix(Pixel a, Pixel b, double t) {
    auto m = [t](int x, int y) { return clamp255(x + (y - x) * t); };
    return rgba(m(pixel_r(a), pixel_r(b)), m(pixel_g(a), pixel_g(b)), m(pixel_b(a), pixel_b(b)),
                m(pixel_a(a), pixel_a(b)));
}

// Alpha sits in the top byte. Only the low eight bits of the argument count, so 256 wraps to 0.
Pixel with_alpha(Pixel p, int alpha) { return (p & 0x00FFFFFFu) | (Pixel(alpha & 255) << 24); }

// Each step is reversible on 32 bits, so different inputs never collide; zero stays zero.
std::uint32_t hash32(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

std::uint32_t Lcg::next() {
    // The state advances by the plain recurrence, wrapping at 32 bits, and only the returned value
    // is hashed, since the low bits of such a sequence repeat quickly. Equal seeds give equal
    // sequences.
    state_ = state_ * 1664525u + 1013904223u;
    return hash32(state_);
}

void Painter::rect(int x, int y, int w, int h, Pixel c) {
    // Clipping first means at() is only asked for cells inside the image; a width or height of
    // zero or less leaves the loops empty.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, img_.width), y1 = std::min(y + h, img_.height);
    for (int j = y0; j < y1; ++j)
        for (int i = x0; i < x1; ++i) img_.at(i, j) = c;
}

void Painter::frame(int x, int y, int w, int h, Pixel c) {
    rect(x, y, w, 1, c);
    rect(x, y + h - 1, w, 1, c);
    rect(x, y, 1, h, c);
    rect(x + w - 1, y, 1, h, c);
}

void Painter::ellipse(double cx, double cy, double rx, double ry, Pixel c) {
    if (rx <= 0 || ry <= 0) return;
    const int y0 = int(std::floor(cy - ry)), y1 = int(std::ceil(cy + ry));
    const int x0 = int(std::floor(cx - rx)), x1 = int(std::ceil(cx + rx));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Tests the pixel's centre, hence the 0.5. A circle of radius 1 around (5, 5) fills
            // the four pixels 4 and 5 each way.
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) img_.set(x, y, c);
        }
}

void Painter::ring(double cx, double cy, double rx, double ry, double thick, Pixel c) {
    const int y0 = int(std::floor(cy - ry)), y1 = int(std::ceil(cy + ry));
    const int x0 = int(std::floor(cx - rx)), x1 = int(std::ceil(cx + rx));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double dx = (x + 0.5 - cx), dy = (y + 0.5 - cy);
            const double outer = (dx * dx) / (rx * rx) + (dy * dy) / (ry * ry);
            // The floor of 0.01 keeps the hole from vanishing into a division by zero, or growing
            // again from a negative radius, when the ring is thicker than its radius.
            const double irx = std::max(rx - thick, 0.01), iry = std::max(ry - thick, 0.01);
            const double inner = (dx * dx) / (irx * irx) + (dy * dy) / (iry * iry);
            if (outer <= 1.0 && inner > 1.0) img_.set(x, y, c);
        }
}

void Painter::line(double x0, double y0, double x1, double y1, Pixel c) {
    // One step more than the longer side keeps each move under a pixel, so the line has no gaps,
    // and keeps the divisor above zero when both ends coincide.
    const int steps = int(std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)))) + 1;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        img_.set(int(std::floor(x0 + (x1 - x0) * t)), int(std::floor(y0 + (y1 - y0) * t)), c);
    }
}

void Painter::thick_line(double x0, double y0, double x1, double y1, double r, Pixel c) {
    const int steps = int(std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)))) + 1;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        ellipse(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, r, c);
    }
}

// Fills row by row with the even-odd rule, so corners may run either way round, and the last one
// joins the first by itself.
void Painter::polygon(const Points& pts, Pixel c) {
    if (pts.size() < 3) return;
    double ymin = pts[0].second, ymax = ymin;
    for (const auto& p : pts) ymin = std::min(ymin, p.second), ymax = std::max(ymax, p.second);
    std::vector<double> xs;
    for (int y = int(std::floor(ymin)); y <= int(std::ceil(ymax)); ++y) {
        const double sy = y + 0.5;
        xs.clear();
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const auto& a = pts[i];
            const auto& b = pts[(i + 1) % pts.size()];
            // Counting only one end as on the row makes a shared corner count once, and it skips
            // level edges, which would divide by zero below.
            if ((a.second <= sy) == (b.second <= sy)) continue;
            xs.push_back(a.first + (sy - a.second) * (b.first - a.first) / (b.second - a.second));
        }
        std::sort(xs.begin(), xs.end());
        // Sorted crossings pair up as entry and exit. Crossings at 2.0 and 5.0 fill pixels 2, 3
        // and 4, those whose centres lie between.
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2)
            for (int x = int(std::ceil(xs[k] - 0.5)); x <= int(std::floor(xs[k + 1] - 0.5)); ++x)
                img_.set(x, y, c);
    }
}

// Shadow, body and highlight, each smaller and shifted further up and left, so the light comes
// from the upper left. The order matters, as each covers part of the one before.
void Painter::ball(double cx, double cy, double rx, double ry, Pixel base) {
    ellipse(cx, cy, rx, ry, shade(base, 0.72));
    ellipse(cx - rx * 0.12, cy - ry * 0.12, rx * 0.84, ry * 0.84, base);
    ellipse(cx - rx * 0.35, cy - ry * 0.38, rx * 0.32, ry * 0.28, shade(base, 1.35));
}

void Painter::slab(const Points& pts, Pixel base) {
    if (pts.empty()) return;
    double x0 = pts[0].first, x1 = x0, y0 = pts[0].second, y1 = y0;
    for (const auto& p : pts) {
        x0 = std::min(x0, p.first), x1 = std::max(x1, p.first);
        y0 = std::min(y0, p.second), y1 = std::max(y1, p.second);
    }
    // The shape is filled on a scratch layer the size of its box, then shaded by column.
    const int left = int(std::floor(x0)) - 1, top = int(std::floor(y0)) - 1;
    // Zero marks an unfilled cell, so a base colour of zero would draw nothing. The box has a
    // spare margin: corners from 10 to 20 give columns 9 to 21.
    Image layer(int(std::ceil(x1)) - left + 2, int(std::ceil(y1)) - top + 2, 0);
    Points local;
    for (const auto& p : pts) local.push_back({p.first - left, p.second - top});
    Painter(layer).polygon(local, base);
    const double w = std::max(x1 - x0, 1.0);
    for (int y = 0; y < layer.height; ++y)
        for (int x = 0; x < layer.width; ++x) {
            if (!layer.at(x, y)) continue;
            // The position across the shape's own width: the left quarter is lightened and the
            // part beyond 0.7 darkened. For a shape from 10 to 20, pixel 11 gives 0.15 and pixel
            // 17 gives 0.75.
            const double t = (x + left + 0.5 - x0) / w;
            img_.set(x + left, y + top,
                     t < 0.25  ? shade(base, 1.25)
                     : t > 0.7 ? shade(base, 0.75)
                               : base);
        }
}

// The edges overlap at the corners, where the later one wins: the right edge owns both of its
// corners.
void Painter::block(int x, int y, int w, int h, Pixel base) {
    rect(x, y, w, h, base);
    rect(x, y, w, 1, shade(base, 1.3));
    rect(x, y, 1, h, shade(base, 1.2));
    rect(x, y + h - 1, w, 1, shade(base, 0.7));
    rect(x + w - 1, y, 1, h, shade(base, 0.75));
}

void Painter::outline(double darkness) {
    // Neighbours are read from this copy; read from the image itself, fresh outline pixels would
    // count as solid and the edge would spread.
    const Image src = img_;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            if (pixel_a(src.at(x, y)) >= 128) continue;
            Pixel best = 0;
            // Left, right, above, below: the first solid neighbour sets the colour. Diagonals are
            // not asked, so outer corners stay open.
            const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
            for (int k = 0; k < 4 && !best; ++k) {
                const Pixel n = src.get(nx[k], ny[k]);
                if (pixel_a(n) >= 128) best = n;
            }
            if (best) img_.at(x, y) = with_alpha(shade(best, darkness), 255);
        }
}

}  // namespace art
