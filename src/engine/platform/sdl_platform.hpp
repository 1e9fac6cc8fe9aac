// The SDL2 window backend: one resizable window, keyboard, mouse, touch and gamepads into Input,
// and a fixed 60 Hz clock.
// The picture, always with nearest sampling: in a window it fills the window's height at any
// factor (a 480-high view in a 720-high window is drawn at 1.5, not as a 480 picture in bars);
// in full screen it keeps whole factors, letterboxed. The mouse and touch are read back through
// the same rectangle. display_layout.hpp holds the arithmetic.
// Pads: SDL's own mapping database, then the lines of "gamepad/mappings.txt" in the save area
// when it is there (SDL's gamecontrollerdb form, read by SDL's loader), so a player can add a
// pad SDL does not know. A joystick no mapping covers is not used; its name and GUID go to
// stderr once, for that line. There is no legacy joystick input on this system.
// Alt+Enter never reaches the game as a key: it is handed over as a full-screen request, which
// the game answers with the same toggle as its own F4. Mouse events that SDL makes
// up from touches are dropped: the touch points already report those fingers. Vsync stays off,
// because on a 60 Hz display it would beat against the game's own clock.
#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <SDL_render.h>
#include <SDL_touch.h>

#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/platform/display_layout.hpp"
#include "engine/platform/frame_clock.hpp"
#include "engine/platform/id_slots.hpp"
#include "engine/platform/platform.hpp"

namespace engine {

// Tells SDL the program's name (which SDL shows for it, as when it holds off the screen saver)
// and the window's desktop id, which SDL reads only when its video starts. A name the user set
// in SDL's own environment variables wins.
void name_program_for_sdl(const AppIdentity& identity);

class SdlPlatform final : public Platform {
  public:
    explicit SdlPlatform(AppIdentity identity = {});
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // The mappings file read at open(); by default "gamepad/mappings.txt" in the save area the
    // identity names. Tests point it elsewhere before opening.
    void use_pad_mappings(std::filesystem::path file) { pad_mappings_ = std::move(file); }

    bool open(const WindowConfig& config) override;
    void pump(Input& input) override;
    bool quit_requested() const override { return quit_; }
    int view_width() const override;
    void present(const Image& screen) override;
    int frames_due() override;
    void set_fullscreen(bool on) override;
    bool fullscreen() const override;
    bool read_back(Image& out) override;
    bool headless() const override { return false; }

    DisplayInfo display() const override;
    void set_window_size(int w, int h) override;
    void centre_window() override;
    // The view is scaled to the window with nearest sampling, which shows what a larger
    // surface drawn the same way would; the size is not needed here.
    void set_surface_size(int, int) override {}
    bool focused() const override;
    bool take_fullscreen_request() override;
    // Test hooks: the window's whole picture, black bars included, in output pixels, and
    // where the game's picture lies inside it.
    bool read_window(Image& out);
    ScreenBox picture_box() const;
    // The window's size as the X server has it; false off X11.
    bool size_on_screen(int& w, int& h) const;

  private:
    struct Subsystems {
        Uint32 flags = 0;
        ~Subsystems();
    };
    struct Deleter {
        void operator()(SDL_Window* w) const;
        void operator()(SDL_Renderer* r) const;
        void operator()(SDL_Texture* t) const;
        void operator()(SDL_GameController* c) const;
    };
    using FingerId = std::pair<SDL_TouchID, SDL_FingerID>;

    bool make_window();
    bool make_renderer();
    bool ensure_texture(int w, int h);
    void render();
    void keep_window_at_sdl_size();
    std::pair<int, int> output_size() const;
    std::pair<int, int> picture_size() const;
    ViewPoint to_view(double window_x, double window_y) const;

    void on_event(const SDL_Event& e, Input& input);
    void on_key(const SDL_KeyboardEvent& e, Input& input);
    void on_mouse(const SDL_Event& e, Input& input);
    void on_finger(const SDL_TouchFingerEvent& e, Input& input);
    void load_pad_mappings();
    void on_joystick_added(int device_index, Input& input);
    void on_pad_added(int device_index, Input& input);
    void on_pad_removed(SDL_JoystickID id, Input& input);
    void on_pad_event(const SDL_Event& e, Input& input);

    Subsystems subsystems_;  // first member, so SDL shuts down after everything below is gone
    std::unique_ptr<SDL_Window, Deleter> window_;
    std::unique_ptr<SDL_Renderer, Deleter> renderer_;
    std::unique_ptr<SDL_Texture, Deleter> texture_;
    int texture_w_ = 0, texture_h_ = 0;
    std::array<std::unique_ptr<SDL_GameController, Deleter>, Input::gamepad_slots> pads_;
    IdSlots<SDL_JoystickID, Input::gamepad_slots> pad_slots_;
    IdSlots<FingerId, Input::touch_points> finger_slots_;

    AppIdentity identity_;
    std::filesystem::path pad_mappings_;
    std::set<std::string> unmapped_told_;  // GUIDs of joysticks already reported
    WindowConfig config_;
    FrameClock clock_;
    bool clock_started_ = false;
    bool quit_ = false;
    bool fullscreen_asked_ = false;
    int unmatched_frames_ = 0;
    int size_watch_frames_ = 0;  // frames left in which keep_window_at_sdl_size looks
    mutable int last_view_width_ = WindowConfig{}.max_view_width;
};

}  // namespace engine
