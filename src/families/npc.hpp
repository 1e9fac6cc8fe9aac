// The talk template `npc`, which every character the hero can talk to derives from, and object
// 510 `npcHabla`, the talkers that show their talking frame (sub-image 1) while a dialogue
// bubble names them, by object number, as the speaker.
#pragma once

#include "engine/core/instance.hpp"
#include "families/picture_fields.hpp"

namespace game {

// The bubble reads only its x, to put the tail on the side of the nearest talker when the hero
// speaks. Talkers add their own behaviour.
class npc : public engine::Instance {
    ENGINE_KIND(npc, engine::Instance)
  public:
    // Asked of every talker by the message freeze as the world stops: talkers stay in the frame
    // loop, so each must stand still by itself until the thaw. Default: speed 0, frame 0, no
    // animation; a talker that keeps its pose in a field of its own also shows its standing
    // sub-image 1.
    virtual void stand_still();

    // Asked once of every talker as the pause or console freeze makes its pictures: the
    // sub-image, horizontal scale and opacity its picture shows. Default: its built-in drawing
    // fields (the running frame, image_xscale, image_alpha); a talker that keeps its pose in
    // fields of its own answers with those.
    virtual PictureFields picture_fields() const { return drawn_fields(*this); }
};

// Object 510. A talker opts into the talking frame by deriving from this rather than from npc:
// many talkers animate through their frames, and for them frame 1 would mean nothing.
class npcHabla : public npc {
    ENGINE_KIND_N(npcHabla, npc, 510)
};

}  // namespace game
