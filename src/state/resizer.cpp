// The Resizer: the room's display set-up and its re-application, the function keys, screenshots,
// focus and full screen, and the alarms that reopen the sound-effect gates play_FX closes.
#include "state/resizer.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <thread>

#include "engine/core/runtime.hpp"
#include "engine/data/files.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/png.hpp"
#include "engine/input/keys.hpp"
#include "state/global.hpp"
#include "state/settings.hpp"
#include "state/system.hpp"

// Handed to posix_spawnp, so that the browser starts with the game's own environment.
extern char** environ;

namespace game {

ENGINE_REGISTER(Resizer);

namespace {

// The game's pages, fixed when the game is built; empty ones are not opened.
#ifndef ORVANE_PAGE_SUPPORT
#define ORVANE_PAGE_SUPPORT ""
#endif
#ifndef ORVANE_PAGE_ACHIEVEMENTS
#define ORVANE_PAGE_ACHIEVEMENTS ""
#endif
#ifndef ORVANE_PAGE_COMMUNITY
#define ORVANE_PAGE_COMMUNITY ""
#endif
#ifndef ORVANE_PAGE_SITE
#define ORVANE_PAGE_SITE ""
#endif

// A null pointer marks a key that has no page. on_key_press tests only for that, so a key with a
// page reaches web_page even when its address is then refused there.
const char* page_of_key(int key) {
    switch (key) {
        case engine::key::f1:
            return ORVANE_PAGE_SUPPORT;
        case engine::key::f2:
            return ORVANE_PAGE_ACHIEVEMENTS;
        case engine::key::f3:
        case engine::key::f6:
            return ORVANE_PAGE_COMMUNITY;
        case engine::key::f5:
            return ORVANE_PAGE_SITE;
        default:
            return nullptr;
    }
}

// An argument vector, never a shell, so nothing in the address is ever run as a command.
void spawn_browser(const std::string& address) {
    // argv needs writable strings, so both texts are held in local std::string objects that
    // outlive the spawn call.
    std::string program = "xdg-open", arg = address;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns an error number instead of -1, so anything but 0 means that no child
    // was started.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "web page: cannot start xdg-open\n");
        return;
    }
    // The child has to be waited for or it stays behind as a zombie. A detached thread does it, so
    // the game never blocks on the browser; pid is captured by copy because this function returns
    // at once.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

SurfaceRow surface_row(bool at_room_start) {
    if (on_phone_os() || on_console())
        return global.alter_view == 1 ? SurfaceRow::PhoneLow : SurfaceRow::Phone;
#ifdef ORVANE_COMPATIBILITY
    // In a compatibility build this row is used at room start only; a later re-application through
    // the alarm takes the Desktop row.
    if (at_room_start) return SurfaceRow::Compatibility;
#else
    (void)at_room_start;
#endif
    return SurfaceRow::Desktop;
}

// A phone without a hardware pad shows its touch pad, and its window takes the surface's size.
bool touch_mode() { return on_phone_os() && global.bt_gamepad < -0.5; }

}  // namespace

void (*Resizer::open_page)(const std::string& address) = spawn_browser;

// For a 1920 by 1080 display A is 1.778: the view is 853.3 wide, the Desktop surface 1706.7 by 960
// and the window 1280 by 720. The fractions are kept here, and fit_display rounds them. The
// window's width has no cap of its own, unlike the view's and the surface's.
DisplaySizes display_sizes(const engine::DisplayInfo& d, SurfaceRow row) {
    const double a = d.aspect();
    DisplaySizes s;
    // The cap of 960 is reached at A = 2; wider displays get no wider view.
    s.view_w = std::min(480 * a, 960.0);
    switch (row) {
        case SurfaceRow::Compatibility:
            s.surface_h = d.height;
            s.surface_w = d.height * std::min(a, 1.875);
            break;
        case SurfaceRow::Desktop:
            s.surface_h = 960;
            s.surface_w = std::min(960 * a, 1800.0);
            break;
        case SurfaceRow::PhoneLow:
            s.surface_h = 320;
            s.surface_w = std::min(320 * a, 640.0);
            break;
        case SurfaceRow::Phone:
            s.surface_h = 480;
            s.surface_w = std::min(480 * a, 960.0);
            break;
    }
    double h = 720;
    // A usable height of 0 or less leaves the 720 alone. With 700 usable, the limit is 630 and the
    // window becomes 1120 by 630 at A = 1.778.
    if (d.usable_height > 0 && h > 0.9 * d.usable_height) h = std::floor(0.9 * d.usable_height);
    s.window_h = int(h);
    s.window_w = int(std::lround(h * a));
    return s;
}

bool is_safe_web_page(const std::string& address) {
    constexpr std::string_view scheme = "https://";
    // The size test also refuses an address that is nothing but the scheme.
    if (address.size() <= scheme.size() || address.compare(0, scheme.size(), scheme) != 0)
        return false;
    // Without the cast, bytes above 0x7f would be negative where char is signed and would count as
    // control characters.
    return std::none_of(address.begin(), address.end(),
                        [](char c) { return (unsigned char)c <= ' ' || c == 0x7f; });
}

void pausar_con_escape() {
    auto& r = engine::rt();
    // The kind is looked up by name and may be absent, and the room may hold no instance of it; in
    // both cases nothing happens.
    const engine::KindId chara = engine::kinds().find_if_any("Chara0");
    if (chara < 0) return;
    if (engine::Instance* c = r.first(chara)) r.perform_key(*c, engine::key::escape, true);
}

void Resizer::on_create() {
    engine::rt().room_info().speed = 60;
    fit_display(true);
}

// on_create passes true for the full set-up. The kReapply alarm passes false, which refits sizes
// and smoothing but leaves the borders, the followed player and the overlay size as the room start
// set them.
void Resizer::fit_display(bool at_room_start) {
    auto& r = engine::rt();
    auto& p = r.platform();
    const DisplaySizes s = display_sizes(p.display(), surface_row(at_room_start));
    auto& v = r.view();
    v.height = engine::kOverlayHeight;
    // Rounded up so that the whole computed width is covered: 853.3 becomes 854, and the
    // horizontal border below becomes 427.
    v.width = int(std::ceil(s.view_w));
    if (at_room_start) {
        // The followed player stays at the view's centre.
        v.vborder = engine::kOverlayHeight / 2;
        v.hborder = int(std::ceil(s.view_w)) / 2;
        r.room_info().view.follow = "Chara0";
        const engine::KindId chara = engine::kinds().find_if_any("Chara0");
        if (engine::Instance* c = chara < 0 ? nullptr : r.first(chara)) v.follow = c->id();
        _gui_w = s.view_w;
        _gui_h = engine::kOverlayHeight;
    }
    p.set_surface_size(int(std::lround(s.surface_w)), int(std::lround(s.surface_h)));
    r.canvas().set_smoothing(false);
    if (touch_mode())
        p.set_window_size(int(std::lround(s.surface_w)), int(std::lround(s.surface_h)));
    else
        p.set_window_size(s.window_w, s.window_h);
    const std::string& room = r.room_info().name;
    // In other rooms the window's position is left alone here, and a re-application never centres
    // it.
    if (at_room_start && (room == "RINIT" || room == "RPelorix")) p.centre_window();
}

void Resizer::on_begin_step() {
    if (shot_pending_) {
        // Cleared before the picture is taken, so that one key press gives one attempt, even if
        // the writing fails.
        shot_pending_ = false;
        take_screenshot();
    }
}

void Resizer::on_step() {
    auto& p = engine::rt().platform();
    // The request is taken before the system is tested, so it is also taken on phones and
    // consoles, where it has no effect.
    if (p.take_fullscreen_request() && !on_phone_os() && !on_console()) toggle_fullscreen();
    // The open-overlay rule: while another window has the keyboard, the game stays paused.
    if (!p.focused()) pausar_con_escape();
}

void Resizer::on_key_press(int key) {
    // Phones ignore every key handled here, the pages included.
    if (on_phone_os()) return;
    if (key == engine::key::f4) {
        if (!on_console()) toggle_fullscreen();
        return;
    }
    if (key == engine::key::f12) {
        // The picture is only asked for here; the next begin step reads it from screen() and saves
        // it.
        shot_pending_ = true;
        engine::rt().want_picture();
        return;
    }
    if (page_of_key(key)) web_page(key);
}

void Resizer::web_page(int key) {
    // The key must be one that page_of_key knows, since a std::string cannot be built from a null
    // pointer; on_key_press checks this before calling.
    const std::string address = page_of_key(key);
    if (is_safe_web_page(address)) {
        open_page(address);
    } else {
        // Static, so the message is printed once per run however often the keys are pressed.
        static bool told = false;
        if (!told)
            std::fprintf(stderr,
                         "web page: this build names no https page for F1-F6; none opens\n");
        told = true;
    }
    // The pause is asked for whether or not a page was opened.
    pausar_con_escape();
}

// Numbers already taken are skipped, so an earlier run's pictures are kept.
void Resizer::take_screenshot() {
    auto& files = engine::rt().files();
    const auto name = [](double n) {
        return "Screenshots/TARNO_" + std::to_string(std::int64_t(n)) + ".png";
    };
    // The search starts at the stored counter, with negative values raised to 0. If the counter is
    // 3 and pictures 3 and 4 exist, number 5 is written and the counter becomes 6.
    double n = std::max(0.0, global.scrn_numSB);
    while (files.exists(name(n))) ++n;
    const auto path = files.resolve(name(n));
    // An empty path from resolve counts as a failed write. The counter is then left as it was, so
    // the next attempt starts from the same number.
    if (path.empty() || !engine::save_png(engine::rt().screen(), path.string())) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", name(n).c_str());
        return;
    }
    global.scrn_numSB = n + 1;
}

