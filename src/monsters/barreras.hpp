// The monster barriers: the invisible markers walking monsters turn at (NoEnemigo), the marker
// that only a wind spell breaks (DestruibleViento), and the rule of a walker that meets a hole,
// the climbable wall Escalar or a barrier. The barriers are a list, not a family: a NoEnemigo,
// a room exit (CustomR and its kin), and whatever derives from them.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class Enemigo;

class NoEnemigo : public engine::Instance {
    ENGINE_KIND(NoEnemigo, engine::Instance)
  public:
    void on_create() override { visible = false; }
};

class DestruibleViento : public engine::Instance {
    ENGINE_KIND(DestruibleViento, engine::Instance)
};

// Whether an instance of this kind stops a walking monster: a hole Agujero, Escalar, NoEnemigo
// or a room exit.
bool barrera_monstruo(engine::KindId kind);
// A walker on a barrier: back to where it stood the frame before, turned by +90 or -90 degrees
// at random, its step (`cosi`, `sini`, rounded up) recomputed from the new direction and `sp`.
void girar_bloqueado(Enemigo& m);

}  // namespace game
