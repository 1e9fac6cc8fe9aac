// The spell shot's own life: its sound, flight, fade and drawing, its light in a dark room, and
// the choice of rule for what it touches.
#include "player/ataque.hpp"

#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "families/blanco.hpp"
#include "families/enemigo.hpp"
#include "player/golpes.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"

namespace game {

ENGINE_REGISTER(Ataque);

namespace {

constexpr engine::Pixel kUntinted = engine::rgba(255, 255, 255);

// The darkness overlay counts the burning things that light it in its field `nbolas`; it is
// reached by name, as it stands above the player.
class SumaBolas final : public engine::FieldVisitor {
  public:
    explicit SumaBolas(double d) : d_(d) {}
    void field(std::string_view name, double& v) override {
        if (name == "nbolas") v += d_;
    }
    void field(std::string_view name, int& v) override {
        if (name == "nbolas") v += int(d_);
    }
    void field(std::string_view, std::string&) override {}

  private:
    double d_;
};

engine::Instance* oscuridad() {
    static engine::KindByName kind("Oscuridad");
    if (kind.get() == engine::kUnknownKind) return nullptr;
    return engine::rt().first(kind.get());
}

void contar_luz(engine::Instance& dark, double d) {
    SumaBolas suma(d);
    dark.visit_fields(suma);
}

}  // namespace

void Ataque::declare(engine::KindDecl& d) {
    d.collides_with<Blanco>();
    d.collides_with<Enemigo>();
}

void Ataque::on_create() {
    image_speed = 0.125;
    a = 1;
    play_FX(S_Golpe);
    arriba = 0;
    alarm[kNightLight] = 2;
    init = 0;
    elim_ = 0;
}

// Drawn over what stands above its line and under what stands below, as the hero is.
void Ataque::on_step() { depth = -(y - 9); }

void Ataque::on_alarm(int n) {
    switch (n) {
        case kFullFlight:
            // The shot keeps flying and hitting while it fades.
            desvanecer(*this, a, kFullFlight);
            break;
        case kNightLight:
            if (forma() != Forma::Fuego) break;
            if (engine::Instance* dark = oscuridad()) {
                contar_luz(*dark, 1);
                init = 1;
            }
            break;
        case kEnd:
        case kGone:
            rt().destroy(*this);
            break;
        default:
            break;
    }
}

void Ataque::on_destroy() {
    if (init == 0 || forma() != Forma::Fuego) return;
    if (engine::Instance* dark = oscuridad()) contar_luz(*dark, -1);
}

void Ataque::on_collision(engine::KindId with, engine::Instance& other) {
    if (with == Enemigo::static_kind())
        golpear(static_cast<Enemigo&>(other));
    else if (with == Blanco::static_kind())
        tocar(static_cast<Blanco&>(other));
}

void Ataque::on_outside_room() { rt().destroy(*this); }

void Ataque::on_draw() {
    rt().canvas().draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, direction, kUntinted, a);
}

void Ataque::schedule_end() {
    if (elim_ != 0) return;
    elim_ = 1;
    alarm[kEnd] = 1;
}

Ataque::Forma Ataque::forma() const {
    if (es_viento(*this)) return Forma::Viento;
    if (es_rayo(*this)) return Forma::Rayo;
    if (es_fuego(*this)) return Forma::Fuego;
    return Forma::Explosion;
}

void Ataque::acabar(Fin fin) {
    if (fin == Fin::Inmediato)
        rt().destroy(*this);
    else
        schedule_end();
}

void Ataque::detener(engine::Instance& target, Fin fin) {
    if (forma() == Forma::Rayo)
        rebotar(*this, target, 0.7);
    else
        acabar(fin);
}

}  // namespace game
