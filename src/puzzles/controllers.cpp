// Registration of the controllers by their object numbers, and the pictures of the walls they
// bring down. A wall shows nothing rather than a miss where the catalogue lacks its picture.
#include "puzzles/controllers.hpp"

#include "world/placed_sprite.hpp"

namespace game {

ENGINE_REGISTER(EliminarBloqueo);
ENGINE_REGISTER(CTRLEntradaBug);
ENGINE_REGISTER(EliminarBloqueoMultiple);
ENGINE_REGISTER(EliminarBloqueoB1);
ENGINE_REGISTER(CTRL_BloqueoDist);
ENGINE_REGISTER(CTRL_BloqueoTorre);
ENGINE_REGISTER(CTRL_BloqueoCuevaAnil);
ENGINE_REGISTER(CTRL_BloqueoOdioL);
ENGINE_REGISTER(CTRL_BloqueoOdioL2);
ENGINE_REGISTER(CTRL_BloqueoOdioL3);
ENGINE_REGISTER(CTRL_BloqueoCastillo);
ENGINE_REGISTER(CTRL_BloqueoValor);
ENGINE_REGISTER(EliminarBloqueoTime);
ENGINE_REGISTER(objTargetView);
ENGINE_REGISTER(Derribado);
ENGINE_REGISTER(EstanteriaBloqueo);

void HiddenController::on_create() { visible = false; }

void EliminarBloqueo::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("target", target);
    v.field("targetView", targetView);
}

void EliminarBloqueoMultiple::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
}

void CTRL_BloqueoDist::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
}

void EliminarBloqueoTime::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
    v.field("target", target);
}

void Derribado::on_create() {
    solid = true;
    show_sprite_if_any(*this, "sp_grieta");
}

void EstanteriaBloqueo::on_create() {
    solid = true;
    show_sprite_if_any(*this, "sp_bloqueo");
}

}  // namespace game
