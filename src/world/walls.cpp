#include "world/walls.hpp"

#include "engine/core/runtime.hpp"

namespace game {

namespace {

// Unseen and solid; the room's tiles show where a wall stands. A whole 48-pixel cell for a mask.
void make_wall(engine::Instance& wall) {
    wall.solid = true;
    wall.visible = false;
    if (wall.rt().sprites().has("sp_roca"))
        wall.mask_index = wall.rt().sprites().number_of("sp_roca");
}

}  // namespace

void Colision::on_create() { make_wall(*this); }
void ColisionLigera::on_create() { make_wall(*this); }

ENGINE_REGISTER(Colision);
ENGINE_REGISTER(ColisionLigera);

}  // namespace game
