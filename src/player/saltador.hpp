// The hop object Saltador: lifts its target 32 pixels and sets it down again, 4 pixels a
// frame each way, with the hop sound; scenes make the player hop through her user event
// Chara0::kHop.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class Saltador : public engine::Instance {
    ENGINE_KIND(Saltador, engine::Instance)
  public:
    engine::InstanceId target = engine::kNoone;  // the instance that hops (has `ysal`, `sub`)
    double subiendo = 1;                         // rising; 0 once at the top

    void on_create() override;
    void on_step() override;
    void on_draw() override {}
};

}  // namespace game
