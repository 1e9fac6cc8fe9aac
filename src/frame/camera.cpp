// The camera's glide toward the view's follow target, the view routines scenes call, and the
// view-fixing and screen-framing helpers.
#include "frame/camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/mathx.hpp"
#include "engine/core/room.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/draw_state.hpp"

namespace game {

ENGINE_REGISTER(Camera);
ENGINE_REGISTER(objFixView);
ENGINE_REGISTER(ViewerLook);
ENGINE_REGISTER(TopFixer);

namespace {

// Drawing-surface pixels per view pixel on each axis; the picture is scaled to the window
// afterwards, so today both are 1, but the view keeps to the surface's pixels either way.
double port_ratio(int surface, int view) {
    return surface > 0 && view > 0 ? double(surface) / view : 1.0;
}

double snap(double pos, double ratio) { return engine::round_even(pos * ratio) / ratio; }

void snap_view(engine::View& v, double true_x, double true_y, bool do_x, bool do_y) {
    const engine::Image& screen = engine::rt().screen();
    if (do_x) v.x = snap(true_x, port_ratio(screen.width, v.width));
    if (do_y) v.y = snap(true_y, port_ratio(screen.height, v.height));
}

// A view centre kept where the view still fits inside the room.
double clamp_centre(double c, double size, double room) {
    const double lo = size / 2;
    const double hi = std::max(lo, room - size / 2);
    return engine::clampd(c, lo, hi);
}

struct Step {
    double x = 0, y = 0;
};

// A far target is approached at most 15 pixels a frame on the major axis, proportionally on
// the other; otherwise 8 % of the offset.
Step camera_step(double cx, double cy) {
    constexpr double kRate = 0.08, kMax = 15;
    const double ax = std::fabs(cx), ay = std::fabs(cy);
    if (std::fabs(kRate * cx) > kMax && ax > ay)
        return {engine::clampd(kRate * cx, -kMax, kMax), engine::sign(cy) * kMax * ay / ax};
    if (std::fabs(kRate * cy) > kMax && ay > ax)
        return {engine::sign(cx) * kMax * ax / ay, engine::clampd(kRate * cy, -kMax, kMax)};
    return {kRate * cx, kRate * cy};
}

}  // namespace

// --- Camera ----------------------------------------------------------------------------------

void Camera::on_create() {
    // One camera per room: a second one (a room that places its own besides the controller's)
    // would move the view twice a frame.
    if (rt().count<Camera>() > 1) {
        rt().destroy(*this);
        return;
    }
    const engine::View& v = rt().view();
    true_x_ = v.x;
    true_y_ = v.y;
}

void Camera::on_step() {
    engine::View& v = rt().view();
    const engine::Instance* target = rt().get(v.follow);
    if (!target) return;
    v.hspeed = v.vspeed = 0;
    const auto& room = rt().room_info();
    const double cx = clamp_centre(true_x_ + v.width / 2.0, v.width, room.width) -
                      clamp_centre(target->x, v.width, room.width);
    const double cy = clamp_centre(true_y_ + v.height / 2.0, v.height, room.height) -
                      clamp_centre(target->y, v.height, room.height);
    const Step s = camera_step(cx, cy);
    const bool move_x = engine::round_even(s.x) != 0;
    const bool move_y = engine::round_even(s.y) != 0;
    if (move_x) true_x_ -= s.x;
    if (move_y) true_y_ -= s.y;
    snap_view(v, true_x_, true_y_, move_x, move_y);
}

void Camera::on_user(int n) {
    if (n != kSnapView) return;
    engine::View& v = rt().view();
    true_x_ = v.x;
    true_y_ = v.y;
    snap_view(v, true_x_, true_y_, true, true);
}

// --- the view routines -----------------------------------------------------------------------

void set_view(engine::InstanceId target) { engine::rt().view().follow = target; }

void set_view_kind(engine::KindId kind) {
    const engine::Instance* first = engine::rt().first(kind);
    engine::rt().view().follow = first ? first->id() : engine::kNoone;
}

void res_view() {
    engine::View& v = engine::rt().view();
    v.hspeed = v.vspeed = 0;
}

bool in_view(const engine::Instance& target) {
    const engine::View& v = engine::rt().view();
    return target.x > v.x && target.x < v.x + v.width && target.y > v.y &&
           target.y < v.y + v.height;
}

bool in_view(engine::InstanceId target) {
    const engine::Instance* inst = engine::rt().get(target);
    return inst && in_view(*inst);
}

// --- objFixView ------------------------------------------------------------------------------

void objFixView::on_create() { alarm[kFixView] = 2; }

void objFixView::on_alarm(int n) {
    if (n != kFixView) return;
    engine::View& v = rt().view();
    if (Camera* cam = rt().find<Camera>())
        rt().perform_user(*cam, Camera::kSnapView);
    else
        snap_view(v, v.x, v.y, true, true);
    rt().destroy(*this);
}

// --- ViewerLook ------------------------------------------------------------------------------

void ViewerLook::on_create() { alarm[kAim] = 1; }

void ViewerLook::on_alarm(int n) {
    if (n != kAim) return;
    const engine::Instance* t = rt().get(target);
    if (!t) {
        rt().destroy(*this);
        return;
    }
    const double dist = engine::point_distance(x, y, t->x, t->y);
    steps = std::max(1.0, std::floor(dist / std::max(spd, 1e-9)));
    step_x = (t->x - x) / steps;
    step_y = (t->y - y) / steps;
    true_x = x;
    true_y = y;
}

void ViewerLook::on_step() {
    if (steps <= 0) return;
    true_x += step_x;
    true_y += step_y;
    x = std::floor(true_x);
    y = std::floor(true_y);
    if (--steps > 0) return;
    set_view(target);
    rt().destroy(*this);
}

// --- TopFixer --------------------------------------------------------------------------------

void TopFixer::on_draw_overlay() {
    engine::Canvas& c = rt().canvas();
    const double w = rt().view().width;
    constexpr double h = engine::kOverlayHeight;
    engine::DrawStateGuard keep(c);
    c.set_color(engine::rgba(0, 0, 0));
    c.set_alpha(1);
    c.draw_rectangle(-1, -1, w, -1, false);
    c.draw_rectangle(-1, h, w, h, false);
    c.draw_rectangle(-1, -1, -1, h, false);
    c.draw_rectangle(w, -1, w, h, false);
}

}  // namespace game
