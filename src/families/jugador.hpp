// Jugador: the family base of the player character Chara0. It holds the fields of hers that
// the shared services read and write — the freezes, the dialogue bubble, the notices and the
// effects — and the hooks through which the monsters and hazards hurt her, so that they reach her
// without knowing the player's own code. It has no behaviour; Chara0 adds everything she does.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

class Jugador : public engine::Instance {
    ENGINE_KIND(Jugador, engine::Instance)
  public:
    // The alarms of hers that the freezes keep or stop; Chara0 inherits them beside its own.
    enum : int {
        kInvulnerableEnd = 1,
        kHurtLookEnd = 2,
        kIdleCheck = 7,
    };

    // --- input -------------------------------------------------------------------------
    double hor = 0, vert = 0;  // that axis walked since its key was last released
    double _gamepad = 0, gpagn = -1, _joystick = 0;  // copied from GamePadMaper every frame
    double imu = 0;                                  // invulnerable

    // --- pose sprites of the worn suit --------------------------------------------------
    int spdo_arriba = -1, spdo_abajo = -1, spdo_lado = -1;
    int spdo_e_arriba = -1, spdo_e_abajo = -1, spdo_e_lado = -1;
    int spdo_escalando = -1, spdo_pillado = -1, spdo_muerto = -1;
    int spdo_fanfare = -1, spdo_tirando = -1, spdo_recibe = -1, spdo_igual = -1, spdo_ein = -1;
    int spdo_odio_sentado = -1, spdo_odio_abajo = -1, spdo_odio_arriba = -1, spdo_odio_llora = -1;

    // --- drawing ------------------------------------------------------------------------
    double sub = 1;         // sub-image drawn; -1 the running animation frame
    double xs = 1, ys = 1;  // scale; xs -1 faces left
    double r = 0;           // rotation in degrees
    int c = 0xFFFFFF;       // blend colour
    double a = 1;           // opacity
    double ysal = 0;        // hop height

    // --- hurting contacts ---------------------------------------------------------------
    // Asked by a monster's or hazard's contact rule once it has decided she is hit: she takes the
    // damage with the hurt look (invulnerable at once, pale, the display rolls, the hurt sound).
    // Default: nothing; Chara0 gives the hit.
    virtual void hurt(double /*damage*/) {}
    // Her feet box, (x - 9, y + 12) to (x + 9, y + bottom), meets `other` precisely: bottom 24
    // for monsters and holes, 27 for hazards.
    bool feet_meet(const engine::Instance& other, double bottom) const;
};

}  // namespace game