// The choice is kept as a marker file: present means windowed, absent means full screen.
// aplicar_modo_ventana reads it back, so both branches must keep the file in step with the mode.
void Resizer::toggle_fullscreen() {
    auto& r = engine::rt();
    auto& files = r.files();
    if (r.platform().fullscreen()) {
        r.platform().set_fullscreen(false);
        // Only the file's existence is tested by ventana_pedida; its content is not read there.
        if (!files.write_file(kWindowMarker, "256"))
            std::fprintf(stderr, "full screen: cannot write %s\n", kWindowMarker);
    } else {
        r.platform().set_fullscreen(true);
        if (files.exists(kWindowMarker)) files.remove(kWindowMarker);
    }
    // The refit waits for the alarm instead of running here, right after the mode change.
    alarm[kReapply] = kReapplyAfterToggle;
}

void Resizer::on_room_start() {
    // Every room gets its own input translator (GamePadMaper, a layer above: made by name).
    static engine::KindByName translator("GamePadMaper");
    const engine::KindId k = translator.get();
    // Created only when none exists yet, so a room that already has one does not get a second.
    if (k >= 0 && !rt().exists_kind(k)) rt().create_kind(k, 0, 0);
    const engine::KindId dark = engine::kinds().find_if_any("Oscuridad");
    // A room with an instance of this kind gets a second fit through the alarm, after the one made
    // in on_create.
    if (dark >= 0 && engine::rt().first(dark)) alarm[kReapply] = 1;
}

void Resizer::on_room_end() {
    // report_stat is null where no console service has set it, so it is tested before the call.
    if (monsters_defeat > 0 && report_stat) report_stat(kStatMonsterDefeated, monsters_defeat);
    // Zeroed even when nothing was reported, so that one room's count never carries over into the
    // next.
    monsters_defeat = 0;
}

// Each of the four gate alarms sets its own gate back to 1, so restarting one alarm does not
// affect the other sounds.
void Resizer::on_alarm(int n) {
    switch (n) {
        case kReapply:
            fit_display(false);
            break;
        case kReopenDano:
            dano_fx = 1;
            break;
        case kReopenGolpe:
            atks = 1;
            break;
        case kReopenArbusto:
            bushes_fx = 1;
            break;
        case kReopenBoom:
            boom = 1;
            break;
        default:
            break;
    }
}

}  // namespace game
