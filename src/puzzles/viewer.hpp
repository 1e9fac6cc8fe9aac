// The rooms' camera marker: an unseen point the scenes send the view to. The arenas raise their
// seals around the first one and end on the second; the reveal cut-ins move it where they look.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class viewer : public engine::Instance {
    ENGINE_KIND(viewer, engine::Instance)
  public:
    void on_create() override { visible = false; }
};

}  // namespace game
