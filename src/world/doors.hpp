// Doors and locks: a key lock that a dungeon key opens, and the doors into houses. A door plays
// a small scene before the room changer: it opens, she walks in and fades, it closes behind her.
#pragma once

#include "engine/core/instance.hpp"
#include "families/obstaculo.hpp"

namespace game {

class Chara0;

// The lock of padlock flag `idc`.
class Cerradura : public Obstaculo {
    ENGINE_KIND(Cerradura, Obstaculo)
  public:
    int idc = -1;

    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;
    bool open(Chara0& p, int dir) override;  // world/padlock.cpp
};

// The plain door, and the base of the other kinds: they differ in where she stops walking in,
// when the closing sound plays and what their target is at first.
class PuertaC : public engine::Instance {
    ENGINE_KIND(PuertaC, engine::Instance)
  public:
    enum : int { kWalkIn = 0, kClose = 1, kLeave = 3, kCloseSound = 4 };  // alarms

    int rom = 85;

    static void declare(engine::KindDecl& d);
    void on_create() override;
    void on_collision(engine::KindId with, engine::Instance& other) override;
    void on_animation_end() override;
    void on_alarm(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;

  protected:
    // She walks in while her y is below the door's y plus this.
    virtual double stop_below() const { return 72; }
    // She is in and fading.
    virtual void player_in();
    // The closing animation has ended.
    virtual void closed() {}

  private:
    void touch(Chara0& p);
    void walk_in();
};

// The heroine's own house: from story step 34 it is a plain door into CasaDadad.
class PuertaDadad : public PuertaC {
    ENGINE_KIND(PuertaDadad, PuertaC)
  public:
    void on_create() override;

  protected:
    double stop_below() const override { return 64; }
    void player_in() override {}
    void closed() override;
};

class PuertaBug : public PuertaC {
    ENGINE_KIND(PuertaBug, PuertaC)
  protected:
    double stop_below() const override { return 64; }
    void player_in() override {}
    void closed() override;
};

// The house doors of the villages and towns; the room's set-up gives each its house. Silent
// once open.
class PuertaCasas : public PuertaC {
    ENGINE_KIND(PuertaCasas, PuertaC)
  public:
    PuertaCasas() { rom = -1; }

  protected:
    double stop_below() const override { return 64; }
    void player_in() override {}
};

}  // namespace game
