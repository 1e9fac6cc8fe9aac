// CTRL_LogoFin, the game logo after "new game": the letter logo over the turning moon Luna and a
// sky layer drifting left, held six seconds before the cover falls and the glory question comes.
#include <algorithm>

#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "rooms/room_catalogue.hpp"
#include "startup/startup.hpp"

namespace game {

ENGINE_REGISTER(CTRL_LogoFin);
ENGINE_REGISTER(Luna);

namespace {
constexpr engine::Pixel kCover = engine::rgba(64, 64, 64);
constexpr double kDrift = 0.2;      // pixels a frame
constexpr double kLayerWrap = 960;  // the layer's picture repeats every room width
}  // namespace

void CTRL_LogoFin::on_create() {
    image_alpha = 0;
    mitad = rt().view().width / 2.0;
    alarm[kLiftCover] = 1;
    rt().create<Luna>(rt().view().x + rt().view().width / 2.0, 240);
}

void CTRL_LogoFin::on_step() {
    auto& layers = rt().room_info().backgrounds;
    if (layers.size() < 2) return;
    double& lx = layers[1].x;
    lx -= kDrift;
    if (lx < -kLayerWrap) lx += kLayerWrap;
}

void CTRL_LogoFin::on_alarm(int n) {
    switch (n) {
        case kLiftCover:  // when there is one
            if (image_alpha > engine::kEpsilon) {
                image_alpha = std::max(0.0, image_alpha - 0.1);
                alarm[kLiftCover] = 1;
            } else {
                alarm[kDropCover] = kHoldFrames;
            }
            break;
        case kDropCover:
            if (fade_step(image_alpha, 0.1, 1))
                alarm[kHandOn] = 60;
            else
                alarm[kDropCover] = 1;
            break;
        case kHandOn:
            if (const int room = room_of("ModoPainC"); room >= 0) rt().goto_room(room);
            break;
        default:
            break;
    }
}

void CTRL_LogoFin::on_draw_overlay() {
    auto& c = rt().canvas();
    c.set_smoothing(true);
    c.draw_sprite_ext(rt().sprites().number_of("sp_logo_letra"), 0, mitad, 240, 1, 1, 0,
                      engine::rgba(255, 255, 255), 1);
    c.set_smoothing(false);
    c.set_color(kCover);
    c.set_alpha(image_alpha);
    c.draw_rectangle(0, 0, rt().view().width, engine::kOverlayHeight, false);
    c.set_alpha(1);
}

void Luna::on_create() {
    sprite_index = rt().sprites().number_of("sp_luna");
    image_angle = 0;
    image_xscale = 0.75;
    image_yscale = 0.75;
}

void Luna::on_step() {
    image_angle += 0.5;
    if (image_angle > 360) image_angle -= 360;
}

}  // namespace game
