// What the tool's test rooms are built from: placements, wall blocks and the walled frame every
// room starts as. Each family of monsters has its room in a file of its own (test_rooms_*.cpp).
#include "test_room_kit.hpp"

namespace replay {

engine::Placement at(const char* kind, double x, double y,
                     std::function<void(engine::Instance&)> step) {
    engine::Placement p;
    p.kind = kind;
    p.x = x;
    p.y = y;
    p.creation_step = std::move(step);
    return p;
}

// A wall of cols x rows cells from cell (cx, cy), with the tiles that show it.
void wall(engine::RoomDef& def, int tileset, int cx, int cy, int cols, int rows) {
    engine::Placement p = at("Colision", cx * kCell, cy * kCell);
    p.xscale = cols;
    p.yscale = rows;
    def.placements.push_back(std::move(p));
    for (int i = 0; i < cols; ++i)
        for (int j = 0; j < rows; ++j) {
            engine::Tile t;
            t.background = tileset;
            t.x = (cx + i) * kCell;
            t.y = (cy + j) * kCell;
            def.tile_layers.front().tiles.push_back(t);
        }
}

// A room of 20 x 15 cells walled all round, on the ground `background`, the view on her.
engine::RoomDef walled_room(engine::Runtime& rt, const char* name, engine::Pixel colour,
                            const char* background) {
    engine::RoomDef def;
    def.name = name;
    def.width = 20 * kCell;
    def.height = 15 * kCell;
    def.background_colour = colour;
    def.backgrounds = {engine::BackgroundLayer{rt.backgrounds().number_of(background)}};
    def.tile_layers = {engine::TileLayer{}};
    def.tile_layers.front().depth = 10;
    def.view.follow = "Chara0";
    const int tiles = rt.backgrounds().number_of("ts_castillo");
    wall(def, tiles, 0, 0, 20, 1);
    wall(def, tiles, 0, 14, 20, 1);
    wall(def, tiles, 0, 1, 1, 13);
    wall(def, tiles, 19, 1, 1, 13);
    return def;
}

}  // namespace replay
