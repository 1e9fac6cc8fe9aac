// Blanco: the family base of the world's things that spell and enemy shots act on. Each kind
// says which row of the shots' tables it takes; the shots (Ataque, AtaqueEnemigo) own what each
// row does, so one table reads the whole rule. The fields a row needs stay on the kinds
// themselves and are reached through the typed hooks below.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

// The rows of the shots' tables, one per way a thing answers a shot.
enum class FilaDisparo {
    Ninguna,         // shots pass
    Panel,           // the turning panel: wind stops it (user event 0)
    Mecha,           // a fuse: fire lights it (user event 0) while unlit
    Candela,         // a candle: fire lights it, with its flame
    CandelaPuzzle,   // a puzzle candle: lit as a candle, then its user event 0
    CandelaFoghost,  // a ghost candle: fire performs its user event 1
    Girofa,          // the bouncing blade creature: lightning destroys it
    Globo,           // a balloon: wind pushes it one cell (user event 0)
    Interruptor,     // a switch: wind and lightning press it (user event 1)
    Rompible,        // barrels and bushes: see Rompible
    Estatua,         // the treasure statue: lightning wakes it
    Muro,            // walls and the pushable rock
    Repisa,          // a one-way ledge: direccion_repisa() is its own direction
    Blindado,        // armoured obstacles: every shot clanks
    Quemable,        // burnable obstacles: fire and blasts burn them away
    Vladora,         // the flying ball on its turret: any shot launches it (user event 0)
    Bullet,          // the stationary boss's bullet: sent back once it is launched
    RocaExplosiva,   // rocks a nova's blast breaks
    Solido,          // any other solid obstacle
};

class Blanco : public engine::Instance {
    ENGINE_KIND(Blanco, engine::Instance)
  public:
    // The user events a row performs on its thing.
    enum : int { kUserTocado = 0, kUserPulsado = 1 };

    // Which row this thing takes. Default: a solid obstacle.
    virtual FilaDisparo fila_disparo() const { return FilaDisparo::Solido; }
    // A one-way ledge's own direction in degrees (0 right, 90 up, 180 left, 270 down): a shot
    // moving exactly that way crosses it, and every ledge after.
    virtual double direccion_repisa() const { return 0; }
    // Candles and fuses: lit? (a candle's `ok` 1; a fuse's `ok` 0). The shot lights a candle
    // through encender(); a fuse lights itself in its user event.
    virtual bool encendida() const { return false; }
    virtual void encender() {}
    // The treasure statue's artefact flag, `idart`; -1 for none.
    virtual int idart_estatua() const { return -1; }
    // The bullet: may it be sent back now (launched, `ok`, and not yet sent back, `devuelto`
    // 0)? devolver() sends it back once, flying in direction `dir`.
    virtual bool devolvible() const { return false; }
    virtual void devolver(double /*dir*/) {}
};

}  // namespace game
