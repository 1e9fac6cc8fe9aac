// The puzzle controllers: hidden objects that a switch or a watcher wakes to open the way (remove
// a barrier, show its view, drop a wall). A switch names the controller it wakes by the object
// number written beside each kind below, so these numbers are part of the level data.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/core/instance.hpp"
#include "puzzles/scene_steps.hpp"

namespace game {

// What the controllers share: they stay hidden. Not a kind of its own, so the level data and
// the kind tests see each controller as a plain instance.
class HiddenController : public engine::Instance {
  public:
    // Every controller hears a switch on this user event: "a switch changed, test again".
    enum : int { kSwitchChanged = 0 };

    void on_create() override;
};

// --- the camera pass shared by the controllers and the reveal cut-ins --------------------------

// The start of every camera pass: the world frozen, the display hidden, control off and the
// player drawn standing.
void empezar_pase(engine::Instance& caller);

// Where the view looks to show the instances of `kind`: the centre of the first one, moved half
// a width toward a neighbour of the same kind on its right or left and half a height toward one
// below or above (so a pair is seen between its two halves and a block of four in its middle).
// Nothing when the room holds none.
struct PuntoFoco {
    double x = 0, y = 0;
};
std::optional<PuntoFoco> punto_foco(engine::KindId kind);
// The same point marked by a new objTargetView, for the view to follow; kNoone when the room
// holds none of `kind`.
engine::InstanceId marcar_foco(engine::KindId kind);
// The pass over, its focus marker goes with it; any other focus stays.
void quitar_marca(engine::InstanceId focus);

// The pass from the moment the view has set off toward `foco`, one call a frame from the
// caller's step with its own `paso` (which the caller's step alarm `alarma_paso` advances): the
// in-view wait, 60 frames, `actuar`, `tras_actuar` frames, the view back to the player and her in
// view, 30 frames, then control back through the room controller, the focus marker gone and the
// caller with it.
void paso_pase(engine::Instance& self, int& paso, engine::InstanceId foco, EsperaEnVista& espera,
               int alarma_paso, int tras_actuar, const std::function<void()>& actuar);

// A controller's target as the level data writes it: an object number, or an instance id.
// Its first instance, or nullptr.
engine::Instance* primero_de(int target);

// The camera pass of the five same-room openings. A switch's user event starts it once the
// member's condition holds; the view flies to what is to go, that fades, the view flies back to
// the player and control returns through the room controller. Alarm kStep only advances `paso`;
// the step acts on its value.
class PaseBloqueo : public HiddenController {
  public:
    enum : int {
        kStep = 0,  // alarm: paso one further
        kAim = 11,  // alarm: the view sets off, once no bubble is open
    };
    // A bubble open when the pass would aim holds it back this long at a time.
    static constexpr int kBubbleWait = 20;

    int paso = -1;  // -1 until the pass starts
    engine::InstanceId foco = engine::kNoone;

    void on_user(int n) override;
    void on_alarm(int n) override;
    void on_step() override;

    bool started() const { return paso >= 0 || alarm[kAim] >= 0; }

  protected:
    // Tested at each switch change; true starts the pass.
    virtual bool condicion() { return true; }
    // Once the condition holds: the flags the member writes.
    virtual void resuelto() {}
    // What the view flies to, chosen as it sets off.
    virtual engine::InstanceId enfocar() = 0;
    // What goes at paso 3.
    virtual void quitar() = 0;

  private:
    EsperaEnVista espera_;
};

// 46: removes the barriers of object number `target`, the camera going to view object
// `targetView` meanwhile when it stands in the room. Placed by the level data; code that opens a
// barrier outside a switch puzzle creates one, sets `target` and performs kSwitchChanged.
class EliminarBloqueo : public PaseBloqueo {
    ENGINE_KIND_N(EliminarBloqueo, PaseBloqueo, 46)
  public:
    enum : int { kCheckTarget = 10 };  // alarm, a frame after the room starts

    int target = -1, targetView = -1;
    int deleteTarget = -1;  // what the pass removes, taken from target as it sets off

    void on_room_start() override;
    void on_alarm(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;

  protected:
    engine::InstanceId enfocar() override;
    void quitar() override;
};

// 48: the same once every multi-switch of the room is thrown; records puzzle flag `pid`.
class EliminarBloqueoMultiple : public EliminarBloqueo {
    ENGINE_KIND_N(EliminarBloqueoMultiple, EliminarBloqueo, 48)
  public:
    int pid = -1;

    void visit_fields(engine::FieldVisitor& v) override;

  protected:
    bool condicion() override;
    void resuelto() override;
};

// No number: a timed switch's controller. The timed switches tell it through kTold a frame after
// each press; when all show thrown at once it records puzzle flag `pid` (none while -1) and stops
// their springs, so they stay thrown.
class EliminarBloqueoTime : public PaseBloqueo {
    ENGINE_KIND(EliminarBloqueoTime, PaseBloqueo)
  public:
    enum : int { kTold = 1 };  // alarm: a timed switch was pressed

