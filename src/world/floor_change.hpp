// Dungeon floors and small fixtures: the zone that tells the dungeon map she has gone up or down
// a floor inside a room, the mansion's stairs that fade in, the glint on the ground where a
// truffle can be dug up (seen in suit 6), and the wind switch the puzzle hint counts.
#pragma once

#include "engine/core/instance.hpp"
#include "families/puzle.hpp"

namespace game {

// Makes cell `myRoom` of floor `myFloor` current and visited as she steps on it from another
// floor. The hub's zone takes the floor of the last wing pad, -1 before any: it then marks
// nothing, as no dungeon's layout has that cell.
class CambioPiso : public engine::Instance {
    ENGINE_KIND(CambioPiso, engine::Instance)
  public:
    double myFloor = 0, myRoom = 0;

    static void declare(engine::KindDecl& d);
    void on_create() override;
    void on_collision(engine::KindId with, engine::Instance& other) override;
    void visit_fields(engine::FieldVisitor& v) override;
};

// The mansion's stairs, made by the mansion entrance's controller, opaque or fading in.
class objEscalera : public engine::Instance {
    ENGINE_KIND(objEscalera, engine::Instance)
  public:
    enum : int { kFadeIn = 0 };  // alarm: 0.05 more opacity a frame until opaque (20 frames)

    void on_create() override;
    void on_alarm(int n) override;
};

// The glint of an undug buried spot; it fades out when what was dug there is picked up.
class BrilloTrufa : public engine::Instance {
    ENGINE_KIND(BrilloTrufa, engine::Instance)
  public:
    enum : int { kFadeOut = 0 };  // alarm: 0.05 less opacity a frame, then gone (20 frames)

    void on_create() override;
    void on_alarm(int n) override;
};

// Sub-image 0 not thrown, 1 thrown. Wind and lightning spells perform its user event kThrow.
class InterruptorViento : public Puzle {
    ENGINE_KIND(InterruptorViento, Puzle)
  public:
    enum : int { kThrow = 1 };  // user event

    void on_create() override;
    void on_user(int n) override;
    bool unsolved() const override;
};

}  // namespace game
