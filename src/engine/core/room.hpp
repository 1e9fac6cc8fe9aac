// Rooms as data: size, layers, the view and the placed instances, each with its optional
// creation step, and the room's own creation code.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/instance.hpp"

namespace engine {

struct BackgroundLayer {
    int image = -1;       // BackgroundBank number
    double x = 0, y = 0;  // offset that game code may move
    bool visible = true;
    bool tiled = true;
    bool foreground = false;
};

struct Tile {
    int background = -1;                             // tile set (BackgroundBank number)
    int left = 0, top = 0, width = 48, height = 48;  // part of the tile set
    double x = 0, y = 0;
};

struct TileLayer {
    double depth = 1000000;
    bool visible = true;
    std::vector<Tile> tiles;
};

// The height of the view, and so of the overlay the game draws in view coordinates; only the
// width follows the window's shape.
inline constexpr int kOverlayHeight = 480;

struct ViewDef {
    int width = 960, height = kOverlayHeight;  // the width is the platform's choice at run time
    int hborder = -1, vborder = -1;            // -1: half the view, so the target stays centred
    double hspeed = -1, vspeed = -1;
    std::string follow;  // kind name of the follow target, empty for none
};

struct Placement {
    std::string kind;  // kind name
    double x = 0, y = 0;
    double xscale = 1, yscale = 1;
    std::function<void(Instance&)> creation_step;  // the per-instance set-up code
};

struct RoomDef {
    int number = -1;
    std::string name;
    int width = 960, height = 480;
    int speed = 60;
    Pixel background_colour = rgba(0, 0, 0);
    std::vector<BackgroundLayer> backgrounds;
    std::vector<TileLayer> tile_layers;
    ViewDef view;
    std::vector<Placement> placements;
    std::function<void()> creation_code;
};

}  // namespace engine
