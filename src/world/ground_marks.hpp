// Unseen marks on the floor that change what the player or a rock may do on a cell: the rock
// stop, the climbing zone and its end, the safe spot a hazard returns her to, and the cover the
// hole-filler spell lays over a hole.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

// No rock is pushed onto this cell.
class NoRoca : public engine::Instance {
    ENGINE_KIND(NoRoca, engine::Instance)
  public:
    void on_create() override;
};

// A climbable wall: she climbs up and down it, centred on its column.
class Escalar : public engine::Instance {
    ENGINE_KIND(Escalar, engine::Instance)
  public:
    void on_create() override;
};

// Where a climb ends and she walks again.
class NoEscalar : public engine::Instance {
    ENGINE_KIND(NoEscalar, engine::Instance)
  public:
    void on_create() override;
};

// Touching it while she has control makes where she stands her safe spot.
class PuntoSeguro : public engine::Instance {
    ENGINE_KIND(PuntoSeguro, engine::Instance)
  public:
    void on_create() override;
};

// A covered hole: the hole-filler spell's cover, centred where the hole was. A rock is never
// pushed onto it, and the spell opens it again.
class Tapado : public engine::Instance {
    ENGINE_KIND(Tapado, engine::Instance)
  public:
    void on_create() override;
};

}  // namespace game
