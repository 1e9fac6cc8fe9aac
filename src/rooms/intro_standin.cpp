// R_Intro1's layout: a wooden floor inside brick walls, two wall runs with a one-cell gap
// between them and a pillar to slide around, and a clear row to her right.
#include "rooms/intro_standin.hpp"

#include <string_view>

#include "rooms/room_catalogue.hpp"

namespace game {

namespace {

constexpr int kCell = 48, kCols = 30, kRows = 15;

// A solid, unseen block of walls for this room only; the room's brick tiles show where it stands.
// Its box is the placement's scale in cells.
class ParedIntro : public engine::Instance {
    ENGINE_KIND(ParedIntro, engine::Instance)
  public:
    void on_create() override {
        solid = true;
        visible = false;
        sprite_index = rt().sprites().number_of("sp_roca");  // a whole 48-pixel cell as mask
    }
};
ENGINE_REGISTER(ParedIntro);

struct Block {
    int col, row, cols, rows;
};

// The border; two runs above her with a one-cell gap at column 8 (walking up near it slides
// her in); a pillar just below her row, right of her, to slide past sideways; a block in the
// lower left.
constexpr Block kBlocks[] = {{0, 0, kCols, 1},     {0, kRows - 1, kCols, 1},
                             {0, 1, 1, kRows - 2}, {kCols - 1, 1, 1, kRows - 2},
                             {4, 3, 4, 1},         {9, 3, 5, 1},
                             {16, 6, 1, 2},        {4, 9, 3, 2}};

engine::Placement wall(const Block& b) {
    engine::Placement p;
    p.kind = "ParedIntro";
    p.x = b.col * kCell;
    p.y = b.row * kCell;
    p.xscale = b.cols;
    p.yscale = b.rows;
    return p;
}

engine::TileLayer brick_tiles(int tileset) {
    engine::TileLayer layer;
    layer.depth = 10;
    for (const Block& b : kBlocks)
        for (int i = 0; i < b.cols; ++i)
            for (int j = 0; j < b.rows; ++j) {
                engine::Tile t;
                t.background = tileset;
                t.x = (b.col + i) * kCell;
                t.y = (b.row + j) * kCell;
                layer.tiles.push_back(t);
            }
    return layer;
}

engine::Placement at(std::string_view kind, double x, double y) {
    engine::Placement p;
    p.kind = std::string(kind);
    p.x = x;
    p.y = y;
    return p;
}

}  // namespace

void install_intro_standin(engine::Runtime& rt) {
    const int number = catalogue_number("R_Intro1");
    if (number < 0) return;
    engine::RoomDef def;
    if (const engine::RoomDef* old = rt.room_def(number)) def = *old;
    def.number = number;
    def.name = "R_Intro1";
    def.width = kCols * kCell;
    def.height = kRows * kCell;
    def.background_colour = engine::rgba(40, 30, 24);
    def.backgrounds = {engine::BackgroundLayer{rt.backgrounds().number_of("bg_madera")}};
    def.view.follow = "Chara0";
    def.tile_layers = {brick_tiles(rt.backgrounds().number_of("ts_castillo"))};
    def.placements.clear();
    for (const Block& b : kBlocks) def.placements.push_back(wall(b));
    for (const char* kind : {"CTRL", "Camera"}) def.placements.push_back(at(kind, 0, 0));
    def.placements.push_back(at("Chara0", kIntroStartX, kIntroStartY));
    rt.add_room(std::move(def));
}

}  // namespace game
