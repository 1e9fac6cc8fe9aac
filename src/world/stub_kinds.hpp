// Kinds that the effects create or remove: hate motes and the four buried-spot objects 66 to 69.
// They exist and show their picture, and do nothing else.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class PartOdio : public engine::Instance {
    ENGINE_KIND(PartOdio, engine::Instance)
  public:
    void on_draw() override {}
};

// What stands on a buried spot's tile, known by their object numbers.
class Enterrado66 : public engine::Instance {
    ENGINE_KIND_N(Enterrado66, engine::Instance, 66)
};
class Enterrado67 : public engine::Instance {
    ENGINE_KIND_N(Enterrado67, engine::Instance, 67)
};
class Enterrado68 : public engine::Instance {
    ENGINE_KIND_N(Enterrado68, engine::Instance, 68)
};
class Enterrado69 : public engine::Instance {
    ENGINE_KIND_N(Enterrado69, engine::Instance, 69)
};

}  // namespace game
