// Objeto: the dropped or dug item pick-up. It holds the fields the player and the freezes read of
// it, and the hook through which it tells the freezes what its picture shows.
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
};

}  // namespace game
