// The first door watches for the six kinds of surprise barrel and slime by name: they are
// monsters, of a layer above the doors.
#include "world/first_door.hpp"

#include "engine/core/runtime.hpp"
#include "state/global.hpp"
#include "world/placed_sprite.hpp"

namespace game {

ENGINE_REGISTER(Puerta);
ENGINE_REGISTER(CTRL_Puerta1);

namespace {

constexpr const char* kGuards[] = {"BarrilSorpresa", "Mocus",     "Sorpresa2",
                                   "Mocus2",         "Sorpresa3", "Mocus3"};

bool any_guard_left() {
    for (const char* name : kGuards)
        if (engine::rt().exists_kind(engine::kinds().find_if_any(name))) return true;
    return false;
}

// An opened door never comes back: the watcher takes every door with it.
void gone_if_opened(CTRL_Puerta1& watcher) {
    if (global.puzzle[0] != 1) return;
    watcher.rt().destroy_kind(Puerta::static_kind());
    watcher.rt().destroy(watcher);
}

}  // namespace

void Puerta::on_create() {
    solid = true;
    show_sprite_if_any(*this, "sp_puerta");
    image_index = 0;
    image_speed = 0;
}

void Puerta::on_animation_end() { rt().destroy(*this); }

void CTRL_Puerta1::on_create() { visible = false; }

// At room start, not at its creation: the doors the room places after the watcher are there by
// now, and no step has run.
void CTRL_Puerta1::on_room_start() { gone_if_opened(*this); }

void CTRL_Puerta1::on_step() {
    if (any_guard_left()) return;
    rt().with<Puerta>([](Puerta& door) { door.image_speed = 0.15; });
    global.puzzle[0] = 1;
    rt().destroy(*this);
}

}  // namespace game
