// The room of switches, balloons and rocks. Above her a balloon rests three cells under its
// flame, so a wind shot straight up blows it onto the flame; on her left a rock lies one cell
// from its hole. A row of switches along the top wall shows each kind off and on (the right one
// of each pair is struck at room start), and a fuse lies unlit on the right.
#include "puzzles/balloons.hpp"
#include "puzzles/rock_puzzle.hpp"
#include "puzzles/switches.hpp"
#include "state/global.hpp"
#include "test_room_kit.hpp"

namespace replay {

namespace {

constexpr int kBalloonFlag = 24;  // a balloon flag of the rooms
constexpr int kRockFlag = 7;

void balloon(engine::Instance& i) {
    auto& g = static_cast<game::GloboP&>(i);
    g.usable = 1;
    g.pid = kBalloonFlag;
}

void rock_puzzle(engine::Instance& i) {
    static_cast<game::PuzleRoca&>(i).preparar(kRockFlag, 6 * kCell + 24, 9 * kCell + 24, 7 * kCell,
                                              9 * kCell);
}

void shown_on(engine::Instance& i) { i.image_index = 1; }

}  // namespace

engine::RoomDef switches_room(engine::Runtime& rt) {
    engine::RoomDef def = walled_room(rt, "test:switches", engine::rgba(60, 100, 50), "bg_hierba");
    def.placements.push_back(at("CTRL", 0, 0));
    def.placements.push_back(at("LlamaGlobo", 10 * kCell, 2 * kCell));
    def.placements.push_back(at("GloboP", 10 * kCell, 5 * kCell, balloon));
    def.placements.push_back(at("PuzleRoca", 0, 0, rock_puzzle));
    const char* kinds[] = {"InterruptorPuzzle", "InterruptorTiempo", "Interru_CCas"};
    for (int k = 0; k < 3; ++k) {
        def.placements.push_back(at(kinds[k], (2 + 2 * k) * kCell, 1 * kCell));
        def.placements.push_back(at(kinds[k], (3 + 2 * k) * kCell, 1 * kCell, shown_on));
    }
    def.placements.push_back(at("Mecha", 15 * kCell, 8 * kCell));
    def.placements.push_back(at("GloboBug", 15 * kCell, 5 * kCell));
    def.placements.push_back(at("Chara0", 10 * kCell + 24, 8 * kCell + 36));
    return def;
}

}  // namespace replay
