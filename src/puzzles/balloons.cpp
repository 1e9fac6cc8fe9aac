// The balloons, their flame and the fuse. A balloon tests the cell ahead before it sets off and
// then the 2 pixels ahead each frame, so it rests only where it fits; the flame catches it on the
// grid alone, which lets a balloon blown past a flame between cells fly on.
#include "puzzles/balloons.hpp"

#include <cmath>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "frame/camera.hpp"
#include "frame/ctrl.hpp"
#include "frame/freeze.hpp"
#include "platform/console_services.hpp"
#include "player/chara0.hpp"
#include "state/global.hpp"
#include "world/placed_sprite.hpp"

namespace game {

// Carries a balloon from a push to its burning through three alarms: kMover moves it, kVista waits
// until the view has reached it, and kSubir lifts and fades it before the cut-in takes over. `ok`
// drops to 0 at the push and returns to 1 only if it stops away from a flame, so a moving or
// burning balloon ignores further pushes. A fuse supplies the flame that mover looks for, and
// fades it in by an alarm of the flame's own.
ENGINE_REGISTER(GloboP);
ENGINE_REGISTER(GloboBug);
ENGINE_REGISTER(LlamaGlobo);
ENGINE_REGISTER(Mecha);

namespace {

constexpr int kCelda = 48;
constexpr int kStatPuzzleSolved = 10;

// The exact comparison holds because a balloon moves in whole steps of 2 pixels, which divide 48.
bool en_rejilla(double v) { return std::fmod(v, kCelda) == 0; }

}  // namespace

// --- GloboP -------------------------------------------------------------------------------------

void GloboP::on_create() {
    solid = true;
    image_speed = 0.05;
    show_sprite_if_any(*this, is<GloboBug>() ? "sp_globo_bug" : "sp_globo");
    // Depth comes from the middle of the cell, so a balloon lower in the room is drawn over those
    // above it.
    depth = -(y + 24);
}

void GloboP::on_user(int n) {
    if (n == kUserTocado) empujar();
}

// Reads `direction` as the wind's heading, so it has to be set before the user event. For 90
// degrees the offset is (0, -48) and the step (0, -1); rounding removes the tiny remainders of the
// sine and cosine.
void GloboP::empujar() {
    if (ok == 0) return;
    const double d = direccion_empuje(direction);
    direction = d;
    const double ox = engine::round_even(engine::dcos(d) * kCelda),
                 oy = engine::round_even(-engine::dsin(d) * kCelda);
    if (!rt().place_free(*this, x + ox, y + oy)) return;
    incx = int(engine::round_even(engine::dcos(d)));
    incy = int(engine::round_even(-engine::dsin(d)));
    ok = 0;
    alarm[kMover] = 1;
}

// Tests the middle of the balloon's cell, since its position is the corner.
bool GloboP::llama_debajo() const {
    return rt().collision_point(x + 24, y + 24, LlamaGlobo::static_kind()) != nullptr;
}

// Rearms itself each frame, so one cell takes 24 calls: from x = 96 going right it reaches 144,
// and there the flame is looked for. With no flame it goes on without stopping.
void GloboP::mover() {
    if (rt().place_free(*this, x + incx * kPaso, y + incy * kPaso)) {
        x += incx * kPaso;
        y += incy * kPaso;
        if (profundidad_en_marcha()) depth = -(y + 24);
        if (en_rejilla(x) && en_rejilla(y) && llama_debajo())
            prender();
        else
            alarm[kMover] = 1;
        return;
    }
    // Needed for a balloon that kept its old depth on the way.
    depth = -(y + 24);
    if (llama_debajo())
        prender();
    else
        ok = 1;
}

// Control is taken here and not given back in subir: the cut-in starts with global.ok still 0.
void GloboP::prender() {
    depth = -(y + 24);
    set_view(id());
    if (CTRL* c = rt().find<CTRL>()) c->alarm[CTRL::kDisplayOut] = 1;
    global.ok = 0;
    if (Chara0* p = rt().find<Chara0>()) {
        p->image_speed = 0;
        p->image_index = 0;
        p->sub = 1;
    }
    desactivar(*this);
    alarm[kVista] = kSondeoVista;
}

// From full opacity the fade takes 20 calls of 0.05 and lifts the picture 20 pixels. The epsilon
// catches the rounding left near zero, which could otherwise cost one more call.
void GloboP::subir() {
    image_alpha -= 0.05;
    yext -= 1;
    if (image_alpha > engine::kEpsilon) {
        alarm[kSubir] = 1;
        return;
    }
    image_alpha = 0;
    if (global.puzzle.in_range(pid)) global.puzzle[pid] = 1;
    xbox_send_stat(kStatPuzzleSolved);
    static engine::KindByName cutin("EGlobo1");
    // Copied before the balloon is destroyed. The rise lives in yext alone, so the cut-in gets the
    // cell's corner.
    const double px = x, py = y;
    rt().destroy(*this);
    if (cutin.get() != engine::kUnknownKind) rt().create_kind(cutin.get(), px, py);
}

void GloboP::on_alarm(int n) {
    switch (n) {
        case kMover:
            mover();
            break;
        case kVista:
            // Asked only every kSondeoVista frames: the wait counts the frames between as well.
            espera_.frames += kSondeoVista - 1;
            if (espera_.passed(id(), kind_name()))
                alarm[kSubir] = kEsperaSubida;
            else
                alarm[kVista] = kSondeoVista;
            break;
        case kSubir:
            subir();
            break;
        default:
            break;
    }
}

void GloboP::on_draw() {
    engine::Canvas& c = rt().canvas();
    auto& sprites = rt().sprites();
    const engine::Pixel white = engine::from_bgr(0xFFFFFF);
    if (sprites.has("sombra_globo"))
        c.draw_sprite_ext(sprites.number_of("sombra_globo"), 0, x, y, 1, 1, 0, white, image_alpha);
    if (sprite_index >= 0)
        c.draw_sprite_ext(sprite_index, image_index, x, y + yext, 1, 1, 0, white, image_alpha);
}

void GloboP::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("usable", usable);
    v.field("pid", pid);
    v.field("ok", ok);
    v.field("incx", incx);
    v.field("incy", incy);
    v.field("yext", yext);
}

