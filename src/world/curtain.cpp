// The curtain's sweep and drawing, and the camera's hand-over around it.
#include "world/curtain.hpp"

#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/draw_state.hpp"
#include "frame/camera.hpp"

namespace game {

namespace {

constexpr engine::Pixel kDarkGrey = engine::rgba(64, 64, 64);  // the game's colour 4210752

double view_width() { return engine::rt().view().width; }

}  // namespace

void Curtain::reset() {
    x1 = x2 = -1;
    // Must run before the first step: with the initial inc of 0 neither edge would move and the
    // sweep would never end.
    inc = view_width() / 15;
}

bool Curtain::step_in() {
    // In a view 600 wide inc is 40: fifteen steps bring x2 to 599, the sixteenth to 639, and the
    // seventeenth call returns true.
    if (x2 >= view_width()) return true;
    x2 += inc;
    return false;
}

bool Curtain::step_out() {
    // x2 stays where step_in left it, so the curtain narrows from the left until the edges meet
    // and draw() shows nothing.
    if (x1 >= view_width()) return true;
    x1 += inc;
    return false;
}

void Curtain::draw() const {
    if (x2 <= x1) return;
    engine::Canvas& c = engine::rt().canvas();
    engine::DrawStateGuard keep(c);
    c.set_color(kDarkGrey);
    c.set_alpha(1);
    c.draw_rectangle(x1, -1, x2, engine::kOverlayHeight, false);
}

void Curtain::visit(engine::FieldVisitor& v) {
    v.field("x1", x1);
    v.field("x2", x2);
    v.field("inc", inc);
}

void camera_out() {
    auto& rt = engine::rt();
    rt.deactivate_kind(Camera::static_kind());
    engine::View& v = rt.view();
    v.hspeed = v.vspeed = -1;
}

void camera_back() {
    auto& rt = engine::rt();
    rt.activate_kind(Camera::static_kind());
    // Without a camera in the room there is nothing to snap.
    if (Camera* cam = rt.find<Camera>()) rt.perform_user(*cam, Camera::kSnapView);
}

}  // namespace game
