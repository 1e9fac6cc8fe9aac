// The windowless platform: it keeps what the game asked of the window so tests can read it.
#include "engine/platform/headless_platform.hpp"

#include <utility>

namespace engine {

bool HeadlessPlatform::open(const WindowConfig& config) {
    config_ = config;
    fullscreen_ = config.fullscreen;
    return true;
}

void HeadlessPlatform::present(const Image& screen) {
    last_ = screen;
    presented_ = true;
}

bool HeadlessPlatform::read_back(Image& out) {
    if (!presented_) return false;
    out = last_;
    return true;
}

void HeadlessPlatform::set_window_size(int w, int h) {
    if (w <= 0 || h <= 0 || fullscreen_) return;
    window_w_ = w, window_h_ = h;
}

bool HeadlessPlatform::take_fullscreen_request() { return std::exchange(fullscreen_asked_, false); }

std::unique_ptr<Platform> make_headless_platform() { return std::make_unique<HeadlessPlatform>(); }

}  // namespace engine
