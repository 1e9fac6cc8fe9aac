// The flyers' shared life: start-point push-out, fade-in, turning at flyer blocks and rocks,
// rounded death, and the shadow under every body.
#include "monsters/voladores.hpp"

#include <cmath>

#include "engine/core/mathx.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "engine/gfx/canvas.hpp"
#include "monsters/museo_kinds.hpp"
#include "monsters/vuelo.hpp"
#include "state/global.hpp"
#include "world/barriers.hpp"

namespace game {

// Carries a flyer from creation to death. on_create puts it at its start point and sets the alarm
// for the fade-in; when the fade reports its end, aparecer starts the derived kind's own
// behaviour. preparar fills in the row, sprites and first direction that the contacts and the
// drawing rely on. Each contact that turns the flyer goes back to the previous position, picks a
// direction and calls orientar, because the facing does not follow direction by itself.
ENGINE_REGISTER(Volador);

void Volador::declare(engine::KindDecl& d) {
    d.collides_with<ColisionVoladores>();
    d.collides_with<Roca>();
}

void Volador::on_create() {
    Parent::on_create();
    recalcula_voladores(*this);
    ctime = 60;
    a = 0;
    imu = 1;
    ok = 0;
    // A negative sub lets on_draw use image_index; 0 or more pins the body to that frame.
    sub = -1;
    lastatk = engine::kNoone;
    natural = 0;
    sp_sombra = sprite("sp_sombra");
    alarm[kAppear] = 1;
}

void Volador::preparar(const DatosVolador& d, int lado, int arriba, int abajo) {
    HP = maxHP = d.hp;
    ataque = global.modopain != 0 ? d.ataque_gloria : d.ataque;
    debil = d.debil;
    fuerte = d.fuerte;
    spd = d.spd;
    moid_prob = d.moid_prob;
    moid_ = moid_de(kind_name());
    alto = d.alto;
    sp_lado = lado;
    sp_arriba = arriba;
    sp_abajo = abajo;
    direction = rt().random().choose({0.0, 90.0, 180.0, 270.0});
    orientar();
    depth = -y;
}

// The template's room start, with the start-point push-out in place of its own.
void Volador::on_room_start() {
    Parent::on_room_start();
    // The parent's room start runs first, so the flyer's own push-out has the last word on its
    // position.
    if (alive()) recalcula_voladores(*this);
}

void Volador::on_destroy() {
    if (natural == 0) {
        // Rounds halves to the even number (2.5 gives 2, 3.5 gives 4), before the parent's destroy
        // step so that it sees whole coordinates.
        x = engine::round_even(x);
        y = engine::round_even(y);
    }
    Parent::on_destroy();
}

void Volador::on_alarm(int n) {
    switch (n) {
        case kAppear:
            if (fundido(kFadeStep)) aparecer();
            break;
        case kFirstFrame:
            recalcula_voladores(*this);
            if (depth > -1) depth = clave_profundidad();
            break;
        default:
            Parent::on_alarm(n);
            break;
    }
}

void Volador::on_collision(engine::KindId with, engine::Instance& other) {
    if (with == ColisionVoladores::static_kind()) {
        // The step is undone first because bounce_move tests its candidate steps from the current
        // x and y.
        x = xprevious;
        y = yprevious;
        direction = bounce_move(*this, direction);
        orientar();
    } else if (with == Roca::static_kind()) {
        if (static_cast<Roca&>(other).move != 0) {
            // Runs before the destroy so that the kind can still note the rock's place; the return
            // then skips the turn.
            aplastado_por(other);
            rt().destroy(*this);
            return;
        }
        x = xprevious;
        y = yprevious;
        // Straight back, wrapped into a full turn: 270 becomes 450, then 90.
        direction = std::fmod(direction + 180, 360.0);
        orientar();
    } else {
        Parent::on_collision(with, other);
    }
}

void Volador::orientar() { encarar(direction, sp_lado, sp_arriba, sp_abajo); }

void Volador::on_draw() {
    auto& canvas = rt().canvas();
    if (sp_sombra >= 0)
        canvas.draw_sprite_ext(sp_sombra, 0, x, y, 1, 1, 0, engine::from_bgr(0xFFFFFF), a);
    if (sprite_index < 0) return;
    // Only the body is raised by alto; the shadow stays at y, and both fade together through a.
    canvas.draw_sprite_ext(sprite_index, sub < 0 ? image_index : sub, x, y - alto, xs, 1, 0,
                           engine::from_bgr(c), a);
}

void Volador::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("a", a);
    v.field("spd", spd);
}

int Volador::sprite(const char* name) const {
    return rt().sprites().has(name) ? rt().sprites().number_of(name) : -1;
}

double Volador::whole(int n) { return double(rt().random().whole(n)); }

}  // namespace game
