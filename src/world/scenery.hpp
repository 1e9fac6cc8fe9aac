// Decorado: a picture placed in a room that does nothing. Its set-up gives it a sprite and a
// frame, or leaves it showing nothing.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class Decorado : public engine::Instance {
    ENGINE_KIND(Decorado, engine::Instance)
  public:
    void on_create() override;
};

}  // namespace game
