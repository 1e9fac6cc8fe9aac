// The generator's index of the whole level data: each room's exits in row order, the arrival
// points into each room, and the spots a room's exits into itself land on (a maze's landings).
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "rooms/layout_gen.hpp"

namespace game::maps {

bool is_exit_word(const levels::Entry& e);
// The cell an exit, crack or door sends the player to, or nullopt when she keeps her place.
std::optional<Cell> exit_arrival(const levels::Entry& e);

struct ExitRow {
    int row = -1;
    int target = -1;
    std::optional<Cell> arrival;
};

class World {
  public:
    explicit World(const levels::LevelData& data);

    const levels::LevelData& data;

    const std::vector<ExitRow>& exits_of(int room) const;
    // Sorted, each cell once.
    std::vector<Cell> landings_of(int room) const;
    // The other cells her feet cover on the arrival points into the room (a point near a
    // cell's edge stands on two cells), which must stay floor too.
    std::vector<Cell> footing_of(int room) const;
    bool is_maze_landing(int room, Cell c) const;
    std::vector<WayOut> ways_out(int room) const;
    const levels::Room* room(int number) const;
    // The rooms of the maze the room belongs to (it among them), or just the room: a maze's
    // rooms lead into themselves or onto those landings, and are laid out at one size so that an
    // arrival point means the same side in each of them.
    std::vector<int> maze_of(int room) const;

  private:
    int maze_root(int room) const;

    std::map<int, int> maze_parent;
    std::map<int, std::vector<ExitRow>> exits;
    std::map<int, std::vector<Cell>> landings;
    std::map<int, std::vector<Cell>> footing;
    void stand(int room, double x, double y);
    std::map<int, std::set<Cell>> self_landings;
};

}  // namespace game::maps