// Turns the heading round and keeps it below 360: 90 becomes 270, and 270 becomes 450 and then 90.
double GloboBug::direccion_empuje(double d) const { return std::fmod(d + 180, 360); }

// --- LlamaGlobo ---------------------------------------------------------------------------------

void LlamaGlobo::on_create() {
    image_speed = 0.1;
    show_sprite_if_any(*this, "sp_llama_globo");
    depth = -(y + 24) - 1;  // its tongues over a balloon resting on it
}

void LlamaGlobo::on_alarm(int n) {
    if (n != kAparecer) return;
    image_alpha = std::min(image_alpha + 0.1, 1.0);
    // Ten additions of 0.1 end just short of 1 in floating point, so the epsilon is what stops the
    // alarm at the tenth.
    if (image_alpha < 1 - engine::kEpsilon) alarm[kAparecer] = 1;
}

// --- Mecha --------------------------------------------------------------------------------------

void Mecha::on_create() {
    image_speed = 0;
    show_sprite_if_any(*this, "sp_mecha");
}

void Mecha::on_user(int n) {
    if (n != kUserTocado || ok == 0) return;
    auto& flame = rt().create<LlamaGlobo>(x, y);
    // Set after creation, as the flame's on_create arms no alarm: one placed by a room is never
    // faded.
    flame.image_alpha = 0;
    flame.alarm[LlamaGlobo::kAparecer] = 1;
    ok = 0;
    image_index = 1;  // the burnt fuse
}

void Mecha::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("ok", ok);
}

}  // namespace game
