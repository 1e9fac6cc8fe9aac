// The flyers' room: bats and the bomb drifting over a row of holes, the two hover-shooters below
// her, the bird perched on the right, and in the upper-left corner a fog ghost by its candle,
// penned in by flyer blocks that logs show. Flyer blocks line the walls too.
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "monsters/deadfa.hpp"
#include "puzzles/candles.hpp"
#include "test_room_kit.hpp"

namespace replay {

namespace {

// The ghost candle as the room needs it: its ghost at (24, -8) from it, lit by fire (user event
// 0 to the ghost) and out 240 frames later (user event 1), and only while the ghost exists.
class VelaFlyers : public game::CandelaFoghost {
    ENGINE_KIND(VelaFlyers, game::CandelaFoghost)
  public:
    engine::InstanceId ghost = engine::kNoone;

    void on_create() override {
        ghost = rt().create<game::Foghost>(x + 24, y - 8).id();
        if (rt().sprites().has("sp_col_voladores"))
            mask_index = rt().sprites().number_of("sp_col_voladores");
        depth = -(y + 40);
    }
    void on_user(int n) override {
        if (n != kUserPulsado || ok == 1) return;
        engine::Instance* g = rt().get(ghost);
        if (!g) return;
        ok = 1;
        alarm[kFlameTime] = 240;
        rt().perform_user(*g, game::Foghost::kUserEncendida);
    }
    void on_alarm(int n) override {
        if (n != kFlameTime) return;
        ok = 0;
        if (engine::Instance* g = rt().get(ghost))
            rt().perform_user(*g, game::Foghost::kUserApagada);
    }
    void on_draw() override {
        auto& c = rt().canvas();
        c.set_color(engine::rgba(236, 230, 250));
        c.draw_rectangle(x + 18, y + 20, x + 29, y + 44, false);
        c.set_color(engine::rgba(90, 80, 120));
        c.draw_rectangle(x + 18, y + 20, x + 29, y + 44, true);
        if (ok == 1 && rt().sprites().has("sp_fx_llama"))
            c.draw_sprite(rt().sprites().number_of("sp_fx_llama"), double(rt().frame_number()) / 5,
                          x + 24, y + 20);
    }
};

ENGINE_REGISTER(VelaFlyers);

// A flyer block on cell (cx, cy), shown by a log on the same cell.
void flyer_block(engine::RoomDef& def, int cx, int cy) {
    def.placements.push_back(at("ColisionVoladores", cx * kCell, cy * kCell));
    def.placements.push_back(at("Tronco", cx * kCell, cy * kCell));
}

// Flyers cross walls: the room's edge is lined with flyer blocks as well, cols x rows cells.
void flyer_edge(engine::RoomDef& def, int cx, int cy, int cols, int rows) {
    def.placements.push_back(
        at("ColisionVoladores", cx * kCell, cy * kCell, [cols, rows](engine::Instance& b) {
            b.image_xscale = cols;
            b.image_yscale = rows;
        }));
}

}  // namespace

engine::RoomDef flyers_room(engine::Runtime& rt) {
    engine::RoomDef def = walled_room(rt, "test:flyers", engine::rgba(60, 100, 50), "bg_hierba");
    def.placements.push_back(at("CTRL", 0, 0));
    flyer_edge(def, 0, 0, 20, 1);
    flyer_edge(def, 0, 14, 20, 1);
    flyer_edge(def, 0, 1, 1, 13);
    flyer_edge(def, 19, 1, 1, 13);
    for (int cx = 6; cx <= 13; ++cx) def.placements.push_back(at("Agujero", cx * kCell, 4 * kCell));
    for (int cy = 1; cy <= 5; ++cy) flyer_block(def, 4, cy);
    for (int cx = 1; cx <= 3; ++cx) flyer_block(def, cx, 5);
    def.placements.push_back(at("VelaFlyers", 1 * kCell + 12, 2 * kCell + 24));
    def.placements.push_back(at("Murci", 7 * kCell + 24, 3 * kCell + 24));
    def.placements.push_back(at("Murci2", 10 * kCell + 24, 2 * kCell + 24));
    def.placements.push_back(at("Sweetomb", 13 * kCell + 24, 3 * kCell + 24));
    def.placements.push_back(at("Deadfa", 5 * kCell + 24, 11 * kCell + 24));
    def.placements.push_back(at("Deadfa2", 15 * kCell + 24, 11 * kCell + 24));
    def.placements.push_back(at("PolloViento", 17 * kCell + 24, 6 * kCell + 24));
    def.placements.push_back(at("Chara0", 10 * kCell + 24, 8 * kCell + 36));
    return def;
}

}  // namespace replay
