// The platform without a window: no SDL video, no clock, no events of its own. Replays and
// tests feed Input directly and read the presented frames back.
#include <utility>

#include "engine/platform/platform.hpp"

namespace engine {
namespace {

class HeadlessPlatform final : public Platform {
  public:
    bool open(const WindowConfig& config) override {
        config_ = config;
        fullscreen_ = config.fullscreen;
        return true;
    }
    void pump(Input&) override {}
    bool quit_requested() const override { return false; }
    int view_width() const override { return config_.max_view_width; }
    void present(const Image& screen) override {
        last_ = screen;
        presented_ = true;
    }
    // The game runs as fast as the CPU allows: one frame at a time, never waiting.
    int frames_due() override { return 1; }
    void set_fullscreen(bool on) override { fullscreen_ = on; }
    bool fullscreen() const override { return fullscreen_; }
    bool read_back(Image& out) override {
        if (!presented_) return false;
        out = last_;
        return true;
    }
    bool headless() const override { return true; }

  private:
    WindowConfig config_;
    bool fullscreen_ = false;
    bool presented_ = false;
    Image last_;
};

}  // namespace

std::unique_ptr<Platform> make_headless_platform() { return std::make_unique<HeadlessPlatform>(); }

}  // namespace engine
