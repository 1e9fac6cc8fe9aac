// The walls that rooms place: `Colision` blocks every walker, `ColisionLigera` is the light wall
// that the wall markers leave. Neither has any behaviour; a wall's box is its scale in cells.
// The markers `COL_Abajo`, `COL_Arriba` and `COL_Derecha` are placed scaled in the room editor and
// each lays a light wall over the whole of its box, its upper half, or its left half.
#pragma once

#include "families/blanco.hpp"

namespace game {

class Colision : public Blanco {
    ENGINE_KIND(Colision, Blanco)
  public:
    void on_create() override;
    FilaDisparo fila_disparo() const override { return FilaDisparo::Muro; }
};

class ColisionLigera : public Blanco {
    ENGINE_KIND(ColisionLigera, Blanco)
  public:
    void on_create() override;
    FilaDisparo fila_disparo() const override { return FilaDisparo::Muro; }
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
