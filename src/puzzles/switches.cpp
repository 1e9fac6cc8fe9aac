// The switches' pictures. A switch shows the frame of its state, never an animation, so the
// frame alone says whether it is thrown.
#include "puzzles/switches.hpp"

#include "world/placed_sprite.hpp"

namespace game {

ENGINE_REGISTER(Interruptor);
ENGINE_REGISTER(InterruptorPuzzle);
ENGINE_REGISTER(InterruptorPersistente);
ENGINE_REGISTER(InterruptorMultiple);
ENGINE_REGISTER(InterruptorTiempo);
ENGINE_REGISTER(InterruptorLlama);

void Interruptor::on_create() {
    show_sprite_if_any(*this, "sp_interruptor");
    image_speed = 0;
}

void Interruptor::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("idp", idp);
    v.field("ctrl", ctrl);
}

void InterruptorLlama::on_create() {
    Parent::on_create();
    show_sprite_if_any(*this, "sp_fx_llama");
}

}  // namespace game
