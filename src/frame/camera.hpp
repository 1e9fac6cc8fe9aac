// The camera: glides the view toward its follow target and keeps it on whole screen pixels;
// the routines scenes use to aim and test the view, and three small objects that fix the view
// or frame the screen.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

// One per room: a camera made while another exists removes itself.
class Camera : public engine::Instance {
    ENGINE_KIND(Camera, engine::Instance)
  public:
    double true_x_ = 0, true_y_ = 0;  // the view's unrounded position

    enum : int { kSnapView = 5 };  // user event: take the view's present position and snap it

    void on_create() override;
    void on_step() override;
    void on_user(int n) override;
    void on_draw() override {}
};

// The view's follow target: an instance, or the first instance of a kind.
void set_view(engine::InstanceId target);
void set_view_kind(engine::KindId kind);
// The view's own follow speeds to 0 (the camera then moves it alone).
void res_view();
// The target's position lies strictly inside the view rectangle; false when it is gone.
bool in_view(const engine::Instance& target);
bool in_view(engine::InstanceId target);

// Made by the room controller at room start: 2 frames later snaps the view and goes.
class objFixView : public engine::Instance {
    ENGINE_KIND(objFixView, engine::Instance)
  public:
    enum : int { kFixView = 0 };  // alarm
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override {}
};

// A placed mover that carries the view to `target` at `spd` pixels a frame, then hands the
// view to it.
class ViewerLook : public engine::Instance {
    ENGINE_KIND(ViewerLook, engine::Instance)
  public:
    engine::InstanceId target = engine::kNoone;
    double spd = 4;
    double steps = 0, step_x = 0, step_y = 0, true_x = 0, true_y = 0;

    enum : int { kAim = 0 };  // alarm: the steps toward the target, a frame after creation

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override {}
};

// Black 1-pixel bands just outside the overlay, so nothing bleeds past its edges when scaled.
class TopFixer : public engine::Instance {
    ENGINE_KIND(TopFixer, engine::Instance)
  public:
    void on_draw() override {}
    void on_draw_overlay() override;
};

}  // namespace game
