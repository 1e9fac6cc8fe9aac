// Short-lived effects (puffs, explosions, sparks, flames, leaves, shards, a chest's rising prize,
// the healing ring, the hole filler) and animated scenery (flowers, torches, coast, water
// glints). Each places itself, plays its animation or fade and removes itself.
#pragma once

#include "engine/core/instance.hpp"

namespace game {

// --- bursts: play the animation once and go -------------------------------------------------
class FX_Boom : public engine::Instance {
    ENGINE_KIND(FX_Boom, engine::Instance)
  public:
    void on_create() override;
    void on_animation_end() override;
};

class FX_BoomLight : public engine::Instance {
    ENGINE_KIND(FX_BoomLight, engine::Instance)
  public:
    void on_create() override;
    void on_animation_end() override;
};

class FX_Explosion : public engine::Instance {
    ENGINE_KIND(FX_Explosion, engine::Instance)
  public:
    void on_create() override;
    void on_animation_end() override;
};

// The creator sets image_angle; a hit going up (90) is drawn in front of what it hit.
class FX_Golpe : public engine::Instance {
    ENGINE_KIND(FX_Golpe, engine::Instance)
  public:
    enum : int { kReadAngle = 0 };  // alarm
    void on_create() override;
    void on_alarm(int n) override;
    void on_animation_end() override;
};

// --- fades ----------------------------------------------------------------------------------
// A chest's prize rising on the overlay; the creator sets sprite_index and sub.
class FX_Cofre : public engine::Instance {
    ENGINE_KIND(FX_Cofre, engine::Instance)
  public:
    double sub = 0, xs = 1, a = 0;
    // Alarms, each frame while they last; the fade out starts after the hold.
    enum : int {
        kFadeIn = 0,  // and it rises
        kFadeOut = 1,
    };
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override {}
    void on_draw_overlay() override;
};

// The healing ring on the hero; the creator sets sprite_index.
class FX_Cura : public engine::Instance {
    ENGINE_KIND(FX_Cura, engine::Instance)
  public:
    double s = 0, a = 0;  // scale both ways, alpha
    // Alarms, each frame while they last; the fade out starts after the hold. It grows in both.
    enum : int { kFadeIn = 0, kFadeOut = 1 };
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
};

// A flame; a wall block under it puts it out at once.
class FX_Llama : public engine::Instance {
    ENGINE_KIND(FX_Llama, engine::Instance)
  public:
    // Alarms: kGrow each frame up to full light; kDieDown first after the burn, then each frame.
    enum : int { kGrow = 0, kDieDown = 1 };
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
};

// --- debris ---------------------------------------------------------------------------------
// A leaf: the creator sets direction.
class FX_Hoja : public engine::Instance {
    ENGINE_KIND(FX_Hoja, engine::Instance)
  public:
    double r = 0, a = 1;
    bool drifting = false;
    enum : int { kDrift = 0, kStartFading = 1, kFade = 2 };  // alarms; kFade each frame
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
};

// A barrel shard: the creator sets direction.
class TrozoBarril : public engine::Instance {
    ENGINE_KIND(TrozoBarril, engine::Instance)
  public:
    double spin = 5;
    enum : int { kStartFading = 0, kFade = 1 };  // alarms; kFade, with the spin, each frame
    void on_create() override;
    void on_alarm(int n) override;
};

// --- ground ---------------------------------------------------------------------------------
// A hole being filled: at the end it leaves a filled hole and gives control back.
class Tapar : public engine::Instance {
    ENGINE_KIND(Tapar, engine::Instance)
  public:
    void on_create() override;
    void on_animation_end() override;
};

// Dug ground: stays until someone sets its alarm kFadeOut, then fades out.
class Excavado : public engine::Instance {
    ENGINE_KIND(Excavado, engine::Instance)
  public:
    enum : int { kFadeOut = 0 };  // alarm
    void on_create() override;
    void on_alarm(int n) override;
};

// An emptied buried spot: clears objects 66 to 69 from its tile's centre.
class O_Cogido : public engine::Instance {
    ENGINE_KIND(O_Cogido, engine::Instance)
  public:
    void on_create() override;
};

// --- markers --------------------------------------------------------------------------------
// The exit arrow; the creator sets image_angle.
class Flecha : public engine::Instance {
    ENGINE_KIND(Flecha, engine::Instance)
  public:
    void on_create() override;
};

// The touch stick's marker, on the overlay at its position, turned toward touch point `point`.
class Puntero : public engine::Instance {
    ENGINE_KIND(Puntero, engine::Instance)
  public:
    int point = 0;
    // The angle toward its touch point, both on the overlay.
    double facing() const;
    void on_create() override;
    void on_touch(engine::PointerEvent e, int p) override;
    void on_draw() override {}
    void on_draw_overlay() override;
};

class PartOdioCreator : public engine::Instance {
    ENGINE_KIND(PartOdioCreator, engine::Instance)
  public:
    void on_create() override;
    void on_draw() override {}
};

// --- scenery --------------------------------------------------------------------------------
class FloresAmarillas : public engine::Instance {
    ENGINE_KIND(FloresAmarillas, engine::Instance)
  public:
    enum : int { kAnimate = 0 };  // alarm: out of step with the other flowers
    void on_create() override;
    void on_alarm(int n) override;
};

class Antorcha : public engine::Instance {
    ENGINE_KIND(Antorcha, engine::Instance)
  public:
    void on_create() override;
};

class Costa : public engine::Instance {
    ENGINE_KIND(Costa, engine::Instance)
  public:
    void on_create() override;
};

class BrilloAgua : public engine::Instance {
    ENGINE_KIND(BrilloAgua, engine::Instance)
  public:
    enum : int { kGlint = 0 };  // alarm
    void on_create() override;
    void on_alarm(int n) override;
    void on_animation_end() override;
};

// Scenery the game has retired: gone as soon as placed.
class FloresMoradas : public engine::Instance {
    ENGINE_KIND(FloresMoradas, engine::Instance)
  public:
    void on_create() override;
};

class OBEScena : public engine::Instance {
    ENGINE_KIND(OBEScena, engine::Instance)
  public:
    void on_create() override;
};

}  // namespace game
