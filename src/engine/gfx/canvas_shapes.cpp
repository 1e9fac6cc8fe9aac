// Shapes in the draw colour and alpha. Every shape is filled as rows of whole pixels, each pixel
// drawn once, so a translucent shape has no darker seams; a pixel belongs to a shape when its
// rounded coordinates lie inside it, edges included.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/gfx/canvas.hpp"

namespace engine {

namespace {

// Absorbs rounding errors from square roots and divisions, so that a pixel lying exactly on an
// edge still counts as inside. A left edge computed as 3.0000000004 would otherwise round up to 4
// and lose column 3.
constexpr double edge_slack = 1e-9;
// With coordinates held to 2^24 either way, a difference is at most 2^25, which leaves room for
// the sums and doubling in draw_thin_line.
constexpr double coord_limit = 1 << 24;

// Whole-pixel coordinate, kept in a range where int maths cannot overflow.
int to_px(double v) {
    // std::clamp would pass NaN on, and converting NaN to int is undefined. The value chosen lies
    // far left of or above the target, where plot rejects it.
    if (std::isnan(v)) return int(-coord_limit);
    return int(std::clamp(v, -coord_limit, coord_limit));
}

struct Span {
    int x0, x1;  // inclusive
};

// The pixels of row y inside the rounded rectangle (left..right, top..bottom) whose corners are
// quarter circles of radius r.
std::optional<Span> roundrect_row(int left, int top, int right, int bottom, double r, int y) {
    if (y < top || y > bottom || right < left) return std::nullopt;
    double inset = 0;
    // cy is the centre height of the nearer corner, or y itself on the straight rows, which get no
    // inset. For a square 0..10 with r = 4, row 1 has dy = -3 and inset 4 - sqrt(7) = 1.35, so it
    // covers columns 2 to 8. A negative r, as an outline's inner shape can have, moves no row into
    // a corner and gives square corners.
    const double cy = y < top + r ? top + r : y > bottom - r ? bottom - r : y;
    const double dy = y - cy;
    if (dy != 0) inset = r - std::sqrt(std::max(0.0, r * r - dy * dy));
    const int x0 = int(std::ceil(left + inset - edge_slack));
    const int x1 = int(std::floor(right - inset + edge_slack));
    if (x1 < x0) return std::nullopt;
    return Span{x0, x1};
}

std::optional<Span> circle_row(double cx, double cy, double r, int y) {
    const double dy = y - cy;
    // A negative r comes from the inner circle of an outline whose radius is below 1; having no
    // inner span, the row is then filled whole.
    if (r < 0 || dy * dy > r * r + edge_slack) return std::nullopt;
    const double half = std::sqrt(std::max(0.0, r * r - dy * dy));
    const int x0 = to_px(std::ceil(cx - half - edge_slack));
    const int x1 = to_px(std::floor(cx + half + edge_slack));
    // A narrow row can fall between two pixel columns: with cx = 5.5 and half = 0.3 the bounds
    // round to 6 and 5, and nothing is drawn.
    if (x1 < x0) return std::nullopt;
    return Span{x0, x1};
}

}  // namespace

// set_color forces the stored alpha byte to 255, so the opacity is put in here from alpha_ at the
// time of drawing.
Pixel Canvas::shape_colour() const {
    return (color_ & 0xFFFFFFu) | (Pixel(raster::alpha_byte(alpha_)) << 24);
}

// Pixels off the target are dropped here, but the drawing() test is left to the callers.
void Canvas::plot(int x, int y) {
    Image& t = target();
    if (t.contains(x, y)) raster::compose(t.at(x, y), shape_colour(), blend_);
}

// Only the rows are clipped here; x0 and x1 go to fill_span as given and may lie outside the
// target.
void Canvas::fill_rows(int y0, int y1, int x0, int x1) {
    Image& t = target();
    const Pixel c = shape_colour();
    for (int y = std::max(y0, 0); y <= std::min(y1, t.height - 1); ++y)
        raster::fill_span(t, y, x0, x1, c, blend_);
}

void Canvas::draw_point(double x, double y) {
    if (drawing()) plot(to_px(view_x(x)), to_px(view_y(y)));
}

void Canvas::draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
    if (!drawing()) return;
    int l = to_px(view_x(x1)), r = to_px(view_x(x2));
    int t = to_px(view_y(y1)), b = to_px(view_y(y2));
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    // With a difference below 2 the shape is at most two pixels thick and has no interior, so its
    // outline is the filled shape. Separate sides would draw some pixels twice.
    if (!outline || r - l < 2 || b - t < 2) {
        fill_rows(t, b, l, r);
        return;
    }
    fill_rows(t, t, l, r);
    fill_rows(b, b, l, r);
    // The sides leave out the top and bottom rows, which already hold the corners; blending those
    // twice would show when translucent.
    fill_rows(t + 1, b - 1, l, l);
    fill_rows(t + 1, b - 1, r, r);
}

