// PELOR, the maker's logo screen: a dark cover lifts, the logo holds while a timer level rises
// and falls, the cover comes back, and the chain goes on. The level (image_alpha) only paces the
// hold; the logo itself is drawn at full strength under the cover.
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "startup/startup.hpp"

namespace game {

ENGINE_REGISTER(PELOR);

namespace {
// Halfway between dark grey and black, the colour the logo fades out of and into.
constexpr engine::Pixel kCover = engine::rgba(32, 32, 32);
}  // namespace

void PELOR::on_create() {
    a = 1;
    image_alpha = 0;
    mitad = rt().view().width / 2.0;
    // A 960-pixel-wide room stays centred in a narrower view.
    rt().view().x = 480 - mitad;
    alarm[kLiftCover] = kDarkFrames;
}

void PELOR::on_alarm(int n) {
    switch (n) {
        case kLiftCover:
            if (fade_step(a, -0.1, 0))
                alarm[kRaiseLevel] = 1;
            else
                alarm[kLiftCover] = 1;
            break;
        case kRaiseLevel:
            if (fade_step(image_alpha, 0.1, 1))
                alarm[kLowerLevel] = kHoldFrames;
            else
                alarm[kRaiseLevel] = 1;
            break;
        case kLowerLevel:
            if (fade_step(image_alpha, -0.05, 0))
                alarm[kDropCover] = 1;
            else
                alarm[kLowerLevel] = 1;
            break;
        case kDropCover:
            if (fade_step(a, 0.05, 1))
                alarm[kHandOn] = kDarkFrames;
            else
                alarm[kDropCover] = 1;
            break;
        case kHandOn:
            rt().goto_next_room();
            break;
        default:
            break;
    }
}

void PELOR::on_draw_overlay() {
    auto& c = rt().canvas();
    const double width = rt().view().width;
    c.set_smoothing(true);
    c.draw_sprite_ext(rt().sprites().number_of("sp_pelorix2"), 0, width / 2, 240, 0.5, 0.5, 0,
                      engine::rgba(255, 255, 255), 1);
    c.set_smoothing(false);
    c.set_color(kCover);
    c.set_alpha(a);
    c.draw_rectangle(0, 0, width, engine::kOverlayHeight, false);
    c.set_alpha(1);
}

}  // namespace game
