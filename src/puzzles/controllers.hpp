// The puzzle controllers: hidden objects that a switch or a watcher wakes to open the way (remove
// a barrier, show its view, drop a wall). A switch names the controller it wakes by the object
// number written beside each kind below, so these numbers are part of the level data.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

// What the controllers share: they stay hidden. Not a kind of its own, so the level data and
// the kind tests see each controller as a plain instance.
class HiddenController : public engine::Instance {
  public:
    void on_create() override;
};

// 46: removes the barriers of object number `target`, the camera going to view object
// `targetView` meanwhile.
class EliminarBloqueo : public HiddenController {
    ENGINE_KIND_N(EliminarBloqueo, HiddenController, 46)
  public:
    int target = -1, targetView = -1;

    void visit_fields(engine::FieldVisitor& v) override;
};

// 47
class CTRLEntradaBug : public HiddenController {
    ENGINE_KIND_N(CTRLEntradaBug, HiddenController, 47)
};

// 48: the same once every switch of puzzle flag `pid` is thrown.
class EliminarBloqueoMultiple : public EliminarBloqueo {
    ENGINE_KIND_N(EliminarBloqueoMultiple, EliminarBloqueo, 48)
  public:
    int pid = -1;

    void visit_fields(engine::FieldVisitor& v) override;
};

// 50
class EliminarBloqueoB1 : public HiddenController {
    ENGINE_KIND_N(EliminarBloqueoB1, HiddenController, 50)
};

// 51: sets puzzle flag `pid` for barriers in another room.
class CTRL_BloqueoDist : public HiddenController {
    ENGINE_KIND_N(CTRL_BloqueoDist, HiddenController, 51)
  public:
    int pid = -1;

    void visit_fields(engine::FieldVisitor& v) override;
};

// 52
class CTRL_BloqueoTorre : public HiddenController {
    ENGINE_KIND_N(CTRL_BloqueoTorre, HiddenController, 52)
};

// 53
class CTRL_BloqueoCuevaAnil : public HiddenController {
    ENGINE_KIND_N(CTRL_BloqueoCuevaAnil, HiddenController, 53)
};

// 54
class CTRL_BloqueoOdioL : public HiddenController {
    ENGINE_KIND_N(CTRL_BloqueoOdioL, HiddenController, 54)
};

// 55
class CTRL_BloqueoOdioL2 : public HiddenController {
    ENGINE_KIND_N(CTRL_BloqueoOdioL2, HiddenController, 55)
};

// 56
class CTRL_BloqueoOdioL3 : public HiddenController {
    ENGINE_KIND_N(CTRL_BloqueoOdioL3, HiddenController, 56)
};

// 57
class CTRL_BloqueoCastillo : public HiddenController {
    ENGINE_KIND_N(CTRL_BloqueoCastillo, HiddenController, 57)
};

// 58
class CTRL_BloqueoValor : public HiddenController {
    ENGINE_KIND_N(CTRL_BloqueoValor, HiddenController, 58)
};

// No number: a timed switch's controller, setting puzzle flag `pid` and showing object `target`.
class EliminarBloqueoTime : public HiddenController {
    ENGINE_KIND(EliminarBloqueoTime, HiddenController)
  public:
    int pid = -1, target = -1;

    void visit_fields(engine::FieldVisitor& v) override;
};

// 2: a marker the camera looks at while a controller opens the way.
class objTargetView : public HiddenController {
    ENGINE_KIND_N(objTargetView, HiddenController, 2)
};

// The pieces a controller removes, woken by number as the controllers are.

// 573: the cracked wall a controller brings down.
class Derribado : public engine::Instance {
    ENGINE_KIND_N(Derribado, engine::Instance, 573)
  public:
    void on_create() override;
};

// 456: the library's shelf across the way.
class EstanteriaBloqueo : public engine::Instance {
    ENGINE_KIND_N(EstanteriaBloqueo, engine::Instance, 456)
  public:
    void on_create() override;
};

}  // namespace game
