// Window-fitting arithmetic: whole factors in full screen, the window's height in a window (see
// the header for why).
#include "engine/platform/display_layout.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace engine {

int view_width_for(int window_w, int window_h, int view_height, int max_view_width) {
    const int widest = std::max(view_height, max_view_width);
    if (window_w <= 0 || window_h <= 0) return view_height;
    const double exact = double(view_height) * window_w / window_h;
    // Even, so that the view's centre falls on a whole pixel.
    const int even = 2 * int(std::floor(exact / 2 + 0.5));
    return std::clamp(even, view_height, widest);
}

namespace {

bool no_area(int window_w, int window_h, int view_w, int view_h) {
    return window_w <= 0 || window_h <= 0 || view_w <= 0 || view_h <= 0;
}

ScreenBox centred(int window_w, int window_h, int w, int h) {
    return {(window_w - w) / 2, (window_h - h) / 2, w, h};
}

// The view's shape at the largest size that fits; the limiting side is filled exactly.
ScreenBox scaled_to_fit(int window_w, int window_h, int view_w, int view_h) {
    const bool height_limits = std::int64_t(window_h) * view_w <= std::int64_t(window_w) * view_h;
    int w = window_w, h = window_h;
    if (height_limits)
        w = std::clamp(int(std::lround(double(view_w) * window_h / view_h)), 1, window_w);
    else
        h = std::clamp(int(std::lround(double(view_h) * window_w / view_w)), 1, window_h);
    return centred(window_w, window_h, w, h);
}

}  // namespace

ScreenBox letterbox_for(int window_w, int window_h, int view_w, int view_h) {
    if (no_area(window_w, window_h, view_w, view_h)) return {};
    const int factor = std::min(window_w / view_w, window_h / view_h);
    if (factor < 1) return scaled_to_fit(window_w, window_h, view_w, view_h);
    return centred(window_w, window_h, view_w * factor, view_h * factor);
}

ScreenBox fill_height_for(int window_w, int window_h, int view_w, int view_h) {
    if (no_area(window_w, window_h, view_w, view_h)) return {};
    // The view's width is rounded to even, so its shape misses the window's by up to a view
    // pixel (854 × 480 in 1280 × 720); such a window is filled whole rather than given a bar one
    // window pixel wide.
    const std::int64_t miss =
        std::int64_t(window_w) * view_h - std::int64_t(view_w) * window_h;  // in 1/view_h pixels
    if (std::abs(miss) <= window_h) return {0, 0, window_w, window_h};
    return scaled_to_fit(window_w, window_h, view_w, view_h);
}

ScreenBox picture_box_for(bool fullscreen, int window_w, int window_h, int view_w, int view_h) {
    return fullscreen ? letterbox_for(window_w, window_h, view_w, view_h)
                      : fill_height_for(window_w, window_h, view_w, view_h);
}

ViewPoint window_to_view(const ScreenBox& box, int view_w, int view_h, double wx, double wy) {
    if (box.empty()) return {};
    return {(wx - box.x) * view_w / box.w, (wy - box.y) * view_h / box.h};
}

int window_factor_for(int desktop_w, int desktop_h, int view_w, int view_h, int max_factor) {
    if (view_w <= 0 || view_h <= 0) return 1;
    const int fits = std::min(desktop_w / view_w, desktop_h / view_h);
    return std::clamp(fits, 1, std::max(1, max_factor));
}

}  // namespace engine
