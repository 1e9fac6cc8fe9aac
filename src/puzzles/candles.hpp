// Candles: fire spells light them, and the more of a dark room's candles burn, the fainter its
// darkness. A lit candle carries its flame LlamaCand at (23, 9) from its corner. Some are
// puzzles that record flag `pid` and speak a line; the ghost candle calls up and tames its ghost.
#pragma once

#include "engine/core/instance.hpp"
#include "families/blanco.hpp"
#include "families/puzle.hpp"

namespace game {

// Where a candle's flame stands, from the candle's position.
inline constexpr double kLlamaDx = 23, kLlamaDy = 9;

// The plain candle, lit by fire. `ok` is 1 while it burns.
class Candela : public Puzle {
    ENGINE_KIND(Candela, Puzle)
  public:
    int pid = -1;
    int ok = 0;

    void on_create() override;
    void on_step() override;
    void visit_fields(engine::FieldVisitor& v) override;
    FilaDisparo fila_disparo() const override { return FilaDisparo::Candela; }
    bool encendida() const override { return ok == 1; }
    void encender() override { ok = 1; }

    // Its flame, lit at once (no sound, no puzzle): the set-up and the candles lit from the
    // start use it.
    engine::Instance& prender();
};

// Lit from the start.
class CandelaEncendida : public Candela {
    ENGINE_KIND(CandelaEncendida, Candela)
  public:
    void on_create() override;
};

// Lit from the start with the hate dungeon's dark flame, except in the two rooms where it stands
// among ordinary candles.
class CandelaOdio : public Candela {
    ENGINE_KIND(CandelaOdio, Candela)
  public:
    void on_create() override;
};

// The three candles of the flame caves (flags 45, 47 and 49): each lit one takes control and says
// so; the one lit last says they all burn and sets flag 50.
class CandelaPuzzleL : public Candela {
    ENGINE_KIND(CandelaPuzzleL, Candela)
  public:
    enum : int { kUserPrendida = Blanco::kUserTocado };
    static constexpr int kFlagTodas = 50;

    void on_user(int n) override;
    FilaDisparo fila_disparo() const override { return FilaDisparo::CandelaPuzzle; }
};

// A statue's candle: lit, it records its flag, speaks, and the room's puzzle-hint icon asks again.
class CandelaEstatua : public Candela {
    ENGINE_KIND(CandelaEstatua, Candela)
  public:
    enum : int { kUserPrendida = Blanco::kUserTocado };

    void on_user(int n) override;
    FilaDisparo fila_disparo() const override { return FilaDisparo::CandelaPuzzle; }
    bool unsolved() const override { return ok == 0; }
};

// The ghost candle: two frames after creation it calls up its Foghost at (24, -8) unless `auto`
// is 0 (an arena raises those ghosts itself); fire lights it for `ctime` frames, and while it
// burns its ghost stands still and open to spells.
class CandelaFoghost : public Candela {
    ENGINE_KIND(CandelaFoghost, Candela)
  public:
    // Alarm 0 is the flame's time, which the freezes keep and give back.
    enum : int { kFlameTime = 0, kLlamar = 1 };
    enum : int { kUserLlamar = 0, kUserFuego = Blanco::kUserPulsado };
    static constexpr double kFogDx = 24, kFogDy = -8;

    int auto_ = 1;  // "auto"
    double myfog = -1, myflame = -1;
    double ctime = 240;

    void on_create() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;
    FilaDisparo fila_disparo() const override { return FilaDisparo::CandelaFoghost; }
};

// A candle's flame; a light of dark rooms.
class LlamaCand : public engine::Instance {
    ENGINE_KIND(LlamaCand, engine::Instance)
  public:
    void on_create() override;
};

}  // namespace game
