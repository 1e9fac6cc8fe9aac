// Candles: the puzzle candles a fire spell lights to set puzzle flag `pid`, the ghost candles,
// which call up their ghost unless `auto` is 0, and the flame picture a lit candle carries.
// `ok` is 1 once a candle is lit.
#pragma once

#include "engine/core/instance.hpp"
#include "families/blanco.hpp"

namespace game {

class CandelaPuzzleL : public Blanco {
    ENGINE_KIND(CandelaPuzzleL, Blanco)
  public:
    int pid = -1;
    int ok = 0;

    void visit_fields(engine::FieldVisitor& v) override;
    FilaDisparo fila_disparo() const override { return FilaDisparo::CandelaPuzzle; }
    bool encendida() const override { return ok == 1; }
    void encender() override { ok = 1; }
};

class CandelaFoghost : public Blanco {
    ENGINE_KIND(CandelaFoghost, Blanco)
  public:
    // Alarm 0 is the flame's time, which the freezes keep and give back.
    enum : int { kFlameTime = 0 };

    int auto_ = 1;  // "auto"
    int ok = 0;

    void visit_fields(engine::FieldVisitor& v) override;
    FilaDisparo fila_disparo() const override { return FilaDisparo::CandelaFoghost; }
    bool encendida() const override { return ok == 1; }
};

class LlamaCand : public engine::Instance {
    ENGINE_KIND(LlamaCand, engine::Instance)
  public:
    void on_create() override;
};

}  // namespace game
