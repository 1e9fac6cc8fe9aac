// What a still picture of the freezes shows of an instance beyond its sprite, place and depth:
// the pose a family keeps in fields of its own, which the built-in drawing fields may not hold.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

struct PictureFields {
    double sub = -1;  // sub-image; -1 the running animation frame
    double xs = 1;    // horizontal scale
    double a = 1;     // opacity
};

// The pose of an instance that draws itself with the built-in fields.
inline PictureFields drawn_fields(const engine::Instance& i) {
    return {-1, i.image_xscale, i.image_alpha};
}

}  // namespace game
