// The game's rooms from the level data: every room that the data names (as a room or as a
// target) becomes a playable room holding the room controller, the player and its placed
// instances in data order, each with its creation step, laid out by its map (data/rooms/, see
// rooms/room_map.hpp). A room whose map is missing or damaged gets a plain layout instead, with
// a message naming the file: a floor inside walls, big enough for every arrival point into it,
// the placed instances in rows along its top and the player in its middle.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/runtime.hpp"
#include "rooms/level_data.hpp"

namespace game {

// The fixed warps become kinds of their own names (layouts place them by name). Registers each
// name once; a name already taken by another kind is reported and skipped.
void register_warps(const levels::LevelData& data);

// Replaces the catalogue's empty rooms with the rooms of `data`, laid out by the maps of
// `maps` (no folder: every room plain, without messages).
void install_level_rooms(engine::Runtime& rt, const levels::LevelData& data,
                         const std::filesystem::path& maps = {});

// The rooms the level data installs: its own and the ones its ways lead to, by number.
std::vector<int> level_room_numbers(const levels::LevelData& data);

// The plain layout's player position in a room of the given size.
struct Spot {
    double x, y;
};
Spot standin_start(int width, int height);

}  // namespace game
