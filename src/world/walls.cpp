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

// The room sets a placed instance's scales before its create handler runs.
void lay_light_wall(engine::Instance& marker, double xfactor, double yfactor) {
    marker.visible = false;
    ColisionLigera& wall = marker.rt().create<ColisionLigera>(marker.x, marker.y);
    wall.image_xscale = marker.image_xscale * xfactor;
    wall.image_yscale = marker.image_yscale * yfactor;
}

}  // namespace

void Colision::on_create() { make_wall(*this); }
void ColisionLigera::on_create() { make_wall(*this); }
void COL_Abajo::on_create() { lay_light_wall(*this, 1, 1); }
void COL_Arriba::on_create() { lay_light_wall(*this, 1, 0.5); }
void COL_Derecha::on_create() { lay_light_wall(*this, 0.5, 1); }

ENGINE_REGISTER(Colision);
ENGINE_REGISTER(ColisionLigera);
ENGINE_REGISTER(COL_Abajo);
ENGINE_REGISTER(COL_Arriba);
ENGINE_REGISTER(COL_Derecha);

}  // namespace game
