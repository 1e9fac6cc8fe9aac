// The arithmetic that fits the view into a window: the view's width from the window's shape,
// the rectangle the picture is scaled into, and the way back from window to view coordinates
// for the mouse and touch. Pure functions, so they are tested without a window.
//
// The presentation rule:
// - In a window the picture fills the window's height, scaled by whatever factor that takes
//   (1.5 for a 480-high view in the 720-high window a room asks for), with nearest sampling and
//   no smoothing; the width follows the view's shape, and a window too narrow for that shape is
//   filled across instead, with bars above and below. A 480 picture in bars inside a larger
//   window wasted most of the window and looked like a fault.
// - Full screen keeps whole factors, centred in black bars, so that every view pixel is the same
//   size on the display; when not even factor 1 fits, the picture is scaled down to fit.
// - The mouse and touch are mapped back through the same rectangle (window_to_view), so a point
//   on the picture reads as the view pixel drawn there, whatever the rule.
#pragma once

#include "engine/core/room.hpp"

namespace engine {

struct ScreenBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const ScreenBox&) const = default;
};

struct ViewPoint {
    double x = 0, y = 0;
};

// clamp(round_even(view_height × window_w / window_h), view_height, max_view_width); a window
// without area gives view_height.
int view_width_for(int window_w, int window_h, int view_height = kOverlayHeight,
                   int max_view_width = 960);

// Full screen: the largest whole factor that fits, centred, black bars around; when even factor
// 1 does not fit, the largest size of the view's shape that does. Empty when either side has no
// area.
ScreenBox letterbox_for(int window_w, int window_h, int view_w, int view_h);

// A window: the largest size of the view's shape that fits, whole factor or not, centred; the
// window's full height unless its width is what limits. A window whose shape misses the view's
// by one view pixel of width at most is filled whole. Empty when either side has no area.
ScreenBox fill_height_for(int window_w, int window_h, int view_w, int view_h);

// The rule above: letterbox_for in full screen, fill_height_for in a window.
ScreenBox picture_box_for(bool fullscreen, int window_w, int window_h, int view_w, int view_h);

// A window position (pixels) to view coordinates through the picture's rectangle; outside the
// picture it gives coordinates outside the view, as the game expects of a mouse in the black
// bars.
ViewPoint window_to_view(const ScreenBox& box, int view_w, int view_h, double wx, double wy);

// The largest whole factor, 1..max_factor, at which a view fits the given desktop area; 1 when
// even that does not fit (the window is then scaled down inside).
int window_factor_for(int desktop_w, int desktop_h, int view_w, int view_h, int max_factor = 2);

}  // namespace engine
