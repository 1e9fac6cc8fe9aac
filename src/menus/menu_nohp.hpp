// The game-over hand-over MenuNoHP, made by the room controller 120 frames after the player's
// death. It puts her back at the respawn point, healed.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class MenuNoHP : public engine::Instance {
    ENGINE_KIND(MenuNoHP, engine::Instance)
  public:
    enum : int { kRespawn = 0 };  // alarm
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override {}
};

}  // namespace game
