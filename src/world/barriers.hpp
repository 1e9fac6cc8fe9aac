// What stands in the player's way on the ground: barriers that a puzzle flag removes, the rocks
// she pushes into holes, the holes themselves and the holes a rock has filled.
#pragma once

#include "engine/core/instance.hpp"
#include "families/obstaculo.hpp"

namespace game {

// Object 161: a barrier, gone once puzzle flag `pid` is set.
class Bloqueo : public engine::Instance {
    ENGINE_KIND_N(Bloqueo, engine::Instance, 161)
  public:
    int pid = -1;
    double a = 1;  // opacity

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

// A pushable rock of rock puzzle `idp`; `avisar` is the puzzle holder it reports to.
class Roca : public Obstaculo {
    ENGINE_KIND(Roca, Obstaculo)
  public:
    int idp = -1;
    engine::InstanceId avisar = engine::kNoone;

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

class Agujero : public engine::Instance {
    ENGINE_KIND(Agujero, engine::Instance)
  public:
    int idp = -1;  // the rock puzzle whose rock fills it

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

class AgujeroTapado : public engine::Instance {
    ENGINE_KIND(AgujeroTapado, engine::Instance)
  public:
    int idp = -1;

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

}  // namespace game