    int pid = -1, target = -1;

    void on_alarm(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;

  protected:
    bool condicion() override;
    void resuelto() override;
    engine::InstanceId enfocar() override;
    void quitar() override;
};

// 50: the library's gate; switches 29 and 30 together open the shelf and record flag 31.
class EliminarBloqueoB1 : public PaseBloqueo {
    ENGINE_KIND_N(EliminarBloqueoB1, PaseBloqueo, 50)
  public:
    void on_create() override;

  protected:
    bool condicion() override;
    void resuelto() override;
    engine::InstanceId enfocar() override;
    void quitar() override;
};

// 47: the mountain's entrance. Its switch (flag 290) blows up the cracked wall and shows the
// ladder; at room start it lays the room out for the mansion's state (flag 291).
class CTRLEntradaBug : public PaseBloqueo {
    ENGINE_KIND_N(CTRLEntradaBug, PaseBloqueo, 47)
  public:
    static constexpr double kLadderX = 864, kLadderY = 192;

    void on_room_start() override;

  protected:
    engine::InstanceId enfocar() override;
    void quitar() override;
};

// 51: a switch whose barrier stands in another room: the player says she heard something open,
// and puzzle flag `pid` opens it there.
class CTRL_BloqueoDist : public HiddenController {
    ENGINE_KIND_N(CTRL_BloqueoDist, HiddenController, 51)
  public:
    enum : int { kStep = 0, kBubbleGone = 11 };  // alarms

    int pid = -1;
    int paso = -1;

    void on_user(int n) override;
    void on_alarm(int n) override;
    void on_step() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

// The player's line when a passage opens out of sight: one page, spoken by her.
void linea_paso_lejano();

// The gates fed by switches in several rooms. Each feeding room holds one instance beside its
// switch; each tests every feeding flag, so whichever switch comes last says the line and
// records the gate's flag, in any order.
struct FilaCompuerta {
    std::array<int, 3> flags;  // the feeding switches' flags; -1 past the last
    int pid;                   // the flag the gate records
};

class CompuertaSalas : public HiddenController {
  public:
    void on_create() override;
    void on_user(int n) override;

    virtual const FilaCompuerta& fila() const = 0;
};

// 52
class CTRL_BloqueoTorre : public CompuertaSalas {
    ENGINE_KIND_N(CTRL_BloqueoTorre, CompuertaSalas, 52)
  public:
    const FilaCompuerta& fila() const override;
};

// 53
class CTRL_BloqueoCuevaAnil : public CompuertaSalas {
    ENGINE_KIND_N(CTRL_BloqueoCuevaAnil, CompuertaSalas, 53)
  public:
    const FilaCompuerta& fila() const override;
};

// 54
class CTRL_BloqueoOdioL : public CompuertaSalas {
    ENGINE_KIND_N(CTRL_BloqueoOdioL, CompuertaSalas, 54)
  public:
    const FilaCompuerta& fila() const override;
};

// 55
class CTRL_BloqueoOdioL2 : public CompuertaSalas {
    ENGINE_KIND_N(CTRL_BloqueoOdioL2, CompuertaSalas, 55)
  public:
    const FilaCompuerta& fila() const override;
};

// 56
class CTRL_BloqueoOdioL3 : public CompuertaSalas {
    ENGINE_KIND_N(CTRL_BloqueoOdioL3, CompuertaSalas, 56)
  public:
    const FilaCompuerta& fila() const override;
};

// 57
class CTRL_BloqueoCastillo : public CompuertaSalas {
    ENGINE_KIND_N(CTRL_BloqueoCastillo, CompuertaSalas, 57)
  public:
    const FilaCompuerta& fila() const override;
};

// 58
class CTRL_BloqueoValor : public CompuertaSalas {
    ENGINE_KIND_N(CTRL_BloqueoValor, CompuertaSalas, 58)
  public:
    const FilaCompuerta& fila() const override;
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
    enum : int {
        kBlowUp = 1,  // alarm: the explosion; the wall goes kGoneAfter frames later
        kGone = 2,
    };
    static constexpr int kGoneAfter = 8;

    void on_create() override;
    void on_alarm(int n) override;
};

// 456: the library's shelf across the way. It fades out as a barrier does.
class EstanteriaBloqueo : public engine::Instance {
    ENGINE_KIND_N(EstanteriaBloqueo, engine::Instance, 456)
  public:
    enum : int { kFade = 0 };  // alarm, each frame until it has faded out (20 frames)

    void on_create() override;
    void on_alarm(int n) override;
};

}  // namespace game
