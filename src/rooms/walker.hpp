// The walker: the game driven by its own arrow keys through every way of a room. For each way in
// (every arrival point the level data gives into the room, and the placed position) it enters
// the room with every puzzle solved, finds a path over the room's cells to each way out, walks it
// frame by frame as a player would, steps into the exit, waits for the room change that the exit
// (or the door's scene) makes, then checks the room it leads to and the point she stands on
// there. Monsters and their shots are taken away quietly as they appear: the walk is of the
// ways, and the lint keeps monsters away from the arrival points.
#pragma once

#include <string>
#include <utility>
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

// Takes the player to a point of her room as a player would: one arrow key a frame along the
// shortest way over free cells, keeping off every way out but one the point lies in (the replay
// tool's `walk X Y`).
class Steer {
  public:
    // Plans from where she stands; false when there is no player or no way to the point.
    bool plan(engine::Runtime& rt, double x, double y);
    // Holds this frame's key; false, with the keys let go, once she is there, has stood still
    // for a while with control (a wall or a thing in the way) or the room has changed. While
    // she has no control the walk waits.
    bool step(engine::Runtime& rt);

  private:
    std::vector<std::pair<double, double>> spots_;
    std::size_t next_ = 0;
    int room_ = -1, still_ = 0;
    double last_x_ = 0, last_y_ = 0;
};

}  // namespace game::walk
