// The window, its events and the frame clock behind one interface, so the frame loop runs the
// same against a real SDL window or against nothing at all (tests, replays, benchmarks).
#pragma once

#include <memory>

#include "engine/core/room.hpp"
#include "engine/gfx/image.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/identity.hpp"

namespace engine {

// The window's title and desktop id are the program's identity, given to make_sdl_platform.
struct WindowConfig {
    int view_height = kOverlayHeight;
    int max_view_width = 960;
    bool fullscreen = false;
};

class Platform {
  public:
    virtual ~Platform() = default;
    // False (and a message on stderr) when no window can be made.
    virtual bool open(const WindowConfig& config) = 0;
    // This frame's OS events into `input`.
    virtual void pump(Input& input) = 0;
    virtual bool quit_requested() const = 0;
    // Width of a view_height-high view that fits the window's shape, even, between view_height
    // and max_view_width; headless: the configured max.
    virtual int view_width() const = 0;
    // Shows the finished frame (view_width() × view_height).
    virtual void present(const Image& screen) = 0;
    // Blocks until the next frame is due; how many game frames to run now (1..3).
    virtual int frames_due() = 0;
    virtual void set_fullscreen(bool on) = 0;
    virtual bool fullscreen() const = 0;
    // The last presented picture as the window shows it, at view size (before scaling).
    virtual bool read_back(Image& out) = 0;
    virtual bool headless() const = 0;
};

std::unique_ptr<Platform> make_sdl_platform(AppIdentity identity = {});
std::unique_ptr<Platform> make_headless_platform();

}  // namespace engine
