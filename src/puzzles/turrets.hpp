// Turrets: a turret faces one of four ways, frame k facing k * 90 degrees. A launcher turret
// sends the flyer of puzzle flag `pid`; a goal turret (`meta` 1) is where a flyer must arrive.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class Torreta : public engine::Instance {
    ENGINE_KIND(Torreta, engine::Instance)
  public:
    int meta = 1;
    int pid = -1;

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

}  // namespace game
