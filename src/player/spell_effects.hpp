// The effects of the spells that fire no shot: the dig, the bubble, the hole filler and its fill
// animation, the hero aura and the nova. Casting creates each by name ahead of Dadad (or on her,
// for the aura); each then plays its animation once and goes, the filler while it finds holes.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

// The buried reward of a dig on a plain spot, rolled and made at (x, y). The monsters' drop
// tables, a layer above, install it at start-up; without it the ground holds nothing.
using PremioOculto = void (*)(double x, double y);
void set_premio_oculto(PremioOculto premio);

// May the ground under the point (a cell centre) be dug, going by the room's art alone? The
// room's first background must be none or one of the soft grounds (grass 791, sand 793, cave
// floor 795, snow 796, earth 815), and neither ground tile layer (depths 10000000, 10000001) may
// hold a paving tile of tile set 804 over the point. The things standing there are the dig's
// own question.
bool suelo_excavable(double cx, double cy);

// The dig: snaps to the centre of its 48-pixel cell and digs it at once when it may.
class AT_Excavarr : public engine::Instance {
    ENGINE_KIND(AT_Excavarr, engine::Instance)
  public:
    enum : int { kUserCavar = 0 };  // user event

    void on_create() override;
    void on_user(int n) override;
    void on_animation_end() override;

  private:
    bool se_puede_cavar() const;
    void desenterrar(double cx, double cy);
};

// The bubble: stays where it was made and puts out the passage flames it touches.
class AT_Burbu : public engine::Instance {
    ENGINE_KIND(AT_Burbu, engine::Instance)
  public:
    double ok = 1;  // 0 once it has put out a flame

    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

// The hole filler: one at a time. It opens every cover the last one left, then covers the line
// of holes ahead, one cell every 10 frames, up to the first cell without a hole.
class AT_Henchir : public engine::Instance {
    ENGINE_KIND(AT_Henchir, engine::Instance)
  public:
    double ok = 0;

    enum : int {
        kEmpezar = 0,  // alarm: the first cell
        kAvanzar = 11  // alarm: the next cell
    };
    enum : int { kUserTapar = 0 };  // user event

    void on_create() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;

  private:
    // Covers the hole at its position; false when there is none.
    bool tapar_aqui();
};

// The fill animation over a hole being covered.
class FX_Llenar : public engine::Instance {
    ENGINE_KIND(FX_Llenar, engine::Instance)
  public:
    void on_create() override;
    void on_animation_end() override;
};

// The hero aura: grows in over 10 frames, holds 20 seconds, fades out over 20, and then the hero
// form ends. Drawn on Dadad wherever she goes.
class FX_OHeoro : public engine::Instance {
    ENGINE_KIND(FX_OHeoro, engine::Instance)
  public:
    double s = 0, a = 0;  // scale both ways, alpha

    // Alarms, each frame while they last.
    enum : int { kFadeIn = 0, kFadeOut = 1 };

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

// The nova: notes the first crack it touches, and 25 frames after it appears opens that crack
// and lets go its blast, which then breaks the rocks it touches.
class AT_Explosion : public engine::Instance {
    ENGINE_KIND(AT_Explosion, engine::Instance)
  public:
    double ok = 0;      // a crack was touched
    double oid = -1;    // the crack touched first
    double explot = 0;  // the blast has gone off

    enum : int { kEstallar = 0 };  // alarm

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_animation_end() override;
    void visit_fields(engine::FieldVisitor& v) override;
};

}  // namespace game
