// The level marker: an unseen placed instance whose whole work is its creation step (a dungeon
// map cell, a flag set on entry, a chest closed again, the cat flags cleared), and the marker
// that only carries a checkpoint mark.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

// The checkpoint mark changes nothing by itself: a checkpoint is raised by the exit the player
// takes and committed by the place marker of the room she arrives in (place_markers.hpp). So
// only the one marker that carries the mark lists it, and no other level marker looks like a
// checkpoint.
class MarcaNivel : public engine::Instance {
    ENGINE_KIND(MarcaNivel, engine::Instance)
  public:
    int _checkpoint = 0;

    void on_create() override { visible = false; }
    void visit_fields(engine::FieldVisitor& v) override {
        Parent::visit_fields(v);
        if (_checkpoint != 0) v.field("_checkpoint", _checkpoint);
    }
};

}  // namespace game
