// The room changer Roomer, the one way to change room during play: it notes which way the player
// faces, freezes the world, draws a dark-grey curtain over the view and then changes room. The
// placed changers RoomNext and RoomPrevious draw the same curtain and go on to the next or the
// previous room of the room order as soon as their room starts.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class Jugador;

// The facing a room change hands over in global.chara_dir, read from her pose: up 90, down 270,
// side facing right 0, anything else (facing left, climbing, casting, a scene's pose) 180.
double facing_of(const Jugador& p);

// The curtain: dark grey over the whole view at opacity `a`.
void draw_curtain(double a);

class Roomer : public engine::Instance {
    ENGINE_KIND(Roomer, engine::Instance)
  public:
    enum : int { kCurtain = 0, kChange = 1 };  // alarms

    int rom = -1;      // the target room; the creator sets it right after creating the changer
    double a = 0;      // the curtain's opacity
    double fac = 0.1;  // opacity added a frame; cutscenes lower it for a slower curtain

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override {}
    void on_draw_overlay() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

// The placed changers. They do not freeze the world.
class RoomNext : public engine::Instance {
    ENGINE_KIND(RoomNext, engine::Instance)
  public:
    enum : int { kCurtain = 0 };  // alarm

    double a = 0;

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override {}
    void on_draw_overlay() override;
    void visit_fields(engine::FieldVisitor& v) override;

  protected:
    virtual void go_on();
};

class RoomPrevious : public RoomNext {
    ENGINE_KIND(RoomPrevious, RoomNext)

  protected:
    void go_on() override;
};

}  // namespace game
