// Registration of the crack and its picture.
#include "puzzles/cracks.hpp"

#include "world/placed_sprite.hpp"

namespace game {

ENGINE_REGISTER(Grieta);

void Grieta::on_create() { show_sprite_if_any(*this, "sp_grieta"); }

void Grieta::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
    v.field("rom", rom);
    v.field("xx", xx);
    v.field("yy", yy);
    v.field("_checkpoint", _checkpoint);
}

}  // namespace game
