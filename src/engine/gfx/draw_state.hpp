// A scope's changes to the canvas's draw state, undone when the scope ends, by a return or by an
// exception: the font, colour, alpha or alignment a routine sets for itself do not leak into
// whatever is drawn after it.
#pragma once

#include "engine/gfx/canvas.hpp"

namespace engine {

// The parts of the draw state a DrawStateGuard puts back: all of them unless told otherwise
// (`DrawFields{.color = false}` puts back everything but the colour).
struct DrawFields {
    bool font = true;
    bool color = true;
    bool alpha = true;
    bool halign = true;
    bool valign = true;
};

class DrawStateGuard {
  public:
    explicit DrawStateGuard(Canvas& canvas, DrawFields fields = {})
        : canvas_(canvas),
          fields_(fields),
          font_(canvas.font()),
          color_(canvas.color()),
          alpha_(canvas.alpha()),
          halign_(canvas.halign()),
          valign_(canvas.valign()) {}
    ~DrawStateGuard() {
        if (fields_.font) canvas_.set_font(font_);
        if (fields_.color) canvas_.set_color(color_);
        if (fields_.alpha) canvas_.set_alpha(alpha_);
        if (fields_.halign) canvas_.set_halign(halign_);
        if (fields_.valign) canvas_.set_valign(valign_);
    }
    DrawStateGuard(const DrawStateGuard&) = delete;
    DrawStateGuard& operator=(const DrawStateGuard&) = delete;

  private:
    Canvas& canvas_;
    DrawFields fields_;
    int font_;
    Pixel color_;
    double alpha_;
    HAlign halign_;
    VAlign valign_;
};

}  // namespace engine
