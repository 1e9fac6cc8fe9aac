// The information box: the dialogue bubble's pages and typewriter spoken by the guide figure,
// over a darkened screen, with no freeze and no hand-back but to the menu that opened it.
#include "frame/txt_ayuda.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/input/keys.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"

namespace game {

ENGINE_REGISTER(TXTAyuda);

namespace {
constexpr int kGuideFrames = 8;  // frames between the guide's sub-images
constexpr int S_Cierra = 16;
}  // namespace

void TXTAyuda::on_create() {
    global.ok = 0;
    start_bubble();
    px = mitad + 130;
    py = 364;
    alarm[0] = 1;
    alarm[5] = kGuideFrames;
}

void TXTAyuda::lay_out_page() {
    m = std::min(m, double(pages() - 1));
    str.clear();
    alarm[1] = 1;
    // As in the dialogue bubble, the place comes from the page as written, before its re-wrap.
    measure_page();
    yp = (200 - h) * 364 / 480;
    lay_out_text();
}

void TXTAyuda::on_alarm(int n) {
    switch (n) {
        case 0:
            lay_out_page();
            break;
        case 1: fade_in_step(); break;
        case 4:
            if (type_tick()) sp = kGuiaEspera;
            break;
        case 2:
            if (fade_out_step()) next_page_or_go();
            break;
        case 5: {
            const engine::Sprite* s = rt().sprites().get(sp);
            const int frames = s ? s->frame_count() : 1;
            sub = std::fmod(sub + 1, frames);
            alarm[5] = kGuideFrames;
            break;
        }
        default:
            break;
    }
}

void TXTAyuda::on_key_press(int key) {
    if (key == engine::key::z && accept_page()) play_FX(S_Cierra);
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
