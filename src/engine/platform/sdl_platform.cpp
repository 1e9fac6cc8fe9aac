// The SDL2 window backend: window and renderer set-up, scaled presentation, frame pacing and
// the translation of SDL's events into Input. See the header for the choices it makes.
#include "engine/platform/sdl_platform.hpp"

#include <SDL.h>
#include <SDL_loadso.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/input/pad_controls.hpp"
#include "engine/platform/pad_mappings.hpp"
#include "engine/platform/sdl_keymap.hpp"

namespace engine {
namespace {

void report(const char* what) { std::fprintf(stderr, "platform: %s: %s\n", what, SDL_GetError()); }

// Desktop shape and the room left for a window on it; a 1280×720 guess when SDL cannot say.
struct Desktop {
    int w = 1280, h = 720, usable_w = 1280, usable_h = 720;
};
Desktop desktop() {
    Desktop d;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0)
        d.w = d.usable_w = mode.w, d.h = d.usable_h = mode.h;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        d.usable_w = usable.w, d.usable_h = usable.h;
    return d;
}

double axis_value(Sint16 raw) { return std::max(-1.0, raw / 32767.0); }

// SDL's controller numbers go into Input unchanged.
static_assert(pad::button::a == SDL_CONTROLLER_BUTTON_A &&
              pad::button::back == SDL_CONTROLLER_BUTTON_BACK &&
              pad::button::start == SDL_CONTROLLER_BUTTON_START &&
              pad::button::left_shoulder == SDL_CONTROLLER_BUTTON_LEFTSHOULDER &&
              pad::button::dpad_right == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(pad::axis::left_y == SDL_CONTROLLER_AXIS_LEFTY &&
              pad::axis::right_trigger == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

// A mismatch between SDL's size and the X server's that lasts this many frames is not a window
// manager still at work.
constexpr int kWindowManagerPatience = 10;
// How long after a change of size or mode the window's size on screen is compared with SDL's:
// asking X is a round trip, too dear for every frame.
constexpr int kSizeWatchFrames = 120;

#if defined(SDL_VIDEO_DRIVER_X11)
// The Xlib calls that keep the X window at SDL's size, taken from the libX11 that SDL's X11
// driver has loaded already, so that the game needs no X11 at build or link time.
struct Xlib {
    using GetGeometry = int (*)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*,
                                unsigned*, unsigned*);
    using MoveResize = int (*)(Display*, Window, int, int, unsigned, unsigned);
    using Flush = int (*)(Display*);
    GetGeometry get_geometry = nullptr;
    MoveResize move_resize = nullptr;
    Flush flush = nullptr;

    bool usable() const { return get_geometry && move_resize && flush; }
    static const Xlib& get() {
        static const Xlib calls = [] {
            Xlib x;
            // Kept loaded for the program's life, as SDL keeps it.
            void* lib = SDL_LoadObject("libX11.so.6");
            if (!lib) return x;
            x.get_geometry = reinterpret_cast<GetGeometry>(SDL_LoadFunction(lib, "XGetGeometry"));
            x.move_resize =
                reinterpret_cast<MoveResize>(SDL_LoadFunction(lib, "XMoveResizeWindow"));
            x.flush = reinterpret_cast<Flush>(SDL_LoadFunction(lib, "XFlush"));
            return x;
        }();
        return calls;
    }
};

bool x11_window(SDL_Window* window, SDL_SysWMinfo& info) {
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 &&
           Xlib::get().usable();
}
#endif

}  // namespace

SdlPlatform::Subsystems::~Subsystems() {
    if (flags) SDL_QuitSubSystem(flags);
}

void SdlPlatform::Deleter::operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
void SdlPlatform::Deleter::operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
void SdlPlatform::Deleter::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
void SdlPlatform::Deleter::operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }

void name_program_for_sdl(const AppIdentity& identity) {
    if (!identity.title.empty()) SDL_SetHint(SDL_HINT_APP_NAME, identity.title.c_str());
    // SDL 2 takes the window class (the Wayland app id) only from these variables, Wayland's
    // first, falling back to the executable's name; one the user set speaks for both.
    constexpr const char* kX11Class = "SDL_VIDEO_X11_WMCLASS";
    constexpr const char* kWaylandClass = "SDL_VIDEO_WAYLAND_WMCLASS";
    if (identity.app_id.empty() || std::getenv(kX11Class) || std::getenv(kWaylandClass)) return;
    ::setenv(kX11Class, identity.app_id.c_str(), 0);
    ::setenv(kWaylandClass, identity.app_id.c_str(), 0);
}

