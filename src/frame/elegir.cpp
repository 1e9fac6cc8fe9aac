// The two-option question: fades in over a darkened screen with the music turned down, moves
// its cursor with up and down (or takes a tap), and on Z fades out and hands the answer to the
// asker's alarm kAskerAnswer in the frame it goes.
#include "frame/elegir.hpp"

#include <cmath>

#include "engine/audio/audio.hpp"
#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "frame/border_text.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"

namespace game {

ENGINE_REGISTER(Elegir);

namespace {
constexpr int kBlinkFrames = 40, kTapDelay = 10;
// The answers' frames, as tall as sp_options, centred 130 pixels apart.
constexpr double kFirstAnswerY = 203, kAnswerStep = 130, kHalfWidth = 155, kHalfHeight = 40;

void music_to(double gain) {
    engine::rt().audio().set_group_gain(engine::SoundGroup::Music, gain, Elegir::kDuckMilliseconds);
}
}  // namespace

void Elegir::on_create() {
    Parent::on_create();
    // The question takes the middle to the nearest pixel (halves to even) where the other boxes
    // round it down; on some odd view widths the two differ by one.
    mitad = engine::round_even(rt().view().width / 2.0);
    music_to(kMusicDuck * global.bgvolume);
    play_FX(S_Ventana);
    boton = dvs_is_mobile_new();
    start_fade_in();
    alarm[kBlink] = kBlinkFrames;
}

void Elegir::on_alarm(int n) {
    switch (n) {
        case kBlink:
            sub = 1 - sub;
            alarm[kBlink] = kBlinkFrames;
            break;
        case kTapped:
            rt().perform_key(*this, engine::key::z, true);
            break;
        default:
            Parent::on_alarm(n);
            break;
    }
}

void Elegir::hidden() {
    if (engine::Instance* asker = rt().get(ctrl)) {
        if (auto* p = dynamic_cast<Preguntador*>(asker)) p->sel = sel;
        rt().perform_alarm(*asker, kAskerAnswer);
    }
    Parent::hidden();
}

void Elegir::on_key_press(int key) {
    if (ok == 0) return;
    if (key == engine::key::down && sel == 0) {
        sel = 1;
        play_FX(S_Click);
    } else if (key == engine::key::up && sel == 1) {
        sel = 0;
        play_FX(S_Click);
    } else {
        Parent::on_key_press(key);
    }
}

void Elegir::closing() { music_to(global.bgvolume); }

void Elegir::on_touch(engine::PointerEvent e, int point) {
    if (e != engine::PointerEvent::Press || point != 0) return;
    if (boton == 0 || ok == 0 || target_pressed != 0) return;
    tap(rt().input().touch_x(0), rt().input().touch_y(0));
}

void Elegir::tap(double px, double py) {
    for (int i = 0; i < 2; ++i) {
        const double cy = kFirstAnswerY + kAnswerStep * i;
        if (std::fabs(px - mitad) <= kHalfWidth && std::fabs(py - cy) <= kHalfHeight) {
            sel = i;
            target_pressed = 1;
            alarm[kTapped] = kTapDelay;
            return;
        }
    }
}

void Elegir::on_draw_overlay() {
    engine::Canvas& c = rt().canvas();
    auto sprite = [&](const char* name) { return rt().sprites().number_of(name); };
    const engine::Pixel white = engine::rgba(255, 255, 255);
    c.set_color(engine::from_bgr(0x404040));
    c.set_alpha(0.7 * a);
    c.draw_rectangle(0, 0, rt().view().width, rt().view().height, false);
    c.set_alpha(a);
    c.draw_sprite_ext(sprite("sp_menusel"), 0, mitad, 0, 1, 1, 0, white, a);
    if (ok != 0 && (boton == 0 || target_pressed != 0))
        c.draw_sprite_ext(sprite("sp_select_mpau"), sub, mitad, kFirstAnswerY + kAnswerStep * sel,
                          1, 1, 0, white, a);
    c.set_halign(engine::HAlign::Center);
    c.set_valign(engine::VAlign::Middle);
    c.set_font(int(global.trueFont4));
    draw_border_ext(mitad, 87, txt, 22, 420);
    c.set_valign(engine::VAlign::Top);
    c.set_font(int(global.trueFont2));
    for (int i = 0; i < 2; ++i) {
        c.draw_sprite_ext(sprite("sp_options"), 0, mitad, kFirstAnswerY + kAnswerStep * i, 1, 1, 0,
                          white, a);
        draw_border(mitad, 190 + kAnswerStep * i, i == 0 ? op1 : op2);
    }
    c.set_halign(engine::HAlign::Left);
    c.set_alpha(1);
}

}  // namespace game
