// The balloon puzzles: a balloon that the wind spell blows one cell at a time across the room
// until it comes to rest on a balloon flame, where it burns: it rises, fades, sets its puzzle
// flag `pid` and hands over to the cut-in EGlobo1, which bursts the room's barriers. A fuse,
// lit by a fire spell, makes a balloon flame where it lies.
#pragma once

#include "engine/core/instance.hpp"
#include "families/blanco.hpp"
#include "families/puzle.hpp"
#include "puzzles/scene_steps.hpp"

namespace game {

// The balloon blown where the wind goes. Its position is the top-left corner of its cell; it
// moves 2 pixels a frame and is caught by a flame only on the 48-pixel grid or where it stops.
class GloboP : public Puzle {
    ENGINE_KIND(GloboP, Puzle)
  public:
    enum : int { kMover = 0, kSubir = 1, kVista = 2 };  // alarms
    static constexpr int kPaso = 2;                     // pixels a frame
    static constexpr int kEsperaSubida = 120;           // frames in view before it rises
    static constexpr int kSondeoVista = 5;              // frames between the in-view tests

    int ok = 1;      // resting and pushable
    int pid = 6;     // the room set-up gives the real flag
    int usable = 0;  // set up by the room
    int incx = 0, incy = 0;
    double yext = 0;  // how far it has risen (0 or less)

    void on_create() override;
    void on_user(int n) override;
    void on_alarm(int n) override;
    void on_draw() override;
    void visit_fields(engine::FieldVisitor& v) override;
    FilaDisparo fila_disparo() const override { return FilaDisparo::Globo; }
    bool unsolved() const override { return usable == 1; }

  protected:
    // The direction it moves for a push of the wind blowing `d` degrees.
    virtual double direccion_empuje(double d) const { return d; }
    // Its drawing depth follows it while it moves.
    virtual bool profundidad_en_marcha() const { return true; }

  private:
    void empujar();
    void mover();
    bool llama_debajo() const;
    void prender();
    void subir();

    EsperaEnVista espera_;
};

// The bugged mansion's balloon: it goes against the wind, toward where the wind came from, and
// keeps its depth until it stops.
class GloboBug : public GloboP {
    ENGINE_KIND(GloboBug, GloboP)
  protected:
    double direccion_empuje(double d) const override;
    bool profundidad_en_marcha() const override { return false; }
};

// The balloon flame. One a fuse makes fades in over 10 frames; one placed in a room shows at once.
class LlamaGlobo : public engine::Instance {
    ENGINE_KIND(LlamaGlobo, engine::Instance)
  public:
    enum : int { kAparecer = 0 };  // alarm, each frame until fully shown

    void on_create() override;
    void on_alarm(int n) override;
};

// 576: the fuse of a balloon flame: fire lights it once (user event 0) and the flame appears.
class Mecha : public Blanco {
    ENGINE_KIND_N(Mecha, Blanco, 576)
  public:
    int ok = 1;  // unlit

    void on_create() override;
    void on_user(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;
    FilaDisparo fila_disparo() const override { return FilaDisparo::Mecha; }
    bool encendida() const override { return ok == 0; }
};

}  // namespace game
