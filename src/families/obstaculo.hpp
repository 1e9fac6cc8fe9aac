// Obstaculo: the family base of the world's fixtures that act when the player walks into them:
// the rocks she pushes and the padlocks she opens with a dungeon key. They stand in the way of
// shots too: a solid obstacle unless a kind says otherwise.
#pragma once

#include "families/blanco.hpp"

namespace game {

class Chara0;

class Obstaculo : public Blanco {
    ENGINE_KIND(Obstaculo, Blanco)
  public:
    // Both are asked when her walking step straight along one axis is blocked, of each fixture
    // standing at her probe point of that direction: (x - 24, y + 13) left, (x, y - 24) up,
    // (x + 24, y + 13) right, (x, y + 37) down. First every fixture there is asked to be pushed,
    // and only when none took the push is each asked to open. True: the step is used up, and she
    // neither slides past the corner nor stops. `dir` numbers the directions as Chara0 does:
    // 0 right, 1 up, 2 left, 3 down. Defaults: false.
    virtual bool push(Chara0& /*p*/, int /*dir*/) { return false; }
    virtual bool open(Chara0& /*p*/, int /*dir*/) { return false; }
};

}  // namespace game
