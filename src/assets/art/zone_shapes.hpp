// The small shapes of the regions' tile sets: the details drawn on floor and wall tiles and the
// decorations drawn over the floor, each around a point and within 16 pixels of it.
#pragma once

#include <string_view>

#include "assets/art/paint.hpp"

namespace art {

// colors[0] floor, [1] wall, [2] path; [3] glow, gems, water and glass; [4] petals, caps and
// fruit; [5] what shows between wall lumps and the timber of house walls.
struct ZoneTones {
    Pixel floor, wall, path, accent, accent2, gap;
};

// `on` is the colour the shape lies on; the shape takes its own shades from it.
using ShapeRoutine = void (*)(Painter&, double x, double y, const ZoneTones&, Pixel on, Lcg&);

enum class ShapeKind {
    Object,  // a thing with the one-pixel outline, laid on a tile or over the floor
    Flat,    // painted into a tile's surface (a crack, a stain, moss): no outline
    Haze,    // see-through (steam, wisps): only ever a decoration, never on an opaque tile
};

struct ZoneShape {
    ShapeRoutine draw;
    ShapeKind kind;
};

// nullptr for a name no shape has.
const ZoneShape* find_zone_shape(std::string_view name);

}  // namespace art
