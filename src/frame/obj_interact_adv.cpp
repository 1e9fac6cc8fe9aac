// The touch hint. No room places it; its own test removes it wherever it does not apply.
#include "frame/obj_interact_adv.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "frame/border_text.hpp"
#include "frame/txt.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/global.hpp"
#include "state/texts.hpp"

namespace game {

ENGINE_REGISTER(objInteractAdv);

using engine::rt;

void objInteractAdv::on_create() {
    texto = systext_get("a_interact");
    // A negative entry counts as an empty slot; one entry of 0 or more is enough to remove the
    // hint.
    const bool no_orbs = global.ataque_s[0] < 0 && global.ataque_s[1] < 0;
    if (dvs_is_mobile_new() == 0 || !no_orbs) rt().destroy(*this);
}

void objInteractAdv::on_step() {
    // Checked each step, and final: the hint does not come back when the bubble closes.
    if (rt().find<TXT>() != nullptr) rt().destroy(*this);
}

void objInteractAdv::on_draw_overlay() {
    engine::Canvas& c = rt().canvas();
    c.set_font(int(global.trueFont1));
    c.set_halign(engine::HAlign::Right);
    // Right-aligned, so the text ends 10 pixels short of the view's right edge: at x 630 when the
    // view is 640 wide.
    draw_border(rt().view().width - 10, 456, texto);
    c.set_halign(engine::HAlign::Left);
}

void objInteractAdv::visit_fields(engine::FieldVisitor& v) { v.field("texto", texto); }

}  // namespace game
