// The watchers of a room's puzzle: hidden objects that set puzzle flag `pid` once the room's
// fight is won, its rocks are in their holes or its turning screens all face the right way; the
// turning screens themselves, and the countdown a timed puzzle runs against.
#pragma once

#include "engine/core/instance.hpp"
#include "families/blanco.hpp"
#include "families/puzle.hpp"
#include "puzzles/controllers.hpp"

namespace game {

class Puz_Enemigos : public HiddenController {
    ENGINE_KIND(Puz_Enemigos, HiddenController)
  public:
    int pid = -1;

    void visit_fields(engine::FieldVisitor& v) override;
};

// A puzzle piece that stands only while its rocks are out of place, which is the piece base's
// own answer to the room controller's hint icon.
class PuzRocas : public Puzle {
    ENGINE_KIND(PuzRocas, Puzle)
  public:
    int pid = -1;

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

class CTRLPCambio : public HiddenController {
    ENGINE_KIND(CTRLPCambio, HiddenController)
  public:
    int pid = -1;

    void visit_fields(engine::FieldVisitor& v) override;
};

class PantallaCambio : public Blanco {
    ENGINE_KIND(PantallaCambio, Blanco)
  public:
    int ctrlid = -1;  // its controller
    FilaDisparo fila_disparo() const override { return FilaDisparo::Panel; }

    void visit_fields(engine::FieldVisitor& v) override {
        Parent::visit_fields(v);
        v.field("ctrlid", ctrlid);
    }
};

// 321: the maze's gate, woken by its switches
class CTRL_Lab : public HiddenController {
    ENGINE_KIND_N(CTRL_Lab, HiddenController, 321)
};

// 322: the volcano door, woken by its switches
class CTRL_PuertaVolcan1 : public HiddenController {
    ENGINE_KIND_N(CTRL_PuertaVolcan1, HiddenController, 322)
};

class TIMER : public HiddenController {
    ENGINE_KIND(TIMER, HiddenController)
};

}  // namespace game
