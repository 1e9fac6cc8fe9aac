/*
 * Builds collision boxes from sprite masks, tests them against each other, points and segments,
 * and keeps a grid of which instances lie near which cells. The grid narrows a query to candidates
 * by cell alone, so an exact answer still needs one of the box tests. Each instance stores its own
 * cell range and last query stamp, and the grid relies on both: the range must describe the cells
 * that hold the instance until it has been unlinked from them.
 */
#include "engine/core/collision.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/instance.hpp"

namespace engine {

// The mask's right and bottom are inclusive pixels, hence the + 1. With left 0, right 9, origin 4
// and x 100, scale 1 gives 96..106. Scale -1 gives ax 104 and bx 94, which is why the ends are
// sorted below.
Box mask_box(const SpriteBank& sprites, int sprite, int mask, double x, double y, double xscale,
             double yscale) {
    // A mask sprite replaces the drawn one entirely, its origin included. With neither sprite
    // found, the default box returned is invalid.
    const Sprite* s = sprites.get(mask >= 0 ? mask : sprite);
    if (!s) return {};
    const Mask& m = s->mask;
    double ax = x + (m.left - s->xorigin) * xscale;
    double bx = x + (m.right + 1 - s->xorigin) * xscale;
    double ay = y + (m.top - s->yorigin) * yscale;
    double by = y + (m.bottom + 1 - s->yorigin) * yscale;
    Box b;
    b.x1 = std::min(ax, bx);
    b.x2 = std::max(ax, bx);
    b.y1 = std::min(ay, by);
    b.y2 = std::max(ay, by);
    b.shape = m.shape;
    // A zero scale collapses the box and makes it invalid. This also keeps zero radii out of the
    // ellipse divisions in boxes_meet.
    b.valid = b.x2 > b.x1 && b.y2 > b.y1;
    return b;
}

// Corners may come in any order. The result is valid even with no area, so a single point such as
// (5, 5) can still meet a box spanning 0..10.
Box rect_box(double x1, double y1, double x2, double y2) {
    Box b;
    b.x1 = std::min(x1, x2);
    b.y1 = std::min(y1, y2);
    b.x2 = std::max(x1, x2);
    b.y2 = std::max(y1, y2);
    b.valid = true;
    return b;
}

namespace {

// Takes the box's point nearest to the ellipse's centre and scales its offset by the radii, which
// turns the ellipse into a unit circle. Both radii must be non-zero.
bool ellipse_meets_box(const Box& e, const Box& b) {
    const double cx = (e.x1 + e.x2) / 2, cy = (e.y1 + e.y2) / 2;
    const double rx = (e.x2 - e.x1) / 2, ry = (e.y2 - e.y1) / 2;
    const double px = std::clamp(cx, b.x1, b.x2), py = std::clamp(cy, b.y1, b.y2);
    const double dx = (px - cx) / rx, dy = (py - cy) / ry;
    return dx * dx + dy * dy < 1;
}

// Radius of an ellipse in a direction (unit vector ux, uy).
double ellipse_radius(double rx, double ry, double ux, double uy) {
    // A point at distance r along (ux, uy) lies on the ellipse when r² (a² + b²) = 1. With radii 4
    // and 2, the direction (1, 0) gives a = 0.25 and a radius of 4.
    const double a = ux / rx, b = uy / ry;
    return 1 / std::sqrt(a * a + b * b);
}

}  // namespace

bool boxes_meet(const Box& a, const Box& b) {
    if (!a.valid || !b.valid) return false;
    // The cheap rejection comes first; two plain boxes need nothing more.
    if (!(a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2)) return false;
    const bool ae = a.shape == Mask::Shape::Ellipse, be = b.shape == Mask::Shape::Ellipse;
    if (ae && !be) return ellipse_meets_box(a, b);
    if (be && !ae) return ellipse_meets_box(b, a);
    if (ae && be) {
        const double dx = (b.x1 + b.x2 - a.x1 - a.x2) / 2, dy = (b.y1 + b.y2 - a.y1 - a.y2) / 2;
        const double d = std::hypot(dx, dy);
        // Coinciding centres have no direction, and dividing by d would give NaN.
        if (d == 0) return true;
        const double ux = dx / d, uy = dy / d;
        // Compares the centre distance with both radii along the line joining the centres: two
        // circles of radius 5 meet at distance 9.9 but not at 10.
        return d < ellipse_radius((a.x2 - a.x1) / 2, (a.y2 - a.y1) / 2, ux, uy) +
                       ellipse_radius((b.x2 - b.x1) / 2, (b.y2 - b.y1) / 2, ux, uy);
    }
    return true;
}

bool box_has_point(const Box& b, double px, double py) {
    // Left and top edges are inside, right and bottom are not, so x = 10 belongs to 10..20 and not
    // to 0..10. Passing this test also proves a non-zero width and height for the divisions below.
    if (!b.valid || px < b.x1 || px >= b.x2 || py < b.y1 || py >= b.y2) return false;
    if (b.shape == Mask::Shape::Box) return true;
    const double cx = (b.x1 + b.x2) / 2, cy = (b.y1 + b.y2) / 2;
    const double dx = (px - cx) / ((b.x2 - b.x1) / 2), dy = (py - cy) / ((b.y2 - b.y1) / 2);
    return dx * dx + dy * dy < 1;
}

// Liang-Barsky clipping of the segment against the box; ellipses are treated as their box.
bool box_meets_line(const Box& b, double x1, double y1, double x2, double y2) {
    if (!b.valid) return false;
    // t0..t1 is the part of the segment still inside every edge tested so far, as fractions of its
    // length.
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - b.x1, b.x2 - x1, y1 - b.y1, b.y2 - y1};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge: no t can be computed, and it misses if it lies
        // on or beyond the edge.
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
            continue;
        }
        // A negative p enters across the edge and raises t0, a positive one leaves and lowers t1.
        // From (-5, 5) to (5, 5) against 0..10, the left edge gives t0 = 0.5 and the right edge
        // 1.5, so t1 stays 1 and they meet.
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

