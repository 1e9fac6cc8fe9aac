// The save screen's stand-in: it opens and closes the way the save screen will, so that the
// save point, the pause key and the display already meet it as they will meet the real one.
#include "menus/menu_guardado_stand_in.hpp"

#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/keys.hpp"
#include "frame/border_text.hpp"
#include "frame/ctrl.hpp"
#include "frame/freeze.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"

namespace game {

ENGINE_REGISTER(MenuGuardado);

void MenuGuardado::on_create() {
    global.ok = 0;
    desactivar(*this);
    if (CTRL* c = rt().find<CTRL>()) c->alarm[CTRL::kDisplayOut] = 1;
    play_FX(S_Ventana);
}

void MenuGuardado::on_key_press(int key) {
    if (key != engine::key::escape && key != engine::key::z) return;
    play_FX(S_Ventana);
    activar(*this);
    global.ok = 1;
    // The display comes back without handing control over a second time.
    if (CTRL* c = rt().find<CTRL>()) {
        c->dok = 0;
        c->alarm[CTRL::kDisplayIn] = 1;
    }
    rt().destroy(*this);
}

void MenuGuardado::on_draw_overlay() {
    auto& c = rt().canvas();
    const double w = rt().view().width, h = rt().view().height;
    c.set_color(engine::from_bgr(0x404040));
    c.set_alpha(0.7);
    c.draw_rectangle(0, 0, w, h, false);
    c.set_alpha(1);
    c.set_font(int(global.trueFont4));
    c.set_halign(engine::HAlign::Center);
    c.set_valign(engine::VAlign::Middle);
    draw_border(w / 2, h / 2, systext_get("save"));
    c.set_halign(engine::HAlign::Left);
    c.set_valign(engine::VAlign::Top);
}

}  // namespace game
