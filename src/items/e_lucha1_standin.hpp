// E_Lucha1, the spider ambush that chest 9's letter sets off. This one is won as soon as it
// starts: it removes itself the next frame and leaves the chest's flag set.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class E_Lucha1 : public engine::Instance {
    ENGINE_KIND(E_Lucha1, engine::Instance)
  public:
    enum : int { kEnd = 0 };  // alarm: the next frame, it is gone

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override {}
};

}  // namespace game
