// ESC_Bugs: the scene the fairy slime's death starts. Its mark on the world is story flag 291,
// which keeps the fairy slime away for good.
#pragma once

#include "families/escena.hpp"

namespace game {

class ESC_Bugs : public Escena {
    ENGINE_KIND(ESC_Bugs, Escena)
  public:
    static constexpr int kFlag = 291;
    void on_create() override;
};

}  // namespace game
