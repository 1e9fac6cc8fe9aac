// The balloons of the balloon puzzles: the balloon of puzzle flag `pid` stands in the way until
// a flame bursts it.
#pragma once

#include "engine/core/instance.hpp"
#include "families/blanco.hpp"
#include "puzzles/controllers.hpp"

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

// 576: the fuse of a balloon.
class Mecha : public HiddenController {
    ENGINE_KIND_N(Mecha, HiddenController, 576)
  public:
    int ok = 1;

    void visit_fields(engine::FieldVisitor& v) override;
};

}  // namespace game
