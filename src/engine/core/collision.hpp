// Collision boxes and the broad phase. An instance's box comes from its mask (mask_index, else
// its sprite's mask), placed at its origin and scaled; boxes are continuous, so a mask covering
// pixels 0..9 spans [0, 10) and two boxes that only touch do not meet. Masks do not rotate.
// The grid is a uniform one of 64-pixel cells over the room; instances outside the room sit in
// the edge cells, so queries there still find them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/gfx/sprite.hpp"

namespace engine {

class Instance;

struct Box {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Mask::Shape shape = Mask::Shape::Box;
    bool valid = false;  // false: the instance has no sprite and no mask, so it meets nothing
};

Box mask_box(const SpriteBank& sprites, int sprite, int mask, double x, double y, double xscale,
             double yscale);
Box rect_box(double x1, double y1, double x2, double y2);
bool boxes_meet(const Box& a, const Box& b);
bool box_has_point(const Box& b, double px, double py);
bool box_meets_line(const Box& b, double x1, double y1, double x2, double y2);
// Gap between two boxes (0 when they touch or overlap).
double box_distance(const Box& a, const Box& b);

class CollisionGrid {
  public:
    static constexpr int kCell = 64;

    void reset(int room_width, int room_height);
    void place(Instance& inst, const Box& box);  // insert or move
    void remove(Instance& inst);
    // Calls visit(Instance&) once for every instance whose cells touch the area.
    template <class F>
    void visit(const Box& area, F&& fn) {
        if (!area.valid) return;
        int cx1, cy1, cx2, cy2;
        cells_of(area, cx1, cy1, cx2, cy2);
        const std::uint32_t stamp = ++stamp_;
        for (int cy = cy1; cy <= cy2; ++cy)
            for (int cx = cx1; cx <= cx2; ++cx)
                for (Instance* inst : cells_[std::size_t(cy) * cols_ + cx])
                    if (take(*inst, stamp)) fn(*inst);
    }

  private:
    void cells_of(const Box& b, int& cx1, int& cy1, int& cx2, int& cy2) const;
    static bool take(Instance& inst, std::uint32_t stamp);
    void unlink(Instance& inst);
    int cols_ = 1, rows_ = 1;
    std::vector<std::vector<Instance*>> cells_{1};
    std::uint32_t stamp_ = 0;
};

}  // namespace engine
