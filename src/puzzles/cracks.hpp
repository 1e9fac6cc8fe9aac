// Cracks in the rock: a crack of padlock flag `pid` that, once broken open, is an exit to room
// `rom`, arriving at (xx, yy) (-1: the place she left); a checkpoint exit when `_checkpoint` is 1.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class Grieta : public engine::Instance {
    ENGINE_KIND(Grieta, engine::Instance)
  public:
    int pid = -1;
    int rom = 85;
    double xx = -1, yy = -1;
    int _checkpoint = 0;
    // User event 0, a nova's blast: the crack breaks open into its exit, for good.
    enum : int { kUserAbrir = 0 };

    void on_create() override;
    void on_user(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;
};

}  // namespace game
