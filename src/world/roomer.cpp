// The room changers: the curtain's timing and the facing each one hands to the next room.
#include "world/roomer.hpp"

#include <cstdio>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/draw_state.hpp"
#include "families/jugador.hpp"
#include "frame/freeze.hpp"
#include "state/global.hpp"

namespace game {

ENGINE_REGISTER(Roomer);
ENGINE_REGISTER(RoomNext);
ENGINE_REGISTER(RoomPrevious);

namespace {

constexpr double kPlacedStep = 0.1;
constexpr int kHoldDark = 2;  // frames the full curtain stands before the change

// Ten steps of 0.1 add up to a hair below 1; that still counts as a closed curtain.
bool curtain_closed(double a) { return engine::approx_ge(a, 1); }

void note_facing() {
    if (const Jugador* p = engine::rt().find<Jugador>()) global.chara_dir = facing_of(*p);
}

}  // namespace

double facing_of(const Jugador& p) {
    const int pose = p.sprite_index;
    if (pose == p.spdo_arriba) return 90;
    if (pose == p.spdo_abajo) return 270;
    if (pose == p.spdo_lado && p.xs == 1) return 0;
    return 180;
}

void draw_curtain(double a) {
    engine::Runtime& rt = engine::rt();
    engine::Canvas& c = rt.canvas();
    engine::DrawStateGuard keep(c);
    c.set_color(engine::rgba(64, 64, 64));
    c.set_alpha(a);
    c.draw_rectangle(0, 0, rt.view().width, rt.view().height, false);
}

void Roomer::on_create() {
    a = 0;
    fac = 0.1;
    alarm[kCurtain] = 1;
    note_facing();
    desactivar(*this);
}

void Roomer::on_alarm(int n) {
    if (n == kCurtain) {
        if (!curtain_closed(a)) {
            a += fac;
            alarm[kCurtain] = 1;
        } else {
            alarm[kChange] = kHoldDark;
        }
    } else if (n == kChange) {
        engine::Runtime& rt = engine::rt();
        if (rt.room_def(rom)) {
            rt.goto_room(rom);
            return;
        }
        // A target that no room answers would leave the world frozen under the curtain for good.
        std::fprintf(stderr, "%s: Roomer to room %d, which does not exist; she stays\n",
                     rt.room_info().name.c_str(), rom);
        activar(*this);
        global.ok = 1;
        rt.destroy(*this);
    }
}

void Roomer::on_draw_overlay() { draw_curtain(a); }

void Roomer::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("rom", rom);
    v.field("a", a);
    v.field("fac", fac);
}

void RoomNext::on_create() {
    a = 0;
    alarm[kCurtain] = 1;
    note_facing();
}

void RoomNext::on_alarm(int n) {
    if (n != kCurtain) return;
    if (!curtain_closed(a)) {
        a += kPlacedStep;
        alarm[kCurtain] = 1;
    } else {
        go_on();
    }
}

void RoomNext::go_on() { engine::rt().goto_next_room(); }

void RoomPrevious::go_on() { engine::rt().goto_previous_room(); }

void RoomNext::on_draw_overlay() { draw_curtain(a); }

void RoomNext::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("a", a);
}

}  // namespace game
