// Registration of the candles and the flame picture.
#include "puzzles/candles.hpp"

#include "world/placed_sprite.hpp"

namespace game {

ENGINE_REGISTER(CandelaPuzzleL);
ENGINE_REGISTER(CandelaFoghost);
ENGINE_REGISTER(LlamaCand);

void CandelaPuzzleL::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
    v.field("ok", ok);
}

void CandelaFoghost::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("auto", auto_);
    v.field("ok", ok);
}

void LlamaCand::on_create() { show_sprite_if_any(*this, "sp_fx_llama"); }

}  // namespace game
