// The hopping slimes Mocus2, Mocus3 and Mocus4: stronger kin of the plain slime that move only in
// hops, one step at the end of each cycle of their animation, and chase her at close range. The
// three share one behaviour and differ only in their values.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/instance.hpp"
#include "families/enemigo.hpp"

namespace game {

// The spell-stopping wall kind that turns a hopper or the eye back: the walls Colision and
// ColisionLigera.
bool muro_de_hechizos(engine::KindId kind);

// A hopper moves at the end of each cycle of its sprite, so the frame count is its hop rate: with
// 4 frames it hops every 80 frames wandering (animation speed 0.05) and every 20 chasing (0.2).
inline constexpr int kFramesSalto = 4;

struct DatosSaltador {
    int moid;
    double moid_prob, maxHP;
    std::string_view debil, fuerte;
    double ataque, ataque_gloria;  // contact damage, normal and in glory mode
    double spd;
    int reapuntar;  // frames between two aims of a chase
    double prob_botin;
};

class MocusSaltador : public Enemigo {
    ENGINE_KIND(MocusSaltador, Enemigo)
  public:
    static void declare(engine::KindDecl& d);

    void on_create() override;
    void on_alarm(int n) override;
    // The hop.
    void on_animation_end() override;
    void on_collision(engine::KindId with, engine::Instance& other) override;
    void on_draw() override;
    double prob_botin() const override { return datos().prob_botin; }

    // This kind's values and its hop's sprite; the family base has Mocus2's.
    virtual const DatosSaltador& datos() const;
    virtual int sprite_salto() const;

  private:
    void pensar();
    void bloqueado();

    // Where it stood before its last hop, and in which frame it hopped.
    double antes_x = 0, antes_y = 0;
    std::uint64_t frame_salto = 0;
    bool salto = false;
};

class Mocus2 : public MocusSaltador {
    ENGINE_KIND(Mocus2, MocusSaltador)
  public:
    const DatosSaltador& datos() const override;
    int sprite_salto() const override;
};

class Mocus3 : public MocusSaltador {
    ENGINE_KIND(Mocus3, MocusSaltador)
  public:
    const DatosSaltador& datos() const override;
    int sprite_salto() const override;
};

class Mocus4 : public MocusSaltador {
    ENGINE_KIND(Mocus4, MocusSaltador)
  public:
    const DatosSaltador& datos() const override;
    int sprite_salto() const override;
};

}  // namespace game
