// The floor marks: each is a whole cell, unseen, except the hole cover, which shows.
#include "world/ground_marks.hpp"

#include "engine/core/runtime.hpp"
#include "world/placed_sprite.hpp"

namespace game {

ENGINE_REGISTER(NoRoca);
ENGINE_REGISTER(Escalar);
ENGINE_REGISTER(NoEscalar);
ENGINE_REGISTER(PuntoSeguro);
ENGINE_REGISTER(Tapado);

namespace {

// The rock's picture is one whole cell from the corner: the mark's box.
void make_mark(engine::Instance& mark) {
    mark.visible = false;
    if (mark.rt().sprites().has("sp_roca"))
        mark.mask_index = mark.rt().sprites().number_of("sp_roca");
}

}  // namespace

void NoRoca::on_create() { make_mark(*this); }
void Escalar::on_create() { make_mark(*this); }
void NoEscalar::on_create() { make_mark(*this); }
void PuntoSeguro::on_create() { make_mark(*this); }

void Tapado::on_create() { show_sprite_if_any(*this, "sp_tapado"); }

}  // namespace game
