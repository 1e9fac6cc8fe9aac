// Buried spots: the hidden spot `pid` where the player can dig something up, and the dug hole
// left once it is emptied (O_Cogido, made by the digging in the frame's effects and found here
// with the spot it belongs to).
#pragma once

#include "engine/core/instance.hpp"
#include "frame/effects.hpp"

namespace game {

class OOculto : public engine::Instance {
    ENGINE_KIND(OOculto, engine::Instance)
  public:
    // User events.
    enum : int {
        kDug = 0,  // the digging spell's hole on the spot's square: what it held comes up
    };

    int pid = -1;

    void on_create() override;
    void on_user(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;
};

// The content code of buried spot n; an item pick-up of index code - 12 comes up.
int enterrados_ex(int n);

}  // namespace game
