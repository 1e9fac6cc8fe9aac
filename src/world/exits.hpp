// Exit zones: stepping into one takes the player to room `rom`, at (xx, yy) or, with -1, at the
// place she left. The fixed warps are exit zones whose targets come with their kind, and the hub
// wing's exit follows the wing pad she last used.
#pragma once

#include <memory>

#include "engine/core/instance.hpp"

namespace game {

class Chara0;

class CustomR : public engine::Instance {
    ENGINE_KIND(CustomR, engine::Instance)
  public:
    int rom = 85;
    double xx = -1, yy = -1;
    int _checkpoint = 0;  // 1: a checkpoint exit
    // The exit's arrow (Flecha): its angle is the way she walks out. kNoone for a zone without.
    engine::InstanceId myIno = engine::kNoone;

    static void declare(engine::KindDecl& d);
    void on_create() override;
    void on_room_start() override;
    void on_collision(engine::KindId with, engine::Instance& other) override;
    void on_destroy() override;
    void visit_fields(engine::FieldVisitor& v) override;

    // The arrow's angle from the walls around the zone: the first open side of left, above,
    // below, right gives 0, 270, 90, 180; none open gives 90. Past the room's edge is wall.
    double arrow_angle() const;

  protected:
    // Hidden, with a whole cell as its mask (scaled by the placement).
    void take_zone();

  private:
    void touch(Chara0& p);
};

// The exit of the hub's wing: it leads where the last wing pad aimed it (global.rportal_).
class CustomR10 : public CustomR {
    ENGINE_KIND(CustomR10, CustomR)
  public:
    void on_create() override;
};

// A bare exit record: the target room alone, for the code that reads it. It does nothing.
class RCustom : public engine::Instance {
    ENGINE_KIND(RCustom, engine::Instance)
  public:
    int rom = -1;
    engine::InstanceId myIno = engine::kNoone;

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

// The base of the fixed warps. Each warp is a kind of its own, registered from the warp table
// with a factory that calls make(), so a layout places it by name and its target travels with
// the kind rather than with the placement. A warp shows no arrow and keeps her pose.
class Warp : public CustomR {
    ENGINE_KIND(Warp, CustomR)
  public:
    static std::unique_ptr<engine::Instance> make(int rom, double xx, double yy);
    void on_create() override;
};

}  // namespace game
