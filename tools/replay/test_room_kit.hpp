// What the tool's test rooms are built from, and the rooms of the monster families, each built in
// a file of its own (test_rooms_*.cpp) and listed by name in test_rooms.cpp.
#pragma once

#include <functional>

#include "engine/core/runtime.hpp"

namespace replay {

inline constexpr int kCell = 48;

// One placement of `kind` at (x, y), with an optional creation step run on the new instance.
engine::Placement at(const char* kind, double x, double y,
                     std::function<void(engine::Instance&)> step = {});
// A wall of cols x rows cells from cell (cx, cy), with the tiles that show it.
void wall(engine::RoomDef& def, int tileset, int cx, int cy, int cols, int rows);
// A room of 20 x 15 cells walled all round, on the ground `background`, the view on her.
engine::RoomDef walled_room(engine::Runtime& rt, const char* name, engine::Pixel colour,
                            const char* background);

// The monster families' rooms.
engine::RoomDef slimes_room(engine::Runtime& rt);    // slimes, the fairy slime, barrels, bushes
engine::RoomDef still_room(engine::Runtime& rt);     // the poison flower, Bobus, Rocky
engine::RoomDef spiders_room(engine::Runtime& rt);   // the four spiders
engine::RoomDef flyers_room(engine::Runtime& rt);    // bats, the bomb, hover-shooters, the bird
engine::RoomDef hoppers_room(engine::Runtime& rt);   // the hopping slimes and the eye
engine::RoomDef chargers_room(engine::Runtime& rt);  // the chargers and the hole ghosts

// The items' rooms.
engine::RoomDef chests_room(engine::Runtime& rt);   // chests and a buried spot
engine::RoomDef brewing_room(engine::Runtime& rt);  // the brewing witch's stand-in
engine::RoomDef shops_room(engine::Runtime& rt);    // the potion seller and the explorer

// The trades' and collections' rooms.
engine::RoomDef oracles_room(engine::Runtime& rt);    // the two oracles behind their counters
engine::RoomDef hunter_room(engine::Runtime& rt);     // treasure-hunter statues, asleep and awake
engine::RoomDef trades_room(engine::Runtime& rt);     // the exchange chain's talkers
engine::RoomDef offers_room(engine::Runtime& rt);     // the other offers' talkers
engine::RoomDef tailor_room(engine::Runtime& rt);     // the tailor's shop
engine::RoomDef recycling_room(engine::Runtime& rt);  // the four recycling bins
engine::RoomDef museum_room(engine::Runtime& rt);     // the museum's exhibits and signs
engine::RoomDef auras_room(engine::Runtime& rt);      // monsters that leave their auras

// The puzzles' rooms.
engine::RoomDef gates_room(engine::Runtime& rt);     // barriers, their switches and gates
engine::RoomDef arenas_room(engine::Runtime& rt);    // an ambush arena and the room watchers
engine::RoomDef switches_room(engine::Runtime& rt);  // switches, balloons and rocks
engine::RoomDef darkness_room(engine::Runtime& rt);  // a dark room with its candles

}  // namespace replay
