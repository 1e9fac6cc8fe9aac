#include "rooms/level_rooms.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "rooms/level_words.hpp"
#include "rooms/room_catalogue.hpp"
#include "world/exits.hpp"

namespace game {

namespace {

constexpr int kCell = 48;
constexpr int kMinWidth = 960, kMinHeight = 720;
// Placed instances stand two cells apart, so their boxes never meet.
constexpr int kStride = 2 * kCell;

struct Extent {
    double x = 0, y = 0;
};

void reach(std::map<int, Extent>& out, int room, double x, double y) {
    Extent& e = out[room];
    e.x = std::max(e.x, x);
    e.y = std::max(e.y, y);
}

// The farthest arrival point into each room, from every exit, crack and warp that leads there.
std::map<int, Extent> arrivals(const levels::LevelData& data) {
    std::map<int, Extent> out;
    for (const auto& [number, room] : data.rooms) {
        out[number];
        for (const levels::Entry& e : room.entries) {
            if (e.word == "exit" || e.word == "door") {
                const bool placed = e.numbers.size() == 2;
                reach(out, e.rooms[0], placed ? e.numbers[0] : 0, placed ? e.numbers[1] : 0);
                for (const levels::Instead& alt : e.instead) reach(out, alt.room, alt.x, alt.y);
            } else if (e.word == "crack") {
                const bool placed = e.numbers.size() == 3;
                reach(out, e.rooms[0], placed ? e.numbers[1] : 0, placed ? e.numbers[2] : 0);
            } else if (e.word == "wing-pad") {
                reach(out, e.rooms[0], 0, 0);
            }
        }
    }
    for (const levels::Warp& w : data.warps) reach(out, w.room, w.x, w.y);
    return out;
}

int cells_for(double extent, int minimum) {
    const int needed = (int(extent) / kCell + 3) * kCell;
    return std::max(minimum, needed);
}

engine::Placement at(std::string_view kind, double x, double y) {
    engine::Placement p;
    p.kind = std::string(kind);
    p.x = x;
    p.y = y;
    return p;
}

engine::Placement wall(int x, int y, int cols, int rows) {
    engine::Placement p = at("Colision", x, y);
    p.xscale = cols;
    p.yscale = rows;
    return p;
}

engine::TileLayer brick_border(int tileset, int width, int height) {
    engine::TileLayer layer;
    layer.depth = 10;
    auto tile = [&](int x, int y) {
        engine::Tile t;
        t.background = tileset;
        t.x = x;
        t.y = y;
        layer.tiles.push_back(t);
    };
    for (int x = 0; x < width; x += kCell) {
        tile(x, 0);
        tile(x, height - kCell);
    }
    for (int y = kCell; y < height - kCell; y += kCell) {
        tile(0, y);
        tile(width - kCell, y);
    }
    return layer;
}

void dress(engine::Runtime& rt, engine::RoomDef& def, const levels::Room* room, Extent reach) {
    def.width = cells_for(reach.x, kMinWidth);
    def.height = cells_for(reach.y, kMinHeight);
    def.background_colour = engine::rgba(40, 30, 24);
    def.backgrounds = {engine::BackgroundLayer{rt.backgrounds().number_of("bg_madera")}};
    def.tile_layers = {
        brick_border(rt.backgrounds().number_of("ts_castillo"), def.width, def.height)};
    def.view.follow = "Chara0";
    def.placements.clear();
    def.placements.push_back(wall(0, 0, def.width / kCell, 1));
    def.placements.push_back(wall(0, def.height - kCell, def.width / kCell, 1));
    def.placements.push_back(wall(0, kCell, 1, def.height / kCell - 2));
    def.placements.push_back(wall(def.width - kCell, kCell, 1, def.height / kCell - 2));
    // The controller makes the camera once its fade-in ends; a placed one would start gliding
    // from the room's corner while the view already stands on the player.
    def.placements.push_back(at("CTRL", 0, 0));
    if (room) {
        // Rows of set-up instances from the top-left corner inwards, clear of the walls.
        int x = kCell * 2, y = kCell * 2;
        for (const levels::Entry& e : room->entries) {
            engine::Placement p = at(levels::kind_of(e), x, y);
            p.creation_step = [e](engine::Instance& i) { levels::run_creation_step(i, e); };
            def.placements.push_back(std::move(p));
            x += kStride;
            if (x > def.width - kStride) {
                x = kCell * 2;
                y += kStride;
            }
        }
    }
    const Spot start = standin_start(def.width, def.height);
    def.placements.push_back(at("Chara0", start.x, start.y));
}

}  // namespace

Spot standin_start(int width, int height) {
    return {double(width / 2 / kCell * kCell + 24), double(height / 2 / kCell * kCell + 36)};
}

void register_warps(const levels::LevelData& data) {
    for (const levels::Warp& w : data.warps) {
        const engine::KindId k = engine::kinds().find_if_any(w.name);
        if (k >= 0) {
            if (!engine::kinds().is_a(k, Warp::static_kind()))
                std::fprintf(stderr, "level data: warp %s is already another kind\n",
                             w.name.c_str());
            continue;
        }
        const int room = w.room;
        const double x = w.x, y = w.y;
        engine::kinds().add(w.name, Warp::static_kind(), -1,
                            [room, x, y] { return Warp::make(room, x, y); });
    }
}

void install_level_rooms(engine::Runtime& rt, const levels::LevelData& data) {
    register_warps(data);
    for (const auto& [number, reach] : arrivals(data)) {
        const engine::RoomDef* old = rt.room_def(number);
        if (!old) continue;
        engine::RoomDef def = *old;
        const auto it = data.rooms.find(number);
        dress(rt, def, it == data.rooms.end() ? nullptr : &it->second, reach);
        rt.add_room(std::move(def));
    }
}

}  // namespace game