void Canvas::draw_roundrect(double x1, double y1, double x2, double y2, bool outline,
                            double radius) {
    if (!drawing()) return;
    int l = to_px(view_x(x1)), r = to_px(view_x(x2));
    int t = to_px(view_y(y1)), b = to_px(view_y(y2));
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    // Half the shorter side is the largest radius at which opposite corners do not overlap:
    // differences of 20 and 10 allow 5. A NaN radius means square corners.
    const double rad =
        std::clamp(std::isnan(radius) ? 0.0 : radius, 0.0, std::min(r - l, b - t) / 2.0);
    Image& dst = target();
    const Pixel c = shape_colour();
    for (int y = std::max(t, 0); y <= std::min(b, dst.height - 1); ++y) {
        const auto outer = roundrect_row(l, t, r, b, rad, y);
        if (!outer) continue;
        // Moving in by one pixel while shortening the radius by one keeps the same corner centres,
        // so the ring is even round the bends. The top and bottom rows have no inner span and are
        // drawn whole.
        const auto inner =
            outline ? roundrect_row(l + 1, t + 1, r - 1, b - 1, rad - 1, y) : std::nullopt;
        if (!inner) {
            raster::fill_span(dst, y, outer->x0, outer->x1, c, blend_);
            continue;
        }
        raster::fill_span(dst, y, outer->x0, inner->x0 - 1, c, blend_);
        raster::fill_span(dst, y, inner->x1 + 1, outer->x1, c, blend_);
    }
}

void Canvas::draw_circle(double x, double y, double r, bool outline) {
    // !(r >= 0) turns away NaN as well as negative radii.
    if (!drawing() || !(r >= 0) || !std::isfinite(x) || !std::isfinite(y)) return;
    // The centre keeps its fraction, unlike a rectangle's corners. A circle of radius 1 centred at
    // column 2.5 covers columns 2 and 3 on its middle row.
    const double cx = x - offset_x();
    const double cy = y - offset_y();
    Image& dst = target();
    const Pixel c = shape_colour();
    const int y0 = std::max(0, to_px(std::ceil(cy - r))),
              y1 = std::min(dst.height - 1, to_px(std::floor(cy + r)));
    for (int row = y0; row <= y1; ++row) {
        const auto outer = circle_row(cx, cy, r, row);
        if (!outer) continue;
        const auto inner = outline ? circle_row(cx, cy, r - 1, row) : std::nullopt;
        if (!inner || inner->x1 - inner->x0 < 0) {
            raster::fill_span(dst, row, outer->x0, outer->x1, c, blend_);
            continue;
        }
        // Where the ring is steep the inner span can match the outer one; keep an end pixel so
        // the outline stays closed.
        raster::fill_span(dst, row, outer->x0, std::max(outer->x0, inner->x0 - 1), c, blend_);
        raster::fill_span(dst, row, std::min(outer->x1, inner->x1 + 1), outer->x1, c, blend_);
    }
}

// Bresenham's line, both ends included and each pixel plotted once. From (0, 0) to (3, 1) err
// starts at 2 and the pixels are (0, 0), (1, 0), (2, 1), (3, 1).
void Canvas::draw_thin_line(int x0, int y0, int x1, int y1) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(x0, y0);
        if (x0 == x1 && y0 == y1) break;
        // Both tests must use the value from before either step; a diagonal move is the case where
        // both hold.
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

// Cuts a line to a margin around the target (Liang-Barsky) so that far-away ends are not walked
// pixel by pixel. False when nothing of it is near the target.
bool Canvas::clip_line(double& x0, double& y0, double& x1, double& y1) {
    const Image& t = target();
    // The margin puts cut ends outside the target, where plot discards them.
    const double lo_x = -2, lo_y = -2, hi_x = t.width + 1.0, hi_y = t.height + 1.0;
    double a = 0, b = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - lo_x, hi_x - x0, y0 - lo_y, hi_y - y0};
    for (int i = 0; i < 4; ++i) {
        // The line runs parallel to this side, so it is either wholly beyond it or not limited by
        // it. A single point, with dx and dy both 0, also passes through here without a division
        // by zero.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        // A negative p means the line is coming in across this side, which raises the start a; a
        // positive one means it is leaving, which lowers the end b.
        if (p[i] < 0)
            a = std::max(a, r);
        else
            b = std::min(b, r);
    }
    if (a > b) return false;
    // The far end is set first because both formulas need the original x0 and y0. On a target 100
    // wide, a level line from x = -1002 to 998 has a = 0.5 and b = 0.5515, and is cut to -2..101.
    if (b < 1) x1 = x0 + b * dx, y1 = y0 + b * dy;
    if (a > 0) x0 = x0 + a * dx, y0 = y0 + a * dy;
    return true;
}

