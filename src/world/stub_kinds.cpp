// The kinds the effects need, each with its picture and no behaviour.
#include "world/stub_kinds.hpp"

#include "engine/core/runtime.hpp"

namespace game {

ENGINE_REGISTER(Agujero);
ENGINE_REGISTER(AgujeroTapado);
ENGINE_REGISTER(PartOdio);
ENGINE_REGISTER(Enterrado66);
ENGINE_REGISTER(Enterrado67);
ENGINE_REGISTER(Enterrado68);
ENGINE_REGISTER(Enterrado69);

namespace {
void default_sprite(engine::Instance& i, const char* name) {
    if (i.sprite_index < 0) i.sprite_index = i.rt().sprites().number_of(name);
}
}  // namespace

void Agujero::on_create() { default_sprite(*this, "sp_agujero"); }
void AgujeroTapado::on_create() { default_sprite(*this, "sp_agujero_tapado"); }

}  // namespace game
