// The recycling chooser. The press gate is the base's (an arrow acts, then waits 10 frames or for
// its release); the repeat is this chooser's own and reads what is held every frame, so a pad's
// stick or a finger keeps it going as a held key does.
#include "items/elegir_reciclar.hpp"

#include <cmath>

#include "engine/core/fields.hpp"
#include "engine/core/runtime.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "items/recycling.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"

namespace game {

// Picks how many of the held items to recycle, by key, pad or finger. Every press goes through
// press(), which steps once and arms the repeat test; if held_arrow() still reports an arrow when
// that alarm runs, `powered_up` lets on_step() go on stepping. Letting go clears both through
// let_go_arrow(). The quantity reaches the asker in write_answer().
ENGINE_REGISTER(ElegirReciclar);

namespace {
constexpr double kOk = 1, kCancel = 0;
}  // namespace

void ElegirReciclar::on_create() {
    Parent::on_create();
    // The stock is read a frame later, so that the caller can set `max_potion` once the chooser
    // exists.
    alarm[kStock] = 1;
}

void ElegirReciclar::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("current_potion", current_potion);
    v.field("powered_up", powered_up);
    v.field("timedone", timedone);
}

void ElegirReciclar::on_alarm(int n) {
    switch (n) {
        case kStock:
            cantidad = max_potion;
            place_gem();
            break;
        case kRepeatTest:
            if (held_arrow() != 0) powered_up = 1;
            break;
        case kRepeatGate:
            timedone = 0;
            break;
        default:
            Parent::on_alarm(n);
            break;
    }
}

void ElegirReciclar::on_step() {
    Parent::on_step();
    // `timedone` spaces the repeat: each step sets it to 1 and the kRepeatGate alarm clears it
    // kRepeatEvery frames later.
    if (powered_up == 0 || !ready() || timedone != 0) return;
    const int dir = held_arrow();
    if (dir == 0) return;
    step(dir);
    timedone = 1;
    alarm[kRepeatGate] = kRepeatEvery;
}

int ElegirReciclar::held_arrow() const {
    const engine::Input& in = rt().input();
    const GamePadMaper* pad = rt().find<GamePadMaper>();
    const bool up = in.key_held(engine::key::up) || (pad && pad->gpd_up != 0) ||
                    (touch_arrow > 0 && in.touch_held(0));
    const bool down = in.key_held(engine::key::down) || (pad && pad->gpd_down != 0) ||
                      (touch_arrow < 0 && in.touch_held(0));
    // Up wins when both directions are held, whichever device each comes from.
    if (up) return 1;
    if (down) return -1;
    return 0;
}

void ElegirReciclar::step(int dir) {
    if (!arrows_live()) return;
    if (dir > 0)
        quantity_up();
    else
        quantity_down();
}

void ElegirReciclar::press(int dir) {
    step(dir);
    alarm[kRepeatTest] = kRepeatDelay;
}

void ElegirReciclar::chooser_key(int key) {
    // Gates left as well as the arrows; the repeat calls step() from on_step() and does not pass
    // through this test.
    if (n_accion != 1) return;
    switch (key) {
        case engine::key::up:
            press(1);
            break;
        case engine::key::down:
            press(-1);
            break;
        case engine::key::left:
            // Back to cancel leaves the arrows free, unlike the shops' chooser.
            if (sel == kOk) {
                sel = kCancel;
                play_FX(S_Click);
            }
            break;
        default:
            Parent::chooser_key(key);
            break;
    }
}

void ElegirReciclar::let_go_arrow() {
    powered_up = 0;
    // Disarms the pending test, so an arrow let go after 20 frames, short of kRepeatDelay's 50,
    // never starts the repeat.
    alarm[kRepeatTest] = -1;
}

void ElegirReciclar::chooser_key_release(int key) {
    Parent::chooser_key_release(key);
    if (key == engine::key::up || key == engine::key::down) let_go_arrow();
}

void ElegirReciclar::on_touch(engine::PointerEvent e, int point) {
    if (point != 0 || boton == 0) return;
    // Handled before the ready() test, so a finger lifted once the chooser has stopped taking
    // input still clears its arrow. `n_accion` goes back to 1 to let the next key press in.
    if (e == engine::PointerEvent::Release) {
        if (touch_arrow != 0) {
            touch_arrow = 0;
            n_accion = 1;
            let_go_arrow();
        }
        return;
    }
    if (!ready() || target_pressed != 0) return;
    const double px = rt().input().touch_x(0), py = rt().input().touch_y(0);
    const double ax = mitad + kArrowX;
    auto on_arrow = [&](double cy) {
        // Each box reaches kArrowDy above and below its centre, so the two meet at kPriceY; a
        // touch exactly there counts as up, tested first.
        return std::fabs(px - ax) <= kArrowHalf && std::fabs(py - cy) <= kArrowDy;
    };
    if (on_arrow(kPriceY - kArrowDy)) {
        touch_arrow = 1;
        press(1);
    } else if (on_arrow(kPriceY + kArrowDy)) {
        touch_arrow = -1;
        press(-1);
    } else {
        Parent::on_touch(e, point);
    }
}

void ElegirReciclar::write_answer(engine::Instance& asker) {
    Parent::write_answer(asker);
    // `sel` is already in the asker by now; one that is not a CAM_Objetos gets no quantity.
    if (auto* sale = dynamic_cast<CAM_Objetos*>(&asker)) sale->cantidad_sell = cantidad;
}

}  // namespace game