SdlPlatform::SdlPlatform(AppIdentity identity)
    : identity_(std::move(identity)),
      pad_mappings_(pad_mappings_file(identity_)),
      clock_(std::int64_t(SDL_GetPerformanceFrequency())) {}
SdlPlatform::~SdlPlatform() = default;

std::unique_ptr<Platform> make_sdl_platform(AppIdentity identity) {
    return std::make_unique<SdlPlatform>(std::move(identity));
}

bool SdlPlatform::open(const WindowConfig& config) {
    if (window_) return true;
    config_ = config;
    last_view_width_ = config.max_view_width;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    name_program_for_sdl(identity_);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        report("cannot start SDL video");
        return false;
    }
    subsystems_.flags |= SDL_INIT_VIDEO;
    // Without pad support the game still runs on the keyboard.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        subsystems_.flags |= SDL_INIT_GAMECONTROLLER;
        load_pad_mappings();
    } else {
        report("no gamepad support");
    }
    return make_window() && make_renderer();
}

// Before the first pump, so that pads present at start-up are already seen with these mappings.
void SdlPlatform::load_pad_mappings() {
    std::error_code ec;
    if (pad_mappings_.empty() || !std::filesystem::is_regular_file(pad_mappings_, ec)) return;
    if (SDL_GameControllerAddMappingsFromFile(pad_mappings_.c_str()) < 0)
        std::fprintf(stderr, "platform: cannot read the gamepad mappings %s: %s\n",
                     pad_mappings_.c_str(), SDL_GetError());
}

bool SdlPlatform::make_window() {
    const Desktop d = desktop();
    const int vh = config_.view_height;
    const int vw = view_width_for(d.w, d.h, vh, config_.max_view_width);
    const int factor = window_factor_for(d.usable_w, d.usable_h, vw, vh);
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (config_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_.reset(SDL_CreateWindow(identity_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, vw * factor, vh * factor, flags));
    if (!window_) report("cannot create the window");
    size_watch_frames_ = kSizeWatchFrames;
    return bool(window_);
}

bool SdlPlatform::make_renderer() {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) {
        report("cannot create a renderer");
        window_.reset();
    }
    return bool(renderer_);
}

bool SdlPlatform::ensure_texture(int w, int h) {
    if (texture_ && texture_w_ == w && texture_h_ == h) return true;
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, w, h));
    if (!texture_) {
        report("cannot create the screen texture");
        return false;
    }
    // The frame is opaque; its alpha must not blend it with the black behind.
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    // Nearest sampling at any factor, whatever the scale-quality hint says by the time the
    // texture is remade (after a render device reset).
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
    texture_w_ = w, texture_h_ = h;
    return true;
}

std::pair<int, int> SdlPlatform::output_size() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return {w, h};
}

std::pair<int, int> SdlPlatform::picture_size() const {
    // Before the first frame, events are mapped as the first frame will be shown.
    if (texture_) return {texture_w_, texture_h_};
    return {view_width(), config_.view_height};
}

ScreenBox SdlPlatform::picture_box() const {
    const auto [w, h] = output_size();
    const auto [pw, ph] = picture_size();
    return picture_box_for(fullscreen(), w, h, pw, ph);
}

int SdlPlatform::view_width() const {
    const auto [w, h] = output_size();
    // A minimised window has no shape; the view keeps the width it had.
    if (w > 0 && h > 0)
        last_view_width_ = view_width_for(w, h, config_.view_height, config_.max_view_width);
    return last_view_width_;
}

void SdlPlatform::render() {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    const ScreenBox box = picture_box();
    const SDL_Rect dst{box.x, box.y, box.w, box.h};
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &dst);
}

bool SdlPlatform::size_on_screen(int& w, int& h) const {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    if (!window_ || !x11_window(window_.get(), info)) return false;
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned uw = 0, uh = 0, border = 0, depth = 0;
    if (!Xlib::get().get_geometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &uw,
                                  &uh, &border, &depth))
        return false;
    w = int(uw), h = int(uh);
    return true;
#else
    (void)w, (void)h;
    return false;
#endif
}

