// Objeto: the family base of the pick-ups on the floor, and itself the dropped or dug item. The
// gems, the magic refill and the heart (src/monsters/pickups.hpp) derive from it, so that the
// freezes take every pick-up as one kind. They share its life: invisible when made, gone the next
// frame over a hole or in a wall, and, when dropped, pale after 10 seconds and faded out 5
// seconds later; pick-ups the room places (or its creation code makes) never fade. It holds the
// fields the player and the freezes read, the hook through which it tells the freezes what its
// picture shows, and what picking up the item counts.
#pragma once

#include "engine/core/instance.hpp"
#include "families/picture_fields.hpp"

namespace game {

// The item grant of the items layer (items/grants.hpp: objetos_sumar, with its stack limit and
// its reports), which that layer installs from a static initialiser. Unset, a pick-up counts one
// more of its item with no limit.
inline void (*objeto_grant_hook)(int item) = nullptr;

// What touching a pick-up gives the player (her side, in src/player/chara0_contacts.cpp).
enum class ClaseRecogible { Objeto, Gema, Magia, Corazon };

class Objeto : public engine::Instance {
    ENGINE_KIND(Objeto, engine::Instance)
  public:
    enum : int {
        kAppear = 0,   // the frame after creation: opaque, or gone over a hole or in a wall
        kPale = 1,     // 600 frames after creation: pale, when it still fades
        kFadeOut = 2,  // 300 frames after that, each frame until it is invisible
    };
    double idx = 0;     // the item: item number - 11, also the sub-image it shows
    double entid = -1;  // the item's buried-spot number; -1 for a monster's drop
    // The field "delete": 1 the pick-up fades; 0 from the room's start on.
    double delete_ = 1;

    virtual ClaseRecogible clase() const { return ClaseRecogible::Objeto; }
    // The gems' worth.
    virtual double valor() const { return 0; }

    void on_create() override;
    void on_room_start() override { delete_ = 0; }
    void on_alarm(int n) override;
    void on_draw() override;
    void visit_fields(engine::FieldVisitor& v) override;

    // Asked once of every pick-up as a freeze makes its pictures; the pictures show only its
    // sub-image (not its fading). Default: sub-image `idx`.
    virtual PictureFields picture_fields() const { return {idx, 1, 1}; }

    // The player has touched the item, with or without control: it goes, a dug-up item marks
    // its buried spot emptied and fades the truffle glint nearest to (px, py), the item is
    // granted through objeto_grant_hook and S_Objeto plays. Returns the item number.
    int collect(double px, double py);

  protected:
    // Its drawing-order key is -(y - depth_lift()); its animation speed.
    virtual double depth_lift() const { return 15; }
    virtual double animation_speed() const { return 0; }
    // Names the kind's sprite; a kind without art yet shows nothing.
    void sprite(const char* name);
};

}  // namespace game
