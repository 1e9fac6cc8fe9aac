// The balloons of the balloon puzzles: the balloon of puzzle flag `pid` stands in the way until
// a flame bursts it.
#pragma once

#include "engine/core/instance.hpp"
#include "families/blanco.hpp"

namespace game {

class GloboP : public Blanco {
    ENGINE_KIND(GloboP, Blanco)
  public:
    int usable = 0;
    int pid = -1;

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;
    FilaDisparo fila_disparo() const override { return FilaDisparo::Globo; }
};

}  // namespace game
