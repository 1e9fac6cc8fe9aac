// The pause screen: nothing to choose, only the way back to the game.
#include "menus/menu_pausa.hpp"

#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/keys.hpp"
#include "frame/border_text.hpp"
#include "frame/freeze.hpp"
#include "state/global.hpp"
#include "state/texts.hpp"

namespace game {

ENGINE_REGISTER(MenuPausa);

void MenuPausa::on_key_press(int key) {
    if (key != engine::key::escape && key != engine::key::z) return;
    unfreeze_standard();
    rt().destroy(*this);
}

void MenuPausa::on_draw_overlay() {
    auto& c = rt().canvas();
    const double w = rt().view().width, h = rt().view().height;
    c.set_color(engine::from_bgr(0x000000));
    c.set_alpha(0.5);
    c.draw_rectangle(0, 0, w, h, false);
    c.set_alpha(1);
    c.set_font(int(global.trueFont4));
    c.set_halign(engine::HAlign::Center);
    c.set_valign(engine::VAlign::Middle);
    draw_border(w / 2, h / 2, systext_get("pause"));
    c.set_halign(engine::HAlign::Left);
    c.set_valign(engine::VAlign::Top);
}

}  // namespace game
