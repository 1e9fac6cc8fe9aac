// The game-over hand-over MenuNoHP, made by the room controller 120 frames after the hero's
// death: it reports the death, starts the defeat music, freezes the world and makes the
// game-over screen SinHP, and goes within its own creation.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class MenuNoHP : public engine::Instance {
    ENGINE_KIND(MenuNoHP, engine::Instance)
  public:
    void on_create() override;
    void on_draw() override {}
};

}  // namespace game
