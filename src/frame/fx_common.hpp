// Small helpers the effect files share: sprites by name and the wall kind that puts flames out.
#pragma once

#include <string>

#include "engine/core/runtime.hpp"

namespace game::fx {

inline int sprite(const std::string& name) { return engine::rt().sprites().number_of(name); }

// Sets the sprite by name unless the creator or the room already gave one.
inline void default_sprite(engine::Instance& i, const std::string& name) {
    if (i.sprite_index < 0) i.sprite_index = sprite(name);
}

// The rooms' solid wall block, found by name: a room without the kind has no walls to meet.
inline engine::KindId wall_kind() {
    static engine::KindByName wall("Colision");
    return wall.get();
}

}  // namespace game::fx
