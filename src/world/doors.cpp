// The locks and house doors: their pictures, and the lock's bar across the way.
#include "world/doors.hpp"

#include "world/placed_sprite.hpp"

namespace game {

ENGINE_REGISTER(Cerradura);
ENGINE_REGISTER(PuertaCasas);

void Cerradura::on_create() {
    solid = true;
    show_sprite_if_any(*this, "sp_cerradura");
}

void Cerradura::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("idc", idc);
}

void PuertaCasas::on_create() { show_sprite_if_any(*this, "sp_puerta"); }

void PuertaCasas::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("rom", rom);
}

}  // namespace game