double box_distance(const Box& a, const Box& b) {
    // On each axis at most one gap is positive, and overlap leaves 0. Gaps of 3 and 4 give a
    // distance of 5. Ellipses are measured by their boxes.
    const double dx = std::max({0.0, a.x1 - b.x2, b.x1 - a.x2});
    const double dy = std::max({0.0, a.y1 - b.y2, b.y1 - a.y2});
    return std::hypot(dx, dy);
}

void CollisionGrid::reset(int room_width, int room_height) {
    // Rounds up so a partial cell is covered: width 100 gives 2 columns. An empty room still gets
    // one cell, which cells_of needs for its clamp.
    cols_ = std::max(1, (room_width + kCell - 1) / kCell);
    rows_ = std::max(1, (room_height + kCell - 1) / kCell);
    cells_.assign(std::size_t(cols_) * rows_, {});
}

void CollisionGrid::cells_of(const Box& b, int& cx1, int& cy1, int& cx2, int& cy2) const {
    auto cell = [](double v, int n) {
        const double c = std::floor(v / kCell);
        // Clamping while still a double keeps far-off positions from overflowing the int
        // conversion.
        return int(std::clamp(c, 0.0, double(n - 1)));
    };
    cx1 = cell(b.x1, cols_);
    cx2 = cell(b.x2, cols_);
    cy1 = cell(b.y1, rows_);
    cy2 = cell(b.y2, rows_);
}

// An instance spanning several cells is met several times in one query; its stamp lets only the
// first meeting through.
bool CollisionGrid::take(Instance& inst, std::uint32_t stamp) {
    if (inst.query_stamp_ == stamp) return false;
    inst.query_stamp_ = stamp;
    return true;
}

// Walks the stored cell range, so it must run before place overwrites it. Filling the gap with the
// last entry avoids shifting the rest but does not keep a cell's order.
void CollisionGrid::unlink(Instance& inst) {
    for (int cy = inst.cy1_; cy <= inst.cy2_; ++cy)
        for (int cx = inst.cx1_; cx <= inst.cx2_; ++cx) {
            auto& cell = cells_[std::size_t(cy) * cols_ + cx];
            auto it = std::find(cell.begin(), cell.end(), &inst);
            if (it != cell.end()) {
                *it = cell.back();
                cell.pop_back();
            }
        }
}

void CollisionGrid::place(Instance& inst, const Box& box) {
    inst.bx1_ = box.x1;
    inst.by1_ = box.y1;
    inst.bx2_ = box.x2;
    inst.by2_ = box.y2;
    inst.ellipse_ = box.shape == Mask::Shape::Ellipse;
    int cx1, cy1, cx2, cy2;
    cells_of(box, cx1, cy1, cx2, cy2);
    // Small moves usually stay in the same cells, so only the box stored above changes.
    if (inst.in_grid_ && cx1 == inst.cx1_ && cy1 == inst.cy1_ && cx2 == inst.cx2_ &&
        cy2 == inst.cy2_)
        return;
    if (inst.in_grid_) unlink(inst);
    inst.cx1_ = cx1;
    inst.cy1_ = cy1;
    inst.cx2_ = cx2;
    inst.cy2_ = cy2;
    for (int cy = cy1; cy <= cy2; ++cy)
        for (int cx = cx1; cx <= cx2; ++cx) cells_[std::size_t(cy) * cols_ + cx].push_back(&inst);
    inst.in_grid_ = true;
}

void CollisionGrid::remove(Instance& inst) {
    if (!inst.in_grid_) return;
    unlink(inst);
    inst.in_grid_ = false;
}

}  // namespace engine
