// Teleport pads and world portals: a pad sends the player to its partner pad of the same room, a
// hub pad also aims the hub's wing exit and moves the dungeon map to the wing's floor, the return
// pad sends her back to the hub pad she came by, and a world portal takes her round the ring of
// open portals to the next one's room.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class Chara0;

// Pad `origen`, sending to pad `destino`.
class PortalP : public engine::Instance {
    ENGINE_KIND(PortalP, engine::Instance)
  public:
    int origen = -1, destino = -1;
    int ok = 1;  // armed

    enum : int { kRearm = 0 };  // alarm: armed again once she has stepped off
    enum : int { kTouch = 0 };  // user event: her contact, on every frame of it

    static void declare(engine::KindDecl& d);
    void on_create() override;
    void on_collision(engine::KindId with, engine::Instance& other) override;
    void on_user(int n) override;
    void on_alarm(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;

    // Her position (x, y) is on the pad's trigger box around (x + 24, y + 6).
    bool holds(const engine::Instance& player) const;
    // The pad she is set down on: the first pad of the room whose `origen` is this pad's
    // `destino`; this pad itself when none is, or when a rock or a barrel stands on its centre.
    PortalP& destination();

  protected:
    // What a kind does between the test and the effect: the hub pads aim the wing.
    virtual void before_effect() {}
    // Where the kind reads its destination from, before the test.
    virtual void aim() {}
};

// A pad of the hub: it also aims the wing's exit at room `myrom`, arriving at (xx, yy), and
// moves the dungeon map to floor `flo`, remembering the hub's cell to come back to.
class PortalD10 : public PortalP {
    ENGINE_KIND(PortalD10, PortalP)
  public:
    int myrom = -1;
    double xx = -1, yy = -1;
    int flo = 0;

    void visit_fields(engine::FieldVisitor& v) override;

  protected:
    void before_effect() override;
};

// The wing's pad back to the hub: it sends her to the hub pad she last used
// (global.portaldestino) and brings the map back to the hub's floor and cell.
class PortalLoader : public PortalP {
    ENGINE_KIND(PortalLoader, PortalP)
  protected:
    void aim() override;
    void before_effect() override;
};

// World portal `pid`, shown open by its set-up when global.portal[pid] is 1.
class PortalG : public engine::Instance {
    ENGINE_KIND(PortalG, engine::Instance)
  public:
    int pid = -1;
    int ok = 1;

    enum : int { kRearm = 0 };  // alarm, as the pad's
    enum : int { kTouch = 0 };  // user event, as the pad's

    static void declare(engine::KindDecl& d);
    void on_create() override;
    void on_collision(engine::KindId with, engine::Instance& other) override;
    void on_user(int n) override;
    void on_alarm(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;

    bool holds(const engine::Instance& player) const;
};

// The ring: the room of portal i (-1 for a number outside it or a room the game lacks), and the
// next open portal after `pid` in ring order. The search takes at most global.portales steps and
// ends on `pid` itself when no other portal is open, so it cannot loop.
int portal_room(int i);
int next_open_portal(int pid);

}  // namespace game
