// The place banner's timing: unseen, fading in, holding, fading out; the watch for a bubble or a
// notice runs over the whole of it.
#include "world/intro_lugar.hpp"

#include <algorithm>

#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "frame/aviso.hpp"
#include "frame/border_text.hpp"
#include "frame/txt.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/global.hpp"

namespace game {

// Shows the banner as a small state machine: alarms start the fades and look for messages, on_step
// moves opacity and position, and on_draw_overlay draws the result. A normal run waits 60 frames,
// fades in over 20, holds for 300 and fades out over 20, then the banner destroys itself. The
// watch alarm can cut this short from any phase through send_away.
ENGINE_REGISTER(IntroLugar);

namespace {

// Opacity moves in steps of 0.05, which do not add up to exactly 1 in binary.
constexpr double kNear = 1e-9;

bool message_up() {
    engine::Runtime& rt = engine::rt();
    return rt.exists_kind(TXT::static_kind()) || rt.exists_kind(Aviso::static_kind()) ||
           rt.exists_kind(Aviso2::static_kind());
}

}  // namespace

void IntroLugar::on_create() {
    x = 0;
    y = kDeskY;
    global.ctX_showing_intro = 0;
    if (dvs_is_mobile_new() != 0) {
        y = kTouchY;
        global.ctX_showing_intro = 1;
    }
    alarm[kFadeIn] = kWaitFrames;
    alarm[kWatch] = kFirstWatch;
}

void IntroLugar::on_alarm(int n) {
    switch (n) {
        case kFadeIn:
            phase = Phase::FadingIn;
            break;
        case kHold:
            phase = Phase::FadingOut;
            break;
        case kWatch:
            if (message_up())
                send_away();
            else
                alarm[kWatch] = kWatchEvery;
            break;
        default:
            break;
    }
}

// Clears both alarms because a pending kFadeIn would bring the banner back and a pending kHold
// would slow its exit. From full opacity it is gone in 5 steps; sent away while still waiting, it
// is destroyed at its next step, undrawn.
void IntroLugar::send_away() {
    alarm[kFadeIn] = -1;
    alarm[kHold] = -1;
    phase = Phase::SentAway;
}

void IntroLugar::on_step() {
    switch (phase) {
        case Phase::Waiting:
        case Phase::Holding:
            return;
        case Phase::FadingIn:
            opacity += kStep;
            // Each full fade slides it 40 pixels: from 370 it holds at 410 and ends at 450.
            y += kSlide;
            if (opacity >= 1 - kNear) {
                opacity = 1;
                phase = Phase::Holding;
                alarm[kHold] = kHoldFrames;
            }
            return;
        case Phase::FadingOut:
        case Phase::SentAway:
            opacity = std::max(0.0, opacity - (phase == Phase::SentAway ? kFastStep : kStep));
            y += kSlide;
            if (opacity <= kNear) rt().destroy(*this);
            return;
    }
}

void IntroLugar::on_draw_overlay() {
    if (opacity <= 0) return;
    engine::Canvas& c = rt().canvas();
    c.draw_sprite_ext(rt().sprites().number_of("sp_introlugar"), 0, x, y, 1, 1, 0,
                      engine::rgba(255, 255, 255), opacity);
    c.set_alpha(opacity);
    c.set_font(int(global.trueFont4));
    c.set_halign(engine::HAlign::Left);
    c.set_valign(engine::VAlign::Middle);
    draw_border(x + 52, y + 40, lugar);
    // Alignment and alpha are canvas state, put back so that later drawing does not inherit them.
    c.set_valign(engine::VAlign::Top);
    c.set_alpha(1);
}

void IntroLugar::on_destroy() { global.ctX_showing_intro = 0; }
void IntroLugar::on_room_end() { global.ctX_showing_intro = 0; }

void IntroLugar::visit_fields(engine::FieldVisitor& v) {
    v.field("lugar", lugar);
    v.field("opacity", opacity);
}

}  // namespace game
