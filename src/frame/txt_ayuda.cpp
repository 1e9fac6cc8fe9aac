// The information box: the dialogue bubble's pages and typewriter spoken by the guide figure,
// over a darkened screen, with no freeze and no hand-back but to the menu that opened it.
#include "frame/txt_ayuda.hpp"

#include <cmath>

#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/sprite.hpp"
#include "state/global.hpp"

namespace game {

ENGINE_REGISTER(TXTAyuda);

namespace {
constexpr int kGuideFrames = 8;  // frames between the guide's sub-images
}  // namespace

void TXTAyuda::on_create() {
    Parent::on_create();
    px = mitad + 130;
    py = 364;
    alarm[kGuideFrame] = kGuideFrames;
}

void TXTAyuda::place_page() { yp = (200 - h) * 364 / 480; }

void TXTAyuda::on_alarm(int n) {
    if (n != kGuideFrame) {
        Parent::on_alarm(n);
        return;
    }
    const engine::Sprite* s = rt().sprites().get(sp);
    const int frames = s ? s->frame_count() : 1;
    sub = std::fmod(sub + 1, frames);
    alarm[kGuideFrame] = kGuideFrames;
}

void TXTAyuda::on_draw_overlay() {
    engine::Canvas& c = rt().canvas();
    c.set_color(engine::from_bgr(0x404040));
    c.set_alpha(0.7 * a);
    c.draw_rectangle(0, 0, rt().view().width, rt().view().height, false);
    c.draw_sprite_ext(sp, sub, px, py, 1, 1, 0, engine::rgba(255, 255, 255), a);
    draw_body();
    const double base = yp + h + 24 + yplusj;
    c.draw_triangle(mitad - 16, base, mitad + 16, base, px - 32, py - 32, false);
    draw_text_and_prompt();
}

void TXTAyuda::on_destroy() {
    const engine::KindId menu = engine::kinds().find_if_any("Menu");
    rt().each(menu, [](engine::Instance& i) {
        if (auto* owner = dynamic_cast<DuenoAyuda*>(&i)) owner->ok = 1;
    });
}

}  // namespace game
