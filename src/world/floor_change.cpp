// The floor-change zone stays hidden; the truffle glint shows its picture.
#include "world/floor_change.hpp"

#include "world/placed_sprite.hpp"

namespace game {

ENGINE_REGISTER(CambioPiso);
ENGINE_REGISTER(BrilloTrufa);

void CambioPiso::on_create() { visible = false; }

void CambioPiso::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("myFloor", myFloor);
    v.field("myRoom", myRoom);
}

void BrilloTrufa::on_create() { show_sprite_if_any(*this, "sp_brillo_trufa"); }

}  // namespace game
