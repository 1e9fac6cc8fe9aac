// Exit zones: stepping into one takes the player to room `rom`, at (xx, yy) or, with -1, at the
// place she left. The fixed warps are exit zones whose targets come with their kind, and the hub
// wing's exit follows the wing pad she last used.
#pragma once

#include <memory>

#include "engine/core/instance.hpp"

namespace game {

class CustomR : public engine::Instance {
    ENGINE_KIND(CustomR, engine::Instance)
  public:
    int rom = 85;
    double xx = -1, yy = -1;
    int _checkpoint = 0;  // 1: a checkpoint exit

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

// The exit of the hub's wing: it leads where the last wing pad aimed it (global.rportal_).
class CustomR10 : public CustomR {
    ENGINE_KIND(CustomR10, CustomR)
  public:
    void on_create() override;
};

// A bare exit record: the target room alone, for the code that reads it.
class RCustom : public engine::Instance {
    ENGINE_KIND(RCustom, engine::Instance)
  public:
    int rom = -1;

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

// The base of the fixed warps. Each warp is a kind of its own, registered from the warp table
// with a factory that calls make(), so a layout places it by name and its target travels with
// the kind rather than with the placement.
class Warp : public CustomR {
    ENGINE_KIND(Warp, CustomR)
  public:
    static std::unique_ptr<engine::Instance> make(int rom, double xx, double yy);
};

}  // namespace game
