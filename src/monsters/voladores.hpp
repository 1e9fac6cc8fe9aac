// The flying monsters' base: flyers move by a motion speed and a direction rather than by tested
// steps, so they cross holes and monster barriers and turn only at the flyer blocks and at
// rocks. The base holds what all seven kinds share: the start-point push-out in place of the
// template's, the fade-in, the facing rule, the flyer-block and rock contacts, the rounded
// death and the drawing (the shadow on the ground, the body above it).
#pragma once

#include <string>

#include "families/enemigo.hpp"

namespace game {

// One row of the flyers' table: hit points, contact damage (normal / glory mode), the elements,
// the flying speed, the aura chance and how high above its shadow the body is drawn.
struct DatosVolador {
    double hp;
    double ataque, ataque_gloria;
    const char* debil;
    const char* fuerte;
    double spd;
    double moid_prob;
    double alto;  // the body is drawn at y - alto
};

class Volador : public Enemigo {
    ENGINE_KIND(Volador, Enemigo)
  public:
    static constexpr double kFadeStep = 0.05;

    int sp_lado = -1, sp_arriba = -1, sp_abajo = -1;  // side (mirrored for the left), up, down
    int sp_sombra = -1;
    double alto = 0;

    static void declare(engine::KindDecl& d);
    void on_create() override;
    void on_room_start() override;
    void on_destroy() override;
    void on_alarm(int n) override;
    void on_collision(engine::KindId with, engine::Instance& other) override;
    void on_draw() override;
    void visit_fields(engine::FieldVisitor& v) override;

    // The facing rule: below 45 or from 315 degrees the side sprite, up to 135 the up sprite, up
    // to 225 the side sprite mirrored, else the down sprite.
    void orientar();

  protected:
    // The kind's row, its sprites by name, and its first direction (0, 90, 180 or 270 at
    // random): run by each kind's creation after the base's.
    void preparar(const DatosVolador& d, int lado, int arriba, int abajo);
    // The end of the fade-in, the kind's own start. Default: `ok` 1, `imu` 0.
    virtual void aparecer() {
        ok = 1;
        imu = 0;
    }
    // Where a sliding rock that crushes it stood; the bomb's blast goes there.
    virtual void aplastado_por(const engine::Instance& /*roca*/) {}

    int sprite(const char* name) const;
    double whole(int n);  // a random whole number from 0 to n
};

}  // namespace game
