// Dungeon floors: the zone that marks which floor and map cell the player walks into, and the
// glint on the ground where a truffle can be dug up.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

// Marks floor `myFloor`, cell `myRoom` of the dungeon map as she enters it.
class CambioPiso : public engine::Instance {
    ENGINE_KIND(CambioPiso, engine::Instance)
  public:
    double myFloor = 0, myRoom = 0;

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

class BrilloTrufa : public engine::Instance {
    ENGINE_KIND(BrilloTrufa, engine::Instance)
  public:
    void on_create() override;
};

}  // namespace game
