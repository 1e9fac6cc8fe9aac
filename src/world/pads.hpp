// Teleport pads and world portals: a pad sends the player to its partner pad, a hub pad also
// aims the hub's wing exit, and a world portal shows closed until its set-up finds it open.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

// Pad `origen`, sending to pad `destino`.
class PortalP : public engine::Instance {
    ENGINE_KIND(PortalP, engine::Instance)
  public:
    int origen = -1, destino = -1;
    int ok = 1;

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

// A pad of the hub: it also aims the wing's exit at room `myrom`, arriving at (xx, yy), and marks
// map floor `flo`.
class PortalD10 : public PortalP {
    ENGINE_KIND(PortalD10, PortalP)
  public:
    int myrom = -1;
    double xx = -1, yy = -1;
    int flo = 0;

    void visit_fields(engine::FieldVisitor& v) override;
};

// World portal `pid`.
class PortalG : public engine::Instance {
    ENGINE_KIND(PortalG, engine::Instance)
  public:
    int pid = -1;
    int ok = 1;

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

}  // namespace game
