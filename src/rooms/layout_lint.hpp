// The lint's checks of the room maps against the level data: the map is the room's, every row is
// there once and in order with its kind, every arrival point into the room stands on free floor
// outside every exit, every instance stands on a free cell, every exit can be walked to from every
// arrival point and from the placed position with every puzzle solved, and one exit at least with
// none solved, so that no room traps the player, and no monster stands within three cells of a
// point where she arrives. Each key chest stands where the display shows a dungeon's keys.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/level_data.hpp"
#include "rooms/level_lint.hpp"
#include "rooms/room_map.hpp"

namespace game::levels {

// A point where some way into a room puts the player.
struct Arrival {
    double x = -1, y = -1;
    std::string from;  // "CuevaPrado1 row 3"
};

// The arrival points the exits, cracks and warps of `data` give into `room` (the ones that keep
// the placed position are left out: the map's own Chara0 is that point).
std::vector<Arrival> arrivals_into(const LevelData& data, int room);

// Whether a map object is a way out of its room (an exit zone, a fixed warp, a crack, a door):
// a walk reaches it but never crosses it.
bool is_way_out(std::string_view kind);

// Whether a kind is a monster (of the Enemigo family), which keeps away from arrival points.
bool is_monster_kind(std::string_view kind);

// Whether a row places a monster without naming which (the word `monster`): the layout names it.
bool is_unnamed_monster(const Entry& e);

// Whether a map object of `kind` may stand for row `e`: the row's own kind, or any monster for a
// row that names none.
bool fits_row(const Entry& e, std::string_view kind);

// The problems of one room's map, each naming `file` and the room.
std::vector<Problem> lint_map(const LevelData& data, int room, const maps::RoomMap& map,
                              const std::string& file);

// The key chests among `room`'s rows in a room whose place shows no dungeon's keys (the place of
// the map's marker, as the room controller reads it): a failure each, as the key would count
// toward no dungeon. A place that shows its dungeon only at some steps of the story gets a note.
void lint_key_chests(const LevelData& data, int room, const maps::RoomMap& map,
                     const std::string& file, LintReport& r);

// Every installed room's map in `folder` (a room without a map fails too).
void lint_layouts(const LevelData& data, const std::filesystem::path& folder, LintReport& r);

}  // namespace game::levels
