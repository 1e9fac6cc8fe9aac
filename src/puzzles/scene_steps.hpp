// The steps that the camera-pass scenes share: the ambush arenas, the reveal cut-ins, the boss
// arenas and the tailor's mannequin scene. They take control and freeze the world, glide the
// view to something and wait for it, burst the barriers and count the monsters left.
#pragma once

#include <string_view>

#include "engine/core/instance.hpp"

namespace game {

// One wait for "until X is strictly inside the view". It passes when X is inside, when X is
// gone, or after kLimit frames of asking (logged with the asker's name), so that a scene whose
// target has vanished or lies beyond the room's edge still comes to its end.
struct EsperaEnVista {
    static constexpr int kLimit = 180;
    int frames = 0;

    // Asked once a frame while waiting; true once the wait is over (and the count starts again
    // for the next wait).
    bool passed(engine::InstanceId target, std::string_view who);
};

// Control off and the world frozen, the caller running on.
void tomar_control(engine::Instance& caller);
// The world thawed and control back, at once (the arenas' own style).
void devolver_control(engine::Instance& caller);
// Control back through the room controller: its display fades in and then it thaws the world
// and gives control back (the boss arenas' style). At once, as devolver_control, when the room
// has no controller.
void devolver_control_ctrl(engine::Instance& caller);

// Every barrier of the room bursts: a puff at its position + (24, 24), and it is gone.
void reventar_bloqueos();

// The monsters of `kind` (and its kinds) in the room, counting those that the message freeze
// holds as present. engine::kUnknownKind counts none.
int monsters_left(engine::KindId kind);
// Every monster.
int monsters_left();

}  // namespace game
