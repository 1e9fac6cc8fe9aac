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

// The whole display the window sits on, and the height a window may take on it (the desktop
// less its panels).
struct DisplayInfo {
    int width = 1280, height = 720;
    int usable_height = 720;
    double aspect() const { return height > 0 ? double(width) / height : 16.0 / 9.0; }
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

    virtual DisplayInfo display() const = 0;
    // Windowed size in window units; ignored in full screen.
    virtual void set_window_size(int w, int h) = 0;
    virtual void centre_window() = 0;
    // The size the game asks its picture to be drawn at before it is scaled to the window.
    virtual void set_surface_size(int w, int h) = 0;
    // False while another window has the keyboard.
    virtual bool focused() const = 0;
    // True once per Alt+Enter: the backend never toggles full screen itself, so that Alt+Enter
    // and the game's own key share one toggle and its marker file.
    virtual bool take_fullscreen_request() = 0;
};

std::unique_ptr<Platform> make_sdl_platform(AppIdentity identity = {});
std::unique_ptr<Platform> make_headless_platform();

}  // namespace engine
