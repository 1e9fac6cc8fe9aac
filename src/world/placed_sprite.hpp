// The placed objects take their pictures from the art catalogue by name. A room built without the
// catalogue (a test's or a tool's) shows such an object bare instead of counting a miss for each.
#pragma once

#include <string>

#include "engine/core/runtime.hpp"

namespace game {

// Shows the sprite of that name when the catalogue has one; true when it did.
inline bool show_sprite_if_any(engine::Instance& i, const std::string& name) {
    engine::SpriteBank& bank = i.rt().sprites();
    if (!bank.has(name)) return false;
    i.sprite_index = bank.number_of(name);
    return true;
}

}  // namespace game
