// The switches of the puzzles, thrown by a wind or lightning shot (the shot performs user event
// Blanco::kUserPulsado). Frame 0 shows a switch off, frame 1 on; a switch never animates, so the
// frame alone says whether it is on. `idp` is its puzzle flag and `ctrl` the object number of the
// controller it wakes: every instance of that kind gets user event 0, and the controller decides
// whether the way opens.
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
    void on_user(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;
    FilaDisparo fila_disparo() const override { return FilaDisparo::Interruptor; }

    bool encendido() const;

  protected:
    // What the kind does when struck while off and while the player has control.
    virtual void pulsar() {}
    void mostrar_encendido() { image_index = 1; }
    void marcar_flag();      // global.puzzle[idp] = 1, when idp names a flag
    void despertar_ctrl();   // user event 0 of every instance of object number `ctrl`
    void refrescar_pista();  // CTRL's puzzle-hint icon
};

// Sets its flag and wakes its controller.
class InterruptorPuzzle : public Interruptor {
    ENGINE_KIND(InterruptorPuzzle, Interruptor)
  protected:
    void pulsar() override;
};

// As the plain switch, and the hint icon learns that one puzzle less is open.
class InterruptorPersistente : public Interruptor {
    ENGINE_KIND(InterruptorPersistente, Interruptor)
  protected:
    void pulsar() override;
};

// One of several: it sets no flag. Its controller counts the ones still off and sets its own flag
// when none is.
class InterruptorMultiple : public Interruptor {
    ENGINE_KIND(InterruptorMultiple, Interruptor)
  protected:
    void pulsar() override;
};

// Turns itself off again after kTiempo frames unless its controller (EliminarBloqueoTime, told
// through its alarm kTimedSwitch) cancels alarm kApagar of every timed switch once all are on.
class InterruptorTiempo : public Interruptor {
    ENGINE_KIND(InterruptorTiempo, Interruptor)
  public:
    enum : int { kApagar = 0 };       // alarm: back to off
    enum : int { kTimedSwitch = 1 };  // the alarm it arms on every EliminarBloqueoTime
    static constexpr int kTiempo = 30;

    void on_create() override;
    void on_alarm(int n) override;

  protected:
    void pulsar() override;
};

// The punishment cave's switch: flag 41 and no controller. Struck, it takes control and starts
// the cave's fight E_LuchaCastigo, which sets the flag when it is won.
class Interru_CCas : public Interruptor {
    ENGINE_KIND(Interru_CCas, Interruptor)
  public:
    static constexpr int kFlag = 41;

    void on_create() override;

  protected:
    void pulsar() override;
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
