// Window-fitting arithmetic. Whole factors keep pixels square and sharp; scaling down is the
// last resort for windows smaller than the view itself.
#include "engine/platform/display_layout.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

int view_width_for(int window_w, int window_h, int view_height, int max_view_width) {
    const int widest = std::max(view_height, max_view_width);
    if (window_w <= 0 || window_h <= 0) return view_height;
    const double exact = double(view_height) * window_w / window_h;
    // Even, so that the view's centre falls on a whole pixel.
    const int even = 2 * int(std::floor(exact / 2 + 0.5));
    return std::clamp(even, view_height, widest);
}

ScreenBox letterbox_for(int window_w, int window_h, int view_w, int view_h) {
    if (window_w <= 0 || window_h <= 0 || view_w <= 0 || view_h <= 0) return {};
    const int factor = std::min(window_w / view_w, window_h / view_h);
    int w = view_w * factor, h = view_h * factor;
    if (factor < 1) {
        const double s = std::min(double(window_w) / view_w, double(window_h) / view_h);
        w = std::clamp(int(std::lround(view_w * s)), 1, window_w);
        h = std::clamp(int(std::lround(view_h * s)), 1, window_h);
    }
    return {(window_w - w) / 2, (window_h - h) / 2, w, h};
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
