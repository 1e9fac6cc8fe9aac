// FrozenScreen, the console's lost-controller screen: shown over the frozen world while the game
// waits for the player's pad or user, with the player's gamer picture and name when there is one.
#pragma once

#include <string>

#include "engine/core/instance.hpp"

namespace game {

class FrozenScreen : public engine::Instance {
    ENGINE_KIND(FrozenScreen, engine::Instance)
  public:
    static constexpr double kCoverAlpha = 0.92;
    static constexpr double kPadFrameSpeed = 0.05;
    static constexpr double kPictureScale = 0.25;

    std::string txt_disc, txt_disc_p, txt_session;
    double sub = 0;  // the controller picture's frame

    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_overlay() override;
};

}  // namespace game
