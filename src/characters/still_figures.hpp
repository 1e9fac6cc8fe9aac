// Figures that stand in one place: the guard of each world portal (`pid`: the portal it stands
// by) and the cat of the cat quest.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

// Object 554.
class GuardiaPortal : public engine::Instance {
    ENGINE_KIND_N(GuardiaPortal, engine::Instance, 554)
  public:
    int pid = -1;

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

class Gato : public engine::Instance {
    ENGINE_KIND(Gato, engine::Instance)
};

}  // namespace game