// With no window manager nobody acts on SDL's full-screen request: SDL takes the window to cover
// the display and draws for that size, while X keeps it at its windowed size and shows only a
// corner of the picture. The X window is then given the size SDL draws for (the display's in
// full screen), and SDL's renderer and the letterbox stay right for every renderer.
void SdlPlatform::keep_window_at_sdl_size() {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (size_watch_frames_ <= 0) return;
    --size_watch_frames_;
    int real_w = 0, real_h = 0, w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    if (!size_on_screen(real_w, real_h) || (real_w == w && real_h == h) || w <= 0 || h <= 0) {
        unmatched_frames_ = 0;
        return;
    }
    if (++unmatched_frames_ < kWindowManagerPatience) return;
    unmatched_frames_ = 0;
    SDL_Rect to{0, 0, w, h};
    if (fullscreen())
        SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_.get())), &to);
    else
        SDL_GetWindowPosition(window_.get(), &to.x, &to.y);
    SDL_SysWMinfo info;
    if (!x11_window(window_.get(), info)) return;
    Xlib::get().move_resize(info.info.x11.display, info.info.x11.window, to.x, to.y, unsigned(to.w),
                            unsigned(to.h));
    Xlib::get().flush(info.info.x11.display);
#endif
}

void SdlPlatform::present(const Image& screen) {
    if (!renderer_ || screen.empty() ||
        screen.pixels.size() < std::size_t(screen.width) * screen.height)
        return;
    keep_window_at_sdl_size();
    if (!ensure_texture(screen.width, screen.height)) return;
    SDL_UpdateTexture(texture_.get(), nullptr, screen.pixels.data(), screen.width * 4);
    render();
    SDL_RenderPresent(renderer_.get());
}

bool SdlPlatform::read_window(Image& out) {
    if (!renderer_ || !texture_) return false;
    // Reading the buffer after a present is undefined, so the kept frame is drawn again first.
    render();
    const auto [w, h] = output_size();
    Image shot(w, h);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot.pixels.data(),
                             w * 4) != 0) {
        report("cannot read the window back");
        return false;
    }
    for (Pixel& p : shot.pixels) p |= 0xff000000u;
    out = std::move(shot);
    return true;
}

bool SdlPlatform::read_back(Image& out) {
    Image shot;
    if (!read_window(shot)) return false;
    const ScreenBox box = picture_box();
    Image view(texture_w_, texture_h_);
    // Each view pixel is read at the centre of the window cells it was scaled into.
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x)
            view.at(x, y) =
                shot.get(box.x + int((2 * std::int64_t(x) + 1) * box.w / (2 * view.width)),
                         box.y + int((2 * std::int64_t(y) + 1) * box.h / (2 * view.height)));
    out = std::move(view);
    return true;
}

int SdlPlatform::frames_due() {
    const auto now = [] { return std::int64_t(SDL_GetPerformanceCounter()); };
    if (!clock_started_) clock_.start(now()), clock_started_ = true;
    const std::int64_t per_ms = std::max<std::int64_t>(1, SDL_GetPerformanceFrequency() / 1000);
    for (;;) {
        const std::int64_t t = now();
        if (const int frames = clock_.take(t); frames > 0) return frames;
        // Sleep most of the wait; the last millisecond is spun, as sleeps overshoot.
        const std::int64_t ms = (clock_.next_due() - t) / per_ms;
        if (ms >= 2)
            SDL_Delay(Uint32(ms - 1));
        else
            std::this_thread::yield();
    }
}

void SdlPlatform::set_fullscreen(bool on) {
    if (!window_) return;
    SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    size_watch_frames_ = kSizeWatchFrames;
}

bool SdlPlatform::fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

DisplayInfo SdlPlatform::display() const {
    const Desktop d = desktop();
    return DisplayInfo{d.w, d.h, d.usable_h};
}

void SdlPlatform::centre_window() {
    if (window_ && !fullscreen())
        SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

bool SdlPlatform::focused() const {
    return !window_ || (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

bool SdlPlatform::take_fullscreen_request() { return std::exchange(fullscreen_asked_, false); }

void SdlPlatform::set_window_size(int w, int h) {
    if (!window_ || w <= 0 || h <= 0 || fullscreen()) return;
    SDL_SetWindowSize(window_.get(), w, h);
    size_watch_frames_ = kSizeWatchFrames;
}

void SdlPlatform::pump(Input& input) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) on_event(e, input);
}

void SdlPlatform::on_event(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                size_watch_frames_ = kSizeWatchFrames;
            break;
        case SDL_RENDER_DEVICE_RESET:
            texture_.reset();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            on_key(e.key, input);
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            on_mouse(e, input);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            on_finger(e.tfinger, input);
            break;
        case SDL_JOYDEVICEADDED:
            on_joystick_added(e.jdevice.which, input);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            on_pad_added(e.cdevice.which, input);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            on_pad_removed(e.cdevice.which, input);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            on_pad_event(e, input);
            break;
        default:
            break;
    }
}

