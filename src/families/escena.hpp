// Escena: the family base of the scene objects that play the story's events: they take control
// from the player, move the camera and the actors, show the dialogue and give control back.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class Escena : public engine::Instance {
    ENGINE_KIND(Escena, engine::Instance)
  public:
    // Asked by the player's pause key (Esc), of every scene in the room, before the pause opens;
    // `global.ok` is not tested, so a scene that holds control may still be paused. True keeps
    // the pause shut while this scene shows (the opening's last scene once its logo is half
    // shown). Default: false.
    virtual bool blocks_pause() const { return false; }
};

}  // namespace game
