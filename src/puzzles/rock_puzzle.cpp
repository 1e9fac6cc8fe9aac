// The rock puzzles' holders: the solved puzzle is remembered in the game state, so the next visit
// sets the room up with the hole already filled. A rock pushed into a hole of another puzzle fills
// that hole and sets nothing; its own puzzle comes back whole on the next visit.
#include "puzzles/rock_puzzle.hpp"

#include "engine/core/runtime.hpp"
#include "platform/console_services.hpp"
#include "state/global.hpp"
#include "world/barriers.hpp"

namespace game {

ENGINE_REGISTER(PuzleRoca);
ENGINE_REGISTER(PR1_EAlm);
ENGINE_REGISTER(PR_ALMA1);
ENGINE_REGISTER(PR_Alma2);
ENGINE_REGISTER(PR_Alma3);
ENGINE_REGISTER(PR_ALM10);
ENGINE_REGISTER(PR_CuevaCol);
ENGINE_REGISTER(PuzzleRocaLago);

namespace {
constexpr int kStatPuzzleSolved = 10;
}  // namespace

void PuzleRoca::on_create() { visible = false; }

void PuzleRoca::preparar(int n, double hole_x, double hole_y, double rock_x, double rock_y) {
    idp = n;
    agujero_x = hole_x;
    agujero_y = hole_y;
    roca_x = rock_x;
    roca_y = rock_y;
    if (global.puzzleRoca[n] != 0) {
        rt().create<AgujeroTapado>(hole_x, hole_y);
        rt().destroy(*this);
        return;
    }
    auto& hole = rt().create<Agujero>(hole_x, hole_y);
    auto& rock = rt().create<Roca>(rock_x, rock_y);
    hole.idp = n;
    rock.idp = n;
    rock.avisar = id();
    agujero = hole.id();
    roca = rock.id();
}

void PuzleRoca::on_alarm(int n) {
    if (n != kSolved) return;
    if (global.puzzleRoca.in_range(idp)) global.puzzleRoca[idp] = 1;
    xbox_send_stat(kStatPuzzleSolved);
    rt().destroy(*this);
}

void PuzleRoca::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("idp", idp);
    v.field("agujero_x", agujero_x);
    v.field("agujero_y", agujero_y);
    v.field("roca_x", roca_x);
    v.field("roca_y", roca_y);
}

}  // namespace game