void SdlPlatform::on_key(const SDL_KeyboardEvent& e, Input& input) {
    if (e.repeat) return;
    if (e.type == SDL_KEYDOWN && is_fullscreen_toggle(e.keysym)) {
        fullscreen_asked_ = true;
        return;  // its release finds Enter not held, so it is dropped by Input too
    }
    const int code = key_from_sdl(e.keysym.sym, e.keysym.scancode);
    if (code < 0) return;
    if (e.type == SDL_KEYDOWN)
        input.key_down(code);
    else
        input.key_up(code);
}

ViewPoint SdlPlatform::to_view(double window_x, double window_y) const {
    // Events come in window units; on high-density displays the output has more pixels.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    const auto [ow, oh] = output_size();
    const double sx = ww > 0 ? double(ow) / ww : 1.0, sy = wh > 0 ? double(oh) / wh : 1.0;
    const auto [pw, ph] = picture_size();
    return window_to_view(picture_box(), pw, ph, window_x * sx, window_y * sy);
}

void SdlPlatform::on_mouse(const SDL_Event& e, Input& input) {
    if (e.type == SDL_MOUSEMOTION) {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        const ViewPoint p = to_view(e.motion.x, e.motion.y);
        input.mouse_move(p.x, p.y);
        return;
    }
    if (e.button.which == SDL_TOUCH_MOUSEID) return;
    const ViewPoint p = to_view(e.button.x, e.button.y);
    input.mouse_move(p.x, p.y);
    input.mouse_button(e.button.button, e.type == SDL_MOUSEBUTTONDOWN);
}

void SdlPlatform::on_finger(const SDL_TouchFingerEvent& e, Input& input) {
    const FingerId id{e.touchId, e.fingerId};
    const int point = e.type == SDL_FINGERDOWN ? finger_slots_.acquire(id)
                      : e.type == SDL_FINGERUP ? finger_slots_.release(id)
                                               : finger_slots_.find(id);
    if (point < 0) return;  // a sixth finger
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    const ViewPoint p = to_view(e.x * ww, e.y * wh);
    input.touch(point, e.type != SDL_FINGERUP, p.x, p.y);
}

// SDL announces a joystick that only the mappings file made a pad (one present before the file
// was read) as a joystick, never as a controller; it is taken here. One no mapping covers is
// told once by its GUID, which is what a mapping line starts with.
void SdlPlatform::on_joystick_added(int device_index, Input& input) {
    if (SDL_IsGameController(device_index)) {
        on_pad_added(device_index, input);
        return;
    }
    char guid[33] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(device_index), guid, sizeof guid);
    if (!unmapped_told_.insert(guid).second) return;
    const char* name = SDL_JoystickNameForIndex(device_index);
    std::fprintf(stderr,
                 "platform: joystick \"%s\" (GUID %s) has no gamepad mapping and is not used; "
                 "a line for it in %s adds one\n",
                 name ? name : "", guid,
                 pad_mappings_.empty() ? "gamepad/mappings.txt" : pad_mappings_.c_str());
}

void SdlPlatform::on_pad_added(int device_index, Input& input) {
    std::unique_ptr<SDL_GameController, Deleter> pad(SDL_GameControllerOpen(device_index));
    if (!pad) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.get()));
    // SDL announces pads present at start-up again; opening twice only raised its count.
    if (pad_slots_.find(id) >= 0) return;
    const int slot = pad_slots_.acquire(id);
    if (slot < 0) return;
    const char* name = SDL_GameControllerName(pad.get());
    pads_[slot] = std::move(pad);
    input.gamepad_connect(slot, name ? name : "");
}

void SdlPlatform::on_pad_removed(SDL_JoystickID id, Input& input) {
    const int slot = pad_slots_.release(id);
    if (slot < 0) return;
    pads_[slot].reset();
    input.gamepad_disconnect(slot);
}

void SdlPlatform::on_pad_event(const SDL_Event& e, Input& input) {
    if (e.type == SDL_CONTROLLERAXISMOTION) {
        const int slot = pad_slots_.find(e.caxis.which);
        input.gamepad_axis(slot, e.caxis.axis, axis_value(e.caxis.value));
        return;
    }
    const int slot = pad_slots_.find(e.cbutton.which);
    input.gamepad_button(slot, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
}

}  // namespace engine
