// The balloon stands in the way until it is popped.
#include "puzzles/balloons.hpp"

namespace game {

ENGINE_REGISTER(GloboP);
ENGINE_REGISTER(Mecha);

void GloboP::on_create() { solid = true; }

void GloboP::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("usable", usable);
    v.field("pid", pid);
}

void Mecha::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("ok", ok);
}

}  // namespace game
