// The walls that rooms place: `Colision` blocks every walker, `ColisionLigera` is the light wall
// that the wall markers leave. Neither has any behaviour; a wall's box is its scale in cells.
// The markers `COL_Abajo`, `COL_Arriba` and `COL_Derecha` are placed scaled in the room editor and
// each lays a light wall over the whole of its box, its upper half, or its left half.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class Colision : public engine::Instance {
    ENGINE_KIND(Colision, engine::Instance)
  public:
    void on_create() override;
};

class ColisionLigera : public engine::Instance {
    ENGINE_KIND(ColisionLigera, engine::Instance)
  public:
    void on_create() override;
};

class COL_Abajo : public engine::Instance {
    ENGINE_KIND(COL_Abajo, engine::Instance)
  public:
    void on_create() override;
};

class COL_Arriba : public engine::Instance {
    ENGINE_KIND(COL_Arriba, engine::Instance)
  public:
    void on_create() override;
};

class COL_Derecha : public engine::Instance {
    ENGINE_KIND(COL_Derecha, engine::Instance)
  public:
    void on_create() override;
};

}  // namespace game
