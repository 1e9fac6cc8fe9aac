// Device kinds and the phones' key remapping.
#include "platform/device_kind.hpp"

#include "engine/core/runtime.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/system.hpp"

namespace game {

double dvs_is_mobile_raw() { return on_phone_os() ? 1 : 0; }

double dvs_is_mobile() { return 0; }

void dvs_remap_keys() {
    if (!on_phone_os()) return;
    auto& in = engine::rt().input();
    // Clearing comes before the touch-mode return, so touch mode ends with no remapping and a
    // repeated call in pad mode starts afresh.
    in.clear_remap();
    if (dvs_is_mobile_new() != 0) return;
    namespace k = engine::key;
    for (int from : {k::z, k::x, k::c, k::a, k::s, k::d, k::escape, k::enter, k::backspace})
        in.remap(from, k::digit(1));
    for (int f = 1; f <= 6; ++f) in.remap(k::function(f), k::digit(1));
}

double dentro(double x1, double y1, double x2, double y2) {
    auto& rt = engine::rt();
    // The view's corner turns the pointer into room coordinates: view x 100 and mouse x 20 give
    // 120, which an edge at 120 excludes.
    const double px = rt.view().x + rt.input().mouse_x();
    const double py = rt.view().y + rt.input().mouse_y();
    return x1 < px && px < x2 && y1 < py && py < y2 ? 1 : 0;
}

}  // namespace game
