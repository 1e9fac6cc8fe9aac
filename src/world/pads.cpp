// The pads and portals: their pictures turning slowly, the portal closed by default.
#include "world/pads.hpp"

#include "world/placed_sprite.hpp"

namespace game {

ENGINE_REGISTER(PortalP);
ENGINE_REGISTER(PortalD10);
ENGINE_REGISTER(PortalG);

void PortalP::on_create() {
    show_sprite_if_any(*this, "sp_portal_p");
    image_speed = 0.15;
}

void PortalP::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("origen", origen);
    v.field("destino", destino);
    v.field("ok", ok);
}

void PortalD10::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("myrom", myrom);
    v.field("xx", xx);
    v.field("yy", yy);
    v.field("flo", flo);
}

void PortalG::on_create() {
    show_sprite_if_any(*this, "sp_portal_cerrado");
    image_speed = 0.15;
}

void PortalG::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
    v.field("ok", ok);
}

}  // namespace game
