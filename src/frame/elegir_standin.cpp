// The stand-in two-option question: no fades and no sounds, only what an asker relies on.
#include "frame/elegir_standin.hpp"

#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/keys.hpp"
#include "frame/global.hpp"

namespace game {

// Runs the question with no opening or closing phase: the box takes keys as soon as it exists, up
// and down set sel, and Z delivers the answer and destroys the box within the same key press. The
// centre that on_create stores in mitad places everything on_draw_overlay draws.
ENGINE_REGISTER(Elegir);

void Elegir::on_create() {
    global.ok = 0;
    mitad = rt().view().width / 2;
}

void Elegir::on_key_press(int key) {
    if (key == engine::key::down) sel = 1;
    if (key == engine::key::up) sel = 0;
    if (key != engine::key::z) return;
    // If the asker no longer exists the box still goes, with no answer delivered. Otherwise sel
    // must be written before the alarm is performed, since the alarm's code reads the answer
    // there.
    if (engine::Instance* asker = rt().get(ctrl)) {
        if (auto* p = dynamic_cast<Preguntador*>(asker)) p->sel = sel;
        rt().perform_alarm(*asker, 5);
    }
    rt().destroy(*this);
}

void Elegir::on_draw_overlay() {
    auto& c = rt().canvas();
    auto sprite = [&](const char* name) { return rt().sprites().number_of(name); };
    c.set_color(engine::from_bgr(0x404040));
    c.set_alpha(0.7);
    c.draw_rectangle(0, 0, rt().view().width, 480, false);
    c.set_alpha(1);
    const engine::Pixel white = engine::rgba(255, 255, 255);
    c.draw_sprite_ext(sprite("sp_menusel"), 0, mitad, 0, 1, 1, 0, white, 1);
    // The cursor's centre is 203 for sel 0 and 333 for sel 1, matching the answer frames, which
    // are drawn later and so lie over it.
    c.draw_sprite_ext(sprite("sp_select_mpau"), 0, mitad, 203 + 130 * sel, 1, 1, 0, white, 1);
    c.set_color(white);
    c.set_halign(engine::HAlign::Center);
    c.set_valign(engine::VAlign::Middle);
    c.set_font(int(global.trueFont4));
    c.draw_text_ext(mitad, 87, txt, 22, 420);
    c.set_valign(engine::VAlign::Top);
    c.set_font(int(global.trueFont2));
    for (int i = 0; i < 2; ++i) {
        c.draw_sprite_ext(sprite("sp_options"), 0, mitad, 203 + 130 * i, 1, 1, 0, white, 1);
        c.draw_text(mitad, 190 + 130 * i, i == 0 ? op1 : op2);
    }
    c.set_halign(engine::HAlign::Left);
}

}  // namespace game
