// The guard's picture runs slowly through its frames; the cat is a picture its room places.
#include "characters/still_figures.hpp"

namespace game {

ENGINE_REGISTER(GuardiaPortal);
ENGINE_REGISTER(Gato);

void GuardiaPortal::on_create() { image_speed = 0.025; }

void GuardiaPortal::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
}

}  // namespace game
