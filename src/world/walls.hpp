// The walls that rooms place: `Colision` blocks every walker, `ColisionLigera` is the light wall
// that the one-way markers leave. Neither has any behaviour; a wall's box is its scale in cells.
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

}  // namespace game
