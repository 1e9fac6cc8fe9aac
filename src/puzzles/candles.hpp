// Candles: the puzzle candles a fire spell lights to set puzzle flag `pid`, the ghost candles,
// which call up their ghost unless `auto` is 0, and the flame picture a lit candle carries.
// `ok` is 1 once a candle is lit.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class CandelaPuzzleL : public engine::Instance {
    ENGINE_KIND(CandelaPuzzleL, engine::Instance)
  public:
    int pid = -1;
    int ok = 0;

    void visit_fields(engine::FieldVisitor& v) override;
};

class CandelaFoghost : public engine::Instance {
    ENGINE_KIND(CandelaFoghost, engine::Instance)
  public:
    // Alarm 0 is the flame's time, which the freezes keep and give back.
    enum : int { kFlameTime = 0 };

    int auto_ = 1;  // "auto"
    int ok = 0;

    void visit_fields(engine::FieldVisitor& v) override;
};

class LlamaCand : public engine::Instance {
    ENGINE_KIND(LlamaCand, engine::Instance)
  public:
    void on_create() override;
};

}  // namespace game
