// The turret shows the frame of its facing and never turns by itself.
#include "puzzles/turrets.hpp"

namespace game {

ENGINE_REGISTER(Torreta);

void Torreta::on_create() { image_speed = 0; }

void Torreta::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("meta", meta);
    v.field("pid", pid);
}

}  // namespace game
