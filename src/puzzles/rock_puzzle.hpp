// PuzleRoca, the holder of a rock-into-hole puzzle: it places the puzzle's hole and rock and,
// once the rock fills the hole, marks rock puzzle `idp` solved. It stands only while the puzzle is
// open, which is how the room controller's hint icon knows it.
#pragma once

#include "engine/core/instance.hpp"
#include "families/puzle.hpp"

namespace game {

class PuzleRoca : public Puzle {
    ENGINE_KIND(PuzleRoca, Puzle)
  public:
    // Alarm: the rock is in the hole.
    enum : int { kSolved = 0 };

    int idp = -1;
    double agujero_x = 0, agujero_y = 0, roca_x = 0, roca_y = 0;
    engine::InstanceId agujero = engine::kNoone, roca = engine::kNoone;

    void on_create() override;
    void on_alarm(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;
};

}  // namespace game
