// The rock-into-hole puzzles: a holder places its hole and its rock as the room starts or, once
// solved, the filled hole alone. When its own rock drops into its own hole, rock puzzle flag `idp`
// is set for good and the holder goes; it stands only while the puzzle is open, which is how the
// room controller's hint icon knows it. PuzleRoca is set up by the level data (check_proca); the
// seven puzzles of fixed places below set themselves up from their row of kFijas.
#pragma once

#include <array>

#include "engine/core/instance.hpp"
#include "families/puzle.hpp"

namespace game {

class PuzleRoca : public Puzle {
    ENGINE_KIND(PuzleRoca, Puzle)
  public:
    // Alarm: the rock is in the hole.
    enum : int { kSolved = 0 };

    int idp = -1;
    double agujero_x = 0, agujero_y = 0, roca_x = 0, roca_y = 0;
    engine::InstanceId agujero = engine::kNoone, roca = engine::kNoone;

    void on_create() override;
    void on_alarm(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;

    // Flag n solved: the filled hole at the hole's place, and the holder gone. Open: the hole
    // and the rock, both told the flag and the rock told this holder.
    void preparar(int n, double hole_x, double hole_y, double rock_x, double rock_y);
};

// One puzzle of fixed places: its flag, its hole and its rock, in room pixels.
struct PuzleRocaFijo {
    const char* kind;
    int flag;
    double agujero_x, agujero_y, roca_x, roca_y;
};
// clang-format off
inline constexpr std::array<PuzleRocaFijo, 7> kFijas{{
    {"PR1_EAlm",       0,  696,  456,  672,  480},
    {"PR_ALMA1",       1,  696, 1224, 1008, 1200},
    {"PR_Alma2",       2,  504,  504,  432,  480},
    {"PR_Alma3",       3, 1080,  504, 1488,  672},
    {"PR_ALM10",       4, 1080, 1224, 1056, 1104},
    {"PR_CuevaCol",    5,  216,  888,  192,  816},
    {"PuzzleRocaLago", 6,  360,  312,  288,  288},
}};
// clang-format on

// A fixed puzzle: row `Fila` of kFijas, wherever the room placed the holder.
template <int Fila>
class PuzleRocaFija : public PuzleRoca {
  public:
    void on_create() override {
        PuzleRoca::on_create();
        const PuzleRocaFijo& f = kFijas[Fila];
        preparar(f.flag, f.agujero_x, f.agujero_y, f.roca_x, f.roca_y);
    }
};

class PR1_EAlm : public PuzleRocaFija<0> {
    ENGINE_KIND(PR1_EAlm, PuzleRoca)
};
class PR_ALMA1 : public PuzleRocaFija<1> {
    ENGINE_KIND(PR_ALMA1, PuzleRoca)
};
class PR_Alma2 : public PuzleRocaFija<2> {
    ENGINE_KIND(PR_Alma2, PuzleRoca)
};
class PR_Alma3 : public PuzleRocaFija<3> {
    ENGINE_KIND(PR_Alma3, PuzleRoca)
};
class PR_ALM10 : public PuzleRocaFija<4> {
    ENGINE_KIND(PR_ALM10, PuzleRoca)
};
class PR_CuevaCol : public PuzleRocaFija<5> {
    ENGINE_KIND(PR_CuevaCol, PuzleRoca)
};
class PuzzleRocaLago : public PuzleRocaFija<6> {
    ENGINE_KIND(PuzzleRocaLago, PuzleRoca)
};

}  // namespace game
