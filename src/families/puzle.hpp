// Puzle: the family base of the puzzle pieces whose state tells the room controller's hint icon
// that a puzzle of the room is still open. Some pieces are shot at too (the balloons, the candle
// statues), so the family sits on Blanco; a piece that takes no shot lets every shot pass.
#pragma once

#include "engine/core/instance.hpp"
#include "families/blanco.hpp"

namespace game {

class Puzle : public Blanco {
    ENGINE_KIND(Puzle, Blanco)
  public:
    // Asked by CTRL each time it tests its puzzle-hint icon (room start, its user event
    // kRefreshPuzzleHint and, two frames after every thaw, its alarm kPuzzleHint), in a keyed
    // dungeon outside glory mode, of the pieces of the kinds it counts: the rock-puzzle
    // placeholders, the storehouse switches of place -3, the candle statues, the wind switches,
    // and the balloons while a fuse or balloon flame stands. True: this piece's puzzle is
    // unsolved, and the icon shows. Default: true, for a piece that stands only while its puzzle
    // is open (as the placeholders do); a piece that stays once solved answers from its own state.
    virtual bool unsolved() const { return true; }

    FilaDisparo fila_disparo() const override { return FilaDisparo::Ninguna; }
};

}  // namespace game
