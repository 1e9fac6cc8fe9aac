// The rock puzzle's holder: the solved puzzle is remembered in the game state, so the next visit
// sets the room up with the rock already in its hole.
#include "puzzles/rock_puzzle.hpp"

#include "engine/core/runtime.hpp"
#include "state/global.hpp"

namespace game {

ENGINE_REGISTER(PuzleRoca);

void PuzleRoca::on_create() { visible = false; }

void PuzleRoca::on_alarm(int n) {
    if (n != kSolved) return;
    global.puzzleRoca[idp] = 1;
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
