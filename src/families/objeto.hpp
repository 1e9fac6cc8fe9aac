// Objeto: the dropped or dug item pick-up. It holds the fields the player and the freezes read of
// it, the hook through which it tells the freezes what its picture shows, and what picking it up
// does to the game state.
#pragma once

#include "engine/core/instance.hpp"
#include "families/picture_fields.hpp"

namespace game {

class Objeto : public engine::Instance {
    ENGINE_KIND(Objeto, engine::Instance)
  public:
    double idx = 0;     // item number - 11, also the sub-image it shows
    double entid = -1;  // buried-spot number; -1 for a monster's drop

    // Asked once of every pick-up as a freeze makes its pictures; the pictures show only its
    // sub-image (not its fading). Default: sub-image `idx`.
    virtual PictureFields picture_fields() const { return {idx, 1, 1}; }

    // The player has touched it, with or without control: it goes, a dug-up item marks its
    // buried spot emptied and fades the truffle glint nearest to (px, py), the item is counted
    // (a never-owned item, -1, becomes 1) and S_Objeto plays. Returns the item number.
    int collect(double px, double py);
};

}  // namespace game
