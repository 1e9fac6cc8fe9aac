// The chest and its set-up from the game state.
#include "items/chests.hpp"

#include "state/global.hpp"
#include "world/placed_sprite.hpp"

namespace game {

ENGINE_REGISTER(Cofre);

void Cofre::on_create() {
    show_sprite_if_any(*this, "sp_cofre");
    image_speed = 0;
}

void Cofre::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("mid", mid);
}

void check_cofre(Cofre& c, int n) {
    c.mid = n;
    c.image_index = global.cofre[n] != 0 ? 1 : 0;
}

}  // namespace game
