// Registration of the crack and its picture.
#include "puzzles/cracks.hpp"

#include "engine/core/runtime.hpp"
#include "state/global.hpp"
#include "world/exits.hpp"
#include "world/placed_sprite.hpp"

namespace game {

// Waits as a picture until user event 0 replaces it with an exit at the same spot, carrying over
// its destination.
ENGINE_REGISTER(Grieta);

void Grieta::on_create() { show_sprite_if_any(*this, "sp_grieta"); }

void Grieta::on_user(int n) {
    if (n != kUserAbrir) return;
    CustomR& exit = rt().create<CustomR>(x, y);
    exit.rom = rom;
    exit.xx = xx;
    exit.yy = yy;
    exit._checkpoint = _checkpoint;
    // This records the opening; a pid outside the table records nothing, yet the exit is still
    // made.
    if (global.cerradura.in_range(pid)) global.cerradura[pid] = 1;
    rt().destroy(*this);
}

void Grieta::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
    v.field("rom", rom);
    v.field("xx", xx);
    v.field("yy", yy);
    v.field("_checkpoint", _checkpoint);
}

}  // namespace game
