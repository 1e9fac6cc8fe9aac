// objScreenPad, the on-screen pad of touch mode: a stick on the left that steers the hero and
// sends arrow keys to the menus, and buttons on the right that are touch regions holding real
// keys, so every screen takes touch input through the keyboard's own handlers.
#pragma once

#include <array>

#include "engine/core/instance.hpp"
#include "engine/core/kinds.hpp"

namespace game {

// The stick's sector for an angle in degrees (0 right, counter-clockwise): 0 right, 1 up,
// 2 left, 3 down, 4 up-right, 5 up-left, 6 down-left, 7 down-right. Each sector takes its lower
// bound and leaves its upper one to the next.
int stick_sector(double degrees);

class objScreenPad : public engine::Instance {
    ENGINE_KIND(objScreenPad, engine::Instance)
  public:
    enum : int { kOkToChange = 0 };     // alarm: the size button works from then on
    enum : int { kTakeHeldStick = 0 };  // user event: the finger of global.dhandler steers

    // The stick's distance from its centre below which it steers nowhere.
    static constexpr double kDeadZone = 12;
    static constexpr int kButtons = 6;  // Y, A, X, B, Select, Start

    double gps_size = 3;
    double x_center = 0, y_center = 0, max_size = 0;
    double handler = -1;
    double current_dir = -1;
    double gpd_left = 0, gpd_right = 0, gpd_up = 0, gpd_down = 0;
    double gp_angle = -1;
    double menu_display = 1;
    double pad_alpha = 0.5;
    double oktochange = 0;

    void on_create() override;
    void on_begin_step() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_touch(engine::PointerEvent e, int point) override;
    void on_room_end() override;
    void on_destroy() override;
    void on_draw() override {}
    void on_draw_overlay() override;
    void visit_fields(engine::FieldVisitor& v) override;

    // The button's rectangle in overlay coordinates (x, y, width, height) for this pad's size
    // and overlay width; Select and Start only with menu_display.
    struct Region {
        double x, y, width, height;
        int key;
    };
    Region button(int b) const;
    bool has_button(int b) const { return b < 4 || menu_display != 0; }
    // Held while the button's key is down.
    bool button_lit(int b) const;

  private:
    void steer(double tx, double ty);
    void leave_sector();
    void let_go();
    void set_flags(int sector);
    void change_size();

    std::array<int, kButtons> regions_{};
    bool room_ending_ = false;
};

}  // namespace game
