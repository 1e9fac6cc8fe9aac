// The level marker: an unseen placed instance whose whole work is its creation step (a dungeon
// map cell, a flag set on entry, a chest closed again, the cat flags cleared), and the marker
// that only carries a checkpoint mark.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class MarcaNivel : public engine::Instance {
    ENGINE_KIND(MarcaNivel, engine::Instance)
  public:
    int _checkpoint = 0;

    void on_create() override { visible = false; }
    void visit_fields(engine::FieldVisitor& v) override {
        Parent::visit_fields(v);
        v.field("_checkpoint", _checkpoint);
    }
};

}  // namespace game
