// The walker: the game driven by its own arrow keys through every way of a room. For each way in
// (every arrival point the level data gives into the room, and the placed position) it enters
// the room with every puzzle solved, finds a path over the room's cells to each way out, walks it
// frame by frame as a player would, steps into the exit, waits for the room change that the exit
// (or the door's scene) makes, then checks the room it leads to and the point she stands on
// there.
#pragma once

#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "rooms/level_data.hpp"

namespace game::walk {

struct Report {
    int walks = 0;
    long frames = 0;
    std::vector<std::string> problems;
};

// Every puzzle flag, padlock, rock puzzle and portal set: the gated ways stand open.
void solve_everything();

// Walks every way in of `room` to every way out, at most `ways_in` ways in (-1: all).
void walk_room(engine::Runtime& rt, const levels::LevelData& data, int room, Report& report,
               int ways_in = -1);

}  // namespace game::walk
