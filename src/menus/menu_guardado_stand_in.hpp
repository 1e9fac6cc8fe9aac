// A stand-in for the save screen MenuGuardado until the saved games can be written: the word
// "save" over the frozen room; Z or Esc closes it and gives control back, as the save screen
// does when it closes. It chooses no slot and writes nothing.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class MenuGuardado : public engine::Instance {
    ENGINE_KIND(MenuGuardado, engine::Instance)
  public:
    void on_create() override;
    void on_key_press(int key) override;
    void on_draw() override {}
    void on_draw_overlay() override;
};

}  // namespace game
