// Bullet: the stationary boss's bullet. The boss makes it beside itself, it fades in, and the
// boss launches it at her; a spell shot or the shield may send it back once, and then it hurts
// whatever monster it meets, the boss above all, which fires its next one sooner.
#pragma once

#include "families/blanco.hpp"

namespace game {

class Chara0;
class Enemigo;

class Bullet : public Blanco {
    ENGINE_KIND(Bullet, Blanco)
  public:
    enum : int { kFadeIn = 0 };

    double devuelto = 0;  // sent back by her spell or shield
    double ok = 0;        // launched: the boss sets it with the bullet's speed
    double poder = 10;    // damage to her or to a monster

    FilaDisparo fila_disparo() const override { return FilaDisparo::Bullet; }
    bool devolvible() const override { return ok != 0 && devuelto == 0; }
    void devolver(double dir) override;

    static void declare(engine::KindDecl& d);
    void on_create() override;
    void on_alarm(int n) override;
    void on_outside_room() override;
    void on_collision(engine::KindId with, engine::Instance& other) override;
    void visit_fields(engine::FieldVisitor& v) override;

  private:
    void tocar_monstruo(Enemigo& m);
    void tocar_heroe(Chara0& p);
    void estallar();
};

// The boss's protocol: a bullet 48 pixels from (x, y) in `direction` (0, 90, 180 or 270),
// facing that way, still until launched.
Bullet& crear_bullet(double x, double y, double direction);
// Sends it off at the boss's speed.
void lanzar_bullet(Bullet& b);

}  // namespace game
