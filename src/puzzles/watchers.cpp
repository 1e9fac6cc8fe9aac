// Registration of the watchers, the turning screen and the countdown, with the fields the
// rooms' set-up gives them.
#include "puzzles/watchers.hpp"

namespace game {

ENGINE_REGISTER(Puz_Enemigos);
ENGINE_REGISTER(CTRL_Lab);
ENGINE_REGISTER(CTRL_PuertaVolcan1);
ENGINE_REGISTER(PuzRocas);
ENGINE_REGISTER(CTRLPCambio);
ENGINE_REGISTER(PantallaCambio);
ENGINE_REGISTER(TIMER);

void Puz_Enemigos::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
}

void PuzRocas::on_create() { visible = false; }

void PuzRocas::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
}

void CTRLPCambio::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
}

}  // namespace game
