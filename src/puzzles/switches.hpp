// The floor switches of the puzzles. Throwing one sets puzzle flag `idp` and wakes the controller
// whose object number is `ctrl`. Frame 0 shows a switch at rest, frame 1 thrown (a flame switch:
// lit).
#pragma once

#include "engine/core/instance.hpp"
#include "families/blanco.hpp"

namespace game {

class Interruptor : public Blanco {
    ENGINE_KIND(Interruptor, Blanco)
  public:
    int idp = -1;
    int ctrl = -1;

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;
    FilaDisparo fila_disparo() const override { return FilaDisparo::Interruptor; }
};

// The plain puzzle switch.
class InterruptorPuzzle : public Interruptor {
    ENGINE_KIND(InterruptorPuzzle, Interruptor)
};

// Stays thrown on later visits.
class InterruptorPersistente : public Interruptor {
    ENGINE_KIND(InterruptorPersistente, Interruptor)
};

// One of several that must all be thrown.
class InterruptorMultiple : public Interruptor {
    ENGINE_KIND(InterruptorMultiple, Interruptor)
};

// Springs back after a while.
class InterruptorTiempo : public Interruptor {
    ENGINE_KIND(InterruptorTiempo, Interruptor)
};

// Lit by a fire spell rather than stepped on.
class InterruptorLlama : public Interruptor {
    ENGINE_KIND(InterruptorLlama, Interruptor)
  public:
    int pid = -1;  // the flag it lights

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override {
        Parent::visit_fields(v);
        v.field("pid", pid);
    }
};

}  // namespace game
