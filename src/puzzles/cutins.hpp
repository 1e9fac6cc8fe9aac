// The reveal cut-ins: short scenes that show what a solved puzzle changed elsewhere in the room.
// The view flies to the spot, something goes, lights or appears, and the view flies back to the
// player. Fire switches, balloons, statues and the watchers start them; two of them are placed
// controllers that start themselves once their switches or holes are done.
#pragma once

#include "engine/core/instance.hpp"
#include "families/escena.hpp"
#include "puzzles/scene_steps.hpp"

namespace game {

// The template. Alarm kStep only advances `paso`; the step acts on its value. The creator may
// set `obj` (an instance) or `obj_kind` (the first of a kind) right after creating it; the view
// sets off kAimAfter frames later.
class Revelado : public Escena {
  public:
    enum : int {
        kStep = 0,  // alarm: paso one further
        kAim = 1,   // alarm: the view sets off toward obj
    };
    static constexpr int kAimAfter = 30;

    int paso = -1;
    engine::InstanceId obj = engine::kNoone;
    engine::KindId obj_kind = engine::kUnknownKind;
    engine::InstanceId foco = engine::kNoone;  // what the view follows meanwhile

    void on_alarm(int n) override;
    void on_step() override;

    // obj, or else the first instance of obj_kind; nullptr when neither stands in the room.
    engine::Instance* objeto() const;

  protected:
    // Control off and the world frozen; the view sets off after kAimAfter frames.
    void empezar();
    bool started() const { return paso >= 0; }
    // What the view follows: obj itself by default.
    virtual engine::InstanceId enfocar();
    // The member's act at paso 3.
    virtual void actuar() = 0;

  private:
    EsperaEnVista espera_;
};

// After a watcher or a piece has set its flag: every instance of obj (the barriers) fades out.
class EscenaP : public Revelado {
    ENGINE_KIND(EscenaP, Revelado)
  public:
    void on_create() override;

  protected:
    // Barriers are looked at through their focus point.
    engine::InstanceId enfocar() override;
    void actuar() override;
};

// The first fire switch's scene: the switch has already frozen the world. One puff at the first
// barrier, and every barrier goes.
class E_puzzle1 : public Revelado {
    ENGINE_KIND(E_puzzle1, Revelado)
  public:
    static constexpr int kFirstLook = 60;
    void on_create() override;

  protected:
    void actuar() override;
};

// A rock appears at the room's marker.
class EscenaR : public Revelado {
    ENGINE_KIND(EscenaR, Revelado)
  public:
    void on_create() override;

  protected:
    void actuar() override;
};

// A statue lights: a puff at it and its own lighting (its user event 0).
class E_Llama1 : public Revelado {
    ENGINE_KIND(E_Llama1, Revelado)
  public:
    void on_create() override;

  protected:
    void actuar() override;
};

class E_Llama3 : public Revelado {
    ENGINE_KIND(E_Llama3, Revelado)
  public:
    void on_create() override;

  protected:
    void actuar() override;
};

// Placed: fire switches 9 and 10 together light statue 4 and record flag 11.
class CTRL_Puzle4 : public Revelado {
    ENGINE_KIND(CTRL_Puzle4, Revelado)
  public:
    enum : int { kSwitchChanged = 0 };  // user event
    void on_create() override;
    void on_user(int n) override;

  protected:
    void actuar() override;
};

// Placed: fire switches 18 and 19 together burst the cave's barriers and record flag 17.
class CTRL_AbrirCuevaL : public Revelado {
    ENGINE_KIND(CTRL_AbrirCuevaL, Revelado)
  public:
    enum : int { kSwitchChanged = 0 };  // user event
    void on_create() override;
    void on_user(int n) override;

  protected:
    void actuar() override;
};

// The chests a scene brings: a puff at the marker and the chest a cell up and left of it.
class E_Cofre1 : public Revelado {
    ENGINE_KIND(E_Cofre1, Revelado)
  public:
    void on_create() override;

  protected:
    void actuar() override;
};

// Placed: once the room has no hole left and she has control, records flag 12 and shows chest
// 12. After the solve the chest stands there at once.
class E_Cofre2 : public Revelado {
    ENGINE_KIND(E_Cofre2, Revelado)
  public:
    enum : int { kLookForHoles = 2 };  // alarm, every kHolesEvery frames until it starts
    static constexpr int kHolesEvery = 5;
    void on_create() override;
    void on_alarm(int n) override;

  protected:
    void actuar() override;
};

class E_Cofre3 : public Revelado {
    ENGINE_KIND(E_Cofre3, Revelado)
  public:
    void on_create() override;

  protected:
    void actuar() override;
};

// A burnt balloon's scene: every barrier bursts.
class EGlobo1 : public Revelado {
    ENGINE_KIND(EGlobo1, Revelado)
  public:
    void on_create() override;

  protected:
    void actuar() override;
};

}  // namespace game
