// Resizer, the service object of every room: it fits the view, the overlay, the drawing surface
// and the window to the display when the room starts, answers the function keys, screenshots,
// focus and full screen, and holds the four rate gates of noisy sound effects (explosion puff,
// bush, spell hit, damage) with the alarms that reopen them.
#pragma once

#include <string>

#include "engine/core/instance.hpp"
#include "engine/platform/platform.hpp"

namespace game {

// Which drawing-surface size a system takes (the rows of the display table).
enum class SurfaceRow { Compatibility, Desktop, PhoneLow, Phone };

struct DisplaySizes {
    double view_w = 0;  // also the overlay's width; both are 480 high
    double surface_w = 0, surface_h = 0;
    int window_w = 0, window_h = 0;
};

// The sizes for a display: view min(480·A, 960), the surface by its row, the window 720·A × 720
// (shrunk, keeping A, when 720 is more than 90 % of the usable height).
DisplaySizes display_sizes(const engine::DisplayInfo& d, SurfaceRow row);

// Only https addresses with no spaces or control characters are handed to the browser.
bool is_safe_web_page(const std::string& address);

class Resizer : public engine::Instance {
    ENGINE_KIND(Resizer, engine::Instance)
  public:
    enum : int {
        kReapply = 2,  // fits the display again (after full screen, in rooms with darkness)
        kReopenDano = 8,
        kReopenGolpe = 9,
        kReopenArbusto = 10,
        kReopenBoom = 11,
    };
    static constexpr int kReapplyAfterToggle = 20;
    // The console's statistics kind of the room's monster count.
    static constexpr int kStatMonsterDefeated = 13;

    // 1: the effect may sound; 0: it sounded (or was asked for) too recently.
    double boom = 1, bushes_fx = 1, atks = 1, dano_fx = 1;
    double monsters_defeat = 0;
    double xbt_cons = 0;
    double _gui_w = 0, _gui_h = 0;

    // Set by the console services; nothing reports statistics where they are absent.
    static inline void (*report_stat)(int kind, double value) = nullptr;
    // Opens a web page in the system browser; tests put a recorder here.
    static void (*open_page)(const std::string& address);

    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_key_press(int key) override;
    void on_room_start() override;
    void on_room_end() override;

    void toggle_fullscreen();

  private:
    void fit_display(bool at_room_start);
    void web_page(int key);
    void take_screenshot();
    bool shot_pending_ = false;
};

// Esc to Chara0, which opens the pause screen when its own rules allow.
void pausar_con_escape();

}  // namespace game
