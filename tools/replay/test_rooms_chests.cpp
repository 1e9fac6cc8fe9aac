// The room of chests and a buried spot. Along the row above her start: a placed chest, a numbered
// chest, two chests side by side and, on the right, a chest behind a thin wall that stands
// between it and the cell below it. Below her start, on grass that may be dug, buried spot 30.
#include "items/buried.hpp"
#include "items/chests.hpp"
#include "test_room_kit.hpp"

namespace replay {

namespace {

// Chests of gems: a gem grant always finds room, so each of them stays open once opened.
constexpr int kCofreSuelto = 101, kCofreIzquierdo = 104, kCofreDerecho = 108, kCofreTapado = 111;
constexpr int kOculto = 30;

engine::Placement chest(int cx, int cy, int n) {
    return at("Cofre", cx * kCell, cy * kCell,
              [n](engine::Instance& i) { game::check_cofre(static_cast<game::Cofre&>(i), n); });
}

}  // namespace

engine::RoomDef chests_room(engine::Runtime& rt) {
    engine::RoomDef def = walled_room(rt, "test:chests", engine::rgba(60, 100, 50), "bg_hierba");
    def.placements.push_back(at("CTRL", 0, 0));
    constexpr int kRow = 5;
    def.placements.push_back(chest(3, kRow, kCofreSuelto));
    def.placements.push_back(at("Cofre1", 6 * kCell, kRow * kCell));
    def.placements.push_back(chest(9, kRow, kCofreIzquierdo));
    def.placements.push_back(chest(10, kRow, kCofreDerecho));
    def.placements.push_back(chest(15, kRow, kCofreTapado));
    // A sixteenth of a cell high, along the chest's lower edge: she can stand right below it.
    engine::Placement thin = at("Colision", 15 * kCell, (kRow + 1) * kCell);
    thin.yscale = 1.0 / 16;
    def.placements.push_back(std::move(thin));
    def.placements.push_back(at("OOculto", 10 * kCell, 11 * kCell, [](engine::Instance& i) {
        static_cast<game::OOculto&>(i).pid = kOculto;
    }));
    def.placements.push_back(at("Chara0", 10 * kCell + 24, 8 * kCell + 36));
    return def;
}

}  // namespace replay
