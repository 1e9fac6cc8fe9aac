// The shared life of the shop and offer choosers.
#include "items/chooser.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/keys.hpp"
#include "frame/elegir.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"

namespace game {

// Carries one question from its opening to the asker's answer. Opening turns the music down and
// starts the fade in; a key, or a tap after its delay, ends in confirm(), which starts the fade
// out. The answer is delivered from hidden(), so `sel` must keep its value through that fade.
ENGINE_REGISTER(Chooser);

namespace {
constexpr int kVeilColour = 4210752;  // 0x404040, a dark grey

void music_to(double gain) {
    engine::rt().audio().set_group_gain(engine::SoundGroup::Music, gain, Elegir::kDuckMilliseconds);
}
}  // namespace

void Chooser::on_create() {
    Parent::on_create();
    music_to(Elegir::kMusicDuck * global.bgvolume);
    play_FX(S_Ventana);
    boton = dvs_is_mobile_new();
    start_fade_in();
}

void Chooser::on_alarm(int n) {
    if (n == kTapped) {
        // Z may have confirmed during the tap's delay; ready() is then false and the late alarm
        // does nothing.
        if (ready()) confirm();
        return;
    }
    Parent::on_alarm(n);
}

void Chooser::on_key_press(int key) {
    if (!ready()) return;
    switch (key) {
        case engine::key::z:
            confirm();
            break;
        case engine::key::x:
        case engine::key::c:
        case engine::key::escape:
        case engine::key::enter:
            cancel();
            break;
        default:
            chooser_key(key);
            break;
    }
}

void Chooser::on_key_release(int key) { chooser_key_release(key); }

void Chooser::confirm() {
    play_FX(accepted() ? S_Aceptar : S_Cancelar);
    // Makes ready() false, so no key or tap can confirm a second time during the fade out.
    ok = 0;
    music_to(global.bgvolume);
    alarm[kFadeOut] = 1;
}

void Chooser::cancel() {
    sel = cancel_sel();
    confirm();
}

void Chooser::tap(double button) {
    if (boton == 0 || !ready() || target_pressed != 0) return;
    sel = button;
    target_pressed = 1;
    alarm[kTapped] = kTapDelay;
}

void Chooser::hidden() {
    // The asker is looked up by id; if it is gone, the chooser still closes. Everything is written
    // before the alarm, which reads the answer at once.
    if (engine::Instance* asker = rt().get(ctrl)) {
        if (auto* p = dynamic_cast<Preguntador*>(asker)) p->sel = sel;
        write_answer(*asker);
        rt().perform_alarm(*asker, kAskerAnswer);
    }
    Parent::hidden();
}

void Chooser::draw_veil() const {
    engine::Canvas& c = rt().canvas();
    c.set_color(engine::from_bgr(kVeilColour));
    c.set_alpha(kVeilAlpha * a);
    c.draw_rectangle(0, 0, rt().view().width, rt().view().height, false);
    c.set_alpha(1);
}

}  // namespace game
