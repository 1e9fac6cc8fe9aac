// Barriers, rocks and holes: their pictures and their solidity. The holes keep a picture given by
// their creator, since the hole filler and the tests draw them at sizes of their own.
#include "world/barriers.hpp"

#include "engine/core/runtime.hpp"
#include "world/placed_sprite.hpp"

namespace game {

ENGINE_REGISTER(Bloqueo);
ENGINE_REGISTER(Roca);
ENGINE_REGISTER(Agujero);
ENGINE_REGISTER(AgujeroTapado);

namespace {
void default_sprite(engine::Instance& i, const char* name) {
    if (i.sprite_index < 0) i.sprite_index = i.rt().sprites().number_of(name);
}
}  // namespace

void Bloqueo::on_create() {
    solid = true;
    show_sprite_if_any(*this, "sp_bloqueo");
}

void Bloqueo::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
    v.field("a", a);
}

void Roca::on_create() {
    solid = true;
    show_sprite_if_any(*this, "sp_roca");
}

void Roca::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("idp", idp);
}

void Agujero::on_create() { default_sprite(*this, "sp_agujero"); }

void Agujero::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("idp", idp);
}

void AgujeroTapado::on_create() { default_sprite(*this, "sp_agujero_tapado"); }

void AgujeroTapado::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("idp", idp);
}

}  // namespace game
