// The first door of the game, `Puerta`, and its watcher `CTRL_Puerta1`: the door stays shut until
// every surprise barrel and slime of its room is gone, then opens once and for good.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

// Solid and shut on frame 0; once set animating it opens and goes at the end of its animation.
class Puerta : public engine::Instance {
    ENGINE_KIND(Puerta, engine::Instance)
  public:
    void on_create() override;
    void on_animation_end() override;
};

class CTRL_Puerta1 : public engine::Instance {
    ENGINE_KIND(CTRL_Puerta1, engine::Instance)
  public:
    void on_create() override;
    void on_room_start() override;
    void on_step() override;
};

}  // namespace game
