// The room catalogue: every room's number and name in the game's one fixed room order, the
// start-zone table that saved games store instead of a room, and the install step that gives
// the engine every room (the chain rooms with their one object each).
#pragma once

#include <span>
#include <string_view>

#include "engine/core/runtime.hpp"
#include "state/start_zones.hpp"

namespace game {

// Numbers 0 .. kRoomCount - 1, every one a room (some of them empty).
constexpr int kRoomCount = 537;

struct RoomEntry {
    int number;
    std::string_view name;
};

// In room order: entry i is room i.
std::span<const RoomEntry> room_catalogue();
// The name of a room number, or "" outside the catalogue.
std::string_view room_name(int number);
// The catalogue's number of a name, or -1; needs no running game.
int catalogue_number(std::string_view name);

// The running game's number of a room name; an unknown name is logged and gives -1.
int room_of(std::string_view name);

// back = 0: the room of start zone k; back = 1: the start zone of room k. Anything outside the
// table stands for zone 0 (EntradaColina), the safe place to resume. Sets global.rooms to 41.
int indexar_rooms(double k, double back);
// The room of start zone k (0 .. kStartZones - 1): the rooms that hold a save point.
int start_zone_room(int k);

// Gives the engine every room of the catalogue: empty 960 x 480 rooms, but for the start-up
// chain's rooms, which hold their one object. Returns the number of the first room, RINIT.
int install_rooms(engine::Runtime& rt);

}  // namespace game
