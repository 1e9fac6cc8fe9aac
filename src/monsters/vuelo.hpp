// What the flying monsters share with the rooms: the flyer blocks that stop them (they cross
// holes and monster barriers), the push-out that puts a flyer back where it started, and the
// turns of a blocked flyer and of the walking blade hazard.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

// The invisible blocks rooms place where flyers must turn; a block's box is its scale in cells.
class ColisionVoladores : public engine::Instance {
    ENGINE_KIND(ColisionVoladores, engine::Instance)
  public:
    void on_create() override;
};

// A fallen log of the woods: scenery that the rooms place, with no behaviour of its own.
class Tronco : public engine::Instance {
    ENGINE_KIND(Tronco, engine::Instance)
  public:
    void on_create() override;
};

// Back at its start point (xstart, ystart); when a flyer block covers it there, the first of
// 3 up, 3 down, 3 right, 3 left, 6 up, 6 down, 6 right, 6 left clear of flyer blocks; one move
// at most, none when no offset is clear.
void recalcula_voladores(engine::Instance& m);

// The direction a flyer blocked while flying in `d` takes: with s +1 or -1 at random, the
// diagonals d + 45 + 90·i·s (i = 0 … 3), then d + 90·s and d + 270·s (never straight back);
// the first whose next step, at its current speed, is clear of flyer blocks; d when none is.
// The answer lies in [0, 360).
double bounce_move(engine::Instance& m, double d);

// The walking blade's turn when blocked in `d`: d + 90·s, then d + 270·s, the first whose next
// step at its current speed is free of solid scenery and of NoEnemigo; d when neither is.
double bounce_move_girofa(engine::Instance& m, double d);

}  // namespace game
