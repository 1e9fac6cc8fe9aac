// The steps every modal box takes the same way: opening (control, pad fields, the display and
// the freeze), the fades, the accept key's close and the display handed back through the room
// controller; and the prompt boxes' opening, box and prompt.
#include "frame/modal_box.hpp"

#include <cmath>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/keys.hpp"
#include "frame/border_text.hpp"
#include "frame/ctrl.hpp"
#include "frame/freeze.hpp"
#include "platform/buttons.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"

namespace game {

ENGINE_REGISTER(ModalBox);
ENGINE_REGISTER(PromptBox);

namespace {
constexpr double kFadeStep = 0.05;
constexpr double kPromptX = 10, kPromptY = 450;
}  // namespace

// --- ModalBox ---------------------------------------------------------------------------------

void ModalBox::on_create() {
    global.ok = 0;
    check_gamepad(*this);
    // Rounded down so that the middle is a whole pixel: a view 853 wide gives 426.
    mitad = std::floor(rt().view().width / 2.0);
    if (hides_display())
        if (CTRL* ctrl = rt().find<CTRL>()) ctrl->alarm[CTRL::kDisplayOut] = 1;
    if (freezes_world()) desactivar(*this);
}

void ModalBox::on_alarm(int n) {
    // The alarm numbers come from virtual hooks, so a box can move its fades; that is why they are
    // compared here and not used as switch cases.
    if (n == fade_in_alarm()) {
        a += kFadeStep;
        // Repeated additions of 0.05 need not land exactly on 1, so anything within the tolerance
        // counts as finished and is then set to exactly 1.
        if (a < 1 - engine::kEpsilon) {
            alarm[std::size_t(n)] = 1;
            return;
        }
        a = 1;
        shown();
    } else if (n == fade_out_alarm()) {
        a -= kFadeStep;
        if (a > engine::kEpsilon) {
            alarm[std::size_t(n)] = 1;
            return;
        }
        a = 0;
        // By default this destroys the box, so nothing here may use its members afterwards;
        // Bocadillo overrides it to turn to the next page first.
        hidden();
    }
}

void ModalBox::on_key_press(int key) {
    if (key == engine::key::z && may_close()) close();
}

void ModalBox::hidden() { rt().destroy(*this); }

int ModalBox::closing_sound() const { return S_Aceptar; }

void ModalBox::close() {
    // With ok at 0 the default may_close() fails, so a second press during the fade out neither
    // restarts it nor repeats the sound.
    ok = 0;
    alarm[std::size_t(fade_out_alarm())] = 1;
    play_FX(closing_sound());
    closing();
}

CTRL* ModalBox::display_back(bool with_control) {
    CTRL* ctrl = rt().find<CTRL>();
    if (!ctrl) return nullptr;
    ctrl->dok = with_control ? 1 : 0;
    ctrl->alarm[CTRL::kDisplayIn] = 1;
    return ctrl;
}

// --- PromptBox --------------------------------------------------------------------------------

void PromptBox::on_create() {
    Parent::on_create();
    get_buttons(*this);
    strok = prompt_text();
    f = int(global.trueFont2);
    wi = std::ceil(0.75 * rt().view().width);
}

void PromptBox::draw_frame(double bottom) const {
    engine::Canvas& c = rt().canvas();
    // Half the width is rounded down: a text 101 wide gives 50, so the box reaches 62 either side
    // of mitad.
    const double half = std::floor(w / 2);
    // The alpha stays set on the canvas after this returns; Bocadillo::draw_text_and_prompt sets
    // it back to 1 when it finishes.
    c.set_alpha(a);
    c.set_color(engine::rgba(255, 255, 255));
    c.draw_roundrect(mitad - half - 12, yp, mitad + half + 12, yp + h + bottom, false);
}

void PromptBox::draw_prompt() const {
    if (!may_close()) return;
    engine::Canvas& c = rt().canvas();
    c.set_font(int(global.trueFont2));
    c.set_halign(engine::HAlign::Left);
    draw_border(kPromptX, kPromptY, strok);
}

}  // namespace game
