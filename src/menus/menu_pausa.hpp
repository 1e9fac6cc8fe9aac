// The pause screen MenuPausa, opened by the player's pause key after the pause freeze: the word
// "pause" over the frozen room; Esc or Z thaws it and closes.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class MenuPausa : public engine::Instance {
    ENGINE_KIND(MenuPausa, engine::Instance)
  public:
    void on_key_press(int key) override;
    void on_draw() override {}
    void on_draw_overlay() override;
};

}  // namespace game
