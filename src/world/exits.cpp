// The exit zones and the warps' factory. The zone's arrow is drawn by the arrow effect, so the
// zone itself stays hidden and only lends its cell-sized mask to the player's touch.
#include "world/exits.hpp"

#include "engine/core/runtime.hpp"
#include "state/global.hpp"

namespace game {

ENGINE_REGISTER(CustomR);
ENGINE_REGISTER(CustomR10);
ENGINE_REGISTER(RCustom);
ENGINE_REGISTER(Warp);

void CustomR::on_create() {
    visible = false;
    // The rock is a full 48x48 cell, the size of every exit zone.
    if (rt().sprites().has("sp_roca")) mask_index = rt().sprites().number_of("sp_roca");
}

void CustomR::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("rom", rom);
    v.field("xx", xx);
    v.field("yy", yy);
    v.field("_checkpoint", _checkpoint);
}

void CustomR10::on_create() {
    Parent::on_create();
    rom = int(global.rportal_);
}

void RCustom::on_create() { visible = false; }

void RCustom::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("rom", rom);
}

std::unique_ptr<engine::Instance> Warp::make(int rom, double xx, double yy) {
    auto w = std::make_unique<Warp>();
    w->rom = rom;
    w->xx = xx;
    w->yy = yy;
    return w;
}

}  // namespace game
