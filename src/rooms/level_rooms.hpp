// The game's rooms from the level data: every room that the data names (as a room or as a
// target) becomes a playable room holding the room controller, the player and its
// placed instances in data order, each with its creation step. Until a room has a layout of
// its own it gets a plain one: a floor inside walls, big enough for every arrival point into it,
// the placed instances in rows along its top and the player in its middle.
#pragma once

#include "engine/core/runtime.hpp"
#include "rooms/level_data.hpp"

namespace game {

// The fixed warps become kinds of their own names (layouts place them by name). Registers each
// name once; a name already taken by another kind is reported and skipped.
void register_warps(const levels::LevelData& data);

// Replaces the catalogue's empty rooms with the rooms of `data`.
void install_level_rooms(engine::Runtime& rt, const levels::LevelData& data);

// The plain layout's player position in a room of the given size.
struct Spot {
    double x, y;
};
Spot standin_start(int width, int height);

}  // namespace game
