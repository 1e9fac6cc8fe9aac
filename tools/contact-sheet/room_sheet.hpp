// The room pages of orvane-contact-sheet: every room's map drawn small, its tiles and a marker
// per instance, so that a person can look over the whole world at once.
#pragma once

#include <filesystem>

#include "engine/gfx/canvas.hpp"

namespace sheet {

struct RoomPages {
    int rooms = 0;
    int unmapped = 0;  // rooms drawn grey: no map, or one that cannot be read
    int pages = 0;
    bool written = false;
};

// The rooms of the level data in `levels` and every other map file of `maps`, in room order,
// drawn onto rooms-1.png, rooms-2.png ... in `out`.
RoomPages write_room_pages(engine::Canvas& c, const engine::SpriteBank& sprites,
                           const engine::BackgroundBank& backgrounds,
                           const std::filesystem::path& levels, const std::filesystem::path& maps,
                           const std::filesystem::path& out);

}  // namespace sheet
