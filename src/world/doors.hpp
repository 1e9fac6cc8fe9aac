// Doors and locks: a key lock that a dungeon key opens, and the doors into the houses of the
// villages, each leading into its house's room.
#pragma once

#include "engine/core/instance.hpp"
#include "families/obstaculo.hpp"

namespace game {

// The lock of padlock flag `idc`.
class Cerradura : public Obstaculo {
    ENGINE_KIND(Cerradura, Obstaculo)
  public:
    int idc = -1;

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;
    bool open(Chara0& p, int dir) override;  // world/padlock.cpp
};

class PuertaCasas : public engine::Instance {
    ENGINE_KIND(PuertaCasas, engine::Instance)
  public:
    int rom = 85;

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

}  // namespace game
