// E_LuchaCastigo as the punishment cave's switch finds it until the cave's fight is written: it
// gives control back on its first frame and goes, and flag 41 stays clear. The switch asks for
// the fight by name, so the fight replaces this file without the switch changing.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class E_LuchaCastigo : public engine::Instance {
    ENGINE_KIND(E_LuchaCastigo, engine::Instance)
  public:
    enum : int { kEnd = 0 };  // alarm

    void on_create() override;
    void on_alarm(int n) override;
};

}  // namespace game
