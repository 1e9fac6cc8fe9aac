// Tab 4 of the in-game menu: the world map of the discovered places outside dungeons (and in
// glory mode), else the current dungeon floor with the rooms visited so far. The menu reads it
// once when it opens and draws it while the tab is shown; the tab has no input of its own.
//
// A dungeon floor needs both a floor that a dungeon room has recorded and a room count for that
// floor in the dungeon map data. Without either (a dungeon entered by a way that records no
// room, or a floor the data lacks) the tab shows the world map, with her marker on the
// dungeon's point, rather than an empty panel.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "world/places.hpp"

namespace game {

// One picture the tab puts on its panel: sprite number, frame, position, alpha.
struct MapPicture {
    int sprite = -1;
    double frame = 0;
    double x = 0, y = 0;
    double alpha = 1;
};

class MenuMap {
  public:
    // Fixes the mode and reads all the map data; `mostrar_llaves` is the room controller's
    // dungeon number (-1 outside dungeons).
    void open(double mostrar_llaves);
    // The tab at the panel's left edge x and the panel's alpha b, in the overlay layer.
    void draw(double x, double b) const;

    // What draw puts over the panel, in drawing order.
    std::vector<MapPicture> pictures(double x, double b) const;
    // The panel's top line: the tab title on the world map, descmap on a dungeon floor.
    std::string top_line() const;

    bool worldmap = true;
    std::string descmap;  // the top line of a dungeon floor

    // The world map: each overworld place's piece offset and sprite, her point and the
    // objective's (-1 when none), and whether she stands in the objective place.
    std::array<double, kOverworldPlaces> lugar_x{}, lugar_y{}, spm{};
    std::array<bool, kOverworldPlaces> descubierta{};
    double perxx = -1, peryy = -1, mapxx = -1, mapyy = -1;
    bool objetivo_aqui = false;
    double lang = 0;

    // The dungeon floor: its rooms in order, and the current one (-1 when it is past the count).
    struct Sala {
        bool visitada = false;  // lugar_most[r]
        int sprite = -1;
        double x = 0, y = 0;
    };
    double wdungeon = -1;
    int n_rooms = 0;
    std::vector<Sala> salas;
    int croomap = -1;

  private:
    void read_world();
    bool read_floor();  // false when the floor cannot be shown
};

}  // namespace game