void Canvas::draw_line(double x1, double y1, double x2, double y2, double width) {
    if (!drawing()) return;
    // Written as a negation so that a NaN width also takes the thin path.
    if (!(width > 1)) {
        double ax = view_x(x1), ay = view_y(y1), bx = view_x(x2), by = view_y(y2);
        if (!std::isfinite(ax + ay + bx + by) || !clip_line(ax, ay, bx, by)) return;
        // Clipping can leave fractions on the ends, so they are rounded once more.
        draw_thin_line(to_px(std::floor(ax + 0.5)), to_px(std::floor(ay + 0.5)),
                       to_px(std::floor(bx + 0.5)), to_px(std::floor(by + 0.5)));
        return;
    }
    const double ox = offset_x(), oy = offset_y();
    const double ax = x1 - ox, ay = y1 - oy, bx = x2 - ox, by = y2 - oy;
    const double h = width / 2;
    const double len = std::hypot(-(by - ay), bx - ax);
    if (len == 0) {  // a dot: a square of the line's width
        const double sx[4] = {ax - h, ax + h, ax + h, ax - h},
                     sy[4] = {ay - h, ay - h, ay + h, ay + h};
        fill_polygon(sx, sy, 4);
        return;
    }
    // (nx, ny) is the unit normal, and the corners lie half the width to each side of the line.
    // From (0, 0) to (10, 0) with width 4 they are at y = 2 and y = -2, listed in order round the
    // outline as fill_polygon needs.
    const double nx = -(by - ay) / len, ny = (bx - ax) / len;
    const double xs[4] = {ax + nx * h, bx + nx * h, bx - nx * h, ax - nx * h};
    const double ys[4] = {ay + ny * h, by + ny * h, by - ny * h, ay - ny * h};
    fill_polygon(xs, ys, 4);
}

void Canvas::draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                           bool outline) {
    if (!drawing()) return;
    if (outline) {
        draw_line(x1, y1, x2, y2);
        draw_line(x2, y2, x3, y3);
        draw_line(x3, y3, x1, y1);
        return;
    }
    const double ox = offset_x(), oy = offset_y();
    const double xs[3] = {x1 - ox, x2 - ox, x3 - ox}, ys[3] = {y1 - oy, y2 - oy, y3 - oy};
    fill_polygon(xs, ys, 3);
}

// A convex polygon in target coordinates, scanned row by row: each edge bounds the row's span
// from one side.
void Canvas::fill_polygon(const double* xs, const double* ys, int n) {
    // area sums to twice the signed area; its sign tells which way round the corners run, and
    // orient uses it so that either order fills alike.
    double area = 0, miny = ys[0], maxy = ys[0];
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        area += xs[i] * ys[j] - xs[j] * ys[i];
        miny = std::min(miny, ys[i]), maxy = std::max(maxy, ys[i]);
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) return;
    }
    if (area == 0) {  // all on one line: draw that line
        for (int i = 0; i + 1 < n; ++i) {
            double ax = std::floor(xs[i] + 0.5), ay = std::floor(ys[i] + 0.5);
            double bx = std::floor(xs[i + 1] + 0.5), by = std::floor(ys[i + 1] + 0.5);
            if (clip_line(ax, ay, bx, by))
                draw_thin_line(to_px(std::floor(ax + 0.5)), to_px(std::floor(ay + 0.5)),
                               to_px(std::floor(bx + 0.5)), to_px(std::floor(by + 0.5)));
        }
        return;
    }
    const double orient = area > 0 ? 1 : -1;
    Image& dst = target();
    const Pixel c = shape_colour();
    const int y0 = std::max(0, to_px(std::ceil(miny - edge_slack)));
    const int y1 = std::min(dst.height - 1, to_px(std::floor(maxy + edge_slack)));
    for (int y = y0; y <= y1; ++y) {
        // The span starts wide and each edge can only narrow it. For the triangle (0, 0), (4, 0),
        // (0, 4) on row 1, the slanted edge has a = -4 and b = 12, so hi = 3; the left edge gives
        // lo = 0, and columns 0 to 3 are filled.
        double lo = -coord_limit, hi = coord_limit;
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            // Inside: orient * cross(edge, p - start) >= 0, i.e. a * x + b >= 0.
            const double a = -orient * (ys[j] - ys[i]);
            const double b = orient * ((xs[j] - xs[i]) * (y - ys[i]) + (ys[j] - ys[i]) * xs[i]);
            if (a > 0)
                lo = std::max(lo, -b / a);
            else if (a < 0)
                hi = std::min(hi, -b / a);
            else if (b < -edge_slack)
                hi = lo - 1;
        }
        // A level edge with the row on its outer side has set hi below lo. Later edges only raise
        // lo or lower hi, so the row stays empty.
        if (hi < lo) continue;
        raster::fill_span(dst, y, to_px(std::ceil(lo - edge_slack)),
                          to_px(std::floor(hi + edge_slack)), c, blend_);
    }
}

}  // namespace engine
