// Tab 4 of the in-game menu: the world map of the discovered places outside dungeons (and in
// glory mode), else the current dungeon floor with the rooms visited so far. The menu reads it
// once when it opens and draws it while the tab is shown; the tab has no input of its own.
#pragma once

#include <string>

namespace game {

class MenuMap {
  public:
    // Fixes the mode and reads all the map data; `mostrar_llaves` is the room controller's
    // dungeon number (-1 outside dungeons).
    void open(double mostrar_llaves);
    // The tab at the panel's left edge x and the panel's alpha b, in the overlay layer.
    void draw(double x, double b) const;

    bool worldmap = true;
    std::string descmap;  // the top line of a dungeon floor
};

}  // namespace game
