// What stands in the player's way on the ground: barriers that a fight or a puzzle removes, the
// rocks she pushes into holes, the holes themselves and the holes a rock has filled.
#pragma once

#include "engine/core/instance.hpp"
#include "families/obstaculo.hpp"

namespace game {

// Object 161: a barrier, gone once puzzle flag `pid` is set. Its three removals: the fade
// (alarm kFade, 20 frames), the burst (a puff at its centre, gone at once) and a plain destroy.
class Bloqueo : public engine::Instance {
    ENGINE_KIND_N(Bloqueo, engine::Instance, 161)
  public:
    enum : int { kFade = 0 };  // alarm, each frame until it has faded out

    int pid = -1;
    double a = 1;  // opacity; dark rooms draw its halo at half of it

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override;
    void visit_fields(engine::FieldVisitor& v) override;

    void burst();
};

// Every barrier of the room fades, or bursts (what a won fight does).
void bloqueo_fade_all();
void bloqueo_burst_all();

// A pushable rock of rock puzzle `idp`; `avisar` is the puzzle holder it reports to. Its
// position is its top-left corner. She pushes it through Obstaculo::push; it slides one cell.
class Roca : public Obstaculo {
    ENGINE_KIND(Roca, Obstaculo)
  public:
    enum : int {
        kPushStart = 0,
        kSlide = 1,       // each frame of the slide
        kCountReset = 2,  // she has stopped pushing: the count starts again
        kAppear = 11,     // each frame until fully shown
    };

    int idp = -1;
    engine::InstanceId avisar = engine::kNoone;
    double move = 0;       // 1 while it slides; monsters it meets then are crushed
    double ratiomove = 0;  // frames she has pushed it in a row
    double xorig = 0, yorig = 0;

    static void declare(engine::KindDecl& d);
    void on_create() override;
    void on_alarm(int n) override;
    void on_collision(engine::KindId with, engine::Instance& other) override;
    void visit_fields(engine::FieldVisitor& v) override;
    bool push(Chara0& p, int dir) override;
    FilaDisparo fila_disparo() const override { return FilaDisparo::Muro; }

  private:
    void arrive();
};

// A hole; its position is its centre. Rooms lay everything out by the top-left corners of cells,
// so a hole set on a cell's corner moves to that cell's centre.
class Agujero : public engine::Instance {
    ENGINE_KIND(Agujero, engine::Instance)
  public:
    int idp = -1;  // the rock puzzle whose rock fills it

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

// A hole a rock has filled; centred as the hole was.
class AgujeroTapado : public engine::Instance {
    ENGINE_KIND(AgujeroTapado, engine::Instance)
  public:
    int idp = -1;

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

}  // namespace game
