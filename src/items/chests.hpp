// Chests: chest `mid` shows closed (frame 0) or, once opened in this game, open (frame 1); what
// it holds comes from the chest table when it is opened.
#pragma once

#include "engine/core/instance.hpp"
#include "items/grants.hpp"

namespace game {

class Cofre : public engine::Instance, public GrantFields {
    ENGINE_KIND(Cofre, engine::Instance)
  public:
    int mid = -1;

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

// Makes `c` chest n, closed or open as global.cofre[n] says.
void check_cofre(Cofre& c, int n);

}  // namespace game
