// The platform without a window: no SDL video, no clock, no events of its own. Replays and
// tests feed Input directly, read the presented frames back and set the display, the focus
// and Alt+Enter through the hooks below.
#pragma once

#include "engine/platform/platform.hpp"

namespace engine {

class HeadlessPlatform final : public Platform {
  public:
    bool open(const WindowConfig& config) override;
    void pump(Input&) override {}
    bool quit_requested() const override { return false; }
    int view_width() const override { return config_.max_view_width; }
    void present(const Image& screen) override;
    // The game runs as fast as the CPU allows: one frame at a time, never waiting.
    int frames_due() override { return 1; }
    void set_fullscreen(bool on) override { fullscreen_ = on; }
    bool fullscreen() const override { return fullscreen_; }
    bool read_back(Image& out) override;
    bool headless() const override { return true; }

    DisplayInfo display() const override { return display_; }
    void set_window_size(int w, int h) override;
    void centre_window() override { ++centred_; }
    void set_surface_size(int w, int h) override { surface_w_ = w, surface_h_ = h; }
    bool focused() const override { return focused_; }
    bool take_fullscreen_request() override;

    void pretend_display(DisplayInfo d) { display_ = d; }
    void pretend_focus(bool on) { focused_ = on; }
    void pretend_alt_enter() { fullscreen_asked_ = true; }
    int window_w() const { return window_w_; }
    int window_h() const { return window_h_; }
    int surface_w() const { return surface_w_; }
    int surface_h() const { return surface_h_; }
    int times_centred() const { return centred_; }

  private:
    WindowConfig config_;
    DisplayInfo display_{1920, 1080, 1040};
    bool fullscreen_ = false;
    bool presented_ = false;
    bool focused_ = true;
    bool fullscreen_asked_ = false;
    int window_w_ = 0, window_h_ = 0, surface_w_ = 0, surface_h_ = 0, centred_ = 0;
    Image last_;
};

}  // namespace engine
