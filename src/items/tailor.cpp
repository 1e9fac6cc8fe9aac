// The mannequins and the suits on sale, and the mannequin's set-up from the suits owned.
#include "items/tailor.hpp"

#include "state/global.hpp"
#include "world/placed_sprite.hpp"

namespace game {

ENGINE_REGISTER(Maniquies);
ENGINE_REGISTER(TrajeVenta);

namespace {
// The frames of a suit not yet owned.
constexpr int kNotOwned = 8, kNotOwnedSuits1And3 = 9;
}  // namespace

void Maniquies::on_create() {
    show_sprite_if_any(*this, "sp_maniquies");
    image_speed = 0;
}

void Maniquies::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("id_maniqui", id_maniqui);
}

void check_maniqui(Maniquies& m, int n) {
    m.id_maniqui = n;
    if (global.trajeDadad[n] != 0)
        m.image_index = n;
    else
        m.image_index = (n == 1 || n == 3) ? kNotOwnedSuits1And3 : kNotOwned;
}

void TrajeVenta::on_create() {
    show_sprite_if_any(*this, "sp_icono_traje");
    image_speed = 0;
}

}  // namespace game
