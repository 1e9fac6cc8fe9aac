// The pad teleport's steps, one alarm each, and the portal's shrink and hand-over to the room of
// the next open portal.
#include "world/teleport.hpp"

#include <cmath>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "frame/camera.hpp"
#include "frame/freeze.hpp"
#include "player/chara0.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "world/pads.hpp"

namespace game {

ENGINE_REGISTER(FX_Transportar);
ENGINE_REGISTER(FX_Portal);

namespace {

constexpr double kScaleStep = 0.05, kThin = 0.05;

Chara0* player() { return engine::rt().find<Chara0>(); }

double sign_of(double v) { return v < 0 ? -1 : 1; }

// One grow step while she is narrower than her full width; true once she is at full width.
bool grow_step() {
    Chara0* p = player();
    if (!p || std::fabs(p->xs) >= 1 - engine::kEpsilon) return true;
    p->xs += kScaleStep * sign_of(p->xs);
    p->ys -= 0.001;
    p->a += 0.05;
    return false;
}

}  // namespace

void start_teleport(engine::Instance& effect) {
    global.ok = 0;
    desactivar(effect);
    if (Chara0* p = player()) {
        p->a = 1;
        p->alarm[Jugador::kHurtLookEnd] = -1;
    }
    effect.alarm[FX_Transportar::kShrink] = 1;
}

bool shrink_step() {
    Chara0* p = player();
    if (!p || std::fabs(p->xs) <= kThin + engine::kEpsilon) return true;
    p->xs -= kScaleStep * sign_of(p->xs);
    p->ys += 0.001;
    p->a -= 0.05;
    return false;
}

// --- FX_Transportar --------------------------------------------------------------------------

void FX_Transportar::on_create() {
    curtain.reset();
    start_teleport(*this);
}

void FX_Transportar::on_alarm(int n) {
    switch (n) {
        case kShrink:
            alarm[shrink_step() ? kCurtainIn : kShrink] = 1;
            break;
        case kCurtainIn:
            if (curtain.step_in())
                set_down();
            else
                alarm[kCurtainIn] = 1;
            break;
        case kCurtainOut:
            if (curtain.step_out()) {
                camera_back();
                alarm[kArrival] = 30;
            } else {
                alarm[kCurtainOut] = 1;
            }
            break;
        case kArrival:
            play_FX(S_Llegada);
            alarm[kGrow] = 1;
            break;
        case kGrow:
            if (grow_step())
                finish();
            else
                alarm[kGrow] = 1;
            break;
        default:
            break;
    }
}

void FX_Transportar::set_down() {
    camera_out();
    if (Chara0* p = player()) {
        if (const PortalP* to = rt().get<PortalP>(destino)) {
            p->x = to->x + 24;
            p->y = to->y + 12;
        }
        p->depth = -p->y;
    }
    alarm[kCurtainOut] = 1;
}

// The pad she left is armed at once; the one she stands on waits until she steps off it.
void FX_Transportar::finish() {
    if (Chara0* p = player()) {
        p->a = 1;
        p->xs = sign_of(p->xs);
        p->ys = 1;
    }
    if (PortalP* from = rt().get<PortalP>(origen)) from->ok = 1;
    if (PortalP* to = rt().get<PortalP>(destino)) {
        to->ok = 0;
        to->alarm[PortalP::kRearm] = 10;
    }
    global.ok = 1;
    res_view();
    activar(*this);
    rt().destroy(*this);
}

// --- FX_Portal -------------------------------------------------------------------------------

void FX_Portal::on_create() { start_teleport(*this); }

// The room changes at the end of this frame, and the next room's controller gives control back;
// a ring room the game lacks keeps her in this one, where she arrives on this portal again.
void FX_Portal::on_alarm(int n) {
    if (n == kShrink) {
        alarm[shrink_step() ? kLeave : kShrink] = 1;
    } else if (n == kLeave) {
        global.usando_portal = 1;
        const int room = portal_room(next_open_portal(pid));
        rt().goto_room(room >= 0 ? room : rt().room());
    }
}

void FX_Portal::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
}

}  // namespace game
