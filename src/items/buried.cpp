// Registration of the buried spot, which shows nothing: the player finds it by digging.
#include "items/buried.hpp"

namespace game {

ENGINE_REGISTER(OOculto);

void OOculto::on_create() { visible = false; }

void OOculto::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
}

}  // namespace game
