// objInteractAdv, the touch hint: while neither spell slot holds an orb, it tells the touch
// player how to act on the world, until the first dialogue bubble opens.
#pragma once

#include <string>

#include "engine/core/instance.hpp"
#include "engine/core/kinds.hpp"

namespace game {

class objInteractAdv : public engine::Instance {
    ENGINE_KIND(objInteractAdv, engine::Instance)
  public:
    std::string texto;

    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_overlay() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

}  // namespace game
